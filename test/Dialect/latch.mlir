// seq.latch: textual form, round trip, the fold of an always-open latch and
// the type check between data and result.
// RUN: korvel-opt %s --split-input-file --verify-diagnostics | FileCheck %s
// RUN: korvel-opt %s --split-input-file --verify-diagnostics --mlir-print-op-generic | korvel-opt --split-input-file | FileCheck %s
// RUN: korvel-opt %s --split-input-file --verify-diagnostics --canonicalize | FileCheck %s --check-prefix=FOLD

// CHECK-LABEL: hw.module @latches
// CHECK-NEXT:    %[[Q:.+]] = seq.latch %d enable %en {name = "q"} : i8
// CHECK-NEXT:    %[[U:.+]] = seq.latch %a enable %en : !hw.array<2xi4>
// CHECK-NEXT:    %true = hw.constant true
// CHECK-NEXT:    %[[W:.+]] = seq.latch %d enable %true : i8
// CHECK-NEXT:    hw.output %[[Q]], %[[U]], %[[W]]
// FOLD-LABEL: hw.module @latches
// FOLD-NEXT:    %[[Q:.+]] = seq.latch %d enable %en {name = "q"} : i8
// FOLD-NEXT:    %[[U:.+]] = seq.latch %a enable %en : !hw.array<2xi4>
// FOLD-NEXT:    hw.output %[[Q]], %[[U]], %d
hw.module @latches(%d: i8, %en: i1, %a: !hw.array<2xi4>) -> (i8, !hw.array<2xi4>, i8) {
  %q = seq.latch %d enable %en {name = "q"} : i8
  %u = seq.latch %a enable %en : !hw.array<2xi4>
  %true = hw.constant true
  %w = seq.latch %d enable %true : i8
  hw.output %q, %u, %w : i8, !hw.array<2xi4>, i8
}

// -----

// A latch that is never open keeps its value: no fold.
// FOLD-LABEL: hw.module @closed
// FOLD: seq.latch %d enable %false
hw.module @closed(%d: i8) -> (i8) {
  %false = hw.constant false
  %q = seq.latch %d enable %false : i8
  hw.output %q : i8
}

// -----

hw.module @bad_enable(%d: i8, %en: i2) -> (i8) {
  // expected-error @below {{'seq.latch' op operand #1 must be 1-bit signless integer}}
  %q = "seq.latch"(%d, %en) {name = ""} : (i8, i2) -> i8
  hw.output %q : i8
}

// -----

hw.module @bad_result(%d: i8, %en: i1) -> (i4) {
  // expected-error @below {{'seq.latch' op failed to verify that all of {data, result} have same type}}
  %q = "seq.latch"(%d, %en) {name = ""} : (i8, i1) -> i4
  hw.output %q : i4
}
