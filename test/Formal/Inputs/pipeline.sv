// Eight registers in a row: the output shows a change of the first one
// eight cycles later.
module top(
  input  wire       clk,
  input  wire [2:0] a,
  output wire [2:0] out
);
  reg [2:0] r0, r1, r2, r3, r4, r5, r6, r7;
  always @(posedge clk) begin
    r0 <= a;
    r1 <= r0 + 3'd1;
    r2 <= r1 + 3'd1;
    r3 <= r2 + 3'd1;
    r4 <= r3 + 3'd1;
    r5 <= r4 + 3'd1;
    r6 <= r5 + 3'd1;
    r7 <= r6 + 3'd1;
  end
  assign out = r7;
endmodule
