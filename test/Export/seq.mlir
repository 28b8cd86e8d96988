// RUN: korvel-translate %s --export-verilog --split-input-file | FileCheck %s

// A register names the edge of the bit its clock comes from; inversions
// flip the edge and need no wire.
// CHECK-LABEL: module edges(
// CHECK:         reg [7:0] rise;
// CHECK-NEXT:    reg [7:0] fall;
// CHECK-NEXT:    reg [7:0] _5;
// CHECK-EMPTY:
// CHECK-NEXT:    always @(posedge clk) rise <= d;
// CHECK-NEXT:    always @(negedge clk) fall <= d;
// CHECK-NEXT:    always @(posedge clk) _5 <= d;
// CHECK-NEXT:    assign out0 = rise;
hw.module @edges(%clk: i1, %d: i8) -> (i8, i8, i8) {
  %k = seq.to_clock %clk
  %n = seq.clock_inv %k
  %p = seq.clock_inv %n
  %0 = seq.firreg %d clock %k {name = "rise"} : i8
  %1 = seq.firreg %d clock %n {name = "fall"} : i8
  %2 = seq.firreg %d clock %p : i8
  hw.output %0, %1, %2 : i8, i8, i8
}

// -----

// CHECK-LABEL: module resets(
// CHECK:         always @(posedge clk)
// CHECK-NEXT:      if (rst) sync <= 8'd7;
// CHECK-NEXT:      else sync <= d;
// CHECK-NEXT:    always @(negedge clk or posedge rst)
// CHECK-NEXT:      if (rst) async <= rv;
// CHECK-NEXT:      else async <= d;
// CHECK-NEXT:    always @(posedge clk) preset <= d;
// CHECK-NEXT:    initial preset = 8'd200;
// CHECK-NEXT:    assign c1_i1 = 1'b1;
// CHECK-NEXT:    always @(posedge clk or posedge c1_i1)
// CHECK-NEXT:      if (c1_i1) stuck <= 8'd7;
// CHECK-NEXT:      else stuck <= d;
// CHECK-NEXT:    initial stuck = 8'd3;
hw.module @resets(%clk: i1, %rst: i1, %d: i8, %rv: i8) -> (i8, i8, i8, i8) {
  %k = seq.to_clock %clk
  %n = seq.clock_inv %k
  %c7 = hw.constant 7 : i8
  %true = hw.constant true
  %0 = seq.firreg %d clock %k reset %rst, %c7 {name = "sync"} : i8
  %1 = seq.firreg %d clock %n reset async %rst, %rv {name = "async"} : i8
  %2 = seq.firreg %d clock %k preset 200 {name = "preset"} : i8
  %3 = seq.firreg %d clock %k reset async %true, %c7 preset 3 {name = "stuck"} : i8
  hw.output %0, %1, %2, %3 : i8, i8, i8, i8
}

// -----

// Values used before the op that defines them: every wire is declared
// before the first assignment.
// CHECK-LABEL: module feedback(
// CHECK-NEXT:    input  wire       clk,
// CHECK-NEXT:    input  wire       en,
// CHECK-NEXT:    output wire [7:0] out0
// CHECK-NEXT:  );
// CHECK-NEXT:    wire [3:0] _0;
// CHECK-NEXT:    wire [7:0] _1;
// CHECK-NEXT:    wire [3:0] _3;
// CHECK-NEXT:    reg [7:0] mem;
// CHECK-EMPTY:
// CHECK-NEXT:    assign _0 = mem[4*en +: 4];
// CHECK-NEXT:    assign _1 = (mem & ~(8'd15 << (4*en))) | ({4'd0, _3} << (4*en));
// CHECK-NEXT:    always @(posedge clk) mem <= _1;
// CHECK-NEXT:    assign _3 = _0 + 4'd1;
// CHECK-NEXT:    assign out0 = mem;
// CHECK-NEXT:  endmodule
hw.module @feedback(%clk: !seq.clock, %en: i1) -> (!hw.array<2xi4>) {
  %c1 = hw.constant 1 : i4
  %0 = hw.array_get %2[%en] : !hw.array<2xi4>, i1
  %1 = hw.array_inject %2[%en], %3 : !hw.array<2xi4>, i1
  %2 = seq.firreg %1 clock %clk {name = "mem"} : !hw.array<2xi4>
  %3 = comb.add %0, %c1 : i4
  hw.output %2 : !hw.array<2xi4>
}

// -----

// A clock read as a value gets a wire; a constant clock a named constant.
// CHECK-LABEL: module clock_values(
// CHECK:         assign _0 = a;
// CHECK-NEXT:    assign _1 = ~_0;
// CHECK-NEXT:    assign c0_i1 = 1'b0;
// CHECK-NEXT:    always @(posedge c0_i1) _3 <= b;
// CHECK-NEXT:    assign out0 = _1;
hw.module @clock_values(%a: i1, %b: i1) -> (!seq.clock, i1) {
  %k = seq.to_clock %a
  %n = seq.clock_inv %k
  %false = hw.constant false
  %c = seq.to_clock %false
  %0 = seq.firreg %b clock %c : i1
  hw.output %n, %0 : !seq.clock, i1
}

// -----

// CHECK-LABEL: module latches(
// CHECK:         reg [7:0] q;
// CHECK-NEXT:    reg [7:0] _1;
// CHECK-EMPTY:
// CHECK-NEXT:    always @* if (en) q = d;
// CHECK-NEXT:    always @* if (en) _1 = q;
hw.module @latches(%d: i8, %en: i1) -> (i8, i8) {
  %0 = seq.latch %d enable %en {name = "q"} : i8
  %1 = seq.latch %0 enable %en : i8
  hw.output %0, %1 : i8, i8
}
