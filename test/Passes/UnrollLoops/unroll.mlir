// RUN: korvel-opt %s --split-input-file --vesk-unroll-loops | FileCheck %s

// Tested in the header, incremented in the latch: four copies of the body
// with the constants 0 to 3, then the header with 4, which leaves at once.
// Every block of the chain has a single predecessor, so one block remains.
// CHECK-LABEL: hw.module @four
// CHECK:       vesk.combinational -> i8, i3 {
// CHECK-NEXT:    %[[Z:.+]] = hw.constant 0 : i5
// CHECK-NEXT:    cf.br ^[[BODY:bb[0-9]+]](%a : i8)
// CHECK-NEXT:  ^[[BODY]](%[[ACC:.+]]: i8):
// CHECK-NEXT:    %[[I0:.+]] = hw.constant 0 : i3
// CHECK-NEXT:    %[[E0:.+]] = comb.concat %[[Z]], %[[I0]] : i5, i3
// CHECK-NEXT:    %[[X0:.+]] = comb.xor %[[ACC]], %[[E0]] : i8
// CHECK-NEXT:    %[[I1:.+]] = hw.constant 1 : i3
// CHECK-NEXT:    %[[E1:.+]] = comb.concat %[[Z]], %[[I1]] : i5, i3
// CHECK-NEXT:    %[[X1:.+]] = comb.xor %[[X0]], %[[E1]] : i8
// CHECK-NEXT:    %[[I2:.+]] = hw.constant 2 : i3
// CHECK-NEXT:    %[[E2:.+]] = comb.concat %[[Z]], %[[I2]] : i5, i3
// CHECK-NEXT:    %[[X2:.+]] = comb.xor %[[X1]], %[[E2]] : i8
// CHECK-NEXT:    %[[I3:.+]] = hw.constant 3 : i3
// CHECK-NEXT:    %[[E3:.+]] = comb.concat %[[Z]], %[[I3]] : i5, i3
// CHECK-NEXT:    %[[X3:.+]] = comb.xor %[[X2]], %[[E3]] : i8
// CHECK-NEXT:    %[[I4:.+]] = hw.constant -4 : i3
// CHECK-NEXT:    cf.br ^[[EXIT:bb[0-9]+]]{{$}}
// CHECK-NEXT:  ^[[EXIT]]:
// CHECK-NEXT:    vesk.yield %[[X3]], %[[I4]] : i8, i3
// CHECK-NEXT:  }
hw.module @four(%a: i8) -> (i8, i3) {
  %r:2 = vesk.combinational -> i8, i3 {
    %z = hw.constant 0 : i5
    %c0 = hw.constant 0 : i3
    cf.br ^header(%c0, %a : i3, i8)
  ^header(%i: i3, %acc: i8):
    %c4 = hw.constant 4 : i3
    %cond = comb.icmp ult %i, %c4 : i3
    cf.cond_br %cond, ^body, ^exit
  ^body:
    %e = comb.concat %z, %i : i5, i3
    %x = comb.xor %acc, %e : i8
    cf.br ^latch
  ^latch:
    %c1 = hw.constant 1 : i3
    %next = comb.add %i, %c1 : i3
    cf.br ^header(%next, %x : i3, i8)
  ^exit:
    vesk.yield %acc, %i : i8, i3
  }
  hw.output %r#0, %r#1 : i8, i3
}

// -----

