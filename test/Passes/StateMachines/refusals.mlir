// Processes that are not state machines on one clock are left exactly as they
// were.
//
// RUN: korvel-opt %s --split-input-file > %t.before
// RUN: korvel-opt %s --split-input-file --vesk-infer-state-machines > %t.after
// RUN: diff %t.before %t.after
// The explain report gives each the reason of the pass.
// RUN: korvel-opt %s --split-input-file --vesk-explain -o /dev/null 2>&1 | FileCheck %s --check-prefix=WHY

// Each wait observes a clock of its own.
// WHY: process stays behavioural: not a state machine, since its waits observe different values
hw.module @two_clocks(%clk: i1, %clk2: i1, %a: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^w0(%zero, %false : i8, i1)
  ^w0(%v0: i8, %e0: i1):
    vesk.wait yield (%v0, %e0 : i8, i1), (%clk : i1), ^r0(%clk : i1)
  ^r0(%p0: i1):
    %n0 = comb.xor %p0, %true : i1
    %rise0 = comb.and %n0, %clk : i1
    cf.cond_br %rise0, ^w1(%a, %true : i8, i1), ^w0(%zero, %false : i8, i1)
  ^w1(%v1: i8, %e1: i1):
    vesk.wait yield (%v1, %e1 : i8, i1), (%clk2 : i1), ^r1(%clk2 : i1)
  ^r1(%p1: i1):
    %n1 = comb.xor %p1, %true : i1
    %rise1 = comb.and %n1, %clk2 : i1
    cf.cond_br %rise1, ^w0(%a, %true : i8, i1), ^w1(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// A wait that also resumes after a delay.
// WHY: process stays behavioural: not a state machine, since a wait also resumes after a delay
hw.module @delay(%clk: i1, %a: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    %t = vesk.constant_time #vesk.time<1ns, 0d, 0e>
    cf.br ^w0(%zero, %false : i8, i1)
  ^w0(%v0: i8, %e0: i1):
    vesk.wait yield (%v0, %e0 : i8, i1), delay %t, (%clk : i1), ^r0(%clk : i1)
  ^r0(%p0: i1):
    %n0 = comb.xor %p0, %true : i1
    %rise0 = comb.and %n0, %clk : i1
    cf.cond_br %rise0, ^w1(%a, %true : i8, i1), ^w0(%zero, %false : i8, i1)
  ^w1(%v1: i8, %e1: i1):
    vesk.wait yield (%v1, %e1 : i8, i1), (%clk : i1), ^r1(%clk : i1)
  ^r1(%p1: i1):
    %n1 = comb.xor %p1, %true : i1
    %rise1 = comb.and %n1, %clk : i1
    cf.cond_br %rise1, ^w0(%a, %true : i8, i1), ^w1(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// A wait that observes data as well as the clock.
// WHY: process stays behavioural: not a state machine, since a wait observes a, not a bit from outside the process
hw.module @observes_data(%clk: i1, %a: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^w0(%zero, %false : i8, i1)
  ^w0(%v0: i8, %e0: i1):
    vesk.wait yield (%v0, %e0 : i8, i1), (%clk, %a : i1, i8), ^r0(%clk : i1)
  ^r0(%p0: i1):
    %n0 = comb.xor %p0, %true : i1
    %rise0 = comb.and %n0, %clk : i1
    cf.cond_br %rise0, ^w1(%a, %true : i8, i1), ^w0(%zero, %false : i8, i1)
  ^w1(%v1: i8, %e1: i1):
    vesk.wait yield (%v1, %e1 : i8, i1), (%clk : i1), ^r1(%clk : i1)
  ^r1(%p1: i1):
    %n1 = comb.xor %p1, %true : i1
    %rise1 = comb.and %n1, %clk : i1
    cf.cond_br %rise1, ^w0(%a, %true : i8, i1), ^w1(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// A transition that loops, without a wait, until a bit of its value is set.
// WHY: process stays behavioural: not a state machine, since a transition loops without a wait
hw.module @loop_without_wait(%clk: i1, %a: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^w0(%zero, %false : i8, i1)
  ^w0(%v0: i8, %e0: i1):
    vesk.wait yield (%v0, %e0 : i8, i1), (%clk : i1), ^r0(%clk : i1)
  ^r0(%p0: i1):
    %n0 = comb.xor %p0, %true : i1
    %rise0 = comb.and %n0, %clk : i1
    cf.cond_br %rise0, ^spin(%a : i8), ^w0(%zero, %false : i8, i1)
  ^spin(%x: i8):
    %one = hw.constant 1 : i8
    %y = comb.add %x, %one : i8
    %bit = comb.extract %y from 7 : (i8) -> i1
    cf.cond_br %bit, ^w1(%y, %true : i8, i1), ^spin(%y : i8)
  ^w1(%v1: i8, %e1: i1):
    vesk.wait yield (%v1, %e1 : i8, i1), (%clk : i1), ^r1(%clk : i1)
  ^r1(%p1: i1):
    %n1 = comb.xor %p1, %true : i1
    %rise1 = comb.and %n1, %clk : i1
    cf.cond_br %rise1, ^w0(%a, %true : i8, i1), ^w1(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// The entry code drives q with a value other than its initial value.
// WHY: process stays behavioural: not a state machine, since its entry code does not reach a wait with constant values, or drives other than the initial value
hw.module @entry_drive(%clk: i1, %a: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^w0(%a, %true : i8, i1)
  ^w0(%v0: i8, %e0: i1):
    vesk.wait yield (%v0, %e0 : i8, i1), (%clk : i1), ^r0(%clk : i1)
  ^r0(%p0: i1):
    %n0 = comb.xor %p0, %true : i1
    %rise0 = comb.and %n0, %clk : i1
    cf.cond_br %rise0, ^w1(%a, %true : i8, i1), ^w0(%zero, %false : i8, i1)
  ^w1(%v1: i8, %e1: i1):
    vesk.wait yield (%v1, %e1 : i8, i1), (%clk : i1), ^r1(%clk : i1)
  ^r1(%p1: i1):
    %n1 = comb.xor %p1, %true : i1
    %rise1 = comb.and %n1, %clk : i1
    cf.cond_br %rise1, ^w0(%a, %true : i8, i1), ^w1(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// The second wait acts on every change of the clock, not on its edges.
// WHY: process stays behavioural: not a state machine, since a wake-up without an active clock edge does more than return to its wait unchanged
hw.module @no_edge_test(%clk: i1, %a: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^w0(%zero, %false : i8, i1)
  ^w0(%v0: i8, %e0: i1):
    vesk.wait yield (%v0, %e0 : i8, i1), (%clk : i1), ^r0(%clk : i1)
  ^r0(%p0: i1):
    %n0 = comb.xor %p0, %true : i1
    %rise0 = comb.and %n0, %clk : i1
    cf.cond_br %rise0, ^w1(%a, %true : i8, i1), ^w0(%zero, %false : i8, i1)
  ^w1(%v1: i8, %e1: i1):
    vesk.wait yield (%v1, %e1 : i8, i1), (%clk : i1), ^r1(%clk : i1)
  ^r1(%p1: i1):
    %n1 = comb.xor %p1, %true : i1
    %rise1 = hw.constant true
    cf.cond_br %rise1, ^w0(%a, %true : i8, i1), ^w1(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// Without an edge the second wait still drives q.
// WHY: process stays behavioural: not a state machine, since a wake-up without an active clock edge does more than return to its wait unchanged
hw.module @hold_drives(%clk: i1, %a: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^w0(%zero, %false : i8, i1)
  ^w0(%v0: i8, %e0: i1):
    vesk.wait yield (%v0, %e0 : i8, i1), (%clk : i1), ^r0(%clk : i1)
  ^r0(%p0: i1):
    %n0 = comb.xor %p0, %true : i1
    %rise0 = comb.and %n0, %clk : i1
    cf.cond_br %rise0, ^w1(%a, %true : i8, i1), ^w0(%zero, %false : i8, i1)
  ^w1(%v1: i8, %e1: i1):
    vesk.wait yield (%v1, %e1 : i8, i1), (%clk : i1), ^r1(%clk : i1)
  ^r1(%p1: i1):
    %n1 = comb.xor %p1, %true : i1
    %rise1 = comb.and %n1, %clk : i1
    cf.cond_br %rise1, ^w0(%a, %true : i8, i1), ^w1(%a, %true : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// A result of the process is used by the module's output.
// WHY: process stays behavioural: not a state machine, since a result of it is used other than as the value or enable of a drive beside it
hw.module @result_used(%clk: i1, %a: i8) -> (i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^w0(%zero, %false : i8, i1)
  ^w0(%v0: i8, %e0: i1):
    vesk.wait yield (%v0, %e0 : i8, i1), (%clk : i1), ^r0(%clk : i1)
  ^r0(%p0: i1):
    %n0 = comb.xor %p0, %true : i1
    %rise0 = comb.and %n0, %clk : i1
    cf.cond_br %rise0, ^w1(%a, %true : i8, i1), ^w0(%zero, %false : i8, i1)
  ^w1(%v1: i8, %e1: i1):
    vesk.wait yield (%v1, %e1 : i8, i1), (%clk : i1), ^r1(%clk : i1)
  ^r1(%p1: i1):
    %n1 = comb.xor %p1, %true : i1
    %rise1 = comb.and %n1, %clk : i1
    cf.cond_br %rise1, ^w0(%a, %true : i8, i1), ^w1(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
  hw.output %r#0 : i8
}

// -----

// The drive is a blocking one, seen in the same step rather than the next.
// WHY: process stays behavioural: not a state machine, since a drive it feeds is not one delta step late
hw.module @blocking_drive(%clk: i1, %a: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^w0(%zero, %false : i8, i1)
  ^w0(%v0: i8, %e0: i1):
    vesk.wait yield (%v0, %e0 : i8, i1), (%clk : i1), ^r0(%clk : i1)
  ^r0(%p0: i1):
    %n0 = comb.xor %p0, %true : i1
    %rise0 = comb.and %n0, %clk : i1
    cf.cond_br %rise0, ^w1(%a, %true : i8, i1), ^w0(%zero, %false : i8, i1)
  ^w1(%v1: i8, %e1: i1):
    vesk.wait yield (%v1, %e1 : i8, i1), (%clk : i1), ^r1(%clk : i1)
  ^r1(%p1: i1):
    %n1 = comb.xor %p1, %true : i1
    %rise1 = comb.and %n1, %clk : i1
    cf.cond_br %rise1, ^w0(%a, %true : i8, i1), ^w1(%zero, %false : i8, i1)
  }
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  vesk.drv %q, %r#0 after %eps if %r#1 : i8
}

// -----

// A reset whose value for q is what the machine holds in the state it leaves.
// WHY: process stays behavioural: not a state machine, since a wake-up without an active clock edge does more than return to its wait unchanged, or a reset leads to different places or values
hw.module @reset_to_held(%clk: i1, %rst: i1, %a: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^w0(%zero, %zero, %false : i8, i8, i1)
  ^w0(%x0: i8, %v0: i8, %e0: i1):
    vesk.wait yield (%v0, %e0 : i8, i1), (%clk, %rst : i1, i1), ^r0(%x0, %clk, %rst : i8, i1, i1)
  ^r0(%k0: i8, %c0p: i1, %r0p: i1):
    %n0 = comb.xor %c0p, %true : i1
    %rise0 = comb.and %n0, %clk : i1
    %nr0 = comb.xor %r0p, %true : i1
    %up0 = comb.and %nr0, %rst : i1
    %ev0 = comb.or %rise0, %up0 : i1
    cf.cond_br %ev0, ^t0, ^w0(%k0, %zero, %false : i8, i8, i1)
  ^t0:
    cf.cond_br %rst, ^w0(%k0, %k0, %true : i8, i8, i1), ^w1(%a, %a, %true : i8, i8, i1)
  ^w1(%x1: i8, %v1: i8, %e1: i1):
    vesk.wait yield (%v1, %e1 : i8, i1), (%clk, %rst : i1, i1), ^r1(%x1, %clk, %rst : i8, i1, i1)
  ^r1(%k1: i8, %c1p: i1, %r1p: i1):
    %n1 = comb.xor %c1p, %true : i1
    %rise1 = comb.and %n1, %clk : i1
    %nr1 = comb.xor %r1p, %true : i1
    %up1 = comb.and %nr1, %rst : i1
    %ev1 = comb.or %rise1, %up1 : i1
    cf.cond_br %ev1, ^t1, ^w1(%k1, %zero, %false : i8, i8, i1)
  ^t1:
    cf.cond_br %rst, ^w0(%k1, %k1, %true : i8, i8, i1), ^w0(%k1, %k1, %true : i8, i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// One wait, with a count kept across it: register inference's case, which it
// refuses, and not a machine of several states either.
// WHY: process stays behavioural: not a register, since its wait carries a value that is no trigger
hw.module @one_wait(%clk: i1) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^w0(%zero, %zero, %false : i8, i8, i1)
  ^w0(%n: i8, %v0: i8, %e0: i1):
    vesk.wait yield (%v0, %e0 : i8, i1), (%clk : i1), ^r0(%n, %clk : i8, i1)
  ^r0(%k: i8, %p0: i1):
    %n0 = comb.xor %p0, %true : i1
    %rise0 = comb.and %n0, %clk : i1
    %one = hw.constant 1 : i8
    %inc = comb.add %k, %one : i8
    cf.cond_br %rise0, ^w0(%inc, %inc, %true : i8, i8, i1), ^w0(%k, %zero, %false : i8, i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// Another drive writes q one epsilon after time 0, where q's register would
// write its start too; the process itself does not write q then.
// WHY: process stays behavioural: not a state machine, since another drive may write the bits of a drive it feeds{{$}}
hw.module @time_zero_writer(%clk: i1, %a: i8) {
  %c0 = hw.constant 0 : i8
  %c5 = hw.constant 5 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %q, %c5 after %eps : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^w0(%zero, %false : i8, i1)
  ^w0(%v0: i8, %e0: i1):
    vesk.wait yield (%v0, %e0 : i8, i1), (%clk : i1), ^r0(%clk : i1)
  ^r0(%p0: i1):
    %n0 = comb.xor %p0, %true : i1
    %rise0 = comb.and %n0, %clk : i1
    cf.cond_br %rise0, ^w1(%a, %true : i8, i1), ^w0(%zero, %false : i8, i1)
  ^w1(%v1: i8, %e1: i1):
    vesk.wait yield (%v1, %e1 : i8, i1), (%clk : i1), ^r1(%clk : i1)
  ^r1(%p1: i1):
    %n1 = comb.xor %p1, %true : i1
    %rise1 = comb.and %n1, %clk : i1
    cf.cond_br %rise1, ^w0(%a, %true : i8, i1), ^w1(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// Another drive writes q a delta step after time 0, after q's register wrote
// its start: a transition that then writes that start again overwrites it,
// where the register, holding that value already, writes nothing.
// WHY: process stays behavioural: not a state machine, since another drive may write the bits of a drive it feeds{{$}}
hw.module @later_writer(%clk: i1, %a: i8) {
  %c0 = hw.constant 0 : i8
  %c5 = hw.constant 5 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %q, %c5 after %delta : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^w0(%zero, %false : i8, i1)
  ^w0(%v0: i8, %e0: i1):
    vesk.wait yield (%v0, %e0 : i8, i1), (%clk : i1), ^r0(%clk : i1)
  ^r0(%p0: i1):
    %n0 = comb.xor %p0, %true : i1
    %rise0 = comb.and %n0, %clk : i1
    cf.cond_br %rise0, ^w1(%zero, %true : i8, i1), ^w0(%zero, %false : i8, i1)
  ^w1(%v1: i8, %e1: i1):
    vesk.wait yield (%v1, %e1 : i8, i1), (%clk : i1), ^r1(%clk : i1)
  ^r1(%p1: i1):
    %n1 = comb.xor %p1, %true : i1
    %rise1 = comb.and %n1, %clk : i1
    cf.cond_br %rise1, ^w0(%a, %true : i8, i1), ^w1(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}
