// A four-stage shift register written with a down-counting loop; the oldest
// stage is the output.
module shift_loop(
  input  wire       clk,
  input  wire [7:0] d,
  output wire [7:0] q
);
  reg [7:0] sr [0:3];
  integer i;

  initial begin
    for (i = 0; i < 4; i = i + 1)
      sr[i] = 8'd0;
  end

  always @(posedge clk) begin
    for (i = 3; i > 0; i = i - 1)
      sr[i] <= sr[i-1];
    sr[0] <= d;
  end

  assign q = sr[3];
endmodule
