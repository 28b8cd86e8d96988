// The canonicalization patterns of comb and hw: bit manipulation by constants
// becomes wiring (concats of extracts and zeros), and what is left collapses.
// RUN: korvel-opt %s --canonicalize="test-convergence" --split-input-file | FileCheck %s

// A value assembled by mask, shift and or, as signal promotion builds it, is
// the concat of its parts.
// CHECK-LABEL: hw.module @assembled
// CHECK-NEXT: %[[CAT:.+]] = comb.concat %b, %[[LOW:.+]] : i4, i4
// CHECK-NEXT: %[[LOW]] = comb.extract %a from 0 : (i8) -> i4
// CHECK-NEXT: hw.output %[[CAT]] : i8
hw.module @assembled(%a: i8, %b: i4) -> (i8) {
  %c15_i8 = hw.constant 15 : i8
  %c4_i8 = hw.constant 4 : i8
  %c0_i4 = hw.constant 0 : i4
  %0 = comb.concat %c0_i4, %x : i4, i4
  %1 = comb.and %0, %c15_i8 : i8
  %2 = comb.concat %c0_i4, %b : i4, i4
  %3 = comb.shl %2, %c4_i8 : i8
  %4 = comb.or %3, %1 : i8
  %x = comb.extract %a from 0 : (i8) -> i4
  hw.output %4 : i8
}

// -----

// The same for a dynamic inject at a constant position: bits 2..5 of %v
// replaced by %nb.
// CHECK-LABEL: hw.module @inject
// CHECK-NEXT: %[[HI:.+]] = comb.extract %v from 6 : (i8) -> i2
// CHECK-NEXT: %[[LO:.+]] = comb.extract %v from 0 : (i8) -> i2
// CHECK-NEXT: %[[CAT:.+]] = comb.concat %[[HI]], %nb, %[[LO]] : i2, i4, i2
// CHECK-NEXT: hw.output %[[CAT]] : i8
hw.module @inject(%v: i8, %nb: i4) -> (i8) {
  %k2 = hw.constant 2 : i8
  %mask = hw.constant 15 : i8
  %ones = hw.constant -1 : i8
  %z4 = hw.constant 0 : i4
  %sm = comb.shl %mask, %k2 : i8
  %keep = comb.xor %sm, %ones : i8
  %kept = comb.and %v, %keep : i8
  %wide = comb.concat %z4, %nb : i4, i4
  %sb = comb.shl %wide, %k2 : i8
  %r = comb.or %kept, %sb : i8
  hw.output %r : i8
}

// -----

// Shifts by constants: kept bits next to zeros; everything shifted out at or
// past the width, also for amounts wider than 64 bits.
// CHECK-LABEL: hw.module @shifts
// CHECK-DAG: %[[Z3:.+]] = hw.constant 0 : i3
// CHECK-DAG: %[[Z8:.+]] = hw.constant 0 : i8
// CHECK-DAG: %[[F:.+]] = hw.constant false
// CHECK-DAG: %[[Z72:.+]] = hw.constant 0 : i72
// CHECK-DAG: %[[Z70:.+]] = hw.constant 0 : i70
// CHECK-DAG: %[[SHLX:.+]] = comb.extract %a from 0 : (i8) -> i5
// CHECK-DAG: %[[SHL:.+]] = comb.concat %[[SHLX]], %[[Z3]] : i5, i3
// CHECK-DAG: %[[SHRX:.+]] = comb.extract %a from 3 : (i8) -> i5
// CHECK-DAG: %[[SHR:.+]] = comb.concat %[[Z3]], %[[SHRX]] : i3, i5
// CHECK-DAG: %[[WX:.+]] = comb.extract %w from 0 : (i72) -> i2
// CHECK-DAG: %[[W:.+]] = comb.concat %[[WX]], %[[Z70]] : i2, i70
// CHECK-NOT: comb.sh
// CHECK: hw.output %[[SHL]], %[[SHR]], %[[Z8]], %[[Z8]], %[[F]], %[[Z72]], %[[W]], %d
hw.module @shifts(%a: i8, %b: i1, %w: i72, %d: i8) -> (i8, i8, i8, i8, i1, i72, i72, i8) {
  %c0 = hw.constant 0 : i8
  %c3 = hw.constant 3 : i8
  %c8 = hw.constant 8 : i8
  %c200 = hw.constant 200 : i8
  %true = hw.constant true
  %huge = hw.constant 0x400000000000000001 : i72
  %c70 = hw.constant 70 : i72
  %0 = comb.shl %a, %c3 : i8
  %1 = comb.shru %a, %c3 : i8
  %2 = comb.shl %a, %c8 : i8
  %3 = comb.shru %a, %c200 : i8
  %4 = comb.shl %b, %true : i1
  %5 = comb.shru %w, %huge : i72
  %6 = comb.shl %w, %c70 : i72
  %7 = comb.shl %d, %c0 : i8
  hw.output %0, %1, %2, %3, %4, %5, %6, %7 : i8, i8, i8, i8, i1, i72, i72, i8
}

