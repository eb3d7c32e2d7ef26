// edges.sv with its blocks in the other order.
module top(
  input  wire       clk,
  input  wire       rst,
  input  wire [3:0] a,
  output wire [3:0] out
);
  reg [3:0] rise;
  reg [3:0] fall;
  always @(negedge clk)
    if (rst)
      fall <= 4'h0;
    else
      fall <= rise + 4'h1;
  always @(posedge clk)
    if (rst)
      rise <= 4'h0;
    else
      rise <= a;
  assign out = fall;
endmodule
