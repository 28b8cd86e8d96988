// RUN: korvel-opt %s --vesk-sig2reg | FileCheck %s

// The module body is a graph region, so projections may form a cycle. They
// designate no signal and stay as they are; the pass ends, and promotes the
// other signals (s, which nothing reads, goes).

// CHECK-LABEL: hw.module @cycle
// CHECK:         %[[X:.+]] = vesk.sig.extract %[[Y:.+]] from
// CHECK:         %[[Y]] = vesk.sig.extract %[[X]] from
// CHECK:         vesk.drv %[[X]], %a
// CHECK-NOT:     vesk.sig name "s"
// CHECK:         vesk.prb %[[Y]]
hw.module @cycle(%a: i8) -> (i8) {
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %z = hw.constant 0 : i3
  %x = vesk.sig.extract %y from %z : (!vesk.ref<i8>, i3) -> !vesk.ref<i8>
  %y = vesk.sig.extract %x from %z : (!vesk.ref<i8>, i3) -> !vesk.ref<i8>
  vesk.drv %x, %a after %t : i8
  %c0 = hw.constant 0 : i8
  %s = vesk.sig name "s" %c0 : i8
  vesk.drv %s, %a after %t : i8
  %p = vesk.prb %y : i8
  hw.output %p : i8
}