// -----

// A shift by an amount that is not constant stays.
// CHECK-LABEL: hw.module @dynamic_shift
// CHECK-NEXT: %[[S:.+]] = comb.shl %a, %n : i8
// CHECK-NEXT: hw.output %[[S]]
hw.module @dynamic_shift(%a: i8, %n: i8) -> (i8) {
  %0 = comb.shl %a, %n : i8
  hw.output %0 : i8
}

// -----

// Masks: one or two runs of kept bits become extracts; over a concat the mask
// settles the parts it keeps or clears whole; other masks stay.
// CHECK-LABEL: hw.module @masks
// CHECK-DAG: %[[Z4:.+]] = hw.constant 0 : i4
// CHECK-DAG: %[[Z2:.+]] = hw.constant 0 : i2
// CHECK-DAG: %[[F:.+]] = hw.constant false
// CHECK-DAG: %[[C3:.+]] = hw.constant 3 : i4
// CHECK-DAG: %[[MA5:.+]] = hw.constant -91 : i8
// CHECK-DAG: %[[M55:.+]] = hw.constant 85 : i8
// CHECK-DAG: %[[M0F:.+]] = hw.constant 15 : i8
// CHECK-DAG: %[[A0:.+]] = comb.extract %a from 0 : (i8) -> i4
// CHECK-DAG: %[[LOW:.+]] = comb.concat %[[Z4]], %[[A0]] : i4, i4
// CHECK-DAG: %[[A6:.+]] = comb.extract %a from 6 : (i8) -> i2
// CHECK-DAG: %[[A0B:.+]] = comb.extract %a from 0 : (i8) -> i2
// CHECK-DAG: %[[ENDS:.+]] = comb.concat %[[A6]], %[[Z4]], %[[A0B]] : i2, i4, i2
// CHECK-DAG: %[[THREE:.+]] = comb.and %a, %[[MA5]] : i8
// CHECK-DAG: %[[KCAT:.+]] = comb.concat %b, %[[C3]] : i4, i4
// CHECK-DAG: %[[ZCAT:.+]] = comb.concat %b, %[[Z4]] : i4, i4
// CHECK-DAG: %[[BC:.+]] = comb.concat %b, %c : i4, i4
// CHECK-DAG: %[[B1:.+]] = comb.extract %b from 1 : (i4) -> i2
// CHECK-DAG: %[[C1:.+]] = comb.extract %c from 1 : (i4) -> i2
// CHECK-DAG: %[[MID:.+]] = comb.concat %[[F]], %[[B1]], %[[Z2]], %[[C1]], %[[F]] : i1, i2, i2, i2, i1
// CHECK-DAG: %[[ALT:.+]] = comb.and %[[BC]], %[[M55]] : i8
// CHECK-DAG: %[[MULTI:.+]] = comb.and %a, %d, %[[M0F]] : i8
// CHECK-DAG: %[[CLEARED:.+]] = comb.concat %b, %[[Z4]] : i4, i4
// CHECK: hw.output %[[LOW]], %[[ENDS]], %[[THREE]], %[[KCAT]], %[[ZCAT]], %[[MID]], %[[ALT]], %[[MULTI]], %[[CLEARED]]
hw.module @masks(%a: i8, %b: i4, %c: i4, %d: i8) -> (i8, i8, i8, i8, i8, i8, i8, i8, i8) {
  %m0f = hw.constant 0x0F : i8
  %mc3 = hw.constant 0xC3 : i8
  %ma5 = hw.constant 0xA5 : i8
  %mf3 = hw.constant 0xF3 : i8
  %mf0 = hw.constant 0xF0 : i8
  %m66 = hw.constant 0x66 : i8
  %m55 = hw.constant 0x55 : i8
  %cf = hw.constant 15 : i4
  %c0 = hw.constant 0 : i4
  %0 = comb.and %a, %m0f : i8
  %1 = comb.and %mc3, %a : i8
  %2 = comb.and %a, %ma5 : i8
  %cat1 = comb.concat %b, %cf : i4, i4
  %3 = comb.and %cat1, %mf3 : i8
  %cat2 = comb.concat %b, %c0 : i4, i4
  %4 = comb.and %cat2, %mf0 : i8
  %cat3 = comb.concat %b, %c : i4, i4
  %5 = comb.and %cat3, %m66 : i8
  %6 = comb.and %cat3, %m55 : i8
  %7 = comb.and %a, %d, %m0f : i8
  %8 = comb.and %cat3, %mf0 : i8
  hw.output %0, %1, %2, %3, %4, %5, %6, %7, %8 : i8, i8, i8, i8, i8, i8, i8, i8, i8
}

