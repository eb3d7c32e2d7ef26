// pipeline.sv with every register renamed.
module top(
  input  wire       clk,
  input  wire [2:0] a,
  output wire [2:0] out
);
  reg [2:0] q0, q1, q2, q3, q4, q5, q6, q7;
  always @(posedge clk) begin
    q0 <= a;
    q1 <= q0 + 3'd1;
    q2 <= q1 + 3'd1;
    q3 <= q2 + 3'd1;
    q4 <= q3 + 3'd1;
    q5 <= q4 + 3'd1;
    q6 <= q5 + 3'd1;
    q7 <= q6 + 3'd1;
  end
  assign out = q7;
endmodule
