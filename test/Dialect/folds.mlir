// The folds passes rely on when they build logic with createOrFold, and the
// canonicalizations that finish structural IR.
// RUN: korvel-opt %s --canonicalize --split-input-file | FileCheck %s
// RUN: korvel-opt %s --canonicalize="enable-patterns=folds-only" --split-input-file | FileCheck %s --check-prefix=FOLD

// CHECK-LABEL: hw.module @constants
// CHECK-DAG: %[[C12:.+]] = hw.constant 12 : i8
// CHECK-DAG: %[[C1:.+]] = hw.constant 1 : i8
// CHECK-DAG: %[[C7:.+]] = hw.constant 7 : i8
// CHECK-DAG: %[[C6:.+]] = hw.constant 6 : i8
// CHECK-DAG: %[[C40:.+]] = hw.constant 40 : i8
// CHECK-DAG: %[[C4:.+]] = hw.constant 4 : i8
// CHECK-DAG: %[[CAT:.+]] = hw.constant 1285 : i16
// CHECK-DAG: %[[EXT:.+]] = hw.constant 2 : i4
// CHECK-DAG: %[[T:.+]] = hw.constant true
// CHECK-DAG: %[[F:.+]] = hw.constant false
// CHECK: hw.output %[[C12]], %[[C1]], %[[C7]], %[[C6]], %[[C40]], %[[C1]], %[[C4]], %[[CAT]], %[[EXT]], %[[T]], %[[F]], %[[T]]
hw.module @constants() -> (i8, i8, i8, i8, i8, i8, i8, i16, i4, i1, i1, i1) {
  %c5 = hw.constant 5 : i8
  %c3 = hw.constant 3 : i8
  %c4 = hw.constant 4 : i8
  %c10 = hw.constant 10 : i8
  %true = hw.constant true
  %add = comb.add %c5, %c3, %c4 : i8
  %and = comb.and %c5, %c3 : i8
  %or = comb.or %c5, %c3 : i8
  %xor = comb.xor %c5, %c3 : i8
  %shl = comb.shl %c5, %c3 : i8
  %shr = comb.shru %c10, %c3 : i8
  %mux = comb.mux %true, %c4, %c5 : i8
  %cat = comb.concat %c5, %c5 : i8, i8
  %ext = comb.extract %c10 from 2 : (i8) -> i4
  %ult = comb.icmp ult %c3, %c5 : i8
  %sgt = comb.icmp sgt %c3, %c5 : i8
  %eq = comb.icmp eq %c5, %c5 : i8
  hw.output %add, %and, %or, %xor, %shl, %shr, %mux, %cat, %ext, %ult, %sgt, %eq : i8, i8, i8, i8, i8, i8, i8, i16, i4, i1, i1, i1
}

// -----

// Identity operands disappear in any position; absorbing constants decide.
// CHECK-LABEL: hw.module @identities
// CHECK-DAG: %[[Z:.+]] = hw.constant 0 : i8
// CHECK-DAG: %[[O:.+]] = hw.constant -1 : i8
// CHECK-DAG: %[[AND:.+]] = comb.and %a, %b : i8
// CHECK: hw.output %a, %a, %a, %a, %a, %a, %[[Z]], %[[O]], %a, %[[AND]]
hw.module @identities(%a: i8, %b: i8) -> (i8, i8, i8, i8, i8, i8, i8, i8, i8, i8) {
  %zero = hw.constant 0 : i8
  %ones = hw.constant -1 : i8
  %0 = comb.and %ones, %a : i8
  %1 = comb.or %a, %zero : i8
  %2 = comb.xor %zero, %a : i8
  %3 = comb.add %a, %zero : i8
  %4 = comb.shl %a, %zero : i8
  %5 = comb.shru %a, %zero : i8
  %6 = comb.and %a, %zero : i8
  %7 = comb.or %ones, %a : i8
  %8 = comb.add %a : i8
  %9 = comb.and %a, %ones, %b : i8
  hw.output %0, %1, %2, %3, %4, %5, %6, %7, %8, %9 : i8, i8, i8, i8, i8, i8, i8, i8, i8, i8
}

// -----

