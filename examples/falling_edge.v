// A register that loads on the falling edge of its clock.
module falling_edge(
  input  wire       clk,
  input  wire [3:0] d,
  output reg  [3:0] q
);
  initial q = 4'd0;

  always @(negedge clk)
    q <= d;
endmodule
