// The latch_mux example: while en is high q follows a or b as s selects.
module latch_mux(
  input  wire       en_in,
  input  wire       s_in,
  input  wire [3:0] a_in,
  input  wire [3:0] b_in,
  output wire [3:0] out0
);
  reg [3:0] q;
  initial q = 4'd0;
  always @*
    if (en_in) begin
      if (s_in) q = a_in;
      else q = b_in;
    end
  assign out0 = q;
endmodule
