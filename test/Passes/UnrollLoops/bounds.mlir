// RUN: korvel-opt %s --split-input-file --vesk-unroll-loops | FileCheck %s --check-prefixes=CHECK,DEFAULT
// RUN: korvel-opt %s --split-input-file --vesk-unroll-loops=max-unrolled-ops=1000 | FileCheck %s --check-prefixes=CHECK,SMALL

// The bound covers everything unrolling would create in a region. Inner
// loops are unrolled into every copy of the outer one, so nested trip counts
// multiply: two nested loops of 1023 iterations would make a million copies
// of the inner body. A region over the bound is left exactly as it is.
// CHECK-LABEL: hw.module @nested_1023
// CHECK-COUNT-2: comb.icmp ult
// CHECK-COUNT-2: comb.add
// CHECK:         vesk.yield
hw.module @nested_1023(%a: i4) -> (i4) {
  %r = vesk.combinational -> i4 {
    %c0 = hw.constant 0 : i11
    cf.br ^outer(%c0, %a : i11, i4)
  ^outer(%i: i11, %acc: i4):
    %n = hw.constant 1023 : i11
    %ci = comb.icmp ult %i, %n : i11
    cf.cond_br %ci, ^inner_pre, ^exit
  ^inner_pre:
    %z = hw.constant 0 : i11
    cf.br ^inner(%z, %acc : i11, i4)
  ^inner(%j: i11, %acc_in: i4):
    %m = hw.constant 1023 : i11
    %cj = comb.icmp ult %j, %m : i11
    cf.cond_br %cj, ^inner_body, ^outer_latch
  ^inner_body:
    %ij = comb.xor %i, %j : i11
    %lo = comb.extract %ij from 0 : (i11) -> i4
    %acc2 = comb.xor %acc_in, %lo : i4
    %one = hw.constant 1 : i11
    %jn = comb.add %j, %one : i11
    cf.br ^inner(%jn, %acc2 : i11, i4)
  ^outer_latch:
    %one2 = hw.constant 1 : i11
    %in = comb.add %i, %one2 : i11
    cf.br ^outer(%in, %acc_in : i11, i4)
  ^exit:
    vesk.yield %acc : i4
  }
  hw.output %r : i4
}

// -----

// Each of these loops alone fits in a bound of 1000; nested, 32 copies of
// the outer body each holding 32 inner ones do not.
// CHECK-LABEL: hw.module @nested_32
// DEFAULT-NOT:   comb.icmp
// SMALL-COUNT-2: comb.icmp ult
// CHECK:         vesk.yield
hw.module @nested_32(%a: i6) -> (i6) {
  %r = vesk.combinational -> i6 {
    %c0 = hw.constant 0 : i6
    cf.br ^outer(%c0, %a : i6, i6)
  ^outer(%i: i6, %acc: i6):
    %n = hw.constant 32 : i6
    %ci = comb.icmp ult %i, %n : i6
    cf.cond_br %ci, ^inner_pre, ^exit
  ^inner_pre:
    %z = hw.constant 0 : i6
    cf.br ^inner(%z, %acc : i6, i6)
  ^inner(%j: i6, %acc_in: i6):
    %m = hw.constant 32 : i6
    %cj = comb.icmp ult %j, %m : i6
    cf.cond_br %cj, ^inner_body, ^outer_latch
  ^inner_body:
    %ij = comb.xor %i, %j : i6
    %acc2 = comb.xor %acc_in, %ij : i6
    %one = hw.constant 1 : i6
    %jn = comb.add %j, %one : i6
    cf.br ^inner(%jn, %acc2 : i6, i6)
  ^outer_latch:
    %one2 = hw.constant 1 : i6
    %in = comb.add %i, %one2 : i6
    cf.br ^outer(%in, %acc_in : i6, i6)
  ^exit:
    vesk.yield %acc : i6
  }
  hw.output %r : i6
}

// -----

// CHECK-LABEL: hw.module @single_32
// CHECK-NOT:     comb.icmp
// CHECK:         vesk.yield
hw.module @single_32(%a: i6) -> (i6) {
  %r = vesk.combinational -> i6 {
    %c0 = hw.constant 0 : i6
    cf.br ^loop(%c0, %a : i6, i6)
  ^loop(%j: i6, %acc: i6):
    %m = hw.constant 32 : i6
    %cj = comb.icmp ult %j, %m : i6
    cf.cond_br %cj, ^body, ^exit
  ^body:
    %acc2 = comb.xor %acc, %j : i6
    %one = hw.constant 1 : i6
    %jn = comb.add %j, %one : i6
    cf.br ^loop(%jn, %acc2 : i6, i6)
  ^exit:
    vesk.yield %acc : i6
  }
  hw.output %r : i6
}
