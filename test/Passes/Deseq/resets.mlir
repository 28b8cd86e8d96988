// RUN: korvel-opt %s --split-input-file --vesk-deseq | FileCheck %s

// A clock and an active-high asynchronous reset, the clock observed first.
// The process drives the reset value when the reset rises or is high at a
// clock edge, and the data otherwise. The constant reset value is moved out
// of the process, so no copy of the process is needed.

// CHECK-LABEL: hw.module @high_clock_first
// CHECK-NOT:     vesk.process
// CHECK-NOT:     vesk.combinational
// CHECK:         vesk.sig name "q"
// CHECK-NEXT:    [[ZERO:%.+]] = hw.constant 0 : i8
// CHECK-NEXT:    [[CLK:%.+]] = seq.to_clock %clk
// CHECK-NEXT:    [[REG:%.+]] = seq.firreg %d clock [[CLK]] reset async %rst, [[ZERO]] {name = "q"} : i8
// CHECK-NEXT:    [[EPS:%.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    vesk.drv %q, [[REG]] after [[EPS]] : i8
// CHECK-NEXT:  }
hw.module @high_clock_first(%clk: i1, %rst: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^wait(%zero, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk, %rst : i1, i1), ^check(%clk, %rst : i1, i1)
  ^check(%clk0: i1, %rst0: i1):
    %nclk0 = comb.xor %clk0, %true : i1
    %clkRise = comb.and %nclk0, %clk : i1
    %nrst0 = comb.xor %rst0, %true : i1
    %rstRise = comb.and %nrst0, %rst : i1
    %event = comb.or %clkRise, %rstRise : i1
    cf.cond_br %event, ^act, ^wait(%zero, %false : i8, i1)
  ^act:
    cf.cond_br %rst, ^wait(%zero, %true : i8, i1), ^wait(%d, %true : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// The same with the reset observed first.

// CHECK-LABEL: hw.module @high_reset_first
// CHECK:         vesk.sig name "q"
// CHECK-NEXT:    [[ZERO:%.+]] = hw.constant 0 : i8
// CHECK-NEXT:    [[CLK:%.+]] = seq.to_clock %clk
// CHECK-NEXT:    seq.firreg %d clock [[CLK]] reset async %rst, [[ZERO]] {name = "q"} : i8
hw.module @high_reset_first(%clk: i1, %rst: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^wait(%zero, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%rst, %clk : i1, i1), ^check(%rst, %clk : i1, i1)
  ^check(%rst0: i1, %clk0: i1):
    %nclk0 = comb.xor %clk0, %true : i1
    %clkRise = comb.and %nclk0, %clk : i1
    %nrst0 = comb.xor %rst0, %true : i1
    %rstRise = comb.and %nrst0, %rst : i1
    %event = comb.or %rstRise, %clkRise : i1
    cf.cond_br %event, ^act, ^wait(%zero, %false : i8, i1)
  ^act:
    cf.cond_br %rst, ^wait(%zero, %true : i8, i1), ^wait(%d, %true : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// An active-low reset, observed first, for two registers on the falling
// clock edge: one clock conversion, one clock inversion and one reset
// inversion are shared by both, and so is the one copy of the process that
// computes their data.

// CHECK-LABEL: hw.module @low_reset_first
// CHECK-NOT:     vesk.process
// CHECK:         vesk.sig name "b"
// CHECK-NEXT:    [[ZERO:%.+]] = hw.constant 0 : i8
// CHECK-NEXT:    [[COPY:%.+]]:4 = vesk.combinational
// CHECK-NOT:       comb.and
// CHECK:           comb.add %d, %d
// CHECK:           comb.shl %d, %d
// CHECK:           vesk.yield
// CHECK-NEXT:    }
// CHECK-NEXT:    [[CLK:%.+]] = seq.to_clock %clk
// CHECK-NEXT:    [[INV:%.+]] = seq.clock_inv [[CLK]]
// CHECK-NEXT:    [[ONE:%.+]] = hw.constant true
// CHECK-NEXT:    [[NRST:%.+]] = comb.xor %rst, [[ONE]] : i1
// CHECK-NEXT:    [[A:%.+]] = seq.firreg [[COPY]]#0 clock [[INV]] reset async [[NRST]], [[ZERO]] {name = "a"} : i8
// CHECK-NEXT:    [[EPS:%.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    vesk.drv %a, [[A]] after [[EPS]] : i8
// CHECK-NEXT:    [[B:%.+]] = seq.firreg [[COPY]]#2 clock [[INV]] reset async [[NRST]], [[ZERO]] {name = "b"} : i8
// CHECK-NEXT:    vesk.drv %b, [[B]] after [[EPS]] : i8
// CHECK-NEXT:  }
hw.module @low_reset_first(%clk: i1, %rst: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %a = vesk.sig name "a" %c0 : i8
  %b = vesk.sig name "b" %c0 : i8
  %r:4 = vesk.process -> i8, i1, i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^wait(%zero, %false, %zero, %false : i8, i1, i8, i1)
  ^wait(%v: i8, %en: i1, %w: i8, %en2: i1):
    vesk.wait yield (%v, %en, %w, %en2 : i8, i1, i8, i1), (%rst, %clk : i1, i1), ^check(%rst, %clk : i1, i1)
  ^check(%rst0: i1, %clk0: i1):
    %nclk = comb.xor %clk, %true : i1
    %clkFall = comb.and %clk0, %nclk : i1
    %nrst = comb.xor %rst, %true : i1
    %rstFall = comb.and %rst0, %nrst : i1
    %event = comb.or %clkFall, %rstFall : i1
    cf.cond_br %event, ^act, ^wait(%zero, %false, %zero, %false : i8, i1, i8, i1)
  ^act:
    %sum = comb.add %d, %d : i8
    %shl = comb.shl %d, %d : i8
    cf.cond_br %nrst, ^wait(%zero, %true, %zero, %true : i8, i1, i8, i1), ^wait(%sum, %true, %shl, %true : i8, i1, i8, i1)
  }
  vesk.drv %a, %r#0 after %delta if %r#1 : i8
  vesk.drv %b, %r#2 after %delta if %r#3 : i8
}

// -----

// An active-low reset observed after the clock, with a data enable: the
// register loads through the enable multiplexer.

// CHECK-LABEL: hw.module @low_clock_first
// CHECK:         vesk.sig name "q"
// CHECK-NEXT:    [[ZERO:%.+]] = hw.constant 0 : i8
// CHECK-NEXT:    [[COPY:%.+]]:2 = vesk.combinational
// CHECK:           cf.cond_br %en,
// CHECK:         [[CLK:%.+]] = seq.to_clock %clk
// CHECK-NEXT:    [[ONE:%.+]] = hw.constant true
// CHECK-NEXT:    [[NRST:%.+]] = comb.xor %rst, [[ONE]] : i1
// CHECK-NEXT:    [[NEXT:%.+]] = comb.mux bin [[COPY]]#1, [[COPY]]#0, [[REG:%.+]] : i8
// CHECK-NEXT:    [[REG]] = seq.firreg [[NEXT]] clock [[CLK]] reset async [[NRST]], [[ZERO]] {name = "q"} : i8
hw.module @low_clock_first(%clk: i1, %rst: i1, %en: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^wait(%zero, %false : i8, i1)
  ^wait(%v: i8, %e: i1):
    vesk.wait yield (%v, %e : i8, i1), (%clk, %rst : i1, i1), ^check(%clk, %rst : i1, i1)
  ^check(%clk0: i1, %rst0: i1):
    %nclk0 = comb.xor %clk0, %true : i1
    %clkRise = comb.and %nclk0, %clk : i1
    %nrst = comb.xor %rst, %true : i1
    %rstFall = comb.and %rst0, %nrst : i1
    %event = comb.or %clkRise, %rstFall : i1
    cf.cond_br %event, ^act, ^wait(%zero, %false : i8, i1)
  ^act:
    cf.cond_br %nrst, ^wait(%zero, %true : i8, i1), ^data
  ^data:
    cf.cond_br %en, ^wait(%d, %true : i8, i1), ^wait(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// A reset value computed inside the process comes from a second copy of the
// process, in which the clock is quiet and the reset has just risen.

// CHECK-LABEL: hw.module @computed_reset
// CHECK-NOT:     vesk.process
// CHECK:         [[RCOPY:%.+]]:2 = vesk.combinational
// CHECK:           [[INIT:%.+]] = comb.shl %d, %d : i8
// CHECK:           cf.br ^bb{{[0-9]+}}([[INIT]],
// CHECK:         [[DCOPY:%.+]]:2 = vesk.combinational
// CHECK:           [[SUM:%.+]] = comb.add %d, %d : i8
// CHECK:           cf.br ^bb{{[0-9]+}}([[SUM]],
// CHECK:         [[CLK:%.+]] = seq.to_clock %clk
// CHECK-NEXT:    seq.firreg [[DCOPY]]#0 clock [[CLK]] reset async %rst, [[RCOPY]]#0 {name = "q"} : i8
hw.module @computed_reset(%clk: i1, %rst: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^wait(%zero, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk, %rst : i1, i1), ^check(%clk, %rst : i1, i1)
  ^check(%clk0: i1, %rst0: i1):
    %nclk0 = comb.xor %clk0, %true : i1
    %clkRise = comb.and %nclk0, %clk : i1
    %nrst0 = comb.xor %rst0, %true : i1
    %rstRise = comb.and %nrst0, %rst : i1
    %event = comb.or %clkRise, %rstRise : i1
    %init = comb.shl %d, %d : i8
    %sum = comb.add %d, %d : i8
    cf.cond_br %event, ^act, ^wait(%zero, %false : i8, i1)
  ^act:
    cf.cond_br %rst, ^wait(%init, %true : i8, i1), ^wait(%sum, %true : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}
