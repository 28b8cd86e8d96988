// RUN: korvel-opt %s --split-input-file --vesk-sig2reg | FileCheck %s

// Nothing reads these signals: they go with every drive, wherever it stands
// and whatever its delay or enable; equal drives do not matter. The process
// stays, emptied of its drive.
// CHECK-LABEL: hw.module @only_driven
// CHECK-NEXT:    %[[C0:.+]] = hw.constant 0 : i8
// CHECK-NEXT:    %[[EPS:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    %[[DELTA:.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:    vesk.process {
// CHECK-NEXT:      %[[N:.+]] = comb.add %a, %a : i8
// CHECK-NEXT:      vesk.wait delay %[[DELTA]], ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      vesk.halt
// CHECK-NEXT:    }
// CHECK-NEXT:  }
hw.module @only_driven(%a: i8, %en: i1, %t: !vesk.time) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig name "s" %c0 : i8
  %unused = vesk.sig name "unused" %c0 : i8
  vesk.drv %s, %a after %eps : i8
  vesk.drv %s, %a after %eps : i8
  vesk.drv %s, %a after %t if %en : i8
  vesk.process {
    %n = comb.add %a, %a : i8
    vesk.drv %s, %n after %delta if %en : i8
    vesk.wait delay %delta, ^bb1
  ^bb1:
    vesk.drv %s, %n after %t : i8
    vesk.halt
  }
}

// -----

// Driven only through a slice, with an unused slice beside it: no probe
// needs the value, and the signal, its slices and the drive go.
// CHECK-LABEL: hw.module @slice_only_driven
// CHECK-NOT:     vesk.sig
// CHECK-NOT:     vesk.drv
// CHECK:         hw.output %a : i4
hw.module @slice_only_driven(%a: i4) -> (i4) {
  %c0 = hw.constant 0 : i8
  %c2_i3 = hw.constant 2 : i3
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  %lo = vesk.sig.extract %s from %c2_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %other = vesk.sig.extract %s from %c2_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i2>
  vesk.drv %lo, %a after %eps : i4
  hw.output %a : i4
}
