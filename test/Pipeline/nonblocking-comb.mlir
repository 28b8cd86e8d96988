// RUN: korvel-opt %s --split-input-file --vesk-to-structural | FileCheck %s

// Non-blocking assignments in combinational blocks drive one delta later; the
// lag changes no value a module output or a register reads, so the logic
// comes out without any delay.

// CHECK-LABEL: hw.module @nbcomb
// CHECK-NEXT:    [[V:%.+]] = comb.and %a_in, %b_in : i8
// CHECK-NEXT:    hw.output [[V]] : i8
// always @* y <= a & b;   (a non-blocking assignment in a combinational block)
hw.module @nbcomb(%a_in: i8, %b_in: i8) -> (i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %a = vesk.sig name "a" %c0 : i8
  %b = vesk.sig name "b" %c0 : i8
  %y = vesk.sig name "y" %c0 : i8
  vesk.drv %a, %a_in after %eps : i8
  vesk.drv %b, %b_in after %eps : i8
  vesk.process {
    cf.br ^body
  ^body:
    %av = vesk.prb %a : i8
    %bv = vesk.prb %b : i8
    %v = comb.and %av, %bv : i8
    vesk.drv %y, %v after %delta : i8
    vesk.wait (%av, %bv : i8, i8), ^body
  }
  %out = vesk.prb %y : i8
  hw.output %out : i8
}

// -----

// CHECK-LABEL: hw.module @nbreg
// CHECK-NEXT:    [[T:%.+]] = comb.xor %a_in, %b_in : i8
// CHECK-NEXT:    [[CLK:%.+]] = seq.to_clock %clk_in
// CHECK-NEXT:    [[Q:%.+]] = seq.firreg [[T]] clock [[CLK]] {name = "q"} : i8
// CHECK-NEXT:    hw.output [[Q]] : i8
// always @* t <= a ^ b;  always @(posedge clk) q <= t;
hw.module @nbreg(%clk_in: i1, %a_in: i8, %b_in: i8) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %a = vesk.sig name "a" %c0 : i8
  %b = vesk.sig name "b" %c0 : i8
  %t = vesk.sig name "t" %c0 : i8
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %a, %a_in after %eps : i8
  vesk.drv %b, %b_in after %eps : i8
  vesk.process {
    cf.br ^body
  ^body:
    %av = vesk.prb %a : i8
    %bv = vesk.prb %b : i8
    %v = comb.xor %av, %bv : i8
    vesk.drv %t, %v after %delta : i8
    vesk.wait (%av, %bv : i8, i8), ^body
  }
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk1 : i1
    cf.cond_br %rise, ^edge, ^wait
  ^edge:
    %tv = vesk.prb %t : i8
    vesk.drv %q, %tv after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}
