// The parity of an input, and a register counting up to 255 and staying there.
module calls(
  input  wire       clk,
  input  wire [7:0] a,
  output wire       p,
  output reg  [7:0] q
);
  function parity(input [7:0] x);
    parity = ^x;
  endfunction

  function [7:0] sat_inc(input [7:0] x);
    sat_inc = (x == 8'hff) ? x : x + 8'd1;
  endfunction

  assign p = parity(a);

  initial q = 8'd0;

  always @(posedge clk)
    q <= sat_inc(q);
endmodule
