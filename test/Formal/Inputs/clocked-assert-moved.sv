// clocked-assert.sv with the assertion's clock moved to an always block.
module top(
  input  wire       clk,
  input  wire [3:0] a,
  output wire [3:0] out
);
  assign out = a;
  always @(posedge clk)
    assert property (a != 4'h3);
endmodule
