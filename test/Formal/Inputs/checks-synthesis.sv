// checks.sv with its verification statements hidden from synthesis.
module top(
  input  wire       clk,
  input  wire [3:0] a,
  output wire [3:0] out
);
  assign out = a;
`ifndef SYNTHESIS
  always @(posedge clk) begin
    assert(a != 4'h3);
    cover(a == 4'h5);
  end
  always @(*) begin
    assume(a != 4'h4);
  end
`endif
endmodule
