// A register that takes both edges of its clock.
module top(
  input  wire       clk,
  input  wire [3:0] a,
  output reg  [3:0] out
);
  always @(edge clk)
    out <= a;
endmodule