// Tested at the end: the part before the test runs once more than the count,
// with the last copy being the loop's own block.
// CHECK-LABEL: hw.module @test_at_end
// CHECK:         cf.br ^[[BODY:bb[0-9]+]](%a : i8)
// CHECK-NEXT:  ^[[BODY]](%[[ACC:.+]]: i8):
// CHECK-NEXT:    %[[I0:.+]] = hw.constant 0 : i8
// CHECK-NEXT:    %[[X0:.+]] = comb.xor %[[ACC]], %[[I0]] : i8
// CHECK-NEXT:    %[[I1:.+]] = hw.constant 1 : i8
// CHECK-NEXT:    %[[X1:.+]] = comb.xor %[[X0]], %[[I1]] : i8
// CHECK-NEXT:    %[[I2:.+]] = hw.constant 2 : i8
// CHECK-NEXT:    %[[X2:.+]] = comb.xor %[[X1]], %[[I2]] : i8
// CHECK-NEXT:    %[[I3:.+]] = hw.constant 3 : i8
// CHECK-NEXT:    %[[X3:.+]] = comb.xor %[[X2]], %[[I3]] : i8
// CHECK-NEXT:    cf.br ^[[EXIT:bb[0-9]+]](%[[X3]] : i8)
// CHECK-NEXT:  ^[[EXIT]](%[[RES:.+]]: i8):
// CHECK-NEXT:    vesk.yield %[[RES]] : i8
hw.module @test_at_end(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    cf.br ^loop(%c0, %a : i8, i8)
  ^loop(%i: i8, %acc: i8):
    %x = comb.xor %acc, %i : i8
    %c1 = hw.constant 1 : i8
    %next = comb.add %i, %c1 : i8
    %c3 = hw.constant 3 : i8
    %cond = comb.icmp ult %i, %c3 : i8
    cf.cond_br %cond, ^loop(%next, %x : i8, i8), ^exit(%x : i8)
  ^exit(%res: i8):
    vesk.yield %res : i8
  }
  hw.output %r : i8
}

// -----

// Signed count; values computed in the header before the test are used after
// the loop and come from the last pass through it.
// CHECK-LABEL: hw.module @signed
// CHECK:       ^{{bb[0-9]+}}(%[[ACC:.+]]: i8):
// CHECK-NEXT:    %[[I0:.+]] = hw.constant 0 : i8
// CHECK-NEXT:    comb.and %[[ACC]], %[[I0]] : i8
// CHECK-NEXT:    %[[X0:.+]] = comb.xor %[[ACC]], %[[I0]] : i8
// CHECK-NEXT:    %[[I1:.+]] = hw.constant 1 : i8
// CHECK-NEXT:    comb.and %[[X0]], %[[I1]] : i8
// CHECK-NEXT:    %[[X1:.+]] = comb.xor %[[X0]], %[[I1]] : i8
// CHECK-NEXT:    %[[I2:.+]] = hw.constant 2 : i8
// CHECK-NEXT:    %[[H:.+]] = comb.and %[[X1]], %[[I2]] : i8
// CHECK-NEXT:    cf.br ^[[EXIT:bb[0-9]+]]{{$}}
// CHECK-NEXT:  ^[[EXIT]]:
// CHECK-NEXT:    vesk.yield %[[I2]], %[[X1]], %[[H]] : i8, i8, i8
hw.module @signed(%a: i8) -> (i8, i8, i8) {
  %r:3 = vesk.combinational -> i8, i8, i8 {
    %c0 = hw.constant 0 : i8
    cf.br ^header(%c0, %a : i8, i8)
  ^header(%i: i8, %acc: i8):
    %h = comb.and %acc, %i : i8
    %c2 = hw.constant 2 : i8
    %cond = comb.icmp slt %i, %c2 : i8
    cf.cond_br %cond, ^body, ^exit
  ^body:
    %x = comb.xor %acc, %i : i8
    %c1 = hw.constant 1 : i8
    %next = comb.add %i, %c1 : i8
    cf.br ^header(%next, %x : i8, i8)
  ^exit:
    vesk.yield %i, %acc, %h : i8, i8, i8
  }
  hw.output %r#0, %r#1, %r#2 : i8, i8, i8
}

// -----

