// A register holding a valid flag and a data byte, output as {valid, data}.
module struct_register(
  input  wire       clk,
  input  wire       v,
  input  wire [7:0] d,
  output wire [8:0] st
);
  reg       valid;
  reg [7:0] data;

  initial begin
    valid = 1'b0;
    data = 8'd0;
  end

  always @(posedge clk) begin
    valid <= v;
    data <= d;
  end

  assign st = {valid, data};
endmodule
