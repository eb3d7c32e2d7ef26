// An assertion that carries its own clock.
module top(
  input  wire       clk,
  input  wire [3:0] a,
  output wire [3:0] out
);
  assign out = a;
  assert property (@(posedge clk) a != 4'h3);
endmodule