// An equality test whose initial value is the bound runs once; the step need
// not be 1.
// CHECK-LABEL: hw.module @equality
// CHECK:       ^{{bb[0-9]+}}(%[[ACC:.+]]: i8):
// CHECK-NEXT:    %[[I0:.+]] = hw.constant 5 : i8
// CHECK-NEXT:    %[[X0:.+]] = comb.xor %[[ACC]], %[[I0]] : i8
// CHECK-NEXT:    %[[I1:.+]] = hw.constant 8 : i8
// CHECK-NEXT:    cf.br ^[[EXIT:bb[0-9]+]]{{$}}
// CHECK-NEXT:  ^[[EXIT]]:
// CHECK-NEXT:    vesk.yield %[[I1]], %[[X0]] : i8, i8
hw.module @equality(%a: i8) -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %c5 = hw.constant 5 : i8
    cf.br ^header(%c5, %a : i8, i8)
  ^header(%i: i8, %acc: i8):
    %cond = comb.icmp ne %i, %c5 : i8
    cf.cond_br %cond, ^exit, ^body
  ^body:
    %x = comb.xor %acc, %i : i8
    %c3 = hw.constant 3 : i8
    %next = comb.add %i, %c3 : i8
    cf.br ^header(%next, %x : i8, i8)
  ^exit:
    vesk.yield %i, %acc : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// Bound 0: no copy; the induction variable becomes 0 and the header leaves at
// once, unsigned or signed. Each combinational region is handled.
// CHECK-LABEL: hw.module @bound_zero
// CHECK:         vesk.combinational -> i8 {
// CHECK-NEXT:    cf.br ^[[H:bb[0-9]+]](%a : i8)
// CHECK-NEXT:  ^[[H]](%{{.+}}: i8):
// CHECK-NEXT:    %[[I:.+]] = hw.constant 0 : i8
// CHECK-NEXT:    cf.br ^[[EXIT:bb[0-9]+]]{{$}}
// CHECK-NEXT:  ^[[EXIT]]:
// CHECK-NEXT:    vesk.yield %[[I]] : i8
// CHECK-NEXT:  }
// CHECK-NEXT:    vesk.combinational -> i8 {
// CHECK-NEXT:    cf.br ^[[H:bb[0-9]+]](%a : i8)
// CHECK-NEXT:  ^[[H]](%[[ACC:.+]]: i8):
// CHECK-NEXT:    cf.br ^[[EXIT:bb[0-9]+]]{{$}}
// CHECK-NEXT:  ^[[EXIT]]:
// CHECK-NEXT:    vesk.yield %[[ACC]] : i8
// CHECK-NEXT:  }
hw.module @bound_zero(%a: i8) -> (i8, i8) {
  %r0 = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    cf.br ^header(%c0, %a : i8, i8)
  ^header(%i: i8, %acc: i8):
    %cond = comb.icmp ult %i, %c0 : i8
    cf.cond_br %cond, ^body, ^exit
  ^body:
    %x = comb.xor %acc, %i : i8
    %c1 = hw.constant 1 : i8
    %next = comb.add %i, %c1 : i8
    cf.br ^header(%next, %x : i8, i8)
  ^exit:
    vesk.yield %i : i8
  }
  %r1 = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    cf.br ^header(%c0, %a : i8, i8)
  ^header(%i: i8, %acc: i8):
    %cond = comb.icmp slt %i, %c0 : i8
    cf.cond_br %cond, ^body, ^exit
  ^body:
    %x = comb.xor %acc, %i : i8
    %c1 = hw.constant 1 : i8
    %next = comb.add %i, %c1 : i8
    cf.br ^header(%next, %x : i8, i8)
  ^exit:
    vesk.yield %acc : i8
  }
  hw.output %r0, %r1 : i8, i8
}

// -----

