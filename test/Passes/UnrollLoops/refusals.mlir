// Loops the pass does not unroll are left exactly as they were.
// RUN: korvel-opt %s --split-input-file > %t.before
// RUN: korvel-opt %s --split-input-file --vesk-unroll-loops > %t.after
// RUN: diff %t.before %t.after

// The bound must stay below 1024.
hw.module @bound_1024(%a: i11) -> (i11) {
  %r = vesk.combinational -> i11 {
    %c0 = hw.constant 0 : i11
    cf.br ^header(%c0, %a : i11, i11)
  ^header(%i: i11, %acc: i11):
    %bound = hw.constant 1024 : i11
    %cond = comb.icmp ult %i, %bound : i11
    cf.cond_br %cond, ^body, ^exit
  ^body:
    %x = comb.xor %acc, %i : i11
    %c1 = hw.constant 1 : i11
    %next = comb.add %i, %c1 : i11
    cf.br ^header(%next, %x : i11, i11)
  ^exit:
    vesk.yield %acc : i11
  }
  hw.output %r : i11
}

// -----

// Less-than loops must start at 0.
hw.module @start_1(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c1 = hw.constant 1 : i8
    cf.br ^header(%c1, %a : i8, i8)
  ^header(%i: i8, %acc: i8):
    %c4 = hw.constant 4 : i8
    %cond = comb.icmp ult %i, %c4 : i8
    cf.cond_br %cond, ^body, ^exit
  ^body:
    %x = comb.xor %acc, %i : i8
    %next = comb.add %i, %c1 : i8
    cf.br ^header(%next, %x : i8, i8)
  ^exit:
    vesk.yield %acc : i8
  }
  hw.output %r : i8
}

// -----

// Less-than loops must count in steps of 1.
hw.module @step_2(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    cf.br ^header(%c0, %a : i8, i8)
  ^header(%i: i8, %acc: i8):
    %c4 = hw.constant 4 : i8
    %cond = comb.icmp ult %i, %c4 : i8
    cf.cond_br %cond, ^body, ^exit
  ^body:
    %x = comb.xor %acc, %i : i8
    %c2 = hw.constant 2 : i8
    %next = comb.add %i, %c2 : i8
    cf.br ^header(%next, %x : i8, i8)
  ^exit:
    vesk.yield %acc : i8
  }
  hw.output %r : i8
}

// -----

// Less-or-equal is not among the counted forms.
hw.module @ule(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    cf.br ^header(%c0, %a : i8, i8)
  ^header(%i: i8, %acc: i8):
    %c4 = hw.constant 4 : i8
    %cond = comb.icmp ule %i, %c4 : i8
    cf.cond_br %cond, ^body, ^exit
  ^body:
    %x = comb.xor %acc, %i : i8
    %c1 = hw.constant 1 : i8
    %next = comb.add %i, %c1 : i8
    cf.br ^header(%next, %x : i8, i8)
  ^exit:
    vesk.yield %acc : i8
  }
  hw.output %r : i8
}

// -----

// The bound must be the comparison's second operand.
hw.module @bound_first(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    cf.br ^header(%c0, %a : i8, i8)
  ^header(%i: i8, %acc: i8):
    %c4 = hw.constant 4 : i8
    %cond = comb.icmp ugt %c4, %i : i8
    cf.cond_br %cond, ^body, ^exit
  ^body:
    %x = comb.xor %acc, %i : i8
    %c1 = hw.constant 1 : i8
    %next = comb.add %i, %c1 : i8
    cf.br ^header(%next, %x : i8, i8)
  ^exit:
    vesk.yield %acc : i8
  }
  hw.output %r : i8
}

// -----

// A signed loop with a negative bound.
hw.module @negative_bound(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    cf.br ^header(%c0, %a : i8, i8)
  ^header(%i: i8, %acc: i8):
    %cm3 = hw.constant -3 : i8
    %cond = comb.icmp slt %i, %cm3 : i8
    cf.cond_br %cond, ^body, ^exit
  ^body:
    %x = comb.xor %acc, %i : i8
    %c1 = hw.constant 1 : i8
    %next = comb.add %i, %c1 : i8
    cf.br ^header(%next, %x : i8, i8)
  ^exit:
    vesk.yield %acc : i8
  }
  hw.output %r : i8
}

