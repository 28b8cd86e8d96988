// RUN: korvel-opt %s --split-input-file --vesk-hoist-signals | FileCheck %s

// A drive in a process re-writes its value every time the process runs and
// so overrides whatever another driver of the same bits wrote meanwhile. The
// hoisted drive would only write when the value changes, so a drive with
// another writer of any of its bits stays in its process. One signal per kind
// of other writer: the whole signal at module level, another process, a
// combinational region, a final region, an overlapping part, a part at a
// dynamic index, and a reference handed to an operation that may write it.

// CHECK-LABEL: hw.module @other_writers
// CHECK:         [[EPS:%.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK:         [[OLO:%.+]] = vesk.sig.extract %o from
// CHECK-NEXT:    vesk.sig.extract %o from
// CHECK-NEXT:    [[DLO:%.+]] = vesk.sig.extract %d from
// CHECK:         vesk.process {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      vesk.drv %m, %a after [[EPS]] : i1
// CHECK-NEXT:      vesk.drv %p, %a after [[EPS]] : i1
// CHECK-NEXT:      vesk.drv %c, %a after [[EPS]] : i1
// CHECK-NEXT:      vesk.drv %f, %a after [[EPS]] : i1
// CHECK-NEXT:      vesk.drv [[OLO]], %a4 after [[EPS]] : i4
// CHECK-NEXT:      vesk.drv [[DLO]], %a4 after [[EPS]] : i4
// CHECK-NEXT:      vesk.drv %u, %a after [[EPS]] : i1
// CHECK-NEXT:      vesk.wait (%clk : i1), ^bb1
// CHECK-NEXT:    }
// CHECK-NOT:     vesk.process ->
// CHECK:         vesk.process(%u : !vesk.ref<i1>) -> i1 {
hw.module @other_writers(%clk: i1, %a: i1, %b: i1, %a4: i4, %b4: i4, %i: i3) {
  %false = hw.constant false
  %z8 = hw.constant 0 : i8
  %c0 = hw.constant 0 : i3
  %c2 = hw.constant 2 : i3
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %m = vesk.sig name "m" %false : i1
  %p = vesk.sig name "p" %false : i1
  %c = vesk.sig name "c" %false : i1
  %f = vesk.sig name "f" %false : i1
  %o = vesk.sig name "o" %z8 : i8
  %d = vesk.sig name "d" %z8 : i8
  %u = vesk.sig name "u" %false : i1
  %o_lo = vesk.sig.extract %o from %c0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %o_mid = vesk.sig.extract %o from %c2 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %d_lo = vesk.sig.extract %d from %c0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %d_dyn = vesk.sig.extract %d from %i : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %m, %b after %ns : i1
  vesk.drv %o_mid, %b4 after %ns : i4
  vesk.drv %d_dyn, %b4 after %ns : i4
  vesk.process {
    cf.br ^body
  ^body:
    vesk.drv %m, %a after %eps : i1
    vesk.drv %p, %a after %eps : i1
    vesk.drv %c, %a after %eps : i1
    vesk.drv %f, %a after %eps : i1
    vesk.drv %o_lo, %a4 after %eps : i4
    vesk.drv %d_lo, %a4 after %eps : i4
    vesk.drv %u, %a after %eps : i1
    vesk.wait (%clk : i1), ^body
  }
  vesk.process {
    vesk.drv %p, %b after %ns : i1
    vesk.halt
  }
  vesk.combinational {
    vesk.drv %c, %b after %ns : i1
    vesk.yield
  }
  vesk.final {
    vesk.drv %f, %b after %ns : i1
    vesk.halt
  }
  %r = vesk.process(%u : !vesk.ref<i1>) -> i1 {
  ^bb0(%ref: !vesk.ref<i1>):
    vesk.drv %ref, %b after %ns : i1
    vesk.halt %b : i1
  }
}

// -----

// Writers of different bits of one signal do not compete: each process's
// drive of its own part is hoisted, next to a module-level drive of a third
// part and a drive that is never enabled. Struct fields and array elements
// are parts too.

// CHECK-LABEL: hw.module @disjoint_writers
// CHECK:         [[VLO:%.+]] = vesk.sig.extract %v from
// CHECK-NEXT:    [[VHI:%.+]] = vesk.sig.extract %v from
// CHECK:         [[FA:%.+]] = vesk.sig.struct_extract %st["a"]
// CHECK:         [[E1:%.+]] = vesk.sig.array_get %ar[%true]
// CHECK:         [[LO:%.+]] = vesk.process -> i4 {
// CHECK-NOT:       vesk.drv
// CHECK:         }
// CHECK-NEXT:    vesk.drv [[VLO]], [[LO]] after {{%.+}} : i4
// CHECK:         [[HI:%.+]]:3 = vesk.process -> i3, i1, i8 {
// CHECK-NOT:       vesk.drv
// CHECK:         }
// CHECK-NEXT:    vesk.drv [[VHI]], [[HI]]#0 after {{%.+}} : i3
// CHECK-NEXT:    vesk.drv [[FA]], [[HI]]#1 after {{%.+}} : i1
// CHECK-NEXT:    vesk.drv [[E1]], [[HI]]#2 after {{%.+}} : i8
hw.module @disjoint_writers(%clk: i1, %a: i1, %a4: i4, %b3: i3, %b8: i8) {
  %false = hw.constant false
  %z8 = hw.constant 0 : i8
  %c0 = hw.constant 0 : i3
  %c4 = hw.constant 4 : i3
  %c7 = hw.constant 7 : i3
  %i0 = hw.constant 0 : i1
  %i1 = hw.constant 1 : i1
  %zs = hw.constant 0 : i9
  %za = hw.constant 0 : i16
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v = vesk.sig name "v" %z8 : i8
  %st0 = hw.bitcast %zs : (i9) -> !hw.struct<a: i1, b: i8>
  %st = vesk.sig name "st" %st0 : !hw.struct<a: i1, b: i8>
  %ar0 = hw.bitcast %za : (i16) -> !hw.array<2xi8>
  %ar = vesk.sig name "ar" %ar0 : !hw.array<2xi8>
  %lo = vesk.sig.extract %v from %c0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %hi = vesk.sig.extract %v from %c4 : (!vesk.ref<i8>, i3) -> !vesk.ref<i3>
  %top = vesk.sig.extract %v from %c7 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
  %fa = vesk.sig.struct_extract %st["a"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  %fb = vesk.sig.struct_extract %st["b"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  %e0 = vesk.sig.array_get %ar[%i0] : (!vesk.ref<!hw.array<2xi8>>, i1) -> !vesk.ref<i8>
  %e1 = vesk.sig.array_get %ar[%i1] : (!vesk.ref<!hw.array<2xi8>>, i1) -> !vesk.ref<i8>
  vesk.drv %top, %a after %ns : i1
  vesk.drv %lo, %a4 after %ns if %false : i4
  vesk.drv %fb, %b8 after %ns : i8
  vesk.drv %e0, %b8 after %ns : i8
  vesk.process {
    cf.br ^body
  ^body:
    vesk.drv %lo, %a4 after %eps : i4
    vesk.wait (%clk : i1), ^body
  }
  vesk.process {
    cf.br ^body
  ^body:
    vesk.drv %hi, %b3 after %eps : i3
    vesk.drv %fa, %a after %eps : i1
    vesk.drv %e1, %b8 after %eps : i8
    vesk.wait (%clk : i1), ^body
  }
}
