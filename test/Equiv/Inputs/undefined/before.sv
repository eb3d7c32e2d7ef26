// The lookup as a casez whose default is zero: more defined than before.
module Top(input clk, input rst, input [1:0] i, output [3:0] y);
  reg [3:0] t;
  always_comb begin
    casez (i)
      2'b00: t = 4'd3;
      2'b01: t = 4'd5;
      2'b10: t = 4'd7;
      default: t = 4'd0;
    endcase
  end
  assign y = t;
endmodule
