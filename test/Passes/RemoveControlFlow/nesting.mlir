// RUN: korvel-opt %s --split-input-file --vesk-remove-control-flow | FileCheck %s

// Nested ifs whose joins each pass a value up. Every merge selects on its
// own branch condition alone: the conditions of the branches around it are
// implied where the merge is reached, so the output grows by one mux per
// level, not with the square of the depth.
// CHECK-LABEL: hw.module @nested_ifs(
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      [[X1:%.+]] = comb.add %a, %b : i8
// CHECK-NEXT:      [[X2:%.+]] = comb.add [[X1]], %b : i8
// CHECK-NEXT:      [[X3:%.+]] = comb.add [[X2]], %b : i8
// CHECK-NEXT:      [[M3:%.+]] = comb.mux %c2, [[X3]], [[X2]] : i8
// CHECK-NEXT:      [[Y3:%.+]] = comb.xor [[M3]], %b : i8
// CHECK-NEXT:      [[M2:%.+]] = comb.mux %c1, [[Y3]], [[X1]] : i8
// CHECK-NEXT:      [[Y2:%.+]] = comb.xor [[M2]], %b : i8
// CHECK-NEXT:      [[M1:%.+]] = comb.mux %c0, [[Y2]], %a : i8
// CHECK-NEXT:      [[Y1:%.+]] = comb.xor [[M1]], %b : i8
// CHECK-NEXT:      vesk.yield [[Y1]] : i8
// CHECK-NEXT:    }
hw.module @nested_ifs(%c0: i1, %c1: i1, %c2: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.cond_br %c0, ^t1, ^j1(%a : i8)
  ^t1:
    %x1 = comb.add %a, %b : i8
    cf.cond_br %c1, ^t2, ^j2(%x1 : i8)
  ^t2:
    %x2 = comb.add %x1, %b : i8
    cf.cond_br %c2, ^t3, ^j3(%x2 : i8)
  ^t3:
    %x3 = comb.add %x2, %b : i8
    cf.br ^j3(%x3 : i8)
  ^j3(%v3: i8):
    %y3 = comb.xor %v3, %b : i8
    cf.br ^j2(%y3 : i8)
  ^j2(%v2: i8):
    %y2 = comb.xor %v2, %b : i8
    cf.br ^j1(%y2 : i8)
  ^j1(%v1: i8):
    %y1 = comb.xor %v1, %b : i8
    vesk.yield %y1 : i8
  }
  hw.output %r : i8
}

// -----

// An if / else-if chain, each else holding the next if, each join passing
// the value up: one mux per arm, on the arm's own condition.
// CHECK-LABEL: hw.module @else_if_chain(
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      [[M2:%.+]] = comb.mux %c2, %d, %e : i8
// CHECK-NEXT:      [[M1:%.+]] = comb.mux %c1, %b, [[M2]] : i8
// CHECK-NEXT:      [[M0:%.+]] = comb.mux %c0, %a, [[M1]] : i8
// CHECK-NEXT:      vesk.yield [[M0]] : i8
// CHECK-NEXT:    }
hw.module @else_if_chain(%c0: i1, %c1: i1, %c2: i1, %a: i8, %b: i8, %d: i8, %e: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.cond_br %c0, ^t0, ^e1
  ^t0:
    cf.br ^j0(%a : i8)
  ^e1:
    cf.cond_br %c1, ^t1, ^e2
  ^t1:
    cf.br ^j1(%b : i8)
  ^e2:
    cf.cond_br %c2, ^t2, ^f
  ^t2:
    cf.br ^j2(%d : i8)
  ^f:
    cf.br ^j2(%e : i8)
  ^j2(%v2: i8):
    cf.br ^j1(%v2 : i8)
  ^j1(%v1: i8):
    cf.br ^j0(%v1 : i8)
  ^j0(%v0: i8):
    vesk.yield %v0 : i8
  }
  hw.output %r : i8
}

// -----

// Ifs one after the other: a join is reached whenever the branch before it
// is, so the next if's mux selects on its condition alone, and no condition
// of reaching the join is built.
// CHECK-LABEL: hw.module @sequential_ifs(
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      [[X:%.+]] = comb.add %a, %b : i8
// CHECK-NEXT:      [[M0:%.+]] = comb.mux %c0, [[X]], %a : i8
// CHECK-NEXT:      [[Y:%.+]] = comb.xor [[M0]], %b : i8
// CHECK-NEXT:      [[M1:%.+]] = comb.mux %c1, [[Y]], [[M0]] : i8
// CHECK-NEXT:      vesk.yield [[M1]] : i8
// CHECK-NEXT:    }
hw.module @sequential_ifs(%c0: i1, %c1: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.cond_br %c0, ^t0, ^j0(%a : i8)
  ^t0:
    %x = comb.add %a, %b : i8
    cf.br ^j0(%x : i8)
  ^j0(%v0: i8):
    cf.cond_br %c1, ^t1, ^j1(%v0 : i8)
  ^t1:
    %y = comb.xor %v0, %b : i8
    cf.br ^j1(%y : i8)
  ^j1(%v1: i8):
    vesk.yield %v1 : i8
  }
  hw.output %r : i8
}
