// A register that is never reset: x where the original was defined.
module Top(input clk, input rst, input [1:0] i, output [3:0] y);
  reg [3:0] t;
  always @(posedge clk) if (i == 2'b11) t <= 4'd1;
  assign y = t;
endmodule
