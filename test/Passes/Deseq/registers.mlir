// RUN: korvel-opt %s --split-input-file --vesk-deseq | FileCheck %s

// A rising edge of the clock, driving a value from outside the process: no
// copy of the process is needed.

// CHECK-LABEL: hw.module @rising
// CHECK-NOT:     vesk.process
// CHECK-NOT:     vesk.combinational
// CHECK:         [[CLK:%.+]] = seq.to_clock %clk
// CHECK-NEXT:    [[REG:%.+]] = seq.firreg %d clock [[CLK]] {name = "q"} : i8
// CHECK-NEXT:    [[EPS:%.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    vesk.drv %q, [[REG]] after [[EPS]] : i8
// CHECK-NEXT:  }
hw.module @rising(%clk: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    cf.br ^wait(%zero, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^wait(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// A falling edge: two registers of one process share one clock inverter and
// one copy of the process, which computes both values with the edge folded
// away. A signal without a name gives a register with an empty name.

// CHECK-LABEL: hw.module @falling
// CHECK-NOT:     vesk.process
// CHECK:         [[COPY:%.+]]:4 = vesk.combinational -> i8, i1, i8, i1 {
// CHECK-NEXT:      [[TRUE:%.+]] = hw.constant true
// CHECK-NEXT:      [[FALSE:%.+]] = hw.constant false
// CHECK-NEXT:      [[ZERO:%.+]] = hw.constant 0 : i8
// CHECK-NEXT:      cf.br ^bb1([[ZERO]], [[FALSE]], [[ZERO]], [[FALSE]] : i8, i1, i8, i1)
// CHECK-NEXT:    ^bb1({{.*}}):
// CHECK-NEXT:      [[SUM:%.+]] = comb.add %a, %b : i8
// CHECK-NEXT:      [[DIFF:%.+]] = comb.xor %a, %b : i8
// CHECK-NEXT:      cf.br ^bb2([[SUM]], [[TRUE]], [[DIFF]], [[TRUE]] : i8, i1, i8, i1)
// CHECK-NEXT:    ^bb2([[V0:%.+]]: i8, [[V1:%.+]]: i1, [[V2:%.+]]: i8, [[V3:%.+]]: i1):
// CHECK-NEXT:      vesk.yield [[V0]], [[V1]], [[V2]], [[V3]] : i8, i1, i8, i1
// CHECK-NEXT:    }
// CHECK-NEXT:    [[CLK:%.+]] = seq.to_clock %clk
// CHECK-NEXT:    [[INV:%.+]] = seq.clock_inv [[CLK]]
// CHECK-NEXT:    [[X:%.+]] = seq.firreg [[COPY]]#0 clock [[INV]] {name = "x"} : i8
// CHECK-NEXT:    [[EPS:%.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    vesk.drv %x, [[X]] after [[EPS]] : i8
// CHECK-NEXT:    [[Y:%.+]] = seq.firreg [[COPY]]#2 clock [[INV]] {name = ""} : i8
// CHECK-NEXT:    vesk.drv {{%.+}}, [[Y]] after [[EPS]] : i8
// CHECK-NEXT:  }
hw.module @falling(%clk: i1, %a: i8, %b: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %x = vesk.sig name "x" %c0 : i8
  %y = vesk.sig %c0 : i8
  %r:4 = vesk.process -> i8, i1, i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    cf.br ^wait(%zero, %false, %zero, %false : i8, i1, i8, i1)
  ^wait(%v: i8, %en: i1, %w: i8, %en2: i1):
    vesk.wait yield (%v, %en, %w, %en2 : i8, i1, i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk = comb.xor %clk, %true : i1
    %fall = comb.and %clk0, %nclk : i1
    %sum = comb.add %a, %b : i8
    %diff = comb.xor %a, %b : i8
    cf.cond_br %fall, ^wait(%sum, %true, %diff, %true : i8, i1, i8, i1), ^wait(%zero, %false, %zero, %false : i8, i1, i8, i1)
  }
  vesk.drv %x, %r#0 after %delta if %r#1 : i8
  vesk.drv %y, %r#2 after %delta if %r#3 : i8
}

// -----

// A data enable: the drive happens on the rising edge only while %en is set.
// The register loads through a two-state multiplexer that otherwise keeps
// its own value; the copy computes the enable with the edge folded away.

// CHECK-LABEL: hw.module @enable
// CHECK-NOT:     vesk.process
// CHECK:         [[COPY:%.+]]:2 = vesk.combinational -> i8, i1 {
// CHECK-NOT:       comb.and
// CHECK:           cf.cond_br %en,
// CHECK:           vesk.yield
// CHECK-NEXT:    }
// CHECK-NEXT:    [[CLK:%.+]] = seq.to_clock %clk
// CHECK-NEXT:    [[NEXT:%.+]] = comb.mux bin [[COPY]]#1, [[COPY]]#0, [[REG:%.+]] : i8
// CHECK-NEXT:    [[REG]] = seq.firreg [[NEXT]] clock [[CLK]] {name = "q"} : i8
// CHECK-NEXT:    [[EPS:%.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    vesk.drv %q, [[REG]] after [[EPS]] : i8
hw.module @enable(%clk: i1, %en: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    cf.br ^wait(%zero, %false : i8, i1)
  ^wait(%v: i8, %e: i1):
    vesk.wait yield (%v, %e : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^edge, ^wait(%zero, %false : i8, i1)
  ^edge:
    cf.cond_br %en, ^wait(%d, %true : i8, i1), ^wait(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// Two registers of one process on the rising edge share one clock conversion
// and one copy. The delta delay becomes one shared epsilon delay; any other
// delay is kept. A drive of a signal that is not a `vesk.sig` gives an empty
// name.

// CHECK-LABEL: hw.module @shared
// CHECK-NOT:     vesk.process
// CHECK:         [[COPY:%.+]]:4 = vesk.combinational
// CHECK-NOT:     vesk.combinational
// CHECK:         [[CLK:%.+]] = seq.to_clock %clk
// CHECK-NEXT:    [[A:%.+]] = seq.firreg [[COPY]]#0 clock [[CLK]] {name = ""} : i8
// CHECK-NEXT:    vesk.drv %s, [[A]] after %t : i8
// CHECK-NEXT:    [[B:%.+]] = seq.firreg [[COPY]]#2 clock [[CLK]] {name = "b"} : i8
// CHECK-NEXT:    [[EPS:%.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    vesk.drv %b, [[B]] after [[EPS]] : i8
// CHECK-NOT:     seq.to_clock
hw.module @shared(%clk: i1, %s: !vesk.ref<i8>, %d: i8, %t: !vesk.time) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %b = vesk.sig name "b" %c0 : i8
  %r:4 = vesk.process -> i8, i1, i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    cf.br ^wait(%zero, %false, %zero, %false : i8, i1, i8, i1)
  ^wait(%v: i8, %e: i1, %w: i8, %e2: i1):
    vesk.wait yield (%v, %e, %w, %e2 : i8, i1, i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    %inc = comb.add %d, %d : i8
    %sq = comb.shl %d, %d : i8
    cf.cond_br %rise, ^wait(%inc, %true, %sq, %true : i8, i1, i8, i1), ^wait(%zero, %false, %zero, %false : i8, i1, i8, i1)
  }
  vesk.drv %s, %r#0 after %t if %r#1 : i8
  vesk.drv %b, %r#2 after %delta if %r#3 : i8
}

// -----

// A clocked process whose results nobody uses is erased.

// CHECK-LABEL: hw.module @unused
// CHECK-NEXT:    hw.constant
// CHECK-NEXT:  }
hw.module @unused(%clk: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %false = hw.constant false
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
}

// -----

// A loop between the wait's destination and the wait: the analysis ends, and
// the copy keeps the loop.

// CHECK-LABEL: hw.module @loop
// CHECK-NOT:     vesk.process
// CHECK:         [[COPY:%.+]]:2 = vesk.combinational
// CHECK:         ^bb2([[ACC:%.+]]: i8):
// CHECK-NEXT:      [[SUM:%.+]] = comb.add [[ACC]], %d : i8
// CHECK-NEXT:      cf.cond_br %k, ^bb2([[SUM]] : i8), ^bb3([[SUM]], {{%.+}} : i8, i1)
// CHECK:         [[CLK:%.+]] = seq.to_clock %clk
// CHECK-NEXT:    [[NEXT:%.+]] = comb.mux bin [[COPY]]#1, [[COPY]]#0, [[REG:%.+]] : i8
// CHECK-NEXT:    [[REG]] = seq.firreg [[NEXT]] clock [[CLK]] {name = "q"} : i8
hw.module @loop(%clk: i1, %d: i8, %k: i1) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    cf.br ^wait(%zero, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^loop(%d : i8), ^wait(%zero, %false : i8, i1)
  ^loop(%acc: i8):
    %n = comb.add %acc, %d : i8
    cf.cond_br %k, ^loop(%n : i8), ^wait(%n, %true : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// A bit that depends on the clock in a way the analysis cannot model, used
// in the data and as a branch condition on a path that does not drive: the
// copy computes it rather than taking it for a constant.

// CHECK-LABEL: hw.module @unmodelled_bit
// CHECK:         [[COPY:%.+]]:2 = vesk.combinational
// CHECK:           [[FALSE:%.+]] = hw.constant false
// CHECK:           [[SAME:%.+]] = comb.icmp eq [[FALSE]], %x : i1
// CHECK-NEXT:      [[VAL:%.+]] = comb.concat [[SAME]], %c : i1, i7
// CHECK-NEXT:      cf.br ^bb2([[VAL]],
// CHECK:         seq.firreg [[COPY]]#0 clock
hw.module @unmodelled_bit(%clk: i1, %x: i1, %c: i7) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    cf.br ^wait(%zero, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    %same = comb.icmp eq %clk0, %x : i1
    %val = comb.concat %same, %c : i1, i7
    cf.cond_br %rise, ^wait(%val, %true : i8, i1), ^idle
  ^idle:
    cf.cond_br %same, ^wait(%zero, %false : i8, i1), ^wait(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// A value built from constants alone is the same wherever it is computed:
// one computed before the first wait may be used by every activation.

// CHECK-LABEL: hw.module @constant_before_wait
// CHECK-NOT:     vesk.process
// CHECK:         seq.firreg {{%.+}} clock {{%.+}} {name = "q"} : i8
hw.module @constant_before_wait(%clk: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %true = hw.constant true
    %false = hw.constant false
    %c5 = hw.constant 5 : i8
    %mask = comb.xor %c5, %c5, %c5 : i8
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    %val = comb.and %d, %mask : i8
    cf.cond_br %rise, ^wait(%val, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// At time 0 a process may drive what its signal already holds, and the code
// before its first wait may run the clock-edge test where the clock is known
// to start at 0: an input, or a signal starting at 0.

// CHECK-LABEL: hw.module @time_zero_drives
// CHECK-NOT:     vesk.process
// CHECK-DAG:     seq.firreg %d clock {{%.+}} {name = "q"} : i8
// CHECK-DAG:     seq.firreg {{%.+}} clock {{%.+}} {name = "p"} : i8
hw.module @time_zero_drives(%clk_in: i1, %d: i8) {
  %c7 = hw.constant 7 : i8
  %zero = hw.constant false
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c7 : i8
  %p = vesk.sig name "p" %c7 : i8
  %clks = vesk.sig name "clk" %zero : i1
  vesk.drv %clks, %clk_in after %eps : i1
  %clk = vesk.prb %clks : i1
  %r:2 = vesk.process -> i8, i1 {
    %true = hw.constant true
    %false = hw.constant false
    cf.br ^wait(%c7, %true : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^wait(%c7, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
  %t:2 = vesk.process -> i8, i1 {
    %false = hw.constant false
    cf.br ^check(%false : i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    %sum = comb.add %d, %c7 : i8
    cf.cond_br %rise, ^wait(%sum, %true : i8, i1), ^wait(%c7, %false : i8, i1)
  }
  vesk.drv %p, %t#0 after %delta if %t#1 : i8
}

// -----

// Other drives of the signal that never write the register's bits: one of
// other bits, and one that is never enabled.

// CHECK-LABEL: hw.module @other_writers
// CHECK-NOT:     vesk.process
// CHECK:         seq.firreg %d clock {{%.+}} {name = ""} : i4
hw.module @other_writers(%clk: i1, %d: i4) {
  %c0 = hw.constant 0 : i8
  %c0_4 = hw.constant 0 : i4
  %c5 = hw.constant 5 : i4
  %c4_3 = hw.constant 4 : i3
  %never = hw.constant false
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %hi = vesk.sig.extract %q from %c4_3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %c0_3 = hw.constant 0 : i3
  %lo = vesk.sig.extract %q from %c0_3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %hi, %c5 after %eps : i4
  vesk.drv %lo, %c5 after %eps if %never : i4
  %r:2 = vesk.process -> i4, i1 {
    %false = hw.constant false
    cf.br ^wait(%c0_4, %false : i4, i1)
  ^wait(%v: i4, %en: i1):
    vesk.wait yield (%v, %en : i4, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d, %true : i4, i1), ^wait(%c0_4, %false : i4, i1)
  }
  vesk.drv %lo, %r#0 after %delta if %r#1 : i4
}
