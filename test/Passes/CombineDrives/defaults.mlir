// RUN: korvel-opt %s --vesk-combine-drives --split-input-file | FileCheck %s

// A signal whose every use is a probe or a collected drive gets its undriven
// parts from its constant initial value, built right after the signal.

// CHECK-LABEL: hw.module @integer
// CHECK:      %[[INIT:.+]] = hw.constant 277 : i10
// CHECK:      %[[S:.+]] = vesk.sig %[[INIT]] : i10
// CHECK-NEXT: %[[V:.+]] = comb.concat %[[HI:.+]], %a, %[[LO:.+]] : i4, i4, i2
// CHECK-NEXT: vesk.drv %[[S]], %[[V]] after
// CHECK-NEXT: %[[LO]] = comb.extract %[[INIT]] from 0 : (i10) -> i2
// CHECK-NEXT: %[[HI]] = comb.extract %[[INIT]] from 6 : (i10) -> i4
// CHECK-NEXT: %[[I2:.+]] = hw.constant 2 : i4
// CHECK-NEXT: %[[MID:.+]] = vesk.sig.extract %[[S]] from %[[I2]]
// CHECK-NEXT: vesk.prb %[[MID]] : i4
// CHECK-NEXT: }
hw.module @integer(%a: i4) {
  %init = hw.constant 277 : i10
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %init : i10
  %i2 = hw.constant 2 : i4
  %mid = vesk.sig.extract %s from %i2 : (!vesk.ref<i10>, i4) -> !vesk.ref<i4>
  vesk.drv %mid, %a after %t : i4
  %p = vesk.prb %mid : i4
}

// -----

// CHECK-LABEL: hw.module @struct
// CHECK:      %[[INIT:.+]] = hw.struct_create
// CHECK:      %[[S:.+]] = vesk.sig %[[INIT]]
// CHECK-NEXT: %[[V:.+]] = hw.struct_create (%[[X:.+]], %a, %[[Z:.+]]) : !hw.struct<x: i1, y: i8, z: i2>
// CHECK-NEXT: vesk.drv %[[S]], %[[V]] after
// CHECK-NEXT: %[[X]] = hw.struct_extract %[[INIT]]["x"]
// CHECK-NEXT: %[[Z]] = hw.struct_extract %[[INIT]]["z"]
// CHECK-NEXT: }
hw.module @struct(%a: i8) {
  %cx = hw.constant true
  %cy = hw.constant 7 : i8
  %cz = hw.constant 2 : i2
  %init = hw.struct_create (%cx, %cy, %cz) : !hw.struct<x: i1, y: i8, z: i2>
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %init : !hw.struct<x: i1, y: i8, z: i2>
  %y = vesk.sig.struct_extract %s["y"] : !vesk.ref<!hw.struct<x: i1, y: i8, z: i2>>
  vesk.drv %y, %a after %t : i8
}

// -----

// Array gaps are array slices of the initial value, indexed with
// ceil(log2 N) bits: i3 for five elements.

// CHECK-LABEL: hw.module @array
// CHECK:      %[[INIT:.+]] = hw.array_create
// CHECK:      %[[S:.+]] = vesk.sig %[[INIT]]
// CHECK-NEXT: %[[E1:.+]] = hw.array_create %a : i8
// CHECK-NEXT: %[[E3:.+]] = hw.array_create %b : i8
// CHECK-NEXT: %[[V:.+]] = hw.array_concat %[[G4:.+]], %[[E3]], %[[G2:.+]], %[[E1]], %[[G0:.+]] : !hw.array<1xi8>, !hw.array<1xi8>, !hw.array<1xi8>, !hw.array<1xi8>, !hw.array<1xi8>
// CHECK-NEXT: vesk.drv %[[S]], %[[V]] after
// CHECK-NEXT: %[[I0:.+]] = hw.constant 0 : i3
// CHECK-NEXT: %[[G0]] = hw.array_slice %[[INIT]][%[[I0]]] : (!hw.array<5xi8>, i3) -> !hw.array<1xi8>
// CHECK-NEXT: %[[I2:.+]] = hw.constant 2 : i3
// CHECK-NEXT: %[[G2]] = hw.array_slice %[[INIT]][%[[I2]]] : (!hw.array<5xi8>, i3) -> !hw.array<1xi8>
// CHECK-NEXT: %[[I4:.+]] = hw.constant -4 : i3
// CHECK-NEXT: %[[G4]] = hw.array_slice %[[INIT]][%[[I4]]] : (!hw.array<5xi8>, i3) -> !hw.array<1xi8>
// CHECK-NEXT: }
hw.module @array(%a: i8, %b: i8) {
  %c3 = hw.constant 3 : i8
  %init = hw.array_create %c3, %c3, %c3, %c3, %c3 : i8
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %init : !hw.array<5xi8>
  %i1 = hw.constant 1 : i3
  %i3 = hw.constant 3 : i3
  %e1 = vesk.sig.array_get %s[%i1] : (!vesk.ref<!hw.array<5xi8>>, i3) -> !vesk.ref<i8>
  %e3 = vesk.sig.array_get %s[%i3] : (!vesk.ref<!hw.array<5xi8>>, i3) -> !vesk.ref<i8>
  vesk.drv %e1, %a after %t : i8
  vesk.drv %e3, %b after %t : i8
}