// -----

// or, xor and add of operands whose set bits cannot meet are one concat;
// where they may meet, the op stays.
// CHECK-LABEL: hw.module @disjoint
// CHECK-DAG: %[[C3:.+]] = hw.constant 3 : i4
// CHECK-DAG: %[[C5:.+]] = hw.constant 5 : i4
// CHECK-DAG: %[[Z4:.+]] = hw.constant 0 : i4
// CHECK-DAG: %[[K48:.+]] = hw.constant 48 : i8
// CHECK-DAG: %[[HI:.+]] = comb.concat %a, %[[Z4]] : i4, i4
// CHECK-DAG: %[[AB:.+]] = comb.concat %a, %b : i4, i4
// CHECK-DAG: %[[ADDAB:.+]] = comb.concat %a, %b : i4, i4
// CHECK-DAG: %[[XOR:.+]] = comb.concat %a, %[[C5]] : i4, i4
// CHECK-DAG: %[[OPAQUE:.+]] = comb.or %[[HI]], %c : i8
// CHECK-DAG: %[[OR3:.+]] = comb.concat %[[C3]], %b : i4, i4
// CHECK-DAG: %[[MEET:.+]] = comb.or %[[HI]], %[[K48]] : i8
// CHECK-DAG: %[[ADD:.+]] = comb.add %c, %d : i8
// CHECK-DAG: %[[ABA:.+]] = comb.concat %a, %b, %a : i4, i4, i4
// CHECK: hw.output %[[AB]], %[[XOR]], %[[ADDAB]], %[[OPAQUE]], %[[OR3]], %[[MEET]], %[[ADD]], %[[ABA]]
hw.module @disjoint(%a: i4, %b: i4, %c: i8, %d: i8) -> (i8, i8, i8, i8, i8, i8, i8, i12) {
  %z4 = hw.constant 0 : i4
  %z8 = hw.constant 0 : i8
  %k5 = hw.constant 5 : i8
  %k48 = hw.constant 0x30 : i8
  %hi = comb.concat %a, %z4 : i4, i4
  %lo = comb.concat %z4, %b : i4, i4
  %0 = comb.or %hi, %lo : i8
  %1 = comb.xor %hi, %k5 : i8
  %2 = comb.add bin %lo, %hi : i8
  %3 = comb.or %hi, %c : i8
  %4 = comb.or %lo, %k48 : i8
  %5 = comb.or %hi, %k48 : i8
  %6 = comb.add %c, %d : i8
  %p = comb.concat %a, %z8 : i4, i8
  %q = comb.concat %z4, %b, %z4 : i4, i4, i4
  %r = comb.concat %z8, %a : i8, i4
  %7 = comb.or %p, %q, %r : i12
  hw.output %0, %1, %2, %3, %4, %5, %6, %7 : i8, i8, i8, i8, i8, i8, i8, i12
}

