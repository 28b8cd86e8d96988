// RUN: korvel-opt %s --vesk-inline-calls | FileCheck %s

// A wait keeps a call's result as it was, but recomputes an inlined body from
// what the callee read: a call whose result reaches an observed value stays,
// whether the wait observes it directly, through a value computed from it or
// through a block argument it is passed to. The call next to it, which no
// wait observes, is inlined.

func.func @inc(%x: i8) -> i8 {
  %one = hw.constant 1 : i8
  %r = comb.add %x, %one : i8
  return %r : i8
}

// CHECK-LABEL: hw.module @observed
hw.module @observed(%a: i8, %b: i8) -> (i8, i8, i8) {
  // CHECK:      %[[D:.*]] = func.call @inc(%a)
  // CHECK-NEXT: hw.constant 1 : i8
  // CHECK-NEXT: comb.add %[[D]], %{{.*}} : i8
  // CHECK-NOT:  func.call
  // CHECK:      vesk.wait yield (%[[D]] : i8), (%[[D]] : i8)
  %0 = vesk.process -> i8 {
    %d = func.call @inc(%a) : (i8) -> i8
    %u = func.call @inc(%d) : (i8) -> i8
    cf.br ^park
  ^park:
    vesk.wait yield (%d : i8), (%d : i8), ^back
  ^back:
    cf.br ^park
  }
  // CHECK:      %[[C:.*]] = func.call @inc(%b)
  // CHECK:      %[[NZ:.*]] = comb.icmp ne %[[C]]
  // CHECK:      vesk.wait yield (%[[C]] : i8), (%[[NZ]] : i1)
  %1 = vesk.process -> i8 {
    %c = func.call @inc(%b) : (i8) -> i8
    %z = hw.constant 0 : i8
    %nz = comb.icmp ne %c, %z : i8
    cf.br ^park
  ^park:
    vesk.wait yield (%c : i8), (%nz : i1), ^back
  ^back:
    cf.br ^park
  }
  // CHECK:      %[[P:.*]] = func.call @inc(%a)
  // CHECK-NEXT: cf.br ^{{.*}}(%[[P]] : i8)
  // CHECK-NEXT: ^{{.*}}(%[[V:.*]]: i8):
  // CHECK-NEXT: vesk.wait yield (%[[V]] : i8), (%[[V]] : i8)
  %2 = vesk.process -> i8 {
    %p = func.call @inc(%a) : (i8) -> i8
    cf.br ^loop(%p : i8)
  ^loop(%v: i8):
    vesk.wait yield (%v : i8), (%v : i8), ^back
  ^back:
    cf.br ^loop(%v : i8)
  }
  hw.output %0, %1, %2 : i8, i8, i8
}
