// The gated_latch example: transparent while both en and gate are high.
module gated_latch(
  input  wire       en_in,
  input  wire       gate_in,
  input  wire [7:0] d_in,
  output wire [7:0] out0
);
  reg [7:0] q;
  initial q = 8'd0;
  always @* if (en_in && gate_in) q = d_in;
  assign out0 = q;
endmodule