// -----

// Concats flatten, drop zero-width parts, and join neighbouring constants and
// neighbouring extracts of contiguous bits; a concat of nothing but zero-width
// parts is the zero-width constant.
// CHECK-LABEL: hw.module @concats
// CHECK-DAG: %[[E0:.+]] = hw.constant 0 : i0
// CHECK-DAG: %[[C18:.+]] = hw.constant 18 : i8
// CHECK-DAG: %[[FLAT:.+]] = comb.concat %b, %[[C18]], %b : i4, i8, i4
// CHECK-DAG: %[[H:.+]] = comb.extract %a from 4 : (i8) -> i4
// CHECK-DAG: %[[L:.+]] = comb.extract %a from 0 : (i8) -> i4
// CHECK-DAG: %[[M:.+]] = comb.extract %a from 2 : (i8) -> i4
// CHECK-DAG: %[[GAP:.+]] = comb.concat %b, %[[H]], %[[M]], %b : i4, i4, i4, i4
// CHECK-DAG: %[[SWAP:.+]] = comb.concat %[[L]], %[[H]] : i4, i4
// CHECK-DAG: %[[DROP:.+]] = comb.concat %[[H]], %[[M]], %b : i4, i4, i4
// CHECK-DAG: %[[A1:.+]] = comb.extract %a from 1 : (i8) -> i6
// CHECK: hw.output %[[FLAT]], %[[GAP]], %a, %[[SWAP]], %[[DROP]], %a, %[[E0]], %[[A1]]
hw.module @concats(%a: i8, %b: i4, %e: i0) -> (i16, i16, i8, i8, i12, i8, i0, i6) {
  %c1 = hw.constant 1 : i4
  %c2 = hw.constant 2 : i4
  %inner = comb.concat %b, %c1 : i4, i4
  %0 = comb.concat %inner, %c2, %b : i8, i4, i4
  %h = comb.extract %a from 4 : (i8) -> i4
  %l = comb.extract %a from 0 : (i8) -> i4
  %m = comb.extract %a from 2 : (i8) -> i4
  %1 = comb.concat %b, %h, %m, %b : i4, i4, i4, i4
  %2 = comb.concat %h, %l : i4, i4
  %3 = comb.concat %l, %h : i4, i4
  %4 = comb.concat %e, %h, %e, %m, %b : i0, i4, i0, i4, i4
  %5 = comb.concat %e, %a : i0, i8
  %6 = comb.concat %e, %e : i0, i0
  %x5 = comb.extract %a from 5 : (i8) -> i2
  %x3 = comb.extract %a from 3 : (i8) -> i2
  %x1 = comb.extract %a from 1 : (i8) -> i2
  %7 = comb.concat %x5, %x3, %x1 : i2, i2, i2
  hw.output %0, %1, %2, %3, %4, %5, %6, %7 : i16, i16, i8, i8, i12, i8, i0, i6
}

// -----