// Two entry edges both enter the first copy; a branch inside the body keeps
// its blocks, which stand in the order of the loop's own blocks, copy after
// copy.
// CHECK-LABEL: hw.module @branches
// CHECK:         cf.cond_br %c, ^[[L:bb[0-9]+]], ^[[R:bb[0-9]+]]
// CHECK-NEXT:  ^[[L]]:
// CHECK-NEXT:    cf.br ^[[H0:bb[0-9]+]](%a : i8)
// CHECK-NEXT:  ^[[R]]:
// CHECK-NEXT:    %[[NA:.+]] = comb.xor %a, %a : i8
// CHECK-NEXT:    cf.br ^[[H0]](%[[NA]] : i8)
// CHECK-NEXT:  ^[[THEN0:bb[0-9]+]]:
// CHECK-NEXT:    %[[T0:.+]] = comb.xor %[[ACC0:.+]], %[[I0:.+]] : i8
// CHECK-NEXT:    cf.br ^[[J0:bb[0-9]+]](%[[T0]] : i8)
// CHECK-NEXT:  ^[[H0]](%[[ACC0]]: i8):
// CHECK-NEXT:    %[[I0]] = hw.constant 0 : i8
// CHECK-NEXT:    cf.cond_br %d, ^[[THEN0]], ^[[J0]](%[[ACC0]] : i8)
// CHECK-NEXT:  ^[[J0]](%[[V0:.+]]: i8):
// CHECK-NEXT:    %[[I1:.+]] = hw.constant 1 : i8
// CHECK-NEXT:    cf.cond_br %d, ^[[THEN1:bb[0-9]+]], ^[[J1:bb[0-9]+]](%[[V0]] : i8)
// CHECK-NEXT:  ^[[THEN1]]:
// CHECK-NEXT:    %[[T1:.+]] = comb.xor %[[V0]], %[[I1]] : i8
// CHECK-NEXT:    cf.br ^[[J1]](%[[T1]] : i8)
// CHECK-NEXT:  ^[[J1]](%[[V1:.+]]: i8):
// CHECK-NEXT:    cf.br ^[[EXIT:bb[0-9]+]]{{$}}
// CHECK-NEXT:  ^[[EXIT]]:
// CHECK-NEXT:    vesk.yield %[[V1]] : i8
hw.module @branches(%a: i8, %c: i1, %d: i1) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    cf.cond_br %c, ^left, ^right
  ^left:
    cf.br ^header(%c0, %a : i8, i8)
  ^right:
    %na = comb.xor %a, %a : i8
    cf.br ^header(%c0, %na : i8, i8)
  ^then:
    %t = comb.xor %acc, %i : i8
    cf.br ^join(%t : i8)
  ^header(%i: i8, %acc: i8):
    %c2 = hw.constant 2 : i8
    %cond = comb.icmp ult %i, %c2 : i8
    cf.cond_br %cond, ^body, ^exit
  ^body:
    cf.cond_br %d, ^then, ^join(%acc : i8)
  ^join(%v: i8):
    %c1 = hw.constant 1 : i8
    %next = comb.add %i, %c1 : i8
    cf.br ^header(%next, %v : i8, i8)
  ^exit:
    vesk.yield %acc : i8
  }
  hw.output %r : i8
}

// -----

// Unreachable code that branches into the loop's own blocks or uses their
// values keeps what it refers to; the rest of the last pass is still removed.
// CHECK-LABEL: hw.module @unreachable_users
// CHECK:         cf.br ^[[COPIES:bb[0-9]+]](%a : i8)
// CHECK-NEXT:  ^[[COPIES]](%[[A:.+]]: i8):
// CHECK-NEXT:    %[[I0:.+]] = hw.constant 0 : i8
// CHECK-NEXT:    %[[X0:.+]] = comb.xor %[[A]], %[[I0]] : i8
// CHECK-NEXT:    %[[I1:.+]] = hw.constant 1 : i8
// CHECK-NEXT:    %[[X1:.+]] = comb.xor %[[X0]], %[[I1]] : i8
// CHECK-NEXT:    cf.br ^[[H:bb[0-9]+]](%[[X1]] : i8)
// CHECK-NEXT:  ^[[H]](%[[ACC:.+]]: i8):
// CHECK-NEXT:    %[[I:.+]] = hw.constant 2 : i8
// CHECK-NEXT:    cf.br ^[[EXIT:bb[0-9]+]]{{$}}
// CHECK-NEXT:  ^[[BODY:bb[0-9]+]]:
// CHECK-NEXT:    %[[X:.+]] = comb.xor %[[ACC]], %[[I]] : i8
// CHECK-NEXT:    cf.br ^[[LATCH:bb[0-9]+]](%[[X]] : i8)
// CHECK-NEXT:  ^[[LATCH]](%[[V:.+]]: i8):
// CHECK-NEXT:    cf.br ^[[H]](%[[V]] : i8)
// CHECK-NEXT:  ^[[EXIT]]:
// CHECK-NEXT:    vesk.yield %[[ACC]] : i8
// CHECK-NEXT:  ^{{bb[0-9]+}}:
// CHECK-NEXT:    %[[U:.+]] = comb.and %[[X]], %[[X]] : i8
// CHECK-NEXT:    cf.br ^[[LATCH]](%[[U]] : i8)
hw.module @unreachable_users(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    cf.br ^header(%c0, %a : i8, i8)
  ^header(%i: i8, %acc: i8):
    %c2 = hw.constant 2 : i8
    %cond = comb.icmp ult %i, %c2 : i8
    cf.cond_br %cond, ^body, ^exit
  ^body:
    %x = comb.xor %acc, %i : i8
    cf.br ^latch(%x : i8)
  ^latch(%v: i8):
    %c1 = hw.constant 1 : i8
    %next = comb.add %i, %c1 : i8
    cf.br ^header(%next, %v : i8, i8)
  ^exit:
    vesk.yield %acc : i8
  ^dead:
    %u = comb.and %x, %x : i8
    cf.br ^latch(%u : i8)
  }
  hw.output %r : i8
}

