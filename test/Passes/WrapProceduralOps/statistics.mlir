// REQUIRES: pass-statistics
// RUN: korvel-opt %s --pass-pipeline='builtin.module(hw.module(vesk-wrap-procedural-ops))' --mlir-pass-statistics --mlir-disable-threading 2>&1 >/dev/null | FileCheck %s

// Two ops wrapped in @two, none in @none.
// CHECK: WrapProceduralOpsPass
// CHECK-NEXT: (S) 2 ops-wrapped - Number of procedural ops wrapped

func.func private @log(i8)
hw.module @two(%a: i8, %c: i1) {
  func.call @log(%a) : (i8) -> ()
  scf.if %c {
    func.call @log(%a) : (i8) -> ()
  }
}
hw.module @none(%a: i8) {
}