// Extracts of concats take the covered parts; extracts of extracts are one.
// CHECK-LABEL: hw.module @extracts
// CHECK-DAG: %[[E0:.+]] = hw.constant 0 : i0
// CHECK-DAG: %[[A1:.+]] = comb.extract %a from 1 : (i8) -> i2
// CHECK-DAG: %[[B2:.+]] = comb.extract %b from 2 : (i4) -> i2
// CHECK-DAG: %[[A0:.+]] = comb.extract %a from 0 : (i8) -> i4
// CHECK-DAG: %[[SPAN:.+]] = comb.concat %[[A0]], %[[B2]] : i4, i2
// CHECK-DAG: %[[A3:.+]] = comb.extract %a from 3 : (i8) -> i3
// CHECK-DAG: %[[A4:.+]] = comb.extract %a from 4 : (i8) -> i4
// CHECK: hw.output %b, %[[A1]], %[[SPAN]], %[[A3]], %[[E0]], %[[A4]], %c
hw.module @extracts(%a: i8, %b: i4, %c: i4, %e: i0) -> (i4, i2, i6, i3, i0, i4, i4) {
  %cat = comb.concat %a, %b, %e, %c : i8, i4, i0, i4
  %0 = comb.extract %cat from 4 : (i16) -> i4
  %1 = comb.extract %cat from 9 : (i16) -> i2
  %2 = comb.extract %cat from 6 : (i16) -> i6
  %x = comb.extract %a from 2 : (i8) -> i5
  %3 = comb.extract %x from 1 : (i5) -> i3
  %4 = comb.extract %a from 8 : (i8) -> i0
  %5 = comb.extract %cat from 12 : (i16) -> i4
  %6 = comb.extract %cat from 0 : (i16) -> i4
  hw.output %0, %1, %2, %3, %4, %5, %6 : i4, i2, i6, i3, i0, i4, i4
}

// -----

// A one-bit mux between true and false is its condition or its negation
// (keeping the two-state flag); wider muxes of constants stay.
// CHECK-LABEL: hw.module @mux
// CHECK-DAG: %[[T:.+]] = hw.constant true
// CHECK-DAG: %[[NOT:.+]] = comb.xor %c, %[[T]] : i1
// CHECK-DAG: %[[NOTBIN:.+]] = comb.xor bin %c, %[[T]] : i1
// CHECK-DAG: %[[WIDE:.+]] = comb.mux %c, %{{.+}}, %{{.+}} : i8
// CHECK: hw.output %c, %[[NOT]], %[[NOTBIN]], %[[WIDE]]
hw.module @mux(%c: i1) -> (i1, i1, i1, i8) {
  %t = hw.constant true
  %f = hw.constant false
  %k1 = hw.constant 1 : i8
  %k0 = hw.constant 0 : i8
  %0 = comb.mux %c, %t, %f : i1
  %1 = comb.mux %c, %f, %t : i1
  %2 = comb.mux bin %c, %f, %t : i1
  %3 = comb.mux %c, %k1, %k0 : i8
  hw.output %0, %1, %2, %3 : i1, i1, i1, i8
}

// -----

// A value compared with itself decides every predicate, also at width zero.
// CHECK-LABEL: hw.module @icmp_same
// CHECK-DAG: %[[T:.+]] = hw.constant true
// CHECK-DAG: %[[F:.+]] = hw.constant false
// CHECK-NOT: comb.icmp
// CHECK: hw.output %[[T]], %[[F]], %[[F]], %[[T]], %[[F]], %[[T]], %[[F]], %[[T]], %[[F]], %[[T]], %[[T]]
hw.module @icmp_same(%a: i8, %z: i0) -> (i1, i1, i1, i1, i1, i1, i1, i1, i1, i1, i1) {
  %0 = comb.icmp eq %a, %a : i8
  %1 = comb.icmp ne %a, %a : i8
  %2 = comb.icmp slt %a, %a : i8
  %3 = comb.icmp sle %a, %a : i8
  %4 = comb.icmp sgt %a, %a : i8
  %5 = comb.icmp sge %a, %a : i8
  %6 = comb.icmp ult %a, %a : i8
  %7 = comb.icmp ule %a, %a : i8
  %8 = comb.icmp ugt %a, %a : i8
  %9 = comb.icmp uge %a, %a : i8
  %10 = comb.icmp eq %z, %z : i0
  hw.output %0, %1, %2, %3, %4, %5, %6, %7, %8, %9, %10 : i1, i1, i1, i1, i1, i1, i1, i1, i1, i1, i1
}

