// RUN: korvel-opt %s --vesk-combine-drives --split-input-file | FileCheck %s

// Element drives become one array_create, highest element first. Element 2
// is reached through a slice and still counts as element 2 of the array.

// CHECK-LABEL: hw.module @elements
// CHECK:      %[[S:.+]] = vesk.sig
// CHECK-NEXT: %[[V:.+]] = hw.array_create %a3, %a2, %a1, %a0 : i8
// CHECK-NEXT: vesk.drv %[[S]], %[[V]] after
// CHECK-NOT:  vesk.drv
// CHECK-NOT:  vesk.sig.array
// CHECK:      }
hw.module @elements(%a0: i8, %a1: i8, %a2: i8, %a3: i8, %init: !hw.array<4xi8>) {
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %init : !hw.array<4xi8>
  %i0 = hw.constant 0 : i2
  %i1 = hw.constant 1 : i2
  %i3 = hw.constant 3 : i2
  %j1 = hw.constant 1 : i1
  %e0 = vesk.sig.array_get %s[%i0] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
  %e1 = vesk.sig.array_get %s[%i1] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
  %mid = vesk.sig.array_slice %s[%i1] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<!hw.array<2xi8>>
  %e2 = vesk.sig.array_get %mid[%j1] : (!vesk.ref<!hw.array<2xi8>>, i1) -> !vesk.ref<i8>
  %e3 = vesk.sig.array_get %s[%i3] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
  vesk.drv %e2, %a2 after %t : i8
  vesk.drv %e0, %a0 after %t : i8
  vesk.drv %e3, %a3 after %t : i8
  vesk.drv %e1, %a1 after %t : i8
}

// -----

// An element and a slice: the slice at the high end comes first.

// CHECK-LABEL: hw.module @element_and_slice
// CHECK:      %[[S:.+]] = vesk.sig %init
// CHECK-NEXT: %[[E:.+]] = hw.array_create %a : i8
// CHECK-NEXT: %[[V:.+]] = hw.array_concat %b, %[[E]] : !hw.array<3xi8>, !hw.array<1xi8>
// CHECK-NEXT: vesk.drv %[[S]], %[[V]] after
// CHECK-NOT:  vesk.drv
hw.module @element_and_slice(%a: i8, %b: !hw.array<3xi8>, %init: !hw.array<4xi8>) {
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %init : !hw.array<4xi8>
  %i0 = hw.constant 0 : i2
  %i1 = hw.constant 1 : i2
  %e0 = vesk.sig.array_get %s[%i0] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
  %up = vesk.sig.array_slice %s[%i1] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<!hw.array<3xi8>>
  vesk.drv %e0, %a after %t : i8
  vesk.drv %up, %b after %t : !hw.array<3xi8>
}

// -----

// CHECK-LABEL: hw.module @fields
// CHECK:      %[[S:.+]] = vesk.sig %init
// CHECK-NEXT: %[[V:.+]] = hw.struct_create (%x, %y) : !hw.struct<x: i1, y: i8>
// CHECK-NEXT: vesk.drv %[[S]], %[[V]] after
// CHECK-NOT:  vesk.drv
hw.module @fields(%x: i1, %y: i8, %init: !hw.struct<x: i1, y: i8>) {
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %init : !hw.struct<x: i1, y: i8>
  %fy = vesk.sig.struct_extract %s["y"] : !vesk.ref<!hw.struct<x: i1, y: i8>>
  %fx = vesk.sig.struct_extract %s["x"] : !vesk.ref<!hw.struct<x: i1, y: i8>>
  vesk.drv %fy, %y after %t : i8
  vesk.drv %fx, %x after %t : i1
}

// -----

// An array of structs driven field by field: each element gets a struct,
// the array one drive of all of them. The bits of field y of element 1 are
// combined first, three levels down.

