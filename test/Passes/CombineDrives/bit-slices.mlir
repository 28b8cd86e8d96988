// RUN: korvel-opt %s --vesk-combine-drives --split-input-file | FileCheck %s

// Two halves driven with the same time and enable become one drive of the
// whole signal, the high half first; the halves' drives and projections go.

// CHECK-LABEL: hw.module @halves
// CHECK:      %[[T:.+]] = vesk.constant_time
// CHECK-NEXT: %[[S:.+]] = vesk.sig %{{.+}} : i8
// CHECK-NEXT: %[[V:.+]] = comb.concat %b, %a : i4, i4
// CHECK-NEXT: vesk.drv %[[S]], %[[V]] after %[[T]] if %en : i8
// CHECK-NEXT: %[[P:.+]] = vesk.prb %[[S]] : i8
// CHECK-NEXT: hw.output %[[P]] : i8
// CHECK-NEXT: }
hw.module @halves(%a: i4, %b: i4, %en: i1) -> (i8) {
  %c0 = hw.constant 0 : i8
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  %i0 = hw.constant 0 : i3
  %i4 = hw.constant 4 : i3
  %lo = vesk.sig.extract %s from %i0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %hi = vesk.sig.extract %s from %i4 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %lo, %a after %t if %en : i4
  vesk.drv %hi, %b after %t if %en : i4
  %p = vesk.prb %s : i8
  hw.output %p : i8
}

// -----

// Offsets add up through nested slices; three parts of different widths.

// CHECK-LABEL: hw.module @nested
// CHECK:      %[[S:.+]] = vesk.sig
// CHECK-NEXT: %[[V:.+]] = comb.concat %c, %b, %a : i3, i3, i2
// CHECK-NEXT: vesk.drv %[[S]], %[[V]] after
// CHECK-NOT:  vesk.drv
// CHECK-NOT:  vesk.sig.extract
hw.module @nested(%a: i2, %b: i3, %c: i3) {
  %c0 = hw.constant 0 : i8
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  %i0 = hw.constant 0 : i3
  %i2 = hw.constant 2 : i3
  %j3 = hw.constant 3 : i3
  %lo = vesk.sig.extract %s from %i0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i2>
  %up = vesk.sig.extract %s from %i2 : (!vesk.ref<i8>, i3) -> !vesk.ref<i6>
  %mid = vesk.sig.extract %up from %i0 : (!vesk.ref<i6>, i3) -> !vesk.ref<i3>
  %top = vesk.sig.extract %up from %j3 : (!vesk.ref<i6>, i3) -> !vesk.ref<i3>
  vesk.drv %top, %c after %t : i3
  vesk.drv %lo, %a after %t : i2
  vesk.drv %mid, %b after %t : i3
}

// -----

// Groups are keyed by the time and enable values themselves: equal time
// attributes from two constant ops, or different enables, keep the drives
// apart, and no default parts are added when there are two groups.

// CHECK-LABEL: hw.module @apart
// CHECK-NEXT: %c0_i8 = hw.constant 0 : i8
// CHECK-NEXT: %0 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT: %1 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT: %2 = vesk.sig %c0_i8 : i8
// CHECK-NEXT: %c0_i3 = hw.constant 0 : i3
// CHECK-NEXT: %cm4_i3 = hw.constant -4 : i3
// CHECK-NEXT: %3 = vesk.sig.extract %2 from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
// CHECK-NEXT: %4 = vesk.sig.extract %2 from %cm4_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
// CHECK-NEXT: vesk.drv %3, %a after %0 : i4
// CHECK-NEXT: vesk.drv %4, %b after %1 : i4
// CHECK-NEXT: %5 = vesk.sig %c0_i8 : i8
// CHECK-NEXT: %6 = vesk.sig.extract %5 from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
// CHECK-NEXT: %7 = vesk.sig.extract %5 from %cm4_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
// CHECK-NEXT: vesk.drv %6, %a after %0 if %en : i4
// CHECK-NEXT: vesk.drv %7, %b after %0 : i4
// CHECK-NEXT: }
hw.module @apart(%a: i4, %b: i4, %en: i1) {
  %c0 = hw.constant 0 : i8
  %t1 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %t2 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  %i0 = hw.constant 0 : i3
  %i4 = hw.constant 4 : i3
  %lo = vesk.sig.extract %s from %i0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %hi = vesk.sig.extract %s from %i4 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %lo, %a after %t1 : i4
  vesk.drv %hi, %b after %t2 : i4
  %r = vesk.sig %c0 : i8
  %rlo = vesk.sig.extract %r from %i0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %rhi = vesk.sig.extract %r from %i4 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %rlo, %a after %t1 if %en : i4
  vesk.drv %rhi, %b after %t1 : i4
}

