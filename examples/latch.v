// The latch example: q follows d while en is high and holds while it is low.
module latch(
  input  wire       en_in,
  input  wire [7:0] d_in,
  output wire [7:0] out0
);
  reg [7:0] q;
  initial q = 8'd0;
  always @* if (en_in) q = d_in;
  assign out0 = q;
endmodule
