// RUN: korvel-opt %s --split-input-file --vesk-remove-control-flow | FileCheck %s

// The first predecessor in the use list of the merge block supplies the
// default value. Here that is the false arm, so the mux picks the true arm's
// value when the condition holds.
// CHECK-LABEL: hw.module @diamond(
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      [[X:%.+]] = comb.add %a, %b : i8
// CHECK-NEXT:      [[Y:%.+]] = comb.xor %a, %b : i8
// CHECK-NEXT:      [[M:%.+]] = comb.mux %c, [[X]], [[Y]] : i8
// CHECK-NEXT:      vesk.yield [[M]] : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output %0 : i8
hw.module @diamond(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.cond_br %c, ^t, ^f
  ^t:
    %x = comb.add %a, %b : i8
    cf.br ^m(%x : i8)
  ^f:
    %y = comb.xor %a, %b : i8
    cf.br ^m(%y : i8)
  ^m(%v: i8):
    vesk.yield %v : i8
  }
  hw.output %r : i8
}

// -----

// With the arms in the other order the true arm is the default, and the mux
// selects the false arm's value on the negated condition, which is built
// right after the false arm.
// CHECK-LABEL: hw.module @diamond_false_arm_first(
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      [[Y:%.+]] = comb.xor %a, %b : i8
// CHECK-NEXT:      [[TRUE:%.+]] = hw.constant true
// CHECK-NEXT:      [[NC:%.+]] = comb.xor %c, [[TRUE]] : i1
// CHECK-NEXT:      [[X:%.+]] = comb.add %a, %b : i8
// CHECK-NEXT:      [[M:%.+]] = comb.mux [[NC]], [[Y]], [[X]] : i8
// CHECK-NEXT:      vesk.yield [[M]] : i8
// CHECK-NEXT:    }
hw.module @diamond_false_arm_first(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.cond_br %c, ^t, ^f
  ^f:
    %y = comb.xor %a, %b : i8
    cf.br ^m(%y : i8)
  ^t:
    %x = comb.add %a, %b : i8
    cf.br ^m(%x : i8)
  ^m(%v: i8):
    vesk.yield %v : i8
  }
  hw.output %r : i8
}

// -----

// The entry block both dominates the merge and branches to it, so its edge
// supplies the default.
// CHECK-LABEL: hw.module @if_without_else(
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      [[X:%.+]] = comb.add %a, %b : i8
// CHECK-NEXT:      [[M:%.+]] = comb.mux %c, [[X]], %a : i8
// CHECK-NEXT:      vesk.yield [[M]] : i8
// CHECK-NEXT:    }
hw.module @if_without_else(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.cond_br %c, ^t, ^m(%a : i8)
  ^t:
    %x = comb.add %a, %b : i8
    cf.br ^m(%x : i8)
  ^m(%v: i8):
    vesk.yield %v : i8
  }
  hw.output %r : i8
}

// -----

// A case statement as the front end writes it, after process lowering: a
// straight-line prefix, then a chain of comparisons. Edges further from the
// dominating block carry the conditions of every branch on their way.
// CHECK-LABEL: hw.module @case_statement(
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      [[C0:%.+]] = hw.constant 0 : i2
// CHECK-NEXT:      [[IS0:%.+]] = comb.icmp eq %sel, [[C0]] : i2
// CHECK-NEXT:      [[C1:%.+]] = hw.constant 1 : i2
// CHECK-NEXT:      [[IS1:%.+]] = comb.icmp eq %sel, [[C1]] : i2
// CHECK-NEXT:      [[TRUE:%.+]] = hw.constant true
// CHECK-NEXT:      [[NOT0:%.+]] = comb.xor [[IS0]], [[TRUE]] : i1
// CHECK-NEXT:      [[REACH:%.+]] = comb.and [[IS1]], [[NOT0]] : i1
// CHECK-NEXT:      [[M1:%.+]] = comb.mux [[REACH]], %b, %d : i8
// CHECK-NEXT:      [[M0:%.+]] = comb.mux [[IS0]], %a, [[M1]] : i8
// CHECK-NEXT:      vesk.yield [[M0]] : i8
// CHECK-NEXT:    }
hw.module @case_statement(%sel: i2, %a: i8, %b: i8, %d: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.br ^bb1
  ^bb1:
    %c0 = hw.constant 0 : i2
    %is0 = comb.icmp eq %sel, %c0 : i2
    cf.cond_br %is0, ^bb2, ^bb3
  ^bb2:
    cf.br ^bb6(%a : i8)
  ^bb3:
    %c1 = hw.constant 1 : i2
    %is1 = comb.icmp eq %sel, %c1 : i2
    cf.cond_br %is1, ^bb4, ^bb5
  ^bb4:
    cf.br ^bb6(%b : i8)
  ^bb5:
    cf.br ^bb6(%d : i8)
  ^bb6(%v: i8):
    vesk.yield %v : i8
  }
  hw.output %r : i8
}

// -----