// -----

// A longer gap is one slice; two elements of a 2-element array take a 1-bit
// index.

// CHECK-LABEL: hw.module @array_gap
// CHECK:      %[[INIT:.+]] = hw.array_create
// CHECK-NEXT: %[[INIT2:.+]] = hw.array_create
// CHECK:      %[[S:.+]] = vesk.sig %[[INIT]]
// CHECK-NEXT: %[[E0:.+]] = hw.array_create %a : i8
// CHECK-NEXT: %[[V:.+]] = hw.array_concat %[[G:.+]], %[[E0]] : !hw.array<2xi8>, !hw.array<1xi8>
// CHECK-NEXT: vesk.drv %[[S]], %[[V]] after
// CHECK-NEXT: %[[I1:.+]] = hw.constant 1 : i2
// CHECK-NEXT: %[[G]] = hw.array_slice %[[INIT]][%[[I1]]] : (!hw.array<3xi8>, i2) -> !hw.array<2xi8>
// CHECK:      %[[R:.+]] = vesk.sig %[[INIT2]]
// CHECK-NEXT: %[[F1:.+]] = hw.array_create %b : i8
// CHECK-NEXT: %[[W:.+]] = hw.array_concat %[[F1]], %[[H:.+]] : !hw.array<1xi8>, !hw.array<1xi8>
// CHECK-NEXT: vesk.drv %[[R]], %[[W]] after
// CHECK-NEXT: %[[J0:.+]] = hw.constant false
// CHECK-NEXT: %[[H]] = hw.array_slice %[[INIT2]][%[[J0]]] : (!hw.array<2xi8>, i1) -> !hw.array<1xi8>
hw.module @array_gap(%a: i8, %b: i8) {
  %c3 = hw.constant 3 : i8
  %init = hw.array_create %c3, %c3, %c3 : i8
  %init2 = hw.array_create %c3, %c3 : i8
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %init : !hw.array<3xi8>
  %i0 = hw.constant 0 : i2
  %e0 = vesk.sig.array_get %s[%i0] : (!vesk.ref<!hw.array<3xi8>>, i2) -> !vesk.ref<i8>
  vesk.drv %e0, %a after %t : i8
  %r = vesk.sig %init2 : !hw.array<2xi8>
  %j1 = hw.constant 1 : i1
  %f1 = vesk.sig.array_get %r[%j1] : (!vesk.ref<!hw.array<2xi8>>, i1) -> !vesk.ref<i8>
  vesk.drv %f1, %b after %t : i8
}

// -----

// A drive inside a process, or a use the pass does not know, makes the
// signal's value unknown: no default parts, nothing combined.

// CHECK-LABEL: hw.module @unknown
// CHECK-NEXT: %c0_i8 = hw.constant 0 : i8
// CHECK-NEXT: %0 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT: %1 = vesk.sig %c0_i8 : i8
// CHECK-NEXT: %c0_i3 = hw.constant 0 : i3
// CHECK-NEXT: %2 = vesk.sig.extract %1 from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
// CHECK-NEXT: vesk.drv %2, %a after %0 : i4
// CHECK-NEXT: vesk.process {
// CHECK-NEXT:   vesk.drv %1, %c0_i8 after %0 : i8
// CHECK-NEXT:   vesk.halt
// CHECK-NEXT: }
// CHECK-NEXT: %3 = vesk.sig %c0_i8 : i8
// CHECK-NEXT: %4 = vesk.sig.extract %3 from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
// CHECK-NEXT: vesk.drv %4, %a after %0 : i4
// CHECK-NEXT: %5 = vesk.process -> i4 {
// CHECK-NEXT:   vesk.drv %4, %a after %0 : i4
// CHECK-NEXT:   vesk.halt %a : i4
// CHECK-NEXT: }
// CHECK-NEXT: %6 = vesk.sig %c0_i8 : i8
// CHECK-NEXT: %7 = vesk.sig.extract %6 from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
// CHECK-NEXT: vesk.drv %7, %a after %0 : i4
// CHECK-NEXT: hw.output %6 : !vesk.ref<i8>
// CHECK-NEXT: }
hw.module @unknown(%a: i4) -> (!vesk.ref<i8>) {
  %c0 = hw.constant 0 : i8
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  %i0 = hw.constant 0 : i3
  %lo = vesk.sig.extract %s from %i0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %lo, %a after %t : i4
  vesk.process {
    vesk.drv %s, %c0 after %t : i8
    vesk.halt
  }
  %r = vesk.sig %c0 : i8
  %rlo = vesk.sig.extract %r from %i0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %rlo, %a after %t : i4
  %x = vesk.process -> i4 {
    vesk.drv %rlo, %a after %t : i4
    vesk.halt %a : i4
  }
  %q = vesk.sig %c0 : i8
  %qlo = vesk.sig.extract %q from %i0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %qlo, %a after %t : i4
  hw.output %q : !vesk.ref<i8>
}

