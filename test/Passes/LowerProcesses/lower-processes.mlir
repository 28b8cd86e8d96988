// RUN: korvel-opt %s --split-input-file --vesk-lower-processes | FileCheck %s

// An adder as the front end writes it: ports copied into signals, a process
// that probes them, drives the sum and waits on what it probed.
// CHECK-LABEL: hw.module @adder(
// CHECK:         [[EPS:%.+]] = vesk.constant_time
// CHECK:         %s = vesk.sig name "s"
// CHECK-NOT:     vesk.process
// CHECK:         vesk.combinational {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      [[A:%.+]] = vesk.prb %a : i8
// CHECK-NEXT:      [[B:%.+]] = vesk.prb %b : i8
// CHECK-NEXT:      [[SUM:%.+]] = comb.add [[A]], [[B]] : i8
// CHECK-NEXT:      vesk.drv %s, [[SUM]] after [[EPS]] : i8
// CHECK-NEXT:      vesk.yield
// CHECK-NEXT:    }
// CHECK-NEXT:    [[OUT:%.+]] = vesk.prb %s : i8
// CHECK-NEXT:    hw.output [[OUT]] : i8
hw.module @adder(%a_in: i8, %b_in: i8) -> (i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %a = vesk.sig name "a" %c0 : i8
  %b = vesk.sig name "b" %c0 : i8
  %s = vesk.sig name "s" %c0 : i8
  vesk.drv %a, %a_in after %eps : i8
  vesk.drv %b, %b_in after %eps : i8
  vesk.process {
    cf.br ^body
  ^body:
    %av = vesk.prb %a : i8
    %bv = vesk.prb %b : i8
    %sum = comb.add %av, %bv : i8
    vesk.drv %s, %sum after %eps : i8
    vesk.wait (%av, %bv : i8, i8), ^body
  }
  %out = vesk.prb %s : i8
  hw.output %out : i8
}

// -----

// Probes hoisted out of the process, results yielded by the wait, and a
// wake-up block that only branches back to the loop.
// CHECK-LABEL: hw.module @results(
// CHECK:         [[SEL:%.+]] = vesk.prb %sel : i1
// CHECK-NEXT:    [[A:%.+]] = vesk.prb %a : i8
// CHECK-NEXT:    [[R:%.+]]:2 = vesk.combinational -> i8, i1 {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      cf.cond_br [[SEL]], ^bb2, ^bb3(%b_in : i8)
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      [[X:%.+]] = comb.add [[A]], %b_in : i8
// CHECK-NEXT:      cf.br ^bb3([[X]] : i8)
// CHECK-NEXT:    ^bb3([[V:%.+]]: i8):
// CHECK-NEXT:      [[LT:%.+]] = comb.icmp ult [[V]], [[A]] : i8
// CHECK-NEXT:      vesk.drv %y, [[V]] after
// CHECK-NEXT:      vesk.yield [[V]], [[LT]] : i8, i1
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output [[R]]#1, [[R]]#0 : i1, i8
hw.module @results(%sel_in: i1, %a_in: i8, %b_in: i8) -> (i1, i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %sel = vesk.sig name "sel" %false : i1
  %a = vesk.sig name "a" %c0 : i8
  %y = vesk.sig name "y" %c0 : i8
  vesk.drv %sel, %sel_in after %eps : i1
  vesk.drv %a, %a_in after %eps : i8
  %selv = vesk.prb %sel : i1
  %av = vesk.prb %a : i8
  %r:2 = vesk.process -> i8, i1 {
    cf.br ^loop
  ^loop:
    cf.cond_br %selv, ^then, ^join(%b_in : i8)
  ^then:
    %x = comb.add %av, %b_in : i8
    cf.br ^join(%x : i8)
  ^join(%v: i8):
    %lt = comb.icmp ult %v, %av : i8
    vesk.drv %y, %v after %eps : i8
    vesk.wait yield (%v, %lt : i8, i1), (%selv, %av, %b_in : i1, i8, i8), ^resume
  ^resume:
    cf.br ^loop
  }
  hw.output %r#1, %r#0 : i1, i8
}

// -----

