// RUN: korvel-opt %s --vesk-to-structural | FileCheck %s

// After inlining, private functions nothing calls any more are removed; a
// public one stays (its callers may be elsewhere), and so does a private one
// that a remaining function still calls.

// CHECK-NOT:   @twice
// CHECK-NOT:   @inc
// CHECK-LABEL: func.func @api
// CHECK:         call @helper
// CHECK-LABEL: func.func private @helper
// CHECK-NOT:   func.func
// CHECK-LABEL: hw.module @top
// CHECK:         %[[S:.+]] = comb.add %a, %a : i8
// CHECK-NEXT:    %[[R:.+]] = comb.add %[[S]], %c1_i8 : i8
// CHECK-NEXT:    hw.output %[[R]] : i8
func.func private @inc(%x: i8) -> i8 {
  %one = hw.constant 1 : i8
  %r = comb.add %x, %one : i8
  return %r : i8
}
func.func private @twice(%x: i8) -> i8 {
  %d = comb.add %x, %x : i8
  %r = func.call @inc(%d) : (i8) -> i8
  return %r : i8
}
func.func @api(%x: i8) -> i8 {
  %r = func.call @helper(%x) : (i8) -> i8
  return %r : i8
}
func.func private @helper(%x: i8) -> i8 {
  return %x : i8
}
hw.module @top(%a: i8) -> (i8) {
  %r = func.call @twice(%a) : (i8) -> i8
  hw.output %r : i8
}
