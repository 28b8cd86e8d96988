// Adds d on three edges, clears on the fourth.
module counted_wait(
  input  wire       clk,
  input  wire [7:0] d,
  output reg  [7:0] acc
);
  reg clear;
  reg [1:0] count;
  initial clear = 1'b0;
  initial count = 2'd0;
  initial acc = 8'd0;

  always @(posedge clk)
    if (clear) begin
      acc <= 8'd0;
      count <= 2'd0;
      clear <= 1'b0;
    end else begin
      acc <= acc + d;
      if (count == 2'd2)
        clear <= 1'b1;
      else
        count <= count + 2'd1;
    end
endmodule