// The entry and the wake-up block enter the loop with equal constants built
// by separate operations.
// CHECK-LABEL: hw.module @equal_constants(
// CHECK-NEXT:    [[R:%.+]] = vesk.combinational -> i8 {
// CHECK-NEXT:      [[C1:%.+]] = hw.constant 1 : i8
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      [[X:%.+]] = comb.add %a_in, [[C1]] : i8
// CHECK-NEXT:      vesk.yield [[X]] : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output [[R]] : i8
hw.module @equal_constants(%a_in: i8) -> (i8) {
  %r = vesk.process -> i8 {
    %c1 = hw.constant 1 : i8
    cf.br ^loop(%c1 : i8)
  ^loop(%k: i8):
    %x = comb.add %a_in, %k : i8
    vesk.wait yield (%x : i8), (%a_in : i8), ^resume
  ^resume:
    %c1b = hw.constant 1 : i8
    cf.br ^loop(%c1b : i8)
  }
  hw.output %r : i8
}

// -----

// Observing a probe observes its signal, observing a concatenation observes
// its parts, and logic outside the process built from observed values and
// constants is observed too.
// CHECK-LABEL: hw.module @observed_closure(
// CHECK:         [[INC:%.+]] = comb.add
// CHECK-NEXT:    [[WIDE:%.+]] = comb.concat %b_in, %b_in
// CHECK-NEXT:    [[R:%.+]] = vesk.combinational -> i8 {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      [[A:%.+]] = vesk.prb %a : i8
// CHECK-NEXT:      [[X:%.+]] = comb.xor [[A]], [[INC]] : i8
// CHECK-NEXT:      [[BB:%.+]] = comb.concat %b_in, %b_in : i4, i4
// CHECK-NEXT:      [[Y:%.+]] = comb.and [[X]], [[BB]] : i8
// CHECK-NEXT:      vesk.yield [[Y]] : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output [[R]] : i8
hw.module @observed_closure(%a_in: i8, %b_in: i4) -> (i8) {
  %c0 = hw.constant 0 : i8
  %c1 = hw.constant 1 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %a = vesk.sig name "a" %c0 : i8
  vesk.drv %a, %a_in after %eps : i8
  %av = vesk.prb %a : i8
  %inc = comb.add %av, %c1 : i8
  %wide = comb.concat %b_in, %b_in : i4, i4
  %r = vesk.process -> i8 {
    cf.br ^loop
  ^loop:
    %again = vesk.prb %a : i8
    %x = comb.xor %again, %inc : i8
    %bb = comb.concat %b_in, %b_in : i4, i4
    %y = comb.and %x, %bb : i8
    vesk.wait yield (%y : i8), (%wide, %av : i8, i8), ^loop
  }
  hw.output %r : i8
}

// -----

// The processes below stay exactly as they are.

// A halt anywhere.
// CHECK-LABEL: hw.module @halt(%a: i8) {
// CHECK-NEXT:    vesk.process {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      cf.cond_br %true, ^bb2, ^bb3
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      vesk.wait (%a : i8), ^bb1
// CHECK-NEXT:    ^bb3:
// CHECK-NEXT:      vesk.halt
// CHECK-NEXT:    }
// CHECK-NEXT:    %true = hw.constant true
// CHECK-NEXT:  }
hw.module @halt(%a: i8) {
  vesk.process {
    cf.br ^loop
  ^loop:
    cf.cond_br %true, ^wait, ^stop
  ^wait:
    vesk.wait (%a : i8), ^loop
  ^stop:
    vesk.halt
  }
  %true = hw.constant true
}

// -----

// Two waits, and no wait at all.
// CHECK-LABEL: hw.module @wait_count(%a: i8, %b: i8) {
// CHECK-NEXT:    vesk.process {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      vesk.wait (%a : i8), ^bb2
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      vesk.wait (%b : i8), ^bb1
// CHECK-NEXT:    }
// CHECK-NEXT:    vesk.process {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    }
// CHECK-NEXT:  }
hw.module @wait_count(%a: i8, %b: i8) {
  vesk.process {
    cf.br ^first
  ^first:
    vesk.wait (%a : i8), ^second
  ^second:
    vesk.wait (%b : i8), ^first
  }
  vesk.process {
    cf.br ^spin
  ^spin:
    cf.br ^spin
  }
}

