// A copy of an input, and a bus assembled from two halves.
module wires(
  input  wire [7:0] a,
  input  wire [3:0] b,
  output wire [7:0] w,
  output wire [7:0] bus
);
  assign w = a;
  assign bus[7:4] = b;
  assign bus[3:0] = w[3:0];
endmodule
