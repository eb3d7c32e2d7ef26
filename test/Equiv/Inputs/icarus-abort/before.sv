// Two choices between registers as continuous assignments.
module Top(input clk, input rst, input [1:0] sel, input [2:0] a,
           input [2:0] b, output [2:0] y, output [2:0] z);
  reg [2:0] r0, r1;
  always @(posedge clk) begin
    r0 <= a;
    r1 <= b;
  end
  assign y = r1[1:0] == 2'b00 ? r0 : r1;
  assign z = sel == 2'b00 ? r0 : r1;
endmodule
