// A counter on clk_a, captured by a register on clk_b.
module two_clocks(
  input  wire       clk_a,
  input  wire       clk_b,
  output reg  [7:0] cap
);
  reg [7:0] cnt;

  initial begin
    cnt = 8'd0;
    cap = 8'd0;
  end

  always @(posedge clk_a)
    cnt <= cnt + 8'd1;

  always @(posedge clk_b)
    cap <= cnt;
endmodule
