// Processes that do not describe registers are left exactly as they were.
//
// RUN: korvel-opt %s --split-input-file > %t.before
// RUN: korvel-opt %s --split-input-file --vesk-deseq > %t.after
// RUN: diff %t.before %t.after

// An operation with memory effects besides the wait.
hw.module @side_effect(%clk: i1, %d: i8) {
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
    %p = vesk.prb %q : i8
    cf.cond_br %rise, ^wait(%p, %true : i8, i1), ^wait(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// A halt: once it has run, the process never drives again, which no register
// can mirror.
hw.module @halt(%clk: i1, %d: i8) {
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
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^done
  ^done:
    vesk.halt %zero, %false : i8, i1
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// No wait at all.
hw.module @no_wait(%d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    cf.br ^spin
  ^spin:
    cf.br ^spin
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// Two waits.
hw.module @two_waits(%clk: i1, %d: i8) {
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
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^again
  ^again:
    vesk.wait yield (%zero, %false : i8, i1), (%clk : i1), ^check(%clk : i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// Results used by something other than a drive, by a drive as its delay, and
// by a drive without an enable.
hw.module @other_user(%clk: i1, %d: i8) -> (i8) {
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
  hw.output %r#0 : i8
}

hw.module @delay_user(%clk: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %q = vesk.sig name "q" %c0 : i8
  %r:3 = vesk.process -> i8, i1, !vesk.time {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %t = vesk.constant_time #vesk.time<0ns, 1d, 0e>
    cf.br ^wait(%zero, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en, %t : i8, i1, !vesk.time), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^wait(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %r#2 if %r#1 : i8
}

hw.module @no_enable(%clk: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r = vesk.process -> i8 {
    cf.br ^wait(%c0 : i8)
  ^wait(%v: i8):
    vesk.wait yield (%v : i8), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d : i8), ^wait(%v : i8)
  }
  vesk.drv %q, %r after %delta : i8
}

// -----

// A drive that stands inside another process rather than next to this one.
hw.module @nested_drive(%clk: i1, %d: i8) {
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
  vesk.process {
    cf.br ^body
  ^body:
    vesk.drv %q, %r#0 after %delta if %r#1 : i8
    vesk.wait (%clk : i1), ^body
  }
}

// -----

// No trigger: the wait only waits for a delay.
hw.module @no_trigger(%clk: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %false = hw.constant false
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), delay %ns, ^check
  ^check:
    %true = hw.constant true
    cf.br ^wait(%d, %true : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// Three triggers.
hw.module @three_triggers(%clk: i1, %a: i1, %b: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    cf.br ^wait(%zero, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk, %a, %b : i1, i1, i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^wait(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// The wait passes on a multi-bit value that it does not observe.
hw.module @unobserved_operand(%clk: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    cf.br ^wait(%zero, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk, %d : i1, i8)
  ^check(%clk0: i1, %dp: i8):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^wait(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// The wait passes on a bit that is no trigger, and one that may be either of
// the two triggers.
hw.module @untraceable(%clk: i1, %x: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    cf.br ^wait(%zero, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk, %x : i1, i1)
  ^check(%clk0: i1, %x0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^wait(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

hw.module @two_sources(%clk: i1, %rst: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^wait(%zero, %false, %clk : i8, i1, i1)
  ^wait(%v: i8, %en: i1, %c: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk, %rst : i1, i1), ^check(%c, %rst : i1, i1)
  ^check(%clk0: i1, %rst0: i1):
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d, %true, %clk : i8, i1, i1), ^wait(%zero, %false, %rst : i8, i1, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// The enable cannot be analysed: whether the process drives depends on a
// comparison of the clock.
hw.module @poison_enable(%clk: i1, %x: i1, %d: i8) {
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
    %cmp = comb.icmp ult %clk0, %clk : i1
    cf.cond_br %cmp, ^wait(%d, %true : i8, i1), ^wait(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// An enable passed along one edge cannot be analysed. That path drives too,
// so it must not drop out as one that does not.
hw.module @poison_edge_value(%clk: i1, %x: i1, %d: i8, %e: i8) {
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
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^other
  ^other:
    %cmp = comb.icmp eq %clk0, %x : i1
    cf.br ^wait(%e, %cmp : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// A value chosen by a multiplexer whose condition cannot be analysed: that
// path must not drop out and leave the value of the other one.
hw.module @poison_mux(%clk: i1, %sel: i1, %d: i8, %e: i8) {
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
    cf.cond_br %rise, ^edge, ^wait(%zero, %false : i8, i1)
  ^edge:
    cf.cond_br %sel, ^plain, ^muxed
  ^plain:
    cf.br ^wait(%d, %true : i8, i1)
  ^muxed:
    %cmp = comb.icmp eq %clk0, %sel : i1
    %m = comb.mux %cmp, %d, %e : i8
    cf.br ^wait(%m, %true : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// More than three conditions: a different value on each edge and in between.
hw.module @too_many_terms(%clk: i1, %a: i8, %b: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^wait(%zero, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %nclk0 = comb.xor %clk0, %true : i1
    %nclk = comb.xor %clk, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    %fall = comb.and %clk0, %nclk : i1
    cf.cond_br %rise, ^wait(%a, %true : i8, i1), ^notRise
  ^notRise:
    cf.cond_br %fall, ^wait(%b, %true : i8, i1), ^wait(%zero, %true : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// One trigger: a drive on both edges, and a drive while the clock is high.
hw.module @both_edges(%clk: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^wait(%zero, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %change = comb.xor %clk0, %clk : i1
    cf.cond_br %change, ^wait(%d, %true : i8, i1), ^wait(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

hw.module @level(%clk: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^wait(%zero, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    cf.cond_br %clk, ^wait(%d, %true : i8, i1), ^wait(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// Two triggers, but a drive only on the edge of either: no clock and reset.
hw.module @either_edge(%a: i1, %b: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^wait(%zero, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%a, %b : i1, i1), ^check(%a, %b : i1, i1)
  ^check(%a0: i1, %b0: i1):
    %na0 = comb.xor %a0, %true : i1
    %riseA = comb.and %na0, %a : i1
    %nb0 = comb.xor %b0, %true : i1
    %riseB = comb.and %nb0, %b : i1
    %event = comb.or %riseA, %riseB : i1
    cf.cond_br %event, ^wait(%d, %true : i8, i1), ^wait(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// A clock and an asynchronous reset where the value loaded on reset is not
// known: the reset keeps whatever the register holds.
hw.module @unknown_reset(%clk: i1, %rst: i1, %d: i8) {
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
    cf.cond_br %rst, ^wait(%v, %true : i8, i1), ^wait(%d, %true : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// A clock and an asynchronous reset, with one register that is reset and one
// that is not. The second drive happens only on a clock edge outside the
// reset, which is no register with this reset; so the whole process stays.
hw.module @reset_and_no_reset(%clk: i1, %rst: i1, %a: i8, %b: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %x = vesk.sig name "x" %c0 : i8
  %y = vesk.sig name "y" %c0 : i8
  %r:4 = vesk.process -> i8, i1, i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^wait(%zero, %false, %zero, %false : i8, i1, i8, i1)
  ^wait(%v: i8, %en: i1, %w: i8, %en2: i1):
    vesk.wait yield (%v, %en, %w, %en2 : i8, i1, i8, i1), (%clk, %rst : i1, i1), ^check(%clk, %rst : i1, i1)
  ^check(%clk0: i1, %rst0: i1):
    %nclk0 = comb.xor %clk0, %true : i1
    %clkRise = comb.and %nclk0, %clk : i1
    %nrst0 = comb.xor %rst0, %true : i1
    %rstRise = comb.and %nrst0, %rst : i1
    %event = comb.or %clkRise, %rstRise : i1
    cf.cond_br %event, ^act, ^wait(%zero, %false, %zero, %false : i8, i1, i8, i1)
  ^act:
    cf.cond_br %rst, ^wait(%zero, %true, %zero, %false : i8, i1, i8, i1), ^wait(%a, %true, %b, %true : i8, i1, i8, i1)
  }
  vesk.drv %x, %r#0 after %delta if %r#1 : i8
  vesk.drv %y, %r#2 after %delta if %r#3 : i8
}

// -----

// The wait cannot be reached from the entry: the process never drives.
hw.module @unreachable_wait(%clk: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    cf.br ^spin
  ^spin:
    cf.br ^spin
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %false = hw.constant false
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// With the clock fixed to its value after the edge, the copy of the process
// never gets to the wait.
hw.module @wait_cut_off(%clk: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %false = hw.constant false
    cf.cond_br %clk, ^spin, ^wait(%c0, %false : i8, i1)
  ^spin:
    cf.br ^spin
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    %sum = comb.add %d, %d : i8
    cf.cond_br %rise, ^wait(%sum, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// A clock computed inside the process in a way that cannot be rebuilt
// outside it.
hw.module @clock_inside(%a: i1, %b: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    cf.br ^wait(%zero, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    %clk = comb.and %a, %b : i1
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

// A value computed before the wait and used after it, in a block that the
// copy reaches before it copies the wait's block again: the copy could not
// use it where it is defined.
hw.module @copy_dominance(%clk: i1, %x: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %false = hw.constant false
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    %sum = comb.add %d, %d : i8
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    %go = comb.and %rise, %x : i1
    cf.cond_br %go, ^drive, ^wait(%c0, %false : i8, i1)
  ^drive:
    cf.br ^wait(%sum, %true : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// The bit passed on to the destination is taken from a block argument that
// one conditional branch feeds with the observed value on one edge and with
// another value on the other: it is not known to be a bit of the observed
// value.
hw.module @two_edges_one_block(%v: i8, %w: i8, %s: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %false = hw.constant false
    cf.br ^pick(%c0, %false : i8, i1)
  ^pick(%pv: i8, %pe: i1):
    cf.cond_br %s, ^wait(%pv, %pe, %v : i8, i1, i8), ^wait(%pv, %pe, %w : i8, i1, i8)
  ^wait(%x: i8, %en: i1, %src: i8):
    %b = comb.extract %src from 0 : (i8) -> i1
    vesk.wait yield (%x, %en : i8, i1), (%v : i8), ^check(%b : i1)
  ^check(%b0: i1):
    %true = hw.constant true
    %bnow = comb.extract %v from 0 : (i8) -> i1
    %nb0 = comb.xor %b0, %true : i1
    %rise = comb.and %nb0, %bnow : i1
    cf.cond_br %rise, ^pick(%d, %true : i8, i1), ^pick(%c0, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// The activation can come back to the wait's destination, where the clock's
// past value arrives only on the first pass: its argument holds other values
// on later passes, so it says nothing about the edge.
hw.module @destination_in_loop(%clk: i1, %d: i8, %k: i1) {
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
    cf.cond_br %rise, ^again, ^wait(%zero, %false : i8, i1)
  ^again:
    cf.cond_br %k, ^check(%false : i1), ^wait(%d, %true : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// The process drives on every activation; apart from the clock edge the value
// arrives along edges taken under a condition that cannot be analysed. Those
// edges must not drop out of the value's table, which would leave a register
// loading on the clock edge only.
hw.module @unanalysable_path(%clk: i1, %x: i1, %a: i8, %b: i8) {
  %c0 = hw.constant 0 : i8
  %true = hw.constant true
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    cf.br ^wait(%c0 : i8)
  ^wait(%v: i8):
    vesk.wait yield (%v, %true : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    %same = comb.icmp eq %clk0, %x : i1
    cf.cond_br %rise, ^wait(%a : i8), ^idle
  ^idle:
    cf.cond_br %same, ^wait(%b : i8), ^wait(%b : i8)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// A drive into bits an input chooses: the process's enable holds only from a
// clock edge to its next activation, while a register's drive would follow
// the index at any time, from time 0 on.
hw.module @moving_target(%clk: i1, %d: i1, %i: i2) {
  %c0 = hw.constant 0 : i4
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i4
  %bit = vesk.sig.extract %q from %i : (!vesk.ref<i4>, i2) -> !vesk.ref<i1>
  %r:2 = vesk.process -> i1, i1 {
    %false = hw.constant false
    cf.br ^wait(%false, %false : i1, i1)
  ^wait(%v: i1, %en: i1):
    vesk.wait yield (%v, %en : i1, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d, %true : i1, i1), ^wait(%false, %false : i1, i1)
  }
  vesk.drv %bit, %r#0 after %delta if %r#1 : i1
}

// -----

// Values from before the wait: a bit of the clock and a sum computed once at
// time 0, and a sum computed at the end of the previous activation. Each
// holds what its inputs were then, which neither the analysis of the
// activation nor a copy of the process can give a register.
hw.module @before_first_wait(%clk: i1, %a: i8, %b: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %s = vesk.sig name "s" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %true = hw.constant true
    %false = hw.constant false
    %nclk = comb.xor %clk, %true : i1
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    %sel = comb.mux %nclk, %a, %b : i8
    cf.cond_br %rise, ^wait(%sel, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
  %t:2 = vesk.process -> i8, i1 {
    %true = hw.constant true
    %false = hw.constant false
    %sum = comb.add %a, %b : i8
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%sum, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
  vesk.drv %s, %t#0 after %delta if %t#1 : i8
}

// -----

hw.module @end_of_last_activation(%clk: i1, %a: i8, %b: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %true = hw.constant true
    %false = hw.constant false
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    %sum = comb.add %a, %b : i8
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%sum, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// Drives at time 0: the code before the first wait enables a drive of a value
// the signal does not hold, or runs the clock-edge test on a clock signal
// that starts at 1. Such a drive writes from time 0 on, a register only from
// its first clock edge.
hw.module @drive_at_time_zero(%clk_in: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %c7 = hw.constant 7 : i8
  %one = hw.constant true
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %p = vesk.sig name "p" %c0 : i8
  %clks = vesk.sig name "clk" %one : i1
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
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^wait(%c0, %false : i8, i1)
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
    cf.cond_br %rise, ^wait(%sum, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
  vesk.drv %p, %t#0 after %delta if %t#1 : i8
}

// -----

// Another drive writes bits of q one epsilon after time 0 (a part of them,
// or through a part whose place is chosen at run time), where q's register
// would write its start too; the process itself does not write q then.
hw.module @time_zero_writer(%clk: i1, %d: i8, %i: i3) {
  %c0 = hw.constant 0 : i8
  %c5 = hw.constant 5 : i4
  %c2 = hw.constant 2 : i3
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %part = vesk.sig.extract %q from %c2 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %part, %c5 after %eps : i4
  %p = vesk.sig name "p" %c0 : i8
  %moving = vesk.sig.extract %p from %i : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %moving, %c5 after %eps : i4
  %r:4 = vesk.process -> i8, i1, i8, i1 {
    %false = hw.constant false
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en, %v, %en : i8, i1, i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
  %t:4 = vesk.process -> i8, i1, i8, i1 {
    %false = hw.constant false
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en, %v, %en : i8, i1, i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
  vesk.drv %p, %t#0 after %delta if %t#1 : i8
}

// -----

// The process drives q one nanosecond after an edge, so its register would
// first write q one nanosecond after time 0, over what the other drives
// write before then: a delta step after time 0, and at any time before the
// register's write lands.
hw.module @earlier_writer(%clk: i1, %d: i8, %e: i8) {
  %c0 = hw.constant 0 : i8
  %c1 = hw.constant 1 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %ps = vesk.constant_time #vesk.time<999ps, 0d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %q, %c1 after %delta : i8
  %p = vesk.sig name "p" %c0 : i8
  vesk.drv %p, %e after %ps : i8
  %r:4 = vesk.process -> i8, i1, i8, i1 {
    %false = hw.constant false
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en, %v, %en : i8, i1, i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %ns if %r#1 : i8
  vesk.drv %p, %r#2 after %ns if %r#3 : i8
}

// -----

// Other drives write the bits of the register's signals after its first
// write: a continuous assignment a delta step after time 0 (q), one that
// lands after the register's first write (p), and one whose enable comes
// from outside (s). Any of them can leave the signal away from the
// register's value; a process write of the value the register holds then,
// its first included, overwrites it, where the register writes nothing.
hw.module @later_writers(%clk: i1, %d: i8, %e: i8, %en: i1) {
  %c0 = hw.constant 0 : i8
  %c5 = hw.constant 5 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %later = vesk.constant_time #vesk.time<1001ps, 0d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %q, %c5 after %delta : i8
  %p = vesk.sig name "p" %c0 : i8
  vesk.drv %p, %e after %later : i8
  %s = vesk.sig name "s" %c0 : i8
  vesk.drv %s, %c5 after %delta if %en : i8
  %rq:2 = vesk.process -> i8, i1 {
    %false = hw.constant false
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en0: i1):
    vesk.wait yield (%v, %en0 : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
  vesk.drv %q, %rq#0 after %delta if %rq#1 : i8
  %rp:2 = vesk.process -> i8, i1 {
    %false = hw.constant false
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en0: i1):
    vesk.wait yield (%v, %en0 : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
  vesk.drv %p, %rp#0 after %ns if %rp#1 : i8
  %rs:2 = vesk.process -> i8, i1 {
    %false = hw.constant false
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en0: i1):
    vesk.wait yield (%v, %en0 : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%c0, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
  vesk.drv %s, %rs#0 after %delta if %rs#1 : i8
}

// -----

// Two clocked processes write q, one on each edge of the clock, and a
// combinational region writes it under an enable from outside. Whichever
// writes last stands in q, so each process's next write may bring back the
// value its register would already hold, and the register would write
// nothing.
hw.module @shared_writers(%clk: i1, %d: i8, %e: i8, %en: i1) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %false = hw.constant false
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en0: i1):
    vesk.wait yield (%v, %en0 : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
  %s:2 = vesk.process -> i8, i1 {
    %false = hw.constant false
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en0: i1):
    vesk.wait yield (%v, %en0 : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk = comb.xor %clk, %true : i1
    %fall = comb.and %clk0, %nclk : i1
    cf.cond_br %fall, ^wait(%e, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
  vesk.drv %q, %s#0 after %delta if %s#1 : i8
  vesk.combinational {
    vesk.drv %q, %e after %ns if %en : i8
    vesk.yield
  }
}