// CHECK-LABEL: hw.module @structure
// CHECK-NOT: comb.mux
// CHECK-NOT: comb.extract
// CHECK-NOT: hw.bitcast
// CHECK-NOT: hw.struct_extract
// CHECK: hw.output %a, %b, %a, %a, %b
hw.module @structure(%a: i8, %b: i8, %c: i1) -> (i8, i8, i8, i8, i8) {
  %false = hw.constant false
  %0 = comb.mux %c, %a, %a : i8
  %1 = comb.mux %false, %a, %b : i8
  %2 = comb.extract %a from 0 : (i8) -> i8
  %3 = hw.bitcast %a : (i8) -> i8
  %s = hw.struct_create (%a, %b) : !hw.struct<x: i8, y: i8>
  %4 = hw.struct_extract %s["y"] : !hw.struct<x: i8, y: i8>
  hw.output %0, %1, %2, %3, %4 : i8, i8, i8, i8, i8
}

// -----

// Folds stop where the listed identities stop: nothing else is simplified
// (the canonicalization patterns do more; they are filtered out here).
// FOLD-LABEL: hw.module @kept
// FOLD: comb.xor %a, %a
// FOLD: comb.extract %a from 1 : (i8) -> i4
// FOLD: comb.icmp eq %a, %a
hw.module @kept(%a: i8) -> (i8, i4, i1) {
  %0 = comb.xor %a, %a : i8
  %1 = comb.extract %a from 1 : (i8) -> i4
  %2 = comb.icmp eq %a, %a : i8
  hw.output %0, %1, %2 : i8, i4, i1
}

// -----

// A mux inside an arm of a mux on the same condition is decided by the outer.
// CHECK-LABEL: hw.module @mux_of_mux
// CHECK-NEXT: %[[M0:.+]] = comb.mux %c, %a, %d : i8
// CHECK-NEXT: %[[M1:.+]] = comb.mux %c, %d, %b : i8
// CHECK-NEXT: hw.output %[[M0]], %[[M1]]
hw.module @mux_of_mux(%c: i1, %a: i8, %b: i8, %d: i8) -> (i8, i8) {
  %inner = comb.mux %c, %a, %b : i8
  %0 = comb.mux %c, %inner, %d : i8
  %1 = comb.mux %c, %d, %inner : i8
  hw.output %0, %1 : i8, i8
}

// -----

// A combinational region of plain logic is inlined; one with a drive is not.
// CHECK-LABEL: hw.module @combinational
// CHECK-DAG: %[[S:.+]] = comb.add %a, %b : i8
// CHECK-DAG: vesk.sig
// CHECK-DAG: vesk.constant_time
// CHECK: vesk.combinational {
// CHECK-NEXT:   vesk.drv
// CHECK-NEXT:   vesk.yield
// CHECK-NEXT: }
// CHECK-NEXT: hw.output %[[S]]
hw.module @combinational(%a: i8, %b: i8) -> (i8) {
  %0 = vesk.combinational -> i8 {
    %s = comb.add %a, %b : i8
    vesk.yield %s : i8
  }
  %sig = vesk.sig %a : i8
  %t = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  vesk.combinational {
    vesk.drv %sig, %a after %t : i8
    vesk.yield
  }
  hw.output %0 : i8
}

// -----

// In a graph region an op may feed itself; folding must not loop on it.
// CHECK-LABEL: hw.module @self_reference
// CHECK-DAG: %[[OR:.+]] = comb.or %[[OR]], %c0_i8 : i8
// CHECK-DAG: %[[ADD:.+]] = comb.add %[[ADD]] : i8
// CHECK-DAG: %[[MUX:.+]] = comb.mux %c, %[[MUX]], %[[MUX]] : i8
// CHECK-DAG: %[[EXT:.+]] = comb.extract %[[EXT]] from 0 : (i8) -> i8
// CHECK-DAG: %[[CAT:.+]] = comb.concat %[[CAT]] : i8
// CHECK-DAG: %[[SHL:.+]] = comb.shl %[[SHL]], %c0_i8 : i8
// CHECK-DAG: %[[CAST:.+]] = hw.bitcast %[[CAST]] : (i8) -> i8
hw.module @self_reference(%c: i1) -> (i8, i8, i8, i8, i8, i8, i8) {
  %zero = hw.constant 0 : i8
  %or = comb.or %or, %zero : i8
  %add = comb.add %add : i8
  %mux = comb.mux %c, %mux, %mux : i8
  %ext = comb.extract %ext from 0 : (i8) -> i8
  %cat = comb.concat %cat : i8
  %shl = comb.shl %shl, %zero : i8
  %cast = hw.bitcast %cast : (i8) -> i8
  hw.output %or, %add, %mux, %ext, %cat, %shl, %cast : i8, i8, i8, i8, i8, i8, i8
}
