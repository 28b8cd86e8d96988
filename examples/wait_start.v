// Waits for start, then loads d and adds d once more; start is looked at
// again on the edge of the second step.
module wait_start(
  input  wire       clk,
  input  wire       start,
  input  wire [7:0] d,
  output reg  [7:0] acc
);
  localparam IDLE = 2'd0, LOAD = 2'd1, ADD = 2'd2;
  reg [1:0] state;
  initial state = IDLE;
  initial acc = 8'd0;

  always @(posedge clk)
    case (state)
      IDLE:
        if (start)
          state <= LOAD;
      LOAD: begin
        acc <= d;
        state <= ADD;
      end
      default: begin
        acc <= acc + d;
        state <= start ? LOAD : IDLE;
      end
    endcase
endmodule
