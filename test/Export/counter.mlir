// The counter of the README, lowered and exported: the whole text.
// RUN: korvel-opt %korvel_src/examples/counter.mlir --vesk-to-structural | korvel-translate --export-verilog | FileCheck %s

// CHECK:      module counter(
// CHECK-NEXT:   input  wire       clk_in,
// CHECK-NEXT:   input  wire       en_in,
// CHECK-NEXT:   output wire [7:0] out0
// CHECK-NEXT: );
// CHECK-NEXT:   wire [7:0] _0;
// CHECK-NEXT:   wire [7:0] _2;
// CHECK-NEXT:   reg [7:0] q;
// CHECK-EMPTY:
// CHECK-NEXT:   assign _0 = q + 8'd1;
// CHECK-NEXT:   assign _2 = en_in ? _0 : q;
// CHECK-NEXT:   always @(posedge clk_in) q <= _2;
// CHECK-NEXT:   assign out0 = q;
// CHECK-NEXT: endmodule
