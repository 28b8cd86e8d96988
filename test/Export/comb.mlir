// RUN: korvel-translate %s --export-verilog --split-input-file | FileCheck %s

// CHECK-LABEL: module variadic(
// CHECK:         assign _0 = a + b + c;
// CHECK-NEXT:    assign _1 = a & b;
// CHECK-NEXT:    assign _2 = a | b;
// CHECK-NEXT:    assign _3 = ~a;
// CHECK-NEXT:    assign _4 = a ^ b ^ 8'd255;
// CHECK-NEXT:    assign _5 = a;
// CHECK-NEXT:    assign out0 = _0;
hw.module @variadic(%a: i8, %b: i8, %c: i8) -> (i8, i8, i8, i8, i8, i8) {
  %ones = hw.constant -1 : i8
  %0 = comb.add %a, %b, %c : i8
  %1 = comb.and bin %a, %b : i8
  %2 = comb.or %a, %b : i8
  %3 = comb.xor %a, %ones : i8
  %4 = comb.xor %a, %b, %ones : i8
  %5 = comb.add %a : i8
  hw.output %0, %1, %2, %3, %4, %5 : i8, i8, i8, i8, i8, i8
}

// -----

// Verilog's shifts give zero at or past the width, as comb's do.
// CHECK-LABEL: module shifts(
// CHECK:         assign _0 = a << b;
// CHECK-NEXT:    assign _1 = a >> b;
// CHECK-NEXT:    assign _2 = a << 8'd9;
hw.module @shifts(%a: i8, %b: i8) -> (i8, i8, i8) {
  %c9 = hw.constant 9 : i8
  %0 = comb.shl %a, %b : i8
  %1 = comb.shru %a, %b : i8
  %2 = comb.shl %a, %c9 : i8
  hw.output %0, %1, %2 : i8, i8, i8
}

// -----

// Constants are cut at export time; a one-bit value is never indexed.
// CHECK-LABEL: module bits(
// CHECK:         wire [15:0] _1;
// CHECK:         assign _0 = s ? a : 8'd165;
// CHECK-NEXT:    assign _1 = {a, 8'd165};
// CHECK-NEXT:    assign _2 = _1[15:4];
// CHECK-NEXT:    assign _3 = a[7:4];
// CHECK-NEXT:    assign _4 = a[7];
// CHECK-NEXT:    assign _5 = one;
// CHECK-NEXT:    assign _6 = 3'd2;
hw.module @bits(%a: i8, %s: i1, %one: i1) -> (i8, i12, i4, i1, i1, i3) {
  %k = hw.constant 165 : i8
  %0 = comb.mux %s, %a, %k : i8
  %1 = comb.concat %a, %k : i8, i8
  %2 = comb.extract %1 from 4 : (i16) -> i12
  %3 = comb.extract %a from 4 : (i8) -> i4
  %4 = comb.extract %a from 7 : (i8) -> i1
  %5 = comb.extract %one from 0 : (i1) -> i1
  %6 = comb.extract %k from 1 : (i8) -> i3
  hw.output %0, %2, %3, %4, %5, %6 : i8, i12, i4, i1, i1, i3
}

// -----

// CHECK-LABEL: module compares(
// CHECK:         assign _0 = a == b;
// CHECK-NEXT:    assign _1 = a != b;
// CHECK-NEXT:    assign _2 = $signed(a) < $signed(b);
// CHECK-NEXT:    assign _3 = $signed(a) <= $signed(b);
// CHECK-NEXT:    assign _4 = $signed(a) > $signed(b);
// CHECK-NEXT:    assign _5 = $signed(a) >= $signed(b);
// CHECK-NEXT:    assign _6 = a < b;
// CHECK-NEXT:    assign _7 = a <= b;
// CHECK-NEXT:    assign _8 = a > b;
// CHECK-NEXT:    assign _9 = a >= b;
hw.module @compares(%a: i8, %b: i8) -> (i1, i1, i1, i1, i1, i1, i1, i1, i1, i1) {
  %0 = comb.icmp eq %a, %b : i8
  %1 = comb.icmp ne %a, %b : i8
  %2 = comb.icmp slt %a, %b : i8
  %3 = comb.icmp sle %a, %b : i8
  %4 = comb.icmp sgt %a, %b : i8
  %5 = comb.icmp sge %a, %b : i8
  %6 = comb.icmp ult %a, %b : i8
  %7 = comb.icmp ule %a, %b : i8
  %8 = comb.icmp ugt %a, %b : i8
  %9 = comb.icmp uge %a, %b : i8
  hw.output %0, %1, %2, %3, %4, %5, %6, %7, %8, %9 : i1, i1, i1, i1, i1, i1, i1, i1, i1, i1
}

// -----

// Zero-width values have no Verilog form: they drop out of concatenations
// and ports, and compare as the zeros they are.
// CHECK-LABEL: module zero_width(
// CHECK-NEXT:    input  wire [7:0] a,
// CHECK-NEXT:    output wire [7:0] out0,
// CHECK-NEXT:    output wire       out1,
// CHECK-NEXT:    output wire       out2
// CHECK-NEXT:  );
// CHECK-NEXT:    wire [7:0] _0;
// CHECK-NEXT:    wire _1;
// CHECK-NEXT:    wire _2;
// CHECK-EMPTY:
// CHECK-NEXT:    assign _0 = a;
// CHECK-NEXT:    assign _1 = 1'b1;
// CHECK-NEXT:    assign _2 = 1'b0;
// CHECK-NEXT:    assign out0 = _0;
// CHECK-NEXT:    assign out1 = _1;
// CHECK-NEXT:    assign out2 = _2;
// CHECK-NEXT:  endmodule
hw.module @zero_width(%a: i8, %z: i0) -> (i8, i1, i1, i0) {
  %0 = comb.concat %z, %a, %z : i0, i8, i0
  %1 = comb.icmp eq %z, %z : i0
  %2 = comb.icmp ult %z, %z : i0
  %3 = comb.add %z, %z : i0
  hw.output %0, %1, %2, %3 : i8, i1, i1, i0
}
