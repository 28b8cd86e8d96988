// RUN: korvel-opt %s --canonicalize | FileCheck %s

// A single-block combinational region whose entry block has an argument
// cannot be inlined into the module: nothing supplies a value for the
// argument. Canonicalization used to inline it anyway and leave the
// argument's uses dangling, which crashed the verifier.

// CHECK-LABEL: hw.module @entry_argument
// CHECK:         %[[R:.*]] = vesk.combinational -> i8 {
// CHECK-NEXT:    ^bb0(%[[X:.*]]: i8):
// CHECK:           vesk.yield
// CHECK:         hw.output %[[R]] : i8
hw.module @entry_argument(%c: i1, %a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
  ^bb0(%x: i8):
    %s = comb.mux %c, %a, %x : i8
    vesk.yield %s : i8
  }
  hw.output %r : i8
}

// The same region without the argument is still inlined.
// CHECK-LABEL: hw.module @no_argument
// CHECK-NOT:     vesk.combinational
// CHECK:         %[[S:.*]] = comb.mux %c, %a, %b : i8
// CHECK:         hw.output %[[S]] : i8
hw.module @no_argument(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %s = comb.mux %c, %a, %b : i8
    vesk.yield %s : i8
  }
  hw.output %r : i8
}
