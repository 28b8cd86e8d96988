// RUN: korvel-opt %s --split-input-file --pass-pipeline='builtin.module(hw.module(vesk-wrap-procedural-ops))' | FileCheck %s
// Wrapping is idempotent: a second run finds nothing at the top level.
// RUN: korvel-opt %s --split-input-file --pass-pipeline='builtin.module(hw.module(vesk-wrap-procedural-ops))' > %t.once.mlir
// RUN: korvel-opt %t.once.mlir --split-input-file --pass-pipeline='builtin.module(hw.module(vesk-wrap-procedural-ops))' > %t.twice.mlir
// RUN: korvel-opt %t.once.mlir --split-input-file > %t.reprinted.mlir
// RUN: diff %t.reprinted.mlir %t.twice.mlir

func.func private @log(i8)
func.func @double(%x: i8) -> i8 {
  %0 = comb.add %x, %x : i8
  return %0 : i8
}

// CHECK-LABEL: hw.module @calls
// CHECK-NEXT:    vesk.combinational {
// CHECK-NEXT:      func.call @log(%a) : (i8) -> ()
// CHECK-NEXT:      vesk.yield
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[W:.+]] = vesk.combinational -> i8 {
// CHECK-NEXT:      %[[R:.+]] = func.call @double(%a) : (i8) -> i8
// CHECK-NEXT:      vesk.yield %[[R]] : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output %[[W]] : i8
hw.module @calls(%a: i8) -> (i8) {
  func.call @log(%a) : (i8) -> ()
  %0 = func.call @double(%a) : (i8) -> i8
  hw.output %0 : i8
}

// -----

// An scf op with two results: the wrapper has the same results, in order,
// and the former users read them.
// CHECK-LABEL: hw.module @scf_if
// CHECK-NEXT:    %[[W:.+]]:2 = vesk.combinational -> i8, i1 {
// CHECK-NEXT:      %[[IF:.+]]:2 = scf.if %c -> (i8, i1) {
// CHECK:             scf.yield %b, %c : i8, i1
// CHECK-NEXT:      }
// CHECK-NEXT:      vesk.yield %[[IF]]#0, %[[IF]]#1 : i8, i1
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[X:.+]] = comb.xor %[[W]]#1, %c : i1
// CHECK-NEXT:    hw.output %[[W]]#0, %[[X]] : i8, i1
hw.module @scf_if(%c: i1, %a: i8, %b: i8) -> (i8, i1) {
  %0:2 = scf.if %c -> (i8, i1) {
    scf.yield %a, %c : i8, i1
  } else {
    scf.yield %b, %c : i8, i1
  }
  %1 = comb.xor %0#1, %c : i1
  hw.output %0#0, %1 : i8, i1
}

// -----

// Procedural ops already inside a procedural region are left alone, and so
// is a module without any.
// CHECK-LABEL: hw.module @nested
// CHECK-NEXT:    vesk.process {
// CHECK-NEXT:      func.call @log(%a) : (i8) -> ()
// CHECK-NEXT:      scf.if %c {
// CHECK:         vesk.combinational {
// CHECK-NEXT:      func.call @log(%a) : (i8) -> ()
// CHECK-NEXT:      vesk.yield
// CHECK-NEXT:    }
// CHECK-NEXT:  }
// CHECK-LABEL: hw.module @none
// CHECK-NEXT:    %[[S:.+]] = comb.add %a, %a : i8
// CHECK-NEXT:    hw.output %[[S]] : i8
func.func private @log(i8)
hw.module @nested(%a: i8, %c: i1) {
  vesk.process {
    func.call @log(%a) : (i8) -> ()
    scf.if %c {
      func.call @log(%a) : (i8) -> ()
    }
    vesk.halt
  }
  vesk.combinational {
    func.call @log(%a) : (i8) -> ()
    vesk.yield
  }
}
hw.module @none(%a: i8) -> (i8) {
  %0 = comb.add %a, %a : i8
  hw.output %0 : i8
}