// -----

// A wait with a delay.
// CHECK-LABEL: hw.module @delay(%a: i8) {
// CHECK-NEXT:    %0 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
// CHECK-NEXT:    vesk.process {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      vesk.wait delay %0, (%a : i8), ^bb1
// CHECK-NEXT:    }
// CHECK-NEXT:  }
hw.module @delay(%a: i8) {
  %t = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  vesk.process {
    cf.br ^loop
  ^loop:
    vesk.wait delay %t, (%a : i8), ^loop
  }
}

// -----

// A wait that passes operands to its destination.
// CHECK-LABEL: hw.module @destination_operands(%a: i8) -> (i8) {
// CHECK-NEXT:    %0 = vesk.process -> i8 {
// CHECK-NEXT:      cf.br ^bb1(%a : i8)
// CHECK-NEXT:    ^bb1(%1: i8):
// CHECK-NEXT:      vesk.wait yield (%1 : i8), (%a : i8), ^bb1(%a : i8)
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output %0 : i8
// CHECK-NEXT:  }
hw.module @destination_operands(%a: i8) -> (i8) {
  %r = vesk.process -> i8 {
    cf.br ^loop(%a : i8)
  ^loop(%v: i8):
    vesk.wait yield (%v : i8), (%a : i8), ^loop(%a : i8)
  }
  hw.output %r : i8
}

// -----

// A probe in the entry block runs once only: the first run differs from
// the later ones.
// CHECK-LABEL: hw.module @entry_probe(%a_in: i8) -> (i8) {
// CHECK-NEXT:    %c0_i8 = hw.constant 0 : i8
// CHECK-NEXT:    %a = vesk.sig name "a" %c0_i8 : i8
// CHECK-NEXT:    %0 = vesk.prb %a : i8
// CHECK-NEXT:    %1 = vesk.process -> i8 {
// CHECK-NEXT:      %2 = vesk.prb %a : i8
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      %3 = comb.add %0, %2 : i8
// CHECK-NEXT:      vesk.wait yield (%3 : i8), (%0 : i8), ^bb1
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output %1 : i8
// CHECK-NEXT:  }
hw.module @entry_probe(%a_in: i8) -> (i8) {
  %c0 = hw.constant 0 : i8
  %a = vesk.sig name "a" %c0 : i8
  %av = vesk.prb %a : i8
  %r = vesk.process -> i8 {
    %first = vesk.prb %a : i8
    cf.br ^loop
  ^loop:
    %x = comb.add %av, %first : i8
    vesk.wait yield (%x : i8), (%av : i8), ^loop
  }
  hw.output %r : i8
}

// -----

// The entry and the wake-up block enter the loop with different constants.
// CHECK-LABEL: hw.module @different_constants(%a_in: i8) -> (i8) {
// CHECK-NEXT:    %0 = vesk.process -> i8 {
// CHECK-NEXT:      %c1_i8 = hw.constant 1 : i8
// CHECK-NEXT:      cf.br ^bb1(%c1_i8 : i8)
// CHECK-NEXT:    ^bb1(%1: i8):
// CHECK-NEXT:      %2 = comb.add %a_in, %1 : i8
// CHECK-NEXT:      vesk.wait yield (%2 : i8), (%a_in : i8), ^bb2
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      %c2_i8 = hw.constant 2 : i8
// CHECK-NEXT:      cf.br ^bb1(%c2_i8 : i8)
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output %0 : i8
// CHECK-NEXT:  }
hw.module @different_constants(%a_in: i8) -> (i8) {
  %r = vesk.process -> i8 {
    %c1 = hw.constant 1 : i8
    cf.br ^loop(%c1 : i8)
  ^loop(%k: i8):
    %x = comb.add %a_in, %k : i8
    vesk.wait yield (%x : i8), (%a_in : i8), ^resume
  ^resume:
    %c2 = hw.constant 2 : i8
    cf.br ^loop(%c2 : i8)
  }
  hw.output %r : i8
}

// -----

