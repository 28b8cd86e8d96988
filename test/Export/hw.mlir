// RUN: korvel-translate %s --export-verilog --split-input-file | FileCheck %s

// Array element 0 is in the least significant bits; the first operand of
// array_create and array_concat is the most significant.
// CHECK-LABEL: module arrays(
// CHECK-NEXT:    input  wire [31:0] a,
// CHECK:         output wire [15:0] out3,
// CHECK:         output wire [47:0] out7
// CHECK:         assign _0 = a[15:8];
// CHECK-NEXT:    assign _1 = a[8*i +: 8];
// CHECK-NEXT:    assign _2 = a;
// CHECK-NEXT:    assign _3 = _2[15:8];
// CHECK-NEXT:    assign _4 = a[23:8];
// CHECK-NEXT:    assign _5 = {a[31:16], e, a[7:0]};
// CHECK-NEXT:    assign _6 = (a & ~(32'd255 << (8*i))) | ({24'd0, e} << (8*i));
// CHECK-NEXT:    assign _7 = {e, _0, _1, _3};
// CHECK-NEXT:    assign _8 = {_4, a};
hw.module @arrays(%a: !hw.array<4xi8>, %i: i2, %e: i8) -> (i8, i8, i8, !hw.array<2xi8>, !hw.array<4xi8>, !hw.array<4xi8>, !hw.array<4xi8>, !hw.array<6xi8>) {
  %c1 = hw.constant 1 : i2
  %0 = hw.array_get %a[%c1] : !hw.array<4xi8>, i2
  %1 = hw.array_get %a[%i] : !hw.array<4xi8>, i2
  %2 = hw.bitcast %a : (!hw.array<4xi8>) -> i32
  %3 = comb.extract %2 from 8 : (i32) -> i8
  %4 = hw.array_slice %a[%c1] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
  %5 = hw.array_inject %a[%c1], %e : !hw.array<4xi8>, i2
  %6 = hw.array_inject %a[%i], %e : !hw.array<4xi8>, i2
  %7 = hw.array_create %e, %0, %1, %3 : i8
  %8 = hw.array_concat %4, %a : !hw.array<2xi8>, !hw.array<4xi8>
  hw.output %0, %1, %3, %4, %5, %6, %7, %8 : i8, i8, i8, !hw.array<2xi8>, !hw.array<4xi8>, !hw.array<4xi8>, !hw.array<4xi8>, !hw.array<6xi8>
}

// -----

// Past the end an array reads as zeros and an inject changes nothing; an
// index type that can reach past the end gets a guard.
// CHECK-LABEL: module out_of_range(
// CHECK:         wire [11:0] _5_shifted;
// CHECK:         assign _0 = 4'd0;
// CHECK-NEXT:    assign _1 = (i < 2'd3) ? a[4*i +: 4] : 4'd0;
// CHECK-NEXT:    assign _2 = a;
// CHECK-NEXT:    assign _3 = (i < 2'd3) ? (a & ~(12'd15 << (4*i))) | ({8'd0, e} << (4*i)) : a;
// CHECK-NEXT:    assign _4 = {4'd0, a[11:8]};
// CHECK-NEXT:    assign _5_shifted = (i < 2'd3) ? a >> (4*i) : 12'd0;
// CHECK-NEXT:    assign _5 = _5_shifted[7:0];
// CHECK-NEXT:    assign _6 = i[0];
// CHECK-NEXT:    assign _7 = a[4*_6 +: 8];
hw.module @out_of_range(%a: !hw.array<3xi4>, %i: i2, %e: i4) -> (i4, i4, !hw.array<3xi4>, !hw.array<3xi4>, !hw.array<2xi4>, !hw.array<2xi4>, !hw.array<2xi4>) {
  %c3 = hw.constant 3 : i2
  %c2 = hw.constant 2 : i2
  %0 = hw.array_get %a[%c3] : !hw.array<3xi4>, i2
  %1 = hw.array_get %a[%i] : !hw.array<3xi4>, i2
  %2 = hw.array_inject %a[%c3], %e : !hw.array<3xi4>, i2
  %3 = hw.array_inject %a[%i], %e : !hw.array<3xi4>, i2
  %4 = hw.array_slice %a[%c2] : (!hw.array<3xi4>, i2) -> !hw.array<2xi4>
  %5 = hw.array_slice %a[%i] : (!hw.array<3xi4>, i2) -> !hw.array<2xi4>
  %j = comb.extract %i from 0 : (i2) -> i1
  %6 = hw.array_slice %a[%j] : (!hw.array<3xi4>, i1) -> !hw.array<2xi4>
  hw.output %0, %1, %2, %3, %4, %5, %6 : i4, i4, !hw.array<3xi4>, !hw.array<3xi4>, !hw.array<2xi4>, !hw.array<2xi4>, !hw.array<2xi4>
}

