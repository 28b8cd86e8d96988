// RUN: korvel-opt %s --split-input-file --vesk-lower-switch | FileCheck %s

// One test per case, in the order of the cases; each case keeps its operands
// on its edge and the default gets its own on the last test's false edge.

// CHECK-LABEL: hw.module @operands
// CHECK:         %[[C7:.+]] = hw.constant 7 : i4
// CHECK-NEXT:    %[[IS7:.+]] = comb.icmp eq %sel, %[[C7]] : i4
// CHECK-NEXT:    cf.cond_br %[[IS7]], ^[[A:bb[0-9]+]](%a : i8), ^[[NEXT:bb[0-9]+]]
// CHECK-NEXT:  ^[[NEXT]]:
// CHECK-NEXT:    %[[C2:.+]] = hw.constant 2 : i4
// CHECK-NEXT:    %[[IS2:.+]] = comb.icmp eq %sel, %[[C2]] : i4
// CHECK-NEXT:    cf.cond_br %[[IS2]], ^[[A]](%b : i8), ^[[D:bb[0-9]+]](%a, %b : i8, i8)
// CHECK-NOT:     cf.switch
hw.module @operands(%sel: i4, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.switch %sel : i4, [
      default: ^other(%a, %b : i8, i8),
      7: ^one(%a : i8),
      2: ^one(%b : i8)
    ]
  ^one(%v: i8):
    vesk.yield %v : i8
  ^other(%x: i8, %y: i8):
    %s = comb.add %x, %y : i8
    vesk.yield %s : i8
  }
  hw.output %r : i8
}

// -----

// Only a default: a plain branch. A value listed twice goes to its first
// case.

// CHECK-LABEL: hw.module @default_only
// CHECK:         cf.br ^bb1(%a : i8)
// CHECK-LABEL: hw.module @twice
// CHECK:         comb.icmp eq %sel, %c1_i2 : i2
// CHECK-NEXT:    cf.cond_br %{{.+}}, ^[[FIRST:bb[0-9]+]], ^[[NEXT:bb[0-9]+]]
// CHECK:       ^[[NEXT]]:
// CHECK:         comb.icmp eq %sel, %c1_i2{{.*}} : i2
// CHECK-NEXT:    cf.cond_br %{{.+}}, ^{{bb[0-9]+}}, ^{{bb[0-9]+}}
// CHECK:       ^[[FIRST]]:
// CHECK-NEXT:    vesk.yield %a : i8
hw.module @default_only(%sel: i2, %a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.switch %sel : i2, [
      default: ^bb1(%a : i8)
    ]
  ^bb1(%v: i8):
    vesk.yield %v : i8
  }
  hw.output %r : i8
}
hw.module @twice(%sel: i2, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.switch %sel : i2, [
      default: ^bb3,
      1: ^bb1,
      1: ^bb2
    ]
  ^bb1:
    vesk.yield %a : i8
  ^bb2:
    vesk.yield %b : i8
  ^bb3:
    %z = hw.constant 0 : i8
    vesk.yield %z : i8
  }
  hw.output %r : i8
}