// Constant conditions fold: no mux, the value of the edge taken survives.
// CHECK-LABEL: hw.module @constant_conditions(
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      hw.constant true
// CHECK-NEXT:      vesk.yield %a : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    %1 = vesk.combinational -> i8 {
// CHECK-NEXT:      hw.constant false
// CHECK-NEXT:      vesk.yield %b : i8
// CHECK-NEXT:    }
hw.module @constant_conditions(%a: i8, %b: i8) -> (i8, i8) {
  %r0 = vesk.combinational -> i8 {
    %true = hw.constant true
    cf.cond_br %true, ^t, ^f
  ^t:
    cf.br ^m(%a : i8)
  ^f:
    cf.br ^m(%b : i8)
  ^m(%v: i8):
    vesk.yield %v : i8
  }
  %r1 = vesk.combinational -> i8 {
    %false = hw.constant false
    cf.cond_br %false, ^t, ^m(%b : i8)
  ^t:
    cf.br ^m(%a : i8)
  ^m(%v: i8):
    vesk.yield %v : i8
  }
  hw.output %r0, %r1 : i8, i8
}

// -----

// Both edges of one conditional branch enter the same block: one mux per
// operand on the branch condition (equal operands fold).
// CHECK-LABEL: hw.module @same_successor_twice(
// CHECK-NEXT:    %0:2 = vesk.combinational -> i8, i8 {
// CHECK-NEXT:      [[M:%.+]] = comb.mux %c, %a, %b : i8
// CHECK-NEXT:      vesk.yield [[M]], %b : i8, i8
// CHECK-NEXT:    }
hw.module @same_successor_twice(%c: i1, %a: i8, %b: i8) -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    cf.cond_br %c, ^m(%a, %b : i8, i8), ^m(%b, %b : i8, i8)
  ^m(%v: i8, %w: i8):
    vesk.yield %v, %w : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// Two yields are merged through a new exit block.
// CHECK-LABEL: hw.module @two_yields(
// CHECK-NEXT:    %0:2 = vesk.combinational -> i8, i1 {
// CHECK-NEXT:      [[X:%.+]] = comb.add %a, %b : i8
// CHECK-NEXT:      [[TRUE:%.+]] = hw.constant true
// CHECK-NEXT:      [[FALSE:%.+]] = hw.constant false
// CHECK-NEXT:      [[M0:%.+]] = comb.mux %c, [[X]], %b : i8
// CHECK-NEXT:      [[M1:%.+]] = comb.mux %c, [[TRUE]], [[FALSE]] : i1
// CHECK-NEXT:      vesk.yield [[M0]], [[M1]] : i8, i1
// CHECK-NEXT:    }
hw.module @two_yields(%c: i1, %a: i8, %b: i8) -> (i8, i1) {
  %r:2 = vesk.combinational -> i8, i1 {
    cf.cond_br %c, ^t, ^f
  ^t:
    %x = comb.add %a, %b : i8
    %true = hw.constant true
    vesk.yield %x, %true : i8, i1
  ^f:
    %false = hw.constant false
    vesk.yield %b, %false : i8, i1
  }
  hw.output %r#0, %r#1 : i8, i1
}

// -----

// Unreachable blocks go with their contents. The dead block's condition
// must not leak into the flattened code, even on the edge whose condition
// would be negated.
// CHECK-LABEL: hw.module @unreachable_blocks(
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      [[M:%.+]] = comb.mux %c, %a, %b : i8
// CHECK-NEXT:      vesk.yield [[M]] : i8
// CHECK-NEXT:    }
hw.module @unreachable_blocks(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.cond_br %c, ^t, ^f
  ^dead(%u: i8):
    %d = comb.icmp eq %u, %b : i8
    cf.cond_br %d, ^f, ^t
  ^t:
    cf.br ^m(%a : i8)
  ^f:
    cf.br ^m(%b : i8)
  ^m(%v: i8):
    vesk.yield %v : i8
  }
  hw.output %r : i8
}

// -----

// Only combinational regions directly in the module body are flattened; a
// nested one moves along unchanged.
// CHECK-LABEL: hw.module @nested(
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      [[INNER:%.+]] = vesk.combinational -> i8 {
// CHECK-NEXT:        cf.cond_br %c, ^bb1, ^bb2(%a : i8)
// CHECK-NEXT:      ^bb1:
// CHECK-NEXT:        cf.br ^bb2(%b : i8)
// CHECK-NEXT:      ^bb2([[Z:%.+]]: i8):
// CHECK-NEXT:        vesk.yield [[Z]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      [[M:%.+]] = comb.mux %c, [[INNER]], %b : i8
// CHECK-NEXT:      vesk.yield [[M]] : i8
// CHECK-NEXT:    }
hw.module @nested(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.cond_br %c, ^t, ^m(%b : i8)
  ^t:
    %inner = vesk.combinational -> i8 {
      cf.cond_br %c, ^x, ^y(%a : i8)
    ^x:
      cf.br ^y(%b : i8)
    ^y(%z: i8):
      vesk.yield %z : i8
    }
    cf.br ^m(%inner : i8)
  ^m(%v: i8):
    vesk.yield %v : i8
  }
  hw.output %r : i8
}

// -----

// The cases below are left exactly as they are.

