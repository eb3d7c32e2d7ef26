// One statement of each verification kind, in clocked and combinational
// blocks.
module top(
  input  wire       clk,
  input  wire [3:0] a,
  output wire [3:0] out
);
  assign out = a;
  always @(posedge clk) begin
    assert(a != 4'h3);
    cover(a == 4'h5);
  end
  always @(*) begin
    assume(a != 4'h4);
  end
endmodule
