// RUN: korvel-translate %s --export-verilog --split-input-file | FileCheck %s

// Reserved words of Verilog and SystemVerilog are suffixed; outputs keep
// out<i> and an input asking for such a name is the one renamed.
// CHECK-LABEL: module reg_1(
// CHECK-NEXT:    input  wire wire_1,
// CHECK-NEXT:    input  wire out0_1,
// CHECK-NEXT:    input  wire _0,
// CHECK-NEXT:    input  wire logic_1,
// CHECK-NEXT:    output wire out0,
// CHECK-NEXT:    output wire out1
// CHECK-NEXT:  );
// CHECK-NEXT:    wire _0_1;
// CHECK-EMPTY:
// CHECK-NEXT:    assign _0_1 = wire_1 & out0_1 & _0 & logic_1;
// CHECK-NEXT:    assign out0 = _0_1;
// CHECK-NEXT:    assign out1 = wire_1;
hw.module @reg(%wire: i1, %out0: i1, %_0: i1, %logic: i1) -> (i1, i1) attributes {} {
  %0 = comb.and %wire, %out0, %_0, %logic : i1
  hw.output %0, %wire : i1, i1
}

// -----

// Names from the IR can hold anything; only [A-Za-z0-9_] reaches the text,
// so no name ends a statement, opens a comment or defines a macro.
// CHECK-LABEL: module evil__endmodule___(
// CHECK-NEXT:    input  wire [7:0] x__assign_y___1____,
// CHECK-NEXT:    input  wire [7:0] _9lives,
// CHECK:         reg [7:0] q__define_X;
// CHECK-NEXT:    reg [7:0] q_n;
// CHECK-NEXT:    reg [7:0] q__define_X_1;
// CHECK:         always @(posedge _1) q__define_X <= _9lives;
// CHECK-NEXT:    always @(posedge _1) q_n <= q__define_X;
// CHECK-NEXT:    always @(posedge _1) q__define_X_1 <= q_n;
// CHECK-NOT:     `
hw.module @"evil; endmodule //"(%a: i8, %b: i8) -> (i8) attributes {port_names = ["x; assign y = 1; //", "9lives"]} {
  %k = seq.to_clock %a_bit
  %a_bit = comb.extract %a from 0 : (i8) -> i1
  %0 = seq.firreg %b clock %k {name = "q\n`define X"} : i8
  %1 = seq.firreg %0 clock %k {name = "q_n"} : i8
  %2 = seq.firreg %1 clock %k {name = "q\n`define X"} : i8
  hw.output %2 : i8
}

// -----

// A port without a name is called as MLIR prints it; module names are
// unique after sanitising too.
// CHECK-LABEL: module m(
// CHECK-NEXT:    input  wire arg0,
// CHECK:         assign out0 = arg0;
// CHECK:       module m_;
// CHECK-NEXT:  endmodule
// CHECK:       module m__1;
// CHECK-NEXT:  endmodule
hw.module @m(%0: i1) -> (i1) {
  hw.output %0 : i1
}
hw.module @"m!"() {
}
hw.module @m_() {
}
