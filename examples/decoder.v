// A two-to-four one-hot decoder written as an if/else chain.
module decoder(
  input  wire [1:0] sel,
  output reg  [3:0] y
);
  always @* begin
    if (sel == 2'd0)
      y = 4'd1;
    else if (sel == 2'd1)
      y = 4'd2;
    else if (sel == 2'd2)
      y = 4'd4;
    else
      y = 4'd8;
  end
endmodule