// CHECK-LABEL: hw.module @array_of_structs
// CHECK:      %[[S:.+]] = vesk.sig %init
// CHECK-NEXT: %[[V:.+]] = hw.array_create %[[S1:.+]], %[[S0:.+]] : !hw.struct<x: i1, y: i3>
// CHECK-NEXT: vesk.drv %[[S]], %[[V]] after %[[T:.+]] : !hw.array<2x!hw.struct<x: i1, y: i3>>
// CHECK-DAG:  %[[S0]] = hw.struct_create (%a, %b) : !hw.struct<x: i1, y: i3>
// CHECK-DAG:  %[[S1]] = hw.struct_create (%c, %[[Y1:.+]]) : !hw.struct<x: i1, y: i3>
// CHECK-DAG:  %[[Y1]] = comb.concat %e, %d : i2, i1
// CHECK-NOT:  vesk.drv
// CHECK-NOT:  vesk.sig.
// CHECK:      }
hw.module @array_of_structs(%a: i1, %b: i3, %c: i1, %d: i1, %e: i2, %init: !hw.array<2x!hw.struct<x: i1, y: i3>>) {
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %init : !hw.array<2x!hw.struct<x: i1, y: i3>>
  %i0 = hw.constant 0 : i1
  %i1 = hw.constant 1 : i1
  %b0 = hw.constant 0 : i2
  %b1 = hw.constant 1 : i2
  %e0 = vesk.sig.array_get %s[%i0] : (!vesk.ref<!hw.array<2x!hw.struct<x: i1, y: i3>>>, i1) -> !vesk.ref<!hw.struct<x: i1, y: i3>>
  %e1 = vesk.sig.array_get %s[%i1] : (!vesk.ref<!hw.array<2x!hw.struct<x: i1, y: i3>>>, i1) -> !vesk.ref<!hw.struct<x: i1, y: i3>>
  %e0x = vesk.sig.struct_extract %e0["x"] : !vesk.ref<!hw.struct<x: i1, y: i3>>
  %e0y = vesk.sig.struct_extract %e0["y"] : !vesk.ref<!hw.struct<x: i1, y: i3>>
  %e1x = vesk.sig.struct_extract %e1["x"] : !vesk.ref<!hw.struct<x: i1, y: i3>>
  %e1y = vesk.sig.struct_extract %e1["y"] : !vesk.ref<!hw.struct<x: i1, y: i3>>
  %e1y0 = vesk.sig.extract %e1y from %b0 : (!vesk.ref<i3>, i2) -> !vesk.ref<i1>
  %e1y1 = vesk.sig.extract %e1y from %b1 : (!vesk.ref<i3>, i2) -> !vesk.ref<i2>
  vesk.drv %e0x, %a after %t : i1
  vesk.drv %e0y, %b after %t : i3
  vesk.drv %e1x, %c after %t : i1
  vesk.drv %e1y0, %d after %t : i1
  vesk.drv %e1y1, %e after %t : i2
}

// -----

// A drive of a whole element is kept and reported upwards: it takes part in
// the drive of the struct it belongs to. A signal with a single whole drive
// stays exactly as it is.

// CHECK-LABEL: hw.module @whole
// CHECK-NEXT: %[[T:.+]] = vesk.constant_time
// CHECK-NEXT: %[[S:.+]] = vesk.sig %init
// CHECK-NEXT: %[[V:.+]] = hw.struct_create (%a, %[[FB:.+]]) : !hw.struct<a: i8, b: i8>
// CHECK-NEXT: vesk.drv %[[S]], %[[V]] after %[[T]]
// CHECK-NEXT: %[[FB]] = comb.concat %c, %b : i4, i4
// CHECK-NEXT: %[[R:.+]] = vesk.sig %a : i8
// CHECK-NEXT: vesk.drv %[[R]], %a after %[[T]] : i8
// CHECK-NEXT: }
hw.module @whole(%a: i8, %b: i4, %c: i4, %init: !hw.struct<a: i8, b: i8>) {
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %init : !hw.struct<a: i8, b: i8>
  %fa = vesk.sig.struct_extract %s["a"] : !vesk.ref<!hw.struct<a: i8, b: i8>>
  %fb = vesk.sig.struct_extract %s["b"] : !vesk.ref<!hw.struct<a: i8, b: i8>>
  %i0 = hw.constant 0 : i3
  %i4 = hw.constant 4 : i3
  %fb0 = vesk.sig.extract %fb from %i0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %fb1 = vesk.sig.extract %fb from %i4 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %fa, %a after %t : i8
  vesk.drv %fb0, %b after %t : i4
  vesk.drv %fb1, %c after %t : i4
  %r = vesk.sig %a : i8
  vesk.drv %r, %a after %t : i8
}

// -----

// The element drive is complete but the other element is driven with
// another delay: the element keeps its combined drive and the array keeps
// two drives.

// CHECK-LABEL: hw.module @partial
// CHECK-NEXT: %[[T:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT: %[[D:.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT: %[[S:.+]] = vesk.sig %init
// CHECK-NEXT: %[[I0:.+]] = hw.constant false
// CHECK-NEXT: %[[I1:.+]] = hw.constant true
// CHECK-NEXT: %[[E0:.+]] = vesk.sig.array_get %[[S]][%[[I0]]]
// CHECK-NEXT: %[[V:.+]] = comb.concat %b, %a : i4, i4
// CHECK-NEXT: vesk.drv %[[E0]], %[[V]] after %[[T]] : i8
// CHECK-NEXT: %[[E1:.+]] = vesk.sig.array_get %[[S]][%[[I1]]]
// CHECK-NEXT: vesk.drv %[[E1]], %c after %[[D]] : i8
// CHECK-NEXT: }
hw.module @partial(%a: i4, %b: i4, %c: i8, %init: !hw.array<2xi8>) {
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %d = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig %init : !hw.array<2xi8>
  %i0 = hw.constant 0 : i1
  %i1 = hw.constant 1 : i1
  %e0 = vesk.sig.array_get %s[%i0] : (!vesk.ref<!hw.array<2xi8>>, i1) -> !vesk.ref<i8>
  %e1 = vesk.sig.array_get %s[%i1] : (!vesk.ref<!hw.array<2xi8>>, i1) -> !vesk.ref<i8>
  %b0 = hw.constant 0 : i3
  %b4 = hw.constant 4 : i3
  %lo = vesk.sig.extract %e0 from %b0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %hi = vesk.sig.extract %e0 from %b4 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %lo, %a after %t : i4
  vesk.drv %hi, %b after %t : i4
  vesk.drv %e1, %c after %d : i8
}