// -----

// Drives that overlap, or a part behind a non-constant index, are left as
// they are, and neither gets default parts.

// CHECK-LABEL: hw.module @untouched
// CHECK-NEXT: %c0_i8 = hw.constant 0 : i8
// CHECK-NEXT: %0 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT: %1 = vesk.sig %c0_i8 : i8
// CHECK-NEXT: %c0_i3 = hw.constant 0 : i3
// CHECK-NEXT: %c2_i3 = hw.constant 2 : i3
// CHECK-NEXT: %2 = vesk.sig.extract %1 from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
// CHECK-NEXT: %3 = vesk.sig.extract %1 from %c2_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
// CHECK-NEXT: vesk.drv %2, %a after %0 : i4
// CHECK-NEXT: vesk.drv %3, %b after %0 : i4
// CHECK-NEXT: %4 = vesk.sig %c0_i8 : i8
// CHECK-NEXT: %5 = vesk.sig.extract %4 from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
// CHECK-NEXT: %6 = vesk.sig.extract %4 from %i : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
// CHECK-NEXT: vesk.drv %5, %a after %0 : i4
// CHECK-NEXT: vesk.drv %6, %b after %0 : i4
// CHECK-NEXT: }
hw.module @untouched(%a: i4, %b: i4, %i: i3) {
  %c0 = hw.constant 0 : i8
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  %i0 = hw.constant 0 : i3
  %i2 = hw.constant 2 : i3
  %lo = vesk.sig.extract %s from %i0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %mid = vesk.sig.extract %s from %i2 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %lo, %a after %t : i4
  vesk.drv %mid, %b after %t : i4
  %r = vesk.sig %c0 : i8
  %rlo = vesk.sig.extract %r from %i0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %rdyn = vesk.sig.extract %r from %i : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %rlo, %a after %t : i4
  vesk.drv %rdyn, %b after %t : i4
}

// -----

// A constant index keeps all its 64 bits: 4294967296 lies far past the end
// of the signal, not at bit 0, so the two drives do not tile it and stay as
// they are.

// CHECK-LABEL: hw.module @far_index
// CHECK-NOT:  comb.concat
// CHECK:      %[[LO:.+]] = vesk.sig.extract %[[S:.+]] from %{{.+}} : (!vesk.ref<i8>, i64) -> !vesk.ref<i4>
// CHECK-NEXT: %[[HI:.+]] = vesk.sig.extract %[[S]] from %{{.+}} : (!vesk.ref<i8>, i64) -> !vesk.ref<i4>
// CHECK-NEXT: vesk.drv %[[LO]], %a after
// CHECK-NEXT: vesk.drv %[[HI]], %b after
// CHECK-NOT:  comb.concat
hw.module @far_index(%a: i4, %b: i4) -> (i8) {
  %c0 = hw.constant 0 : i8
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  %far = hw.constant 4294967296 : i64
  %four = hw.constant 4 : i64
  %lo = vesk.sig.extract %s from %far : (!vesk.ref<i8>, i64) -> !vesk.ref<i4>
  %hi = vesk.sig.extract %s from %four : (!vesk.ref<i8>, i64) -> !vesk.ref<i4>
  vesk.drv %lo, %a after %t : i4
  vesk.drv %hi, %b after %t : i4
  %p = vesk.prb %s : i8
  hw.output %p : i8
}

// -----

// The same for an element of an array: index 4294967297 is not element 1.

// CHECK-LABEL: hw.module @far_element
// CHECK-NOT:  hw.array_create %b
// CHECK:      %[[E0:.+]] = vesk.sig.array_get
// CHECK-NEXT: %[[E1:.+]] = vesk.sig.array_get
// CHECK-NEXT: vesk.drv %[[E0]], %a after
// CHECK-NEXT: vesk.drv %[[E1]], %b after
// CHECK-NOT:  hw.array_create %b
hw.module @far_element(%a: i8, %b: i8) -> (!hw.array<2xi8>) {
  %z = hw.constant 0 : i8
  %init = hw.array_create %z, %z : i8
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %init : !hw.array<2xi8>
  %i0 = hw.constant 0 : i64
  %far = hw.constant 4294967297 : i64
  %e0 = vesk.sig.array_get %s[%i0] : (!vesk.ref<!hw.array<2xi8>>, i64) -> !vesk.ref<i8>
  %e1 = vesk.sig.array_get %s[%far] : (!vesk.ref<!hw.array<2xi8>>, i64) -> !vesk.ref<i8>
  vesk.drv %e0, %a after %t : i8
  vesk.drv %e1, %b after %t : i8
  %p = vesk.prb %s : !hw.array<2xi8>
  hw.output %p : !hw.array<2xi8>
}
