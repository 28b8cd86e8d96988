// Two steps on consecutive rising edges, with the step explicit.
module two_steps(
  input  wire       clk,
  input  wire [7:0] a,
  input  wire [7:0] b,
  output reg  [7:0] q
);
  // 0: the next edge loads a; 1: it adds b.
  reg step;
  initial step = 1'b0;
  initial q = 8'd0;

  always @(posedge clk) begin
    if (step)
      q <= q + b;
    else
      q <= a;
    step <= ~step;
  end
endmodule
