// Both values as continuous assignments of a register loaded under reset.
module Top(input clk, input rst, input [1:0] sel, input [7:0] a,
           output [9:0] o, output [7:0] p);
  reg [7:0] r;
  always @(posedge clk) if (rst) r <= a;
  assign o = {sel, r};
  assign p = r[3:0] + r;
endmodule