// -----

// The latch stands above the header and uses a value the header computes:
// each copy must read the value of its own iteration, not the loop's.
// CHECK-LABEL: hw.module @latch_above_header
// CHECK:         cf.br ^[[BODY:bb[0-9]+]](%a : i8)
// CHECK-NEXT:  ^[[BODY]](%[[ACC:.+]]: i8):
// CHECK-NEXT:    %[[I0:.+]] = hw.constant 0 : i2
// CHECK-NEXT:    %[[E0:.+]] = comb.concat %[[I0]], %[[I0]], %[[I0]], %[[I0]] : i2, i2, i2, i2
// CHECK-NEXT:    %[[X0:.+]] = comb.xor %[[ACC]], %[[E0]] : i8
// CHECK-NEXT:    %[[I1:.+]] = hw.constant 1 : i2
// CHECK-NEXT:    %[[E1:.+]] = comb.concat %[[I1]], %[[I1]], %[[I1]], %[[I1]] : i2, i2, i2, i2
// CHECK-NEXT:    %[[X1:.+]] = comb.xor %[[X0]], %[[E1]] : i8
// CHECK-NEXT:    %[[I2:.+]] = hw.constant -2 : i2
// CHECK-NEXT:    %[[E2:.+]] = comb.concat %[[I2]], %[[I2]], %[[I2]], %[[I2]] : i2, i2, i2, i2
// CHECK-NEXT:    %[[X2:.+]] = comb.xor %[[X1]], %[[E2]] : i8
// CHECK-NEXT:    %[[I3:.+]] = hw.constant -1 : i2
// CHECK-NEXT:    comb.concat %[[I3]], %[[I3]], %[[I3]], %[[I3]] : i2, i2, i2, i2
// CHECK-NEXT:    cf.br ^[[EXIT:bb[0-9]+]]{{$}}
// CHECK-NEXT:  ^[[EXIT]]:
// CHECK-NEXT:    vesk.yield %[[X2]] : i8
hw.module @latch_above_header(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i2
    cf.br ^header(%c0, %a : i2, i8)
  ^latch:
    %x = comb.xor %acc, %e : i8
    %c1 = hw.constant 1 : i2
    %next = comb.add %i, %c1 : i2
    cf.br ^header(%next, %x : i2, i8)
  ^header(%i: i2, %acc: i8):
    %e = comb.concat %i, %i, %i, %i : i2, i2, i2, i2
    %c3 = hw.constant 3 : i2
    %cond = comb.icmp ult %i, %c3 : i2
    cf.cond_br %cond, ^latch, ^exit
  ^exit:
    vesk.yield %acc : i8
  }
  hw.output %r : i8
}
