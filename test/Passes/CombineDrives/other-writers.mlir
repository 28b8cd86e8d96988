// RUN: korvel-opt %s --split-input-file --vesk-combine-drives | FileCheck %s

// A whole drive built from part drives asserts every part again whenever
// one of them changes. Where another drive writes some of those bits at
// other times, that would take them back from it, so the parts stay
// separate (@shared: the later drive of all of s clears a, which the
// constant drive of a wrote only once). Without another writer they are
// combined (@alone).

// CHECK-LABEL: hw.module @shared(
// CHECK-DAG:     vesk.drv %{{.+}}, %true after
// CHECK-DAG:     vesk.drv %{{.+}}, %b after
// CHECK-DAG:     vesk.drv %s, %{{.+}} after %{{.+}} : !hw.struct<a: i1, b: i8>
hw.module @shared(%b: i8) -> (!hw.struct<a: i1, b: i8>) {
  %false = hw.constant false
  %true = hw.constant true
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %init = hw.struct_create (%false, %b) : !hw.struct<a: i1, b: i8>
  %c0 = hw.constant 0 : i9
  %zero = hw.bitcast %c0 : (i9) -> !hw.struct<a: i1, b: i8>
  %s = vesk.sig name "s" %zero : !hw.struct<a: i1, b: i8>
  %sa = vesk.sig.struct_extract %s["a"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  %sb = vesk.sig.struct_extract %s["b"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  vesk.drv %sa, %true after %delta : i1
  vesk.drv %sb, %b after %delta : i8
  vesk.drv %s, %init after %ns : !hw.struct<a: i1, b: i8>
  %v = vesk.prb %s : !hw.struct<a: i1, b: i8>
  hw.output %v : !hw.struct<a: i1, b: i8>
}

// -----

// CHECK-LABEL: hw.module @alone(
// CHECK:         %[[W:.+]] = hw.struct_create (%true, %b)
// CHECK:         vesk.drv %s, %[[W]] after
// CHECK-NOT:     vesk.drv
hw.module @alone(%b: i8) -> (!hw.struct<a: i1, b: i8>) {
  %true = hw.constant true
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %c0 = hw.constant 0 : i9
  %zero = hw.bitcast %c0 : (i9) -> !hw.struct<a: i1, b: i8>
  %s = vesk.sig name "s" %zero : !hw.struct<a: i1, b: i8>
  %sa = vesk.sig.struct_extract %s["a"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  %sb = vesk.sig.struct_extract %s["b"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  vesk.drv %sa, %true after %delta : i1
  vesk.drv %sb, %b after %delta : i8
  %v = vesk.prb %s : !hw.struct<a: i1, b: i8>
  hw.output %v : !hw.struct<a: i1, b: i8>
}
