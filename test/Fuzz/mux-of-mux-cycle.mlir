// RUN: korvel-opt %s --split-input-file --canonicalize | FileCheck %s

// A mux that feeds its own arm (a combinational loop, legal in a graph
// region) must not keep the mux-of-mux canonicalization busy forever: taking
// the inner arm changes nothing there. Canonicalization used to hang.

// CHECK-LABEL: hw.module @self_arm
// CHECK:         %[[IN:.*]] = comb.mux %c, %a, %[[IN]] : i8
// CHECK:         %[[T:.*]] = comb.mux %c, %a, %d : i8
// CHECK:         %[[F:.*]] = comb.mux %c, %d, %[[IN]] : i8
// CHECK:         hw.output %[[T]], %[[F]] : i8, i8
hw.module @self_arm(%c: i1, %a: i8, %d: i8) -> (i8, i8) {
  %inner = comb.mux %c, %a, %inner : i8
  %0 = comb.mux %c, %inner, %d : i8
  %1 = comb.mux %c, %d, %inner : i8
  hw.output %0, %1 : i8, i8
}

// -----

// Two muxes on the same condition that feed each other's true arms.
// CHECK-LABEL: hw.module @mutual
// CHECK:         %[[A:.*]] = comb.mux %c, %[[A]], %x : i8
// CHECK:         comb.mux %c, %[[A]], %y : i8
hw.module @mutual(%c: i1, %x: i8, %y: i8) -> (i8) {
  %a = comb.mux %c, %b, %x : i8
  %b = comb.mux %c, %a, %y : i8
  hw.output %b : i8
}
