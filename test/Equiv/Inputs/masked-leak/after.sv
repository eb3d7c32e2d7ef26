// The masking swallowed the register update along with the assertion.
module Top(input clk, input rst, input [2:0] a, output [2:0] y);
  reg [2:0] r;
`ifndef SYNTHESIS
  always @(posedge clk) if (rst) r <= 3'd0; else r <= a;
  chk1: assert property (@(posedge clk) a != 3'd5);
`else
  always @(posedge clk) r <= 3'd0;
`endif
  assign y = r;
endmodule
