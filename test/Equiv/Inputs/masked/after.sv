// The assertion hidden from synthesis.
module Top(input clk, input rst, input [2:0] a, output [2:0] y);
  reg [2:0] r;
  always @(posedge clk) if (rst) r <= 3'd0; else r <= a;
`ifndef SYNTHESIS
  chk1: assert property (@(posedge clk) a != 3'd5);
`endif
  assign y = r;
endmodule