// -----

// Repeated operands: pairs cancel in xor, repeats count once in and and or;
// add is not idempotent.
// CHECK-LABEL: hw.module @repeated
// CHECK-DAG: %[[Z:.+]] = hw.constant 0 : i8
// CHECK-DAG: %[[XBA:.+]] = comb.xor %b, %a : i8
// CHECK-DAG: %[[AND:.+]] = comb.and %a, %b : i8
// CHECK-DAG: %[[OR:.+]] = comb.or %b, %a : i8
// CHECK-DAG: %[[ADD:.+]] = comb.add %a, %a : i8
// CHECK: hw.output %[[Z]], %b, %a, %[[XBA]], %[[AND]], %a, %[[OR]], %[[ADD]]
hw.module @repeated(%a: i8, %b: i8) -> (i8, i8, i8, i8, i8, i8, i8, i8) {
  %0 = comb.xor %a, %a : i8
  %1 = comb.xor %a, %b, %a : i8
  %2 = comb.xor %a, %a, %a : i8
  %3 = comb.xor %b, %a, %b, %a, %a, %b : i8
  %4 = comb.and %a, %b, %a : i8
  %5 = comb.or %a, %a : i8
  %6 = comb.or %b, %a, %b, %a : i8
  %7 = comb.add %a, %a : i8
  hw.output %0, %1, %2, %3, %4, %5, %6, %7 : i8, i8, i8, i8, i8, i8, i8, i8
}

// -----

// Constant operands among others merge into one, last.
// CHECK-LABEL: hw.module @constant_operands
// CHECK-DAG: %[[C8:.+]] = hw.constant 8 : i8
// CHECK-DAG: %[[C15:.+]] = hw.constant 15 : i8
// CHECK-DAG: %[[C13:.+]] = hw.constant 13 : i8
// CHECK-DAG: %[[AND:.+]] = comb.and %a, %b, %[[C8]] : i8
// CHECK-DAG: %[[OR:.+]] = comb.or %a, %b, %[[C15]] : i8
// CHECK-DAG: %[[XOR:.+]] = comb.xor %a, %b : i8
// CHECK-DAG: %[[ADD:.+]] = comb.add %a, %b, %[[C8]] : i8
// CHECK-DAG: %[[ADD1:.+]] = comb.add %a, %[[C13]] : i8
// CHECK: hw.output %[[AND]], %[[OR]], %[[XOR]], %[[ADD]], %[[ADD1]]
hw.module @constant_operands(%a: i8, %b: i8) -> (i8, i8, i8, i8, i8) {
  %c12 = hw.constant 12 : i8
  %c10 = hw.constant 10 : i8
  %c3 = hw.constant 3 : i8
  %c5 = hw.constant 5 : i8
  %0 = comb.and %c12, %a, %b, %c10 : i8
  %1 = comb.or %a, %c3, %b, %c12 : i8
  %2 = comb.xor %c5, %a, %c5, %b : i8
  %3 = comb.add %a, %c3, %b, %c5 : i8
  %4 = comb.add %c10, %a, %c3 : i8
  hw.output %0, %1, %2, %3, %4 : i8, i8, i8, i8, i8
}

// -----

