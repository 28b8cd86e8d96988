// Three steps; the third adds b to the a sampled by the first.
module three_steps(
  input  wire       clk,
  input  wire [7:0] a,
  input  wire [7:0] b,
  output reg  [7:0] q
);
  reg [1:0] step;
  reg [7:0] x;
  initial step = 2'd0;
  initial x = 8'd0;
  initial q = 8'd0;

  always @(posedge clk)
    case (step)
      2'd0: begin
        x <= a;
        q <= a;
        step <= 2'd1;
      end
      2'd1: begin
        q <= b;
        step <= 2'd2;
      end
      default: begin
        q <= x + b;
        step <= 2'd0;
      end
    endcase
endmodule
