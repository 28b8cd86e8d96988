// An 8-bit counter that counts the rising clock edges seen while enabled.
module counter(
  input  wire       clk,
  input  wire       en,
  output reg  [7:0] q
);
  initial q = 8'd0;

  always @(posedge clk)
    if (en)
      q <= q + 8'd1;
endmodule