// -----

// A second exit out of the body.
hw.module @two_exits(%a: i8, %stop: i1) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    cf.br ^header(%c0, %a : i8, i8)
  ^header(%i: i8, %acc: i8):
    %c4 = hw.constant 4 : i8
    %cond = comb.icmp ult %i, %c4 : i8
    cf.cond_br %cond, ^body, ^exit
  ^body:
    %x = comb.xor %acc, %i : i8
    %c1 = hw.constant 1 : i8
    %next = comb.add %i, %c1 : i8
    cf.cond_br %stop, ^exit, ^header(%next, %x : i8, i8)
  ^exit:
    vesk.yield %acc : i8
  }
  hw.output %r : i8
}

// -----

// The exit is not a conditional branch.
hw.module @switch_exit(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    cf.br ^header(%c0, %a : i8, i8)
  ^header(%i: i8, %acc: i8):
    cf.switch %i : i8, [
      default: ^body,
      4: ^exit
    ]
  ^body:
    %x = comb.xor %acc, %i : i8
    %c1 = hw.constant 1 : i8
    %next = comb.add %i, %c1 : i8
    cf.br ^header(%next, %x : i8, i8)
  ^exit:
    vesk.yield %acc : i8
  }
  hw.output %r : i8
}

// -----

// Two latches: the header is re-entered from two blocks of the loop.
hw.module @two_latches(%a: i8, %c: i1) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    cf.br ^header(%c0, %a : i8, i8)
  ^header(%i: i8, %acc: i8):
    %c4 = hw.constant 4 : i8
    %cond = comb.icmp ult %i, %c4 : i8
    cf.cond_br %cond, ^body, ^exit
  ^body:
    %c1 = hw.constant 1 : i8
    %next = comb.add %i, %c1 : i8
    cf.cond_br %c, ^latch1, ^latch2
  ^latch1:
    cf.br ^header(%next, %acc : i8, i8)
  ^latch2:
    %x = comb.xor %acc, %i : i8
    cf.br ^header(%next, %x : i8, i8)
  ^exit:
    vesk.yield %acc : i8
  }
  hw.output %r : i8
}

// -----

// The test compares the incremented value, not the header argument.
hw.module @test_on_next(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    cf.br ^loop(%c0, %a : i8, i8)
  ^loop(%i: i8, %acc: i8):
    %x = comb.xor %acc, %i : i8
    %c1 = hw.constant 1 : i8
    %next = comb.add %i, %c1 : i8
    %c4 = hw.constant 4 : i8
    %cond = comb.icmp ult %next, %c4 : i8
    cf.cond_br %cond, ^loop(%next, %x : i8, i8), ^exit
  ^exit:
    vesk.yield %x : i8
  }
  hw.output %r : i8
}

// -----

// The loop is entered with two different initial values.
hw.module @two_initial_values(%a: i8, %c: i1) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    %c1 = hw.constant 1 : i8
    cf.cond_br %c, ^header(%c0, %a : i8, i8), ^header(%c1, %a : i8, i8)
  ^header(%i: i8, %acc: i8):
    %c4 = hw.constant 4 : i8
    %cond = comb.icmp ult %i, %c4 : i8
    cf.cond_br %cond, ^body, ^exit
  ^body:
    %x = comb.xor %acc, %i : i8
    %next = comb.add %i, %c1 : i8
    cf.br ^header(%next, %x : i8, i8)
  ^exit:
    vesk.yield %acc : i8
  }
  hw.output %r : i8
}

// -----

// The initial value is not a constant.
hw.module @variable_start(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.br ^header(%a, %a : i8, i8)
  ^header(%i: i8, %acc: i8):
    %c4 = hw.constant 4 : i8
    %cond = comb.icmp ult %i, %c4 : i8
    cf.cond_br %cond, ^body, ^exit
  ^body:
    %x = comb.xor %acc, %i : i8
    %c1 = hw.constant 1 : i8
    %next = comb.add %i, %c1 : i8
    cf.br ^header(%next, %x : i8, i8)
  ^exit:
    vesk.yield %acc : i8
  }
  hw.output %r : i8
}

