// The parity of the even bits of a byte, over a loop counting by two.
module even_parity(
  input  wire [7:0] x,
  output reg        p
);
  integer i;

  always @* begin
    p = 1'b0;
    for (i = 0; i <= 6; i = i + 2)
      p = p ^ x[i];
  end
endmodule