// -----

// A signal reached through a port has no initial value to fill gaps from,
// but parts that cover it are still combined, at the start of the body.

// CHECK-LABEL: hw.module @port
// CHECK-NEXT: %[[V:.+]] = comb.concat %a, %a : i4, i4
// CHECK-NEXT: vesk.drv %r, %[[V]] after %[[T:.+]] : i8
// CHECK-NEXT: %[[T]] = vesk.constant_time
// CHECK-NEXT: %[[I0:.+]] = hw.constant 0 : i3
// CHECK-NEXT: %[[LO:.+]] = vesk.sig.extract %s from %[[I0]]
// CHECK-NEXT: vesk.drv %[[LO]], %a after %[[T]] : i4
// CHECK-NEXT: }
hw.module @port(%s: !vesk.ref<i8>, %a: i4, %r: !vesk.ref<i8>) {
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %i0 = hw.constant 0 : i3
  %i4 = hw.constant 4 : i3
  %lo = vesk.sig.extract %s from %i0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %lo, %a after %t : i4
  %rlo = vesk.sig.extract %r from %i0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %rhi = vesk.sig.extract %r from %i4 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %rlo, %a after %t : i4
  vesk.drv %rhi, %a after %t : i4
}

// -----

// An undriven part keeps what the initial value was at time 0. Filled with
// an initial value that changes (a port, a probe), the
// part would follow it; such a signal's drives stay as they are.

// CHECK-LABEL: hw.module @changing_init
// CHECK-NEXT:  %[[T:.+]] = vesk.constant_time
// CHECK-NEXT:  %[[I0:.+]] = hw.constant 0 : i2
// CHECK-NEXT:  %[[S:.+]] = vesk.sig name "s" %init : i4
// CHECK-NEXT:  %[[LO:.+]] = vesk.sig.extract %[[S]] from %[[I0]]
// CHECK-NEXT:  vesk.drv %[[LO]], %b after %[[T]] : i1
// CHECK-NEXT:  %[[Q:.+]] = vesk.sig name "q" %[[P:.+]] : i4
// CHECK-NEXT:  %[[QLO:.+]] = vesk.sig.extract %[[Q]] from %[[I0]]
// CHECK-NEXT:  vesk.drv %[[QLO]], %b after %[[T]] : i1
// CHECK-NEXT:  %[[P]] = vesk.prb %[[S]] : i4
// CHECK-NEXT:  %[[PS:.+]] = vesk.prb %[[S]] : i4
// CHECK-NEXT:  %[[PQ:.+]] = vesk.prb %[[Q]] : i4
// CHECK-NEXT:  hw.output %[[PS]], %[[PQ]]
hw.module @changing_init(%init: i4, %b: i1) -> (i4, i4) {
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %i0 = hw.constant 0 : i2
  %s = vesk.sig name "s" %init : i4
  %slo = vesk.sig.extract %s from %i0 : (!vesk.ref<i4>, i2) -> !vesk.ref<i1>
  vesk.drv %slo, %b after %t : i1
  %q = vesk.sig name "q" %p : i4
  %qlo = vesk.sig.extract %q from %i0 : (!vesk.ref<i4>, i2) -> !vesk.ref<i1>
  vesk.drv %qlo, %b after %t : i1
  %p = vesk.prb %s : i4
  %ps = vesk.prb %s : i4
  %pq = vesk.prb %q : i4
  hw.output %ps, %pq : i4, i4
}
