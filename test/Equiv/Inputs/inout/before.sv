// A child drives the top's inout port, the top reads it back.
module Child(input [7:0] a, inout [7:0] io);
  assign io = a + 8'd1;
endmodule
module Top(input clk, input rst, input [7:0] a, output [7:0] y, inout [7:0] io);
  Child u0(.a(a), .io(io));
  assign y = io ^ a;
endmodule
