// Two steps with an active-low asynchronous reset back to the first.
module reset_steps(
  input  wire       clk,
  input  wire       rst_n,
  input  wire [7:0] a,
  input  wire [7:0] b,
  output reg  [7:0] q
);
  reg step;
  initial step = 1'b0;
  initial q = 8'd0;

  always @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      step <= 1'b0;
      q <= 8'd0;
    end else begin
      if (step)
        q <= q + b;
      else
        q <= a;
      step <= ~step;
    end
endmodule