// A single block has nothing to flatten.
// CHECK-LABEL: hw.module @single_block(%a: i8, %b: i8) -> (i8) {
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      %1 = comb.add %a, %b : i8
// CHECK-NEXT:      vesk.yield %1 : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output %0 : i8
// CHECK-NEXT:  }
hw.module @single_block(%a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %x = comb.add %a, %b : i8
    vesk.yield %x : i8
  }
  hw.output %r : i8
}

// -----

// Reads and writes of signals cannot be executed unconditionally.
// CHECK-LABEL: hw.module @memory_effects(%c: i1, %a: i8) -> (i8) {
// CHECK-NEXT:    %0 = vesk.sig %a : i8
// CHECK-NEXT:    %1 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    %2 = vesk.combinational -> i8 {
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2(%a : i8)
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      %3 = vesk.prb %0 : i8
// CHECK-NEXT:      cf.br ^bb2(%3 : i8)
// CHECK-NEXT:    ^bb2(%4: i8):
// CHECK-NEXT:      vesk.yield %4 : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    vesk.combinational {
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      vesk.drv %0, %a after %1 : i8
// CHECK-NEXT:      cf.br ^bb2
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      vesk.yield
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output %2 : i8
// CHECK-NEXT:  }
hw.module @memory_effects(%c: i1, %a: i8) -> (i8) {
  %s = vesk.sig %a : i8
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %r = vesk.combinational -> i8 {
    cf.cond_br %c, ^t, ^m(%a : i8)
  ^t:
    %p = vesk.prb %s : i8
    cf.br ^m(%p : i8)
  ^m(%v: i8):
    vesk.yield %v : i8
  }
  vesk.combinational {
    cf.cond_br %c, ^t, ^m
  ^t:
    vesk.drv %s, %a after %t : i8
    cf.br ^m
  ^m:
    vesk.yield
  }
  hw.output %r : i8
}

// -----

// Cycles: a loop, a self-branch, and a cycle no path from the entry reaches.
// CHECK-LABEL: hw.module @cycles(%c: i1, %a: i8) -> (i8, i8, i8) {
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      cf.br ^bb1(%a : i8)
// CHECK-NEXT:    ^bb1(%3: i8):
// CHECK-NEXT:      %4 = comb.add %3, %a : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb1(%4 : i8), ^bb2
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      vesk.yield %4 : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    %1 = vesk.combinational -> i8 {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      vesk.yield %a : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    %2 = vesk.combinational -> i8 {
// CHECK-NEXT:      cf.br ^bb3
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      cf.br ^bb2
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb3:
// CHECK-NEXT:      vesk.yield %a : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output %0, %1, %2 : i8, i8, i8
// CHECK-NEXT:  }
hw.module @cycles(%c: i1, %a: i8) -> (i8, i8, i8) {
  %r0 = vesk.combinational -> i8 {
    cf.br ^h(%a : i8)
  ^h(%i: i8):
    %n = comb.add %i, %a : i8
    cf.cond_br %c, ^h(%n : i8), ^e
  ^e:
    vesk.yield %n : i8
  }
  %r1 = vesk.combinational -> i8 {
    cf.br ^s
  ^s:
    cf.cond_br %c, ^s, ^e
  ^e:
    vesk.yield %a : i8
  }
  %r2 = vesk.combinational -> i8 {
    cf.br ^e
  ^x:
    cf.br ^y
  ^y:
    cf.br ^x
  ^e:
    vesk.yield %a : i8
  }
  hw.output %r0, %r1, %r2 : i8, i8, i8
}

// -----

// Terminators other than branches and the yield are not understood.
// CHECK-LABEL: hw.module @switch(%k: i32, %a: i8, %b: i8) -> (i8) {
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      cf.switch %k : i32, [
// CHECK-NEXT:        default: ^bb1(%a : i8),
// CHECK-NEXT:        1: ^bb1(%b : i8)
// CHECK-NEXT:      ]
// CHECK-NEXT:    ^bb1(%1: i8):
// CHECK-NEXT:      vesk.yield %1 : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output %0 : i8
// CHECK-NEXT:  }
hw.module @switch(%k: i32, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.switch %k : i32, [
      default: ^m(%a : i8),
      1: ^m(%b : i8)
    ]
  ^m(%v: i8):
    vesk.yield %v : i8
  }
  hw.output %r : i8
}

// -----

// Nothing feeds arguments of the entry block.
// CHECK-LABEL: hw.module @entry_arguments(%c: i1, %a: i8) -> (i8) {
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:    ^bb0(%arg0: i8):
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2(%arg0 : i8)
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      cf.br ^bb2(%a : i8)
// CHECK-NEXT:    ^bb2(%1: i8):
// CHECK-NEXT:      vesk.yield %1 : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output %0 : i8
// CHECK-NEXT:  }
hw.module @entry_arguments(%c: i1, %a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
  ^bb0(%x: i8):
    cf.cond_br %c, ^t, ^m(%x : i8)
  ^t:
    cf.br ^m(%a : i8)
  ^m(%v: i8):
    vesk.yield %v : i8
  }
  hw.output %r : i8
}