// -----

// CHECK-LABEL: module bit_arrays(
// CHECK-NOT:     z
// CHECK:         assign _0 = a[i];
// CHECK-NEXT:    assign _1 = one;
// CHECK-NEXT:    assign _2 = (k < 1'b1) ? one : 8'd0;
hw.module @bit_arrays(%a: !hw.array<4xi1>, %one: !hw.array<1xi8>, %i: i2, %z: i0, %k: i1) -> (i1, i8, i8) {
  %0 = hw.array_get %a[%i] : !hw.array<4xi1>, i2
  %1 = hw.array_get %one[%z] : !hw.array<1xi8>, i0
  %2 = hw.array_get %one[%k] : !hw.array<1xi8>, i1
  hw.output %0, %1, %2 : i1, i8, i8
}

// -----

// The first field of a struct is in the most significant bits.
// CHECK-LABEL: module structs(
// CHECK-NEXT:    input  wire [11:0] s,
// CHECK:         assign _0 = s[10:3];
// CHECK-NEXT:    assign _1 = {s[11], v, s[2:0]};
// CHECK-NEXT:    assign _2 = {1'b1, v, 3'd5};
// CHECK-NEXT:    assign _3 = _2;
hw.module @structs(%s: !hw.struct<a: i1, b: i8, c: i3>, %v: i8) -> (i8, !hw.struct<a: i1, b: i8, c: i3>, !hw.struct<a: i1, b: i8, c: i3>, !hw.typealias<"word", i12>) {
  %0 = hw.struct_extract %s["b"] : !hw.struct<a: i1, b: i8, c: i3>
  %1 = hw.struct_inject %s["b"], %v : !hw.struct<a: i1, b: i8, c: i3>
  %t = hw.constant true
  %c = hw.constant 5 : i3
  %2 = hw.struct_create (%t, %v, %c) : !hw.struct<a: i1, b: i8, c: i3>
  %3 = hw.bitcast %2 : (!hw.struct<a: i1, b: i8, c: i3>) -> !hw.typealias<"word", i12>
  hw.output %0, %1, %2, %3 : i8, !hw.struct<a: i1, b: i8, c: i3>, !hw.struct<a: i1, b: i8, c: i3>, !hw.typealias<"word", i12>
}

// -----

// A union's field sits in its low bits.
// CHECK-LABEL: module unions(
// CHECK-NEXT:    input  wire [7:0] u,
// CHECK:         assign _0 = u[2:0];
// CHECK-NEXT:    assign _1 = {5'd0, v};
hw.module @unions(%u: !hw.union<a: i3, b: i8>, %v: i3) -> (i3, !hw.union<a: i3, b: i8>) {
  %0 = hw.union_extract %u["a"] : !hw.union<a: i3, b: i8>
  %1 = hw.union_create "a", %v : !hw.union<a: i3, b: i8>
  hw.output %0, %1 : i3, !hw.union<a: i3, b: i8>
}