// Two results of one operation are different values, however equivalent
// the operation is to itself.
// CHECK-LABEL: hw.module @different_results(%a: i8, %b: i8) -> (i8) {
// CHECK-NEXT:    %low, %high = arith.mului_extended %a, %b : i8
// CHECK-NEXT:    %0 = vesk.process -> i8 {
// CHECK-NEXT:      cf.br ^bb1(%low : i8)
// CHECK-NEXT:    ^bb1(%1: i8):
// CHECK-NEXT:      vesk.wait yield (%1 : i8), (%a, %b : i8, i8), ^bb2
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      cf.br ^bb1(%high : i8)
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output %0 : i8
// CHECK-NEXT:  }
hw.module @different_results(%a: i8, %b: i8) -> (i8) {
  %low, %high = arith.mului_extended %a, %b : i8
  %r = vesk.process -> i8 {
    cf.br ^loop(%low : i8)
  ^loop(%k: i8):
    vesk.wait yield (%k : i8), (%a, %b : i8, i8), ^resume
  ^resume:
    cf.br ^loop(%high : i8)
  }
  hw.output %r : i8
}

// -----

// A value computed inside the process before the wait and used after it.
// CHECK-LABEL: hw.module @live_across_wait(%a: i8, %b: i8) -> (i8) {
// CHECK-NEXT:    %0 = vesk.process -> i8 {
// CHECK-NEXT:      %1 = comb.xor %a, %b : i8
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      %2 = comb.add %a, %1 : i8
// CHECK-NEXT:      vesk.wait yield (%2 : i8), (%a, %b : i8, i8), ^bb1
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output %0 : i8
// CHECK-NEXT:  }
hw.module @live_across_wait(%a: i8, %b: i8) -> (i8) {
  %r = vesk.process -> i8 {
    %k = comb.xor %a, %b : i8
    cf.br ^loop
  ^loop:
    %x = comb.add %a, %k : i8
    vesk.wait yield (%x : i8), (%a, %b : i8, i8), ^loop
  }
  hw.output %r : i8
}

// -----

// A module port read but not observed.
// CHECK-LABEL: hw.module @unobserved_port(%a: i8, %b: i8) -> (i8) {
// CHECK-NEXT:    %0 = vesk.process -> i8 {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      %1 = comb.add %a, %b : i8
// CHECK-NEXT:      vesk.wait yield (%1 : i8), (%a : i8), ^bb1
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output %0 : i8
// CHECK-NEXT:  }
hw.module @unobserved_port(%a: i8, %b: i8) -> (i8) {
  %r = vesk.process -> i8 {
    cf.br ^loop
  ^loop:
    %x = comb.add %a, %b : i8
    vesk.wait yield (%x : i8), (%a : i8), ^loop
  }
  hw.output %r : i8
}

// -----

// A drive of a signal whose initial value is an unobserved module input.
// CHECK-LABEL: hw.module @unobserved_signal_init(%a: i8, %init: i8) {
// CHECK-NEXT:    %0 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    %y = vesk.sig name "y" %init : i8
// CHECK-NEXT:    vesk.process {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      vesk.drv %y, %a after %0 : i8
// CHECK-NEXT:      vesk.wait (%a : i8), ^bb1
// CHECK-NEXT:    }
// CHECK-NEXT:  }
hw.module @unobserved_signal_init(%a: i8, %init: i8) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %y = vesk.sig name "y" %init : i8
  vesk.process {
    cf.br ^loop
  ^loop:
    vesk.drv %y, %a after %eps : i8
    vesk.wait (%a : i8), ^loop
  }
}

// -----

// A combinational region has no operands to take over the process's.
// CHECK-LABEL: hw.module @process_operands(%a: i8) -> (i8) {
// CHECK-NEXT:    %0 = vesk.process(%a : i8) -> i8 {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      vesk.wait yield (%a : i8), (%a : i8), ^bb1
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output %0 : i8
// CHECK-NEXT:  }
hw.module @process_operands(%a: i8) -> (i8) {
  %r = vesk.process(%a : i8) -> i8 {
    cf.br ^loop
  ^loop:
    vesk.wait yield (%a : i8), (%a : i8), ^loop
  }
  hw.output %r : i8
}
