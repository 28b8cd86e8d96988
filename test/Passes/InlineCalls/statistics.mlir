// REQUIRES: pass-statistics
// RUN: korvel-opt %s --vesk-inline-calls --mlir-pass-statistics --mlir-pass-statistics-display=list --mlir-disable-threading -o /dev/null 2>&1 | FileCheck %s
// RUN: korvel-opt %s --vesk-inline-calls --mlir-pass-statistics --mlir-pass-statistics-display=list -o /dev/null 2>&1 | FileCheck %s

// One for a plain call, two for a callee calling another function, none for
// a declaration; counted over all modules, on one thread or several.

// CHECK:      InlineCallsPass
// CHECK-NEXT:   (S) 3 calls-inlined - Number of call ops that were inlined

func.func private @ext(i8) -> i8
func.func @inc(%a: i8) -> i8 {
  %c1 = hw.constant 1 : i8
  %0 = comb.add %a, %c1 : i8
  return %0 : i8
}
func.func @incExt(%a: i8) -> i8 {
  %0 = func.call @inc(%a) : (i8) -> i8
  %1 = func.call @ext(%0) : (i8) -> i8
  return %1 : i8
}
hw.module @one(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @inc(%a) : (i8) -> i8
    vesk.yield %0 : i8
  }
  hw.output %r : i8
}
hw.module @two(%a: i8) -> (i8) {
  %r = vesk.process -> i8 {
    %0 = func.call @incExt(%a) : (i8) -> i8
    vesk.halt %0 : i8
  }
  hw.output %r : i8
}
hw.module @none(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @ext(%a) : (i8) -> i8
    vesk.yield %0 : i8
  }
  hw.output %r : i8
}
