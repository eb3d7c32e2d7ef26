// The assertion checks the wrong value.
module Top(input clk, input rst, input [2:0] a, output [2:0] y);
  reg [2:0] r;
  always @(posedge clk) if (rst) r <= 3'd0; else r <= a;
  chk1: assert property (@(posedge clk) a != 3'd6);
  assign y = r;
endmodule
