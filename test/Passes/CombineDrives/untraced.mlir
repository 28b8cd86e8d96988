// RUN: korvel-opt %s --vesk-combine-drives --split-input-file | FileCheck %s

// Signals whose parts cannot be combined are left exactly as they are.

// Union fields overlap: neither the field drive nor the whole drive is
// combined, and the union gets no default parts.

// CHECK-LABEL: hw.module @union
// CHECK-NEXT: %0 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT: %1 = vesk.sig %init : !hw.union<x: i1, y: i8>
// CHECK-NEXT: %2 = vesk.sig.struct_extract %1["y"] : !vesk.ref<!hw.union<x: i1, y: i8>>
// CHECK-NEXT: vesk.drv %2, %a after %0 : i8
// CHECK-NEXT: %3 = vesk.sig %init : !hw.union<x: i1, y: i8>
// CHECK-NEXT: %4 = vesk.sig.struct_extract %3["x"] : !vesk.ref<!hw.union<x: i1, y: i8>>
// CHECK-NEXT: %5 = vesk.prb %4 : i1
// CHECK-NEXT: %6 = hw.union_create "y", %a : !hw.union<x: i1, y: i8>
// CHECK-NEXT: vesk.drv %3, %6 after %0 : !hw.union<x: i1, y: i8>
// CHECK-NEXT: }
hw.module @union(%a: i8, %init: !hw.union<x: i1, y: i8>) {
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %init : !hw.union<x: i1, y: i8>
  %y = vesk.sig.struct_extract %s["y"] : !vesk.ref<!hw.union<x: i1, y: i8>>
  vesk.drv %y, %a after %t : i8
  %r = vesk.sig %init : !hw.union<x: i1, y: i8>
  %x = vesk.sig.struct_extract %r["x"] : !vesk.ref<!hw.union<x: i1, y: i8>>
  %p = vesk.prb %x : i1
  %u = hw.union_create "y", %a : !hw.union<x: i1, y: i8>
  vesk.drv %r, %u after %t : !hw.union<x: i1, y: i8>
}

// -----

// A signal without parts (zero width) is not filled from its initial value.

// CHECK-LABEL: hw.module @empty_signal
// CHECK-NEXT: %c0_i0 = hw.constant 0 : i0
// CHECK-NEXT: %0 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT: %1 = vesk.sig %c0_i0 : i0
// CHECK-NEXT: %false = hw.constant false
// CHECK-NEXT: %2 = vesk.sig.extract %1 from %false : (!vesk.ref<i0>, i1) -> !vesk.ref<i0>
// CHECK-NEXT: %3 = vesk.prb %2 : i0
// CHECK-NEXT: vesk.drv %1, %a after %0 : i0
// CHECK-NEXT: }
hw.module @empty_signal(%a: i0) {
  %c0 = hw.constant 0 : i0
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i0
  %i = hw.constant 0 : i1
  %e = vesk.sig.extract %s from %i : (!vesk.ref<i0>, i1) -> !vesk.ref<i0>
  %p = vesk.prb %e : i0
  vesk.drv %s, %a after %t : i0
}

// -----

// Empty slices cover no bit or element; counting them as one element would
// make the combined value too narrow.

// CHECK-LABEL: hw.module @empty_slices
// CHECK-NEXT: %c0_i8 = hw.constant 0 : i8
// CHECK-NEXT: %0 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT: %1 = vesk.sig %c0_i8 : i8
// CHECK-NEXT: %c0_i3 = hw.constant 0 : i3
// CHECK-NEXT: %cm4_i3 = hw.constant -4 : i3
// CHECK-NEXT: %cm3_i3 = hw.constant -3 : i3
// CHECK-NEXT: %2 = vesk.sig.extract %1 from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
// CHECK-NEXT: %3 = vesk.sig.extract %1 from %cm4_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i0>
// CHECK-NEXT: %4 = vesk.sig.extract %1 from %cm3_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i3>
// CHECK-NEXT: vesk.drv %2, %b after %0 : i4
// CHECK-NEXT: vesk.drv %3, %a after %0 : i0
// CHECK-NEXT: vesk.drv %4, %c after %0 : i3
// CHECK-NEXT: %5 = vesk.sig %init : !hw.array<2xi8>
// CHECK-NEXT: %false = hw.constant false
// CHECK-NEXT: %6 = vesk.sig.array_slice %5[%false] : (!vesk.ref<!hw.array<2xi8>>, i1) -> !vesk.ref<!hw.array<0xi8>>
// CHECK-NEXT: vesk.drv %6, %e after %0 : !hw.array<0xi8>
// CHECK-NEXT: }
hw.module @empty_slices(%a: i0, %b: i4, %c: i3, %e: !hw.array<0xi8>, %init: !hw.array<2xi8>) {
  %c0 = hw.constant 0 : i8
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  %i0 = hw.constant 0 : i3
  %i4 = hw.constant 4 : i3
  %i5 = hw.constant 5 : i3
  %lo = vesk.sig.extract %s from %i0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %none = vesk.sig.extract %s from %i4 : (!vesk.ref<i8>, i3) -> !vesk.ref<i0>
  %hi = vesk.sig.extract %s from %i5 : (!vesk.ref<i8>, i3) -> !vesk.ref<i3>
  vesk.drv %lo, %b after %t : i4
  vesk.drv %none, %a after %t : i0
  vesk.drv %hi, %c after %t : i3
  %r = vesk.sig %init : !hw.array<2xi8>
  %j0 = hw.constant 0 : i1
  %empty = vesk.sig.array_slice %r[%j0] : (!vesk.ref<!hw.array<2xi8>>, i1) -> !vesk.ref<!hw.array<0xi8>>
  vesk.drv %empty, %e after %t : !hw.array<0xi8>
}

// -----

// Projections that form a cycle designate no signal.

// CHECK-LABEL: hw.module @cycle
// CHECK-NEXT: %0 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT: %c0_i3 = hw.constant 0 : i3
// CHECK-NEXT: %1 = vesk.sig.extract %2 from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i8>
// CHECK-NEXT: %2 = vesk.sig.extract %1 from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i8>
// CHECK-NEXT: vesk.drv %1, %a after %0 : i8
// CHECK-NEXT: }
hw.module @cycle(%a: i8) {
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %z = hw.constant 0 : i3
  %x = vesk.sig.extract %y from %z : (!vesk.ref<i8>, i3) -> !vesk.ref<i8>
  %y = vesk.sig.extract %x from %z : (!vesk.ref<i8>, i3) -> !vesk.ref<i8>
  vesk.drv %x, %a after %t : i8
}
