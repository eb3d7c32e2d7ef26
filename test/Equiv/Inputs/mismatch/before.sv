// A dynamic lookup past the end of a three-element array yields x.
module Top(input clk, input rst, input [1:0] i, output [3:0] y);
  wire [2:0][3:0] arr = {4'd7, 4'd5, 4'd3};
  assign y = arr[i];
endmodule
