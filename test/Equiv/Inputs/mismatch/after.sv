// The elements in the wrong order.
module Top(input clk, input rst, input [1:0] i, output [3:0] y);
  wire [2:0][3:0] arr = {4'd3, 4'd5, 4'd7};
  assign y = arr[i];
endmodule
