// RUN: korvel-opt %s --split-input-file --korvel-symbol-dce-where-present | FileCheck %s

// Public symbols only: nothing can go, and everything stays as it is.
// CHECK-LABEL: func.func @api
// CHECK-LABEL: func.func @unused
// CHECK-LABEL: hw.module @top
// CHECK:         func.call @api
func.func @api(%x: i8) -> i8 {
  return %x : i8
}
func.func @unused(%x: i8) -> i8 {
  return %x : i8
}
hw.module @top(%a: i8) -> (i8) {
  %r = func.call @api(%a) : (i8) -> i8
  hw.output %r : i8
}

// -----

// A private symbol of the module: symbol-dce runs and removes the unused
// one, keeping the one still called.
// CHECK-NOT:   @dead
// CHECK-LABEL: func.func private @used
// CHECK-LABEL: hw.module @calls_used
func.func private @dead(%x: i8) -> i8 {
  return %x : i8
}
func.func private @used(%x: i8) -> i8 {
  return %x : i8
}
hw.module @calls_used(%a: i8) -> (i8) {
  %r = func.call @used(%a) : (i8) -> i8
  hw.output %r : i8
}

// -----

// Only public symbols at the top, but a nested symbol table holds a private
// one nothing uses: symbol-dce still runs and removes it.
// CHECK-LABEL: module @inner
// CHECK-NOT:     @hidden
// CHECK:         func.func @kept
// CHECK-LABEL: hw.module @outer
module @inner {
  func.func private @hidden() {
    return
  }
  func.func @kept() {
    return
  }
}
hw.module @outer(%a: i8) -> (i8) {
  hw.output %a : i8
}
