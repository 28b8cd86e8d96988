// RUN: korvel-opt %s --split-input-file --vesk-remove-control-flow | FileCheck %s
// Every flattened body computes what its branches did:
// RUN: korvel-opt %s --vesk-remove-control-flow -o %t.mlir
// RUN: korvel-sim --compare %s %t.mlir --top ladder --random 1 --steps 300
// RUN: korvel-sim --compare %s %t.mlir --top early_yield --random 1 --steps 300
// RUN: korvel-sim --compare %s %t.mlir --top dead_predecessor --random 1 --steps 300

// Control flow that is not nested ifs: merges whose dominator is not among
// their predecessors, and blocks that do not post-dominate their dominator.

// Every rung of the ladder leaves for the same merge, whose dominator (the
// entry) lies a different number of levels above each predecessor. Each
// edge is selected on the whole path to it from the entry.
// CHECK-LABEL: hw.module @ladder(
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      [[L2:%.+]] = comb.and %c1, %c0 : i1
// CHECK-NEXT:      [[L3:%.+]] = comb.and %c2, [[L2]] : i1
// CHECK-NEXT:      [[M3:%.+]] = comb.mux [[L3]], %e, %a : i8
// CHECK:           [[NC2:%.+]] = comb.xor %c2, %true : i1
// CHECK-NEXT:      [[E2:%.+]] = comb.and [[NC2]], {{%.+}} : i1
// CHECK-NEXT:      [[M2:%.+]] = comb.mux [[E2]], %d, [[M3]] : i8
// CHECK:           [[NC1:%.+]] = comb.xor %c1, %true{{.*}} : i1
// CHECK-NEXT:      [[E1:%.+]] = comb.and [[NC1]], %c0 : i1
// CHECK-NEXT:      [[M1:%.+]] = comb.mux [[E1]], %b, [[M2]] : i8
// CHECK-NEXT:      vesk.yield [[M1]] : i8
// CHECK-NEXT:    }
hw.module @ladder(%c0: i1, %c1: i1, %c2: i1, %a: i8, %b: i8, %d: i8, %e: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.cond_br %c0, ^l1, ^m(%a : i8)
  ^l1:
    cf.cond_br %c1, ^l2, ^m(%b : i8)
  ^l2:
    cf.cond_br %c2, ^l3, ^m(%d : i8)
  ^l3:
    cf.br ^m(%e : i8)
  ^m(%v: i8):
    vesk.yield %v : i8
  }
  hw.output %r : i8
}

// -----

// An early yield in one arm: the join ^m of the two arms does not
// post-dominate their branch, so reaching it is a condition of its own
// (`!c0 | c1 & c0`), on which the value computed below it is selected over
// the early yield's.
// CHECK-LABEL: hw.module @early_yield(
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      %true = hw.constant true
// CHECK-NEXT:      [[NC0:%.+]] = comb.xor %c0, %true : i1
// CHECK-NEXT:      [[T:%.+]] = comb.and %c1, %c0 : i1
// CHECK-NEXT:      [[REACH:%.+]] = comb.or [[NC0]], [[T]] : i1
// CHECK-NEXT:      [[X:%.+]] = comb.mux %c2, %b, %a : i8
// CHECK-NEXT:      [[Y:%.+]] = comb.xor [[X]], %a : i8
// CHECK-NEXT:      [[R:%.+]] = comb.mux [[REACH]], [[Y]], %d : i8
// CHECK-NEXT:      vesk.yield [[R]] : i8
// CHECK-NEXT:    }
hw.module @early_yield(%c0: i1, %c1: i1, %c2: i1, %a: i8, %b: i8, %d: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.cond_br %c0, ^t, ^f
  ^t:
    cf.cond_br %c1, ^m, ^out
  ^f:
    cf.br ^m
  ^m:
    cf.cond_br %c2, ^x, ^j(%a : i8)
  ^x:
    cf.br ^j(%b : i8)
  ^j(%v: i8):
    %y = comb.xor %v, %a : i8
    vesk.yield %y : i8
  ^out:
    vesk.yield %d : i8
  }
  hw.output %r : i8
}

// -----

// A predecessor no path from the entry reaches plays no part in the
// merge's dominator or in its multiplexers.
// CHECK-LABEL: hw.module @dead_predecessor(
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      [[U:%.+]] = comb.and %c1, %c0 : i1
// CHECK-NEXT:      [[MU:%.+]] = comb.mux [[U]], %e, %a : i8
// CHECK-NEXT:      %true = hw.constant true
// CHECK-NEXT:      [[NC1:%.+]] = comb.xor %c1, %true : i1
// CHECK-NEXT:      [[T:%.+]] = comb.and [[NC1]], %c0 : i1
// CHECK-NEXT:      [[MT:%.+]] = comb.mux [[T]], %b, [[MU]] : i8
// CHECK-NEXT:      vesk.yield [[MT]] : i8
// CHECK-NEXT:    }
hw.module @dead_predecessor(%c0: i1, %c1: i1, %a: i8, %b: i8, %d: i8, %e: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.cond_br %c0, ^t, ^j(%a : i8)
  ^dead:
    cf.br ^j(%d : i8)
  ^t:
    cf.cond_br %c1, ^u, ^j(%b : i8)
  ^u:
    cf.br ^j(%e : i8)
  ^j(%v: i8):
    vesk.yield %v : i8
  }
  hw.output %r : i8
}
