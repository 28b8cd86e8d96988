// RUN: korvel-opt %s --split-input-file --vesk-hoist-signals | FileCheck %s

// The counter as a front end writes it: only the probe at the top of the
// block the wait resumes in leaves the process; the clock probe before the
// wait is still needed after it, and the drive stands in a block that does
// not suspend.

// CHECK-LABEL: hw.module @counter
// CHECK:         %clk = vesk.sig name "clk" %false : i1
// CHECK-NEXT:    [[CLK1:%.+]] = vesk.prb %clk : i1
// CHECK-NEXT:    %en = vesk.sig name "en"
// CHECK:         vesk.process {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      [[CLK0:%.+]] = vesk.prb %clk : i1
// CHECK-NEXT:      vesk.wait ([[CLK0]] : i1), ^bb2
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      %true = hw.constant true
// CHECK-NEXT:      [[N:%.+]] = comb.xor [[CLK0]], %true : i1
// CHECK-NEXT:      [[RISE:%.+]] = comb.and [[N]], [[CLK1]] : i1
// CHECK-NEXT:      cf.cond_br [[RISE]], ^bb3, ^bb1
// CHECK-NEXT:    ^bb3:
// CHECK-NEXT:      [[E:%.+]] = vesk.prb %en : i1
// CHECK-NEXT:      cf.cond_br [[E]], ^bb4, ^bb1
// CHECK-NEXT:    ^bb4:
// CHECK-NEXT:      [[V:%.+]] = vesk.prb %q : i8
// CHECK-NEXT:      %c1_i8 = hw.constant 1 : i8
// CHECK-NEXT:      [[INC:%.+]] = comb.add [[V]], %c1_i8 : i8
// CHECK-NEXT:      vesk.drv %q, [[INC]] after {{%.+}} : i8
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    }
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
    cf.cond_br %e, ^inc, ^wait
  ^inc:
    %v = vesk.prb %q : i8
    %c1 = hw.constant 1 : i8
    %n = comb.add %v, %c1 : i8
    vesk.drv %q, %n after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}

// -----

// The same counter once its signal accesses have been promoted: the next
// value and its enable reach the wait block as arguments and are driven
// right before the wait. The drive becomes two process results driven from
// outside; the probes after the wait leave the process, the one of %q being
// replaced by the probe the module already has.

// CHECK-LABEL: hw.module @promoted_counter
// CHECK-NEXT:    %false = hw.constant false
// CHECK-NEXT:    %c0_i8 = hw.constant 0 : i8
// CHECK-NEXT:    vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    %clk = vesk.sig name "clk" %false : i1
// CHECK-NEXT:    [[CLK1:%.+]] = vesk.prb %clk : i1
// CHECK-NEXT:    %en = vesk.sig name "en" %false : i1
// CHECK-NEXT:    [[EN:%.+]] = vesk.prb %en : i1
// CHECK-NEXT:    %q = vesk.sig name "q" %c0_i8 : i8
// CHECK-NEXT:    vesk.drv %clk, %clk_in
// CHECK-NEXT:    vesk.drv %en, %en_in
// CHECK-NEXT:    [[DELTA:%.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:    [[R:%.+]]:2 = vesk.process -> i8, i1 {
// CHECK:         ^bb1([[QV:%.+]]: i8, [[QEN:%.+]]: i1):
// CHECK-NEXT:      [[CLK0:%.+]] = vesk.prb %clk : i1
// CHECK-NEXT:      vesk.wait yield ([[QV]], [[QEN]] : i8, i1), ([[CLK0]] : i1), ^bb2([[CLK0]] : i1)
// CHECK-NEXT:    ^bb2([[OLD:%.+]]: i1):
// CHECK-NEXT:      %true = hw.constant true
// CHECK-NEXT:      [[N:%.+]] = comb.xor [[OLD]], %true : i1
// CHECK-NEXT:      [[RISE:%.+]] = comb.and [[N]], [[CLK1]] : i1
// CHECK-NEXT:      %c1_i8 = hw.constant 1 : i8
// CHECK-NEXT:      [[NEXT:%.+]] = comb.add [[Q:%.+]], %c1_i8 : i8
// CHECK-NEXT:      [[INC:%.+]] = comb.and [[RISE]], [[EN]] : i1
// CHECK-NEXT:      cf.cond_br [[INC]], ^bb1([[NEXT]], %true : i8, i1), ^bb1([[Q]], %false_0 : i8, i1)
// CHECK-NEXT:    }
// CHECK-NEXT:    vesk.drv %q, [[R]]#0 after [[DELTA]] if [[R]]#1 : i8
// CHECK-NEXT:    [[Q]] = vesk.prb %q : i8
// CHECK-NEXT:    hw.output [[Q]] : i8
hw.module @promoted_counter(%clk_in: i1, %en_in: i1) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %en = vesk.sig name "en" %false : i1
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %en, %en_in after %eps : i1
  vesk.process {
    %f = hw.constant false
    %z = hw.constant 0 : i8
    cf.br ^wait(%z, %f : i8, i1)
  ^wait(%qv: i8, %qen: i1):
    %clk0 = vesk.prb %clk : i1
    vesk.drv %q, %qv after %delta if %qen : i8
    vesk.wait (%clk0 : i1), ^check(%clk0 : i1)
  ^check(%clk_old: i1):
    %clk1 = vesk.prb %clk : i1
    %en1 = vesk.prb %en : i1
    %qcur = vesk.prb %q : i8
    %true = hw.constant true
    %nclk0 = comb.xor %clk_old, %true : i1
    %rise = comb.and %nclk0, %clk1 : i1
    %c1 = hw.constant 1 : i8
    %n = comb.add %qcur, %c1 : i8
    %inc = comb.and %rise, %en1 : i1
    cf.cond_br %inc, ^wait(%n, %true : i8, i1), ^wait(%qcur, %f : i8, i1)
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}