// -----

// The increment must add the step to the induction variable, in that order.
hw.module @step_first(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    cf.br ^header(%c0, %a : i8, i8)
  ^header(%i: i8, %acc: i8):
    %c4 = hw.constant 4 : i8
    %cond = comb.icmp ult %i, %c4 : i8
    cf.cond_br %cond, ^body, ^exit
  ^body:
    %x = comb.xor %acc, %i : i8
    %c1 = hw.constant 1 : i8
    %next = comb.add %c1, %i : i8
    cf.br ^header(%next, %x : i8, i8)
  ^exit:
    vesk.yield %acc : i8
  }
  hw.output %r : i8
}

// -----

// No exit at all.
hw.module @endless(%a: i8, %c: i1) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    cf.cond_br %c, ^header(%c0 : i8), ^exit
  ^header(%i: i8):
    %c1 = hw.constant 1 : i8
    %next = comb.add %i, %c1 : i8
    cf.br ^header(%next : i8)
  ^exit:
    vesk.yield %a : i8
  }
  hw.output %r : i8
}

// -----

// The inner loop's latch also closes the outer loop, which counts to a
// bound that is not a constant.
hw.module @shared_latch(%a: i8, %n: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    cf.br ^outer(%c0, %a : i8, i8)
  ^outer(%i: i8, %acc: i8):
    %ci = comb.icmp ult %i, %n : i8
    cf.cond_br %ci, ^pre, ^exit
  ^pre:
    %z = hw.constant 0 : i8
    cf.br ^inner(%z, %acc : i8, i8)
  ^inner(%j: i8, %v: i8):
    %x = comb.xor %v, %j : i8
    %one = hw.constant 1 : i8
    %jn = comb.add %j, %one : i8
    %in = comb.add %i, %one : i8
    %c3 = hw.constant 3 : i8
    %cj = comb.icmp ult %j, %c3 : i8
    cf.cond_br %cj, ^inner(%jn, %x : i8, i8), ^outer(%in, %x : i8, i8)
  ^exit:
    vesk.yield %acc : i8
  }
  hw.output %r : i8
}

// -----

// The exit is tested in odd iterations only: the loop runs while i < 4 or i
// is even, i.e. six times, which no count of passes through the test tells.
hw.module @conditional_test(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    cf.br ^header(%c0, %a : i8, i8)
  ^header(%i: i8, %acc: i8):
    %x = comb.xor %acc, %i : i8
    %odd = comb.extract %i from 0 : (i8) -> i1
    cf.cond_br %odd, ^test, ^latch
  ^test:
    %c4 = hw.constant 4 : i8
    %cond = comb.icmp ult %i, %c4 : i8
    cf.cond_br %cond, ^latch, ^exit
  ^latch:
    %c1 = hw.constant 1 : i8
    %next = comb.add %i, %c1 : i8
    cf.br ^header(%next, %x : i8, i8)
  ^exit:
    vesk.yield %x : i8
  }
  hw.output %r : i8
}

// -----

// Only combinational regions directly in a module body are unrolled.
hw.module @in_process(%a: i8) {
  %false = hw.constant false
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %a : i8
  vesk.process {
    %c0 = hw.constant 0 : i8
    cf.br ^header(%c0, %a : i8, i8)
  ^header(%i: i8, %acc: i8):
    %c4 = hw.constant 4 : i8
    %cond = comb.icmp ult %i, %c4 : i8
    cf.cond_br %cond, ^body, ^exit
  ^body:
    %x = comb.xor %acc, %i : i8
    %c1 = hw.constant 1 : i8
    %next = comb.add %i, %c1 : i8
    cf.br ^header(%next, %x : i8, i8)
  ^exit:
    vesk.drv %s, %acc after %eps : i8
    vesk.halt
  }
}
