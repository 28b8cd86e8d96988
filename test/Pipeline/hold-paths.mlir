// RUN: korvel-opt %s --vesk-to-structural | FileCheck %s

// Registers under an enable take their data straight from the values the
// process drives: the mux that put a zero on the path that does not drive,
// under the negated enable, is never chosen where the enable holds, and the
// enable is the port itself, not its negation negated.

// CHECK-LABEL: hw.module @enabled_pair
// CHECK-NOT:     comb.xor
// CHECK-DAG:     [[INC:%.+]] = comb.add %d_in, %c1_i8 : i8
// CHECK-DAG:     [[CLK:%.+]] = seq.to_clock %clk_in
// CHECK-DAG:     [[NQ:%.+]] = comb.mux bin %en_in, %d_in, [[Q:%.+]] : i8
// CHECK-DAG:     [[Q]] = seq.firreg [[NQ]] clock [[CLK]] {name = "q"} : i8
// CHECK-DAG:     [[NP:%.+]] = comb.mux bin %en_in, [[INC]], [[P:%.+]] : i8
// CHECK-DAG:     [[P]] = seq.firreg [[NP]] clock [[CLK]] {name = "p"} : i8
// CHECK:         hw.output [[Q]], [[P]] : i8, i8
// always @(posedge clk) if (en) begin q <= d; p <= d + 1; end
hw.module @enabled_pair(%clk_in: i1, %en_in: i1, %d_in: i8) -> (i8, i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %en = vesk.sig name "en" %false : i1
  %d = vesk.sig name "d" %c0 : i8
  %q = vesk.sig name "q" %c0 : i8
  %p = vesk.sig name "p" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %en, %en_in after %eps : i1
  vesk.drv %d, %d_in after %eps : i8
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
    %e = vesk.prb %en : i1
    cf.cond_br %e, ^load, ^skip
  ^load:
    %v = vesk.prb %d : i8
    vesk.drv %q, %v after %delta : i8
    %c1 = hw.constant 1 : i8
    %v1 = comb.add %v, %c1 : i8
    vesk.drv %p, %v1 after %delta : i8
    cf.br ^wait
  ^skip:
    cf.br ^wait
  }
  %oq = vesk.prb %q : i8
  %op = vesk.prb %p : i8
  hw.output %oq, %op : i8, i8
}
