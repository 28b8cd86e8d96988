// RUN: korvel-opt %s --split-input-file --vesk-mem2reg | FileCheck %s

// Writing one struct field injects it into the current whole value; reading
// one extracts it.
// CHECK-LABEL: hw.module @structField
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:         vesk.process -> i1 {
// CHECK-NEXT:      %[[P:.+]] = vesk.prb %[[S]] : !hw.struct<a: i1, b: i8>
// CHECK-NEXT:      %[[N:.+]] = hw.struct_inject %[[P]]["b"], %x : !hw.struct<a: i1, b: i8>
// CHECK-NEXT:      %[[A:.+]] = hw.struct_extract %[[N]]["a"] : !hw.struct<a: i1, b: i8>
// CHECK-NEXT:      %[[T:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:      vesk.drv %[[S]], %[[N]] after %[[T]] : !hw.struct<a: i1, b: i8>
// CHECK-NEXT:      vesk.halt %[[A]] : i1
hw.module @structField(%x: i8, %init: !hw.struct<a: i1, b: i8>) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %init : !hw.struct<a: i1, b: i8>
  %r = vesk.process -> i1 {
    %b = vesk.sig.struct_extract %s["b"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
    vesk.drv %b, %x after %eps : i8
    %a = vesk.sig.struct_extract %s["a"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
    %v = vesk.prb %a : i1
    vesk.halt %v : i1
  }
}

// -----

// Writing a union field replaces the whole value; the old one is not read.
// CHECK-LABEL: hw.module @unionField
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:         vesk.process {
// CHECK-NEXT:      %[[N:.+]] = hw.union_create "b", %x : !hw.union<a: i1, b: i8>
// CHECK-NEXT:      %[[T:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:      vesk.drv %[[S]], %[[N]] after %[[T]] : !hw.union<a: i1, b: i8>
// CHECK-NEXT:      vesk.halt
hw.module @unionField(%x: i8, %init: !hw.union<a: i1, b: i8>) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %init : !hw.union<a: i1, b: i8>
  vesk.process {
    %b = vesk.sig.struct_extract %s["b"] : !vesk.ref<!hw.union<a: i1, b: i8>>
    vesk.drv %b, %x after %eps : i8
    vesk.halt
  }
}

// -----

// Writing bits of an integer at a dynamic offset re-emits a drive of the
// whole integer with the bits inserted.
// CHECK-LABEL: hw.module @bitSlice
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:         vesk.process {
// CHECK-NEXT:      %[[OLD:.+]] = vesk.prb %[[S]] : i8
// CHECK:           %[[SHAMT:.+]] = comb.concat %{{.+}}, %lb : i5, i3
// CHECK:           %[[MASK:.+]] = comb.shl %{{.+}}, %[[SHAMT]] : i8
// CHECK:           %[[KEEP:.+]] = comb.xor %[[MASK]], %{{.+}} : i8
// CHECK-NEXT:      %[[KEPT:.+]] = comb.and %[[OLD]], %[[KEEP]] : i8
// CHECK-NEXT:      %[[BITS:.+]] = comb.shl %{{.+}}, %[[SHAMT]] : i8
// CHECK-NEXT:      %[[NEW:.+]] = comb.or %[[KEPT]], %[[BITS]] : i8
// CHECK-NEXT:      %[[T:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:      vesk.drv %[[S]], %[[NEW]] after %[[T]] : i8
// CHECK-NEXT:      vesk.halt
hw.module @bitSlice(%x: i4, %lb: i3) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  vesk.process {
    %f = vesk.sig.extract %s from %lb : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    vesk.drv %f, %x after %eps : i4
    vesk.halt
  }
}

// -----

// Reading an array element gets that element of the current value; a
// projection of a projection in the same block reaches the slot directly.
// CHECK-LABEL: hw.module @arrayElement
// CHECK:         vesk.process -> i8, i4 {
// CHECK-NEXT:      %[[P:.+]] = vesk.prb %{{.+}} : !hw.array<4xi8>
// CHECK-NEXT:      %[[E:.+]] = hw.array_get %[[P]][%i] : !hw.array<4xi8>, i2
// CHECK-NEXT:      %[[E2:.+]] = hw.array_get %[[P]][%j] : !hw.array<4xi8>, i2
// CHECK:           %[[SH:.+]] = comb.shru %[[E2]], %{{.+}} : i8
// CHECK-NEXT:      %[[H:.+]] = comb.extract %[[SH]] from 0 : (i8) -> i4
// CHECK-NEXT:      vesk.halt %[[E]], %[[H]] : i8, i4
hw.module @arrayElement(%init: !hw.array<4xi8>, %i: i2, %j: i2) {
  %c4 = hw.constant 4 : i3
  %s = vesk.sig %init : !hw.array<4xi8>
  %r:2 = vesk.process -> i8, i4 {
    %e = vesk.sig.array_get %s[%i] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
    %v = vesk.prb %e : i8
    %e2 = vesk.sig.array_get %s[%j] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
    %hi = vesk.sig.extract %e2 from %c4 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    %w = vesk.prb %hi : i4
    vesk.halt %v, %w : i8, i4
  }
}

// -----

// A delta drive of a field of a signal declared in the body, with nothing
// pending on the delta side: the field goes into the value a probe there
// would read, the initial value. The signal stays, as it is probed after
// the wait.
// CHECK-LABEL: hw.module @deltaFieldOfLocal
// CHECK:         vesk.process -> i8 {
// CHECK-NEXT:      %[[S:.+]] = vesk.sig %init : !hw.struct<a: i1, b: i8>
// CHECK-NEXT:      %[[N:.+]] = hw.struct_inject %init["b"], %x : !hw.struct<a: i1, b: i8>
// CHECK-NEXT:      %[[D:.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:      vesk.drv %[[S]], %[[N]] after %[[D]] : !hw.struct<a: i1, b: i8>
// CHECK-NEXT:      vesk.wait yield (%x : i8), ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      %[[P:.+]] = vesk.prb %[[S]] : !hw.struct<a: i1, b: i8>
// CHECK-NEXT:      %[[B:.+]] = hw.struct_extract %[[P]]["b"] : !hw.struct<a: i1, b: i8>
// CHECK-NEXT:      vesk.halt %[[B]] : i8
hw.module @deltaFieldOfLocal(%x: i8, %init: !hw.struct<a: i1, b: i8>) {
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %r = vesk.process -> i8 {
    %s = vesk.sig %init : !hw.struct<a: i1, b: i8>
    %b = vesk.sig.struct_extract %s["b"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
    vesk.drv %b, %x after %delta : i8
    vesk.wait yield (%x : i8), ^bb1
  ^bb1:
    %v = vesk.prb %b : i8
    vesk.halt %v : i8
  }
}

// -----

// A delta drive of a field after a join where only one branch left a delta
// drive pending: where nothing is pending, the field goes into what a probe
// would read (here the initial value), not into the zero the join receives
// from that branch.
// CHECK-LABEL: hw.module @deltaFieldAfterJoin
// CHECK:         vesk.process -> i4 {
// CHECK-NEXT:      %[[S:.+]] = vesk.sig %init
// CHECK-NEXT:      %[[INT:.+]] = hw.constant 0 : i12
// CHECK-NEXT:      %[[ZERO:.+]] = hw.bitcast %[[INT]]
// CHECK-NEXT:      %[[FALSE:.+]] = hw.constant false
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2(%[[ZERO]], %[[FALSE]] : !hw.struct<a: i4, b: i8>, i1)
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      %[[TRUE:.+]] = hw.constant true
// CHECK-NEXT:      %[[A:.+]] = hw.struct_inject %init["a"], %x
// CHECK-NEXT:      cf.br ^bb2(%[[A]], %[[TRUE]] : !hw.struct<a: i4, b: i8>, i1)
// CHECK-NEXT:    ^bb2(%[[PENDING:.+]]: !hw.struct<a: i4, b: i8>, %[[IS_PENDING:.+]]: i1):
// CHECK-NEXT:      %[[BASE:.+]] = comb.mux %[[IS_PENDING]], %[[PENDING]], %init : !hw.struct<a: i4, b: i8>
// CHECK-NEXT:      %[[B:.+]] = hw.struct_inject %[[BASE]]["b"], %y
// CHECK-NEXT:      %[[D:.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:      vesk.drv %[[S]], %[[B]] after %[[D]] : !hw.struct<a: i4, b: i8>
// CHECK-NEXT:      vesk.wait yield (%x : i4), ^bb3
hw.module @deltaFieldAfterJoin(%x: i4, %y: i8, %c: i1, %init: !hw.struct<a: i4, b: i8>) {
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %r = vesk.process -> i4 {
    %s = vesk.sig %init : !hw.struct<a: i4, b: i8>
    %a = vesk.sig.struct_extract %s["a"] : !vesk.ref<!hw.struct<a: i4, b: i8>>
    cf.cond_br %c, ^bb1, ^bb2
  ^bb1:
    vesk.drv %a, %x after %delta : i4
    cf.br ^bb2
  ^bb2:
    %b = vesk.sig.struct_extract %s["b"] : !vesk.ref<!hw.struct<a: i4, b: i8>>
    vesk.drv %b, %y after %delta : i8
    vesk.wait yield (%x : i4), ^bb3
  ^bb3:
    %v = vesk.prb %a : i4
    vesk.halt %v : i4
  }
}

// -----

// The same where nothing is pending on any path into the join, one of them
// after a wait: the field goes into the merged current value (the initial
// value on one edge, the probe after the wait on the other).
// CHECK-LABEL: hw.module @deltaFieldNothingPending
// CHECK:         %[[S:.+]] = vesk.sig %init
// CHECK-NEXT:    cf.cond_br %c, ^bb3(%init : !hw.struct<a: i4, b: i8>), ^bb1
// CHECK:       ^bb2:
// CHECK-NEXT:    %[[P:.+]] = vesk.prb %[[S]]
// CHECK-NEXT:    cf.br ^bb3(%[[P]] : !hw.struct<a: i4, b: i8>)
// CHECK-NEXT:  ^bb3(%[[CUR:.+]]: !hw.struct<a: i4, b: i8>):
// CHECK-NEXT:    %[[B:.+]] = hw.struct_inject %[[CUR]]["b"], %y
// CHECK-NEXT:    %[[D:.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:    vesk.drv %[[S]], %[[B]] after %[[D]] : !hw.struct<a: i4, b: i8>
hw.module @deltaFieldNothingPending(%x: i4, %y: i8, %c: i1, %init: !hw.struct<a: i4, b: i8>) {
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %r = vesk.process -> i4 {
    %s = vesk.sig %init : !hw.struct<a: i4, b: i8>
    %b = vesk.sig.struct_extract %s["b"] : !vesk.ref<!hw.struct<a: i4, b: i8>>
    cf.cond_br %c, ^bb3, ^bb1
  ^bb1:
    vesk.wait yield (%x : i4), ^bb2
  ^bb2:
    cf.br ^bb3
  ^bb3:
    vesk.drv %b, %y after %delta : i8
    vesk.wait yield (%x : i4), ^bb4
  ^bb4:
    %a = vesk.sig.struct_extract %s["a"] : !vesk.ref<!hw.struct<a: i4, b: i8>>
    %v = vesk.prb %a : i4
    vesk.halt %v : i4
  }
}
