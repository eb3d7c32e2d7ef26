// The inout port as an input for the reads and an output for the writes.
module Child(input [7:0] a, output [7:0] io_wr);
  assign io_wr = a + 8'd1;
endmodule
module Top(input clk, input rst, input [7:0] a, input [7:0] io_rd,
           output [7:0] y, output [7:0] io_wr);
  Child u0(.a(a), .io_wr(io_wr));
  assign y = io_rd ^ a;
endmodule
