// An active-high asynchronous reset loading a value taken from an input.
module reset_value(
  input  wire       clk,
  input  wire       rst,
  input  wire [3:0] init,
  input  wire [7:0] d,
  output reg  [7:0] q
);
  initial q = 8'd0;

  always @(posedge clk or posedge rst)
    if (rst)
      q <= {init, 4'h0};
    else
      q <= d;
endmodule
