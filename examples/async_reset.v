// A register with an active-low asynchronous reset.
module async_reset(
  input  wire       clk,
  input  wire       rst_n,
  input  wire [7:0] d,
  output reg  [7:0] q
);
  initial q = 8'd0;

  always @(posedge clk or negedge rst_n)
    if (!rst_n)
      q <= 8'd0;
    else
      q <= d;
endmodule