// Reads at constant indices and fields of arrays and structs just built or
// written; reads past the end and reads of unknown arrays stay.
// CHECK-LABEL: hw.module @aggregates
// CHECK-DAG: %[[I1:.+]] = hw.constant 1 : i2
// CHECK-DAG: %[[I2:.+]] = hw.constant -2 : i2
// CHECK-DAG: %[[I3:.+]] = hw.constant -1 : i2
// CHECK-DAG: %[[CREATE:.+]] = hw.array_create %a, %b, %c : i8
// CHECK-DAG: %[[PAST:.+]] = hw.array_get %[[CREATE]][%[[I3]]]
// CHECK-DAG: %[[INJ:.+]] = hw.array_inject %arr[%[[I1]]], %a
// CHECK-DAG: %[[OTHER:.+]] = hw.array_get %arr[%[[I2]]]
// CHECK-DAG: %[[PAST2:.+]] = hw.array_get %[[INJ]][%[[I3]]]
// CHECK-DAG: %[[DYN:.+]] = hw.array_get %[[INJ]][%i]
// CHECK-DAG: %[[FIELD:.+]] = hw.struct_extract %s["x"]
// CHECK: hw.output %c, %a, %[[PAST]], %a, %[[OTHER]], %[[PAST2]], %a, %y, %b, %[[FIELD]], %[[DYN]]
hw.module @aggregates(%a: i8, %b: i8, %c: i8, %s: !hw.struct<x: i8, y: i1>, %y: i1, %arr: !hw.array<3xi8>, %i: i2) -> (i8, i8, i8, i8, i8, i8, i8, i1, i8, i8, i8) {
  %i0 = hw.constant 0 : i2
  %i1 = hw.constant 1 : i2
  %i2 = hw.constant 2 : i2
  %i3 = hw.constant 3 : i2
  %arr3 = hw.array_create %a, %b, %c : i8
  %0 = hw.array_get %arr3[%i0] : !hw.array<3xi8>, i2
  %1 = hw.array_get %arr3[%i2] : !hw.array<3xi8>, i2
  %2 = hw.array_get %arr3[%i3] : !hw.array<3xi8>, i2
  %inj = hw.array_inject %arr[%i1], %a : !hw.array<3xi8>, i2
  %3 = hw.array_get %inj[%i1] : !hw.array<3xi8>, i2
  %4 = hw.array_get %inj[%i2] : !hw.array<3xi8>, i2
  %5 = hw.array_get %inj[%i3] : !hw.array<3xi8>, i2
  %10 = hw.array_get %inj[%i] : !hw.array<3xi8>, i2
  %s1 = hw.struct_inject %s["x"], %a : !hw.struct<x: i8, y: i1>
  %s2 = hw.struct_inject %s1["y"], %y : !hw.struct<x: i8, y: i1>
  %6 = hw.struct_extract %s2["x"] : !hw.struct<x: i8, y: i1>
  %7 = hw.struct_extract %s2["y"] : !hw.struct<x: i8, y: i1>
  %one = hw.array_create %b : i8
  %z = hw.constant 0 : i0
  %8 = hw.array_get %one[%z] : !hw.array<1xi8>, i0
  %s3 = hw.struct_inject %s["y"], %y : !hw.struct<x: i8, y: i1>
  %9 = hw.struct_extract %s3["x"] : !hw.struct<x: i8, y: i1>
  hw.output %0, %1, %2, %3, %4, %5, %6, %7, %8, %9, %10 : i8, i8, i8, i8, i8, i8, i8, i1, i8, i8, i8
}

// -----

// In a graph region an op can feed itself. Where a pattern would replace an
// op by its own result, or rewrite it into itself, the op stays as it is.
// CHECK-LABEL: hw.module @cycles
// CHECK-DAG: %[[EXT:.+]] = comb.extract %[[CAT:.+]] from 4 : (i8) -> i4
// CHECK-DAG: %[[CAT]] = comb.concat %[[EXT]], %x : i4, i4
// CHECK-DAG: %[[AND:.+]] = comb.and %[[AND]], %[[AND]] : i4
// CHECK-DAG: %[[MUX1:.+]] = comb.mux %[[MUX1]], %{{.+}}, %{{.+}} : i1
// CHECK-DAG: %[[MUX2:.+]] = comb.mux %c, %[[MUX2]], %d : i8
// CHECK-DAG: %[[MUX3:.+]] = comb.mux %c, %d, %[[MUX3]] : i8
// CHECK-DAG: %[[ZW:.+]] = comb.concat %[[ZW]], %{{.+}} : i8, i0
// CHECK-DAG: %[[INJ:.+]] = hw.struct_inject %[[INJ]]["a"], %d
// CHECK-DAG: %[[FIELD:.+]] = hw.struct_extract %[[INJ]]["b"]
// CHECK: hw.output %[[EXT]], %[[AND]], %[[MUX1]], %[[MUX2]], %[[MUX3]], %[[ZW]], %[[FIELD]]
hw.module @cycles(%x: i4, %c: i1, %d: i8) -> (i4, i4, i1, i8, i8, i8, i8) {
  %0 = comb.extract %cat from 4 : (i8) -> i4
  %cat = comb.concat %0, %x : i4, i4
  %1 = comb.and %1, %1 : i4
  %t = hw.constant true
  %f = hw.constant false
  %2 = comb.mux %2, %t, %f : i1
  %3 = comb.mux %c, %3, %d : i8
  %4 = comb.mux %c, %d, %4 : i8
  %e = hw.constant 0 : i0
  %5 = comb.concat %5, %e : i8, i0
  %inj = hw.struct_inject %inj["a"], %d : !hw.struct<a: i8, b: i8>
  %6 = hw.struct_extract %inj["b"] : !hw.struct<a: i8, b: i8>
  hw.output %0, %1, %2, %3, %4, %5, %6 : i4, i4, i1, i8, i8, i8, i8
}

