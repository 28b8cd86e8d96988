// A four-stage shift register; the oldest stage is the output.
module shift_register(
  input  wire       clk,
  input  wire [7:0] d,
  output wire [7:0] q
);
  reg [7:0] sr [0:3];

  initial begin
    sr[0] = 8'd0;
    sr[1] = 8'd0;
    sr[2] = 8'd0;
    sr[3] = 8'd0;
  end

  always @(posedge clk) begin
    sr[3] <= sr[2];
    sr[2] <= sr[1];
    sr[1] <= sr[0];
    sr[0] <= d;
  end

  assign q = sr[3];
endmodule
