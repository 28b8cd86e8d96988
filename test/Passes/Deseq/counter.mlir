// RUN: korvel-opt %s --vesk-deseq | FileCheck %s

// The counter with an enable, as the signal-hoisting pass hands it over: the
// probes stand outside the process, the clock's value from before the wait
// reaches the destination block, and the drive of %q takes its value and
// enable from the process. The process becomes one register clocked by the
// clock, loading the incremented value while the enable is set; the copy of
// the process computes that value with the edge detection folded away.

// CHECK-LABEL: hw.module @counter
// CHECK-NOT:     vesk.process
// CHECK:         [[CLK:%.+]] = vesk.prb %clk : i1
// CHECK-NEXT:    [[EN:%.+]] = vesk.prb %en : i1
// CHECK-NEXT:    [[Q:%.+]] = vesk.prb %q : i8
// CHECK-NEXT:    [[COPY:%.+]]:2 = vesk.combinational -> i8, i1 {
// CHECK-NEXT:      [[TRUE:%.+]] = hw.constant true
// CHECK-NEXT:      [[FALSE:%.+]] = hw.constant false
// CHECK-NEXT:      [[ZERO:%.+]] = hw.constant 0 : i8
// CHECK-NEXT:      cf.br ^bb1([[ZERO]], [[FALSE]] : i8, i1)
// CHECK-NEXT:    ^bb1({{.*}}):
// CHECK-NEXT:      cf.br ^bb2
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      cf.cond_br [[EN]], ^bb3, ^bb4([[ZERO]], [[FALSE]] : i8, i1)
// CHECK-NEXT:    ^bb3:
// CHECK-NEXT:      [[ONE:%.+]] = hw.constant 1 : i8
// CHECK-NEXT:      [[INC:%.+]] = comb.add [[Q]], [[ONE]] : i8
// CHECK-NEXT:      cf.br ^bb4([[INC]], [[TRUE]] : i8, i1)
// CHECK-NEXT:    ^bb4([[V:%.+]]: i8, [[E:%.+]]: i1):
// CHECK-NEXT:      vesk.yield [[V]], [[E]] : i8, i1
// CHECK-NEXT:    }
// CHECK-NEXT:    [[CLOCK:%.+]] = seq.to_clock [[CLK]]
// CHECK-NEXT:    [[NEXT:%.+]] = comb.mux bin [[COPY]]#1, [[COPY]]#0, [[REG:%.+]] : i8
// CHECK-NEXT:    [[REG]] = seq.firreg [[NEXT]] clock [[CLOCK]] {name = "q"} : i8
// CHECK-NEXT:    [[EPS:%.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    vesk.drv %q, [[REG]] after [[EPS]] : i8
// CHECK-NEXT:    hw.output [[Q]] : i8
hw.module @counter(%clk_in: i1, %en_in: i1) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %en = vesk.sig name "en" %false : i1
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %en, %en_in after %eps : i1
  %clk1 = vesk.prb %clk : i1
  %e = vesk.prb %en : i1
  %v = vesk.prb %q : i8
  %r:2 = vesk.process -> i8, i1 {
    %c0_0 = hw.constant 0 : i8
    %false_0 = hw.constant false
    cf.br ^wait(%c0_0, %false_0 : i8, i1)
  ^wait(%n0: i8, %en0: i1):
    vesk.wait yield (%n0, %en0 : i8, i1), (%clk1 : i1), ^check(%clk1 : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk1 : i1
    cf.cond_br %rise, ^edge, ^wait(%c0_0, %false_0 : i8, i1)
  ^edge:
    cf.cond_br %e, ^inc, ^wait(%c0_0, %false_0 : i8, i1)
  ^inc:
    %c1 = hw.constant 1 : i8
    %n = comb.add %v, %c1 : i8
    cf.br ^wait(%n, %true : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
  hw.output %v : i8
}