// -----

// A cast of a cast is one cast, or nothing when the two cancel.
// CHECK-LABEL: hw.module @bitcast_of_bitcast
// CHECK-NEXT: %[[C:.+]] = hw.bitcast %a : (!hw.array<4xi8>) -> !hw.array<2xi16>
// CHECK-NEXT: hw.output %a, %[[C]]
hw.module @bitcast_of_bitcast(%a: !hw.array<4xi8>) -> (!hw.array<4xi8>, !hw.array<2xi16>) {
  %0 = hw.bitcast %a : (!hw.array<4xi8>) -> i32
  %1 = hw.bitcast %0 : (i32) -> !hw.array<4xi8>
  %2 = hw.bitcast %0 : (i32) -> !hw.array<2xi16>
  hw.output %1, %2 : !hw.array<4xi8>, !hw.array<2xi16>
}

// -----

// A mux in an arm of a mux on the negated condition (negated either way,
// the constant on either side) is decided by the outer mux; the negation of
// another value decides nothing. A negation negated is the value itself.
// CHECK-LABEL: hw.module @mux_of_negated
// CHECK-DAG: %[[N:.+]] = comb.xor %c, %true : i1
// CHECK-DAG: %[[T:.+]] = comb.mux %c, %b, %y : i8
// CHECK-DAG: %[[F:.+]] = comb.mux %c, %y, %a : i8
// CHECK-DAG: %[[OUTER:.+]] = comb.mux %[[N]], %b, %y : i8
// CHECK-DAG: %[[ND:.+]] = comb.xor %d, %true : i1
// CHECK-DAG: %[[INNER:.+]] = comb.mux %[[ND]], %a, %b : i8
// CHECK-DAG: %[[KEPT:.+]] = comb.mux %c, %[[INNER]], %y : i8
// CHECK: hw.output %[[T]], %[[F]], %[[OUTER]], %[[KEPT]], %c : i8, i8, i8, i8, i1
hw.module @mux_of_negated(%c: i1, %d: i1, %a: i8, %b: i8, %y: i8) -> (i8, i8, i8, i8, i1) {
  %true = hw.constant true
  %n = comb.xor %c, %true : i1
  %n2 = comb.xor %true, %c : i1
  %0 = comb.mux %n, %a, %b : i8
  %t = comb.mux %c, %0, %y : i8
  %1 = comb.mux %n2, %a, %b : i8
  %f = comb.mux %c, %y, %1 : i8
  %2 = comb.mux %c, %a, %b : i8
  %outer = comb.mux %n, %2, %y : i8
  %nd = comb.xor %d, %true : i1
  %3 = comb.mux %nd, %a, %b : i8
  %kept = comb.mux %c, %3, %y : i8
  %nn = comb.xor %n, %true : i1
  hw.output %t, %f, %outer, %kept, %nn : i8, i8, i8, i8, i1
}
