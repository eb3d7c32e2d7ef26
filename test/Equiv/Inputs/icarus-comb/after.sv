// The same values from always_comb blocks. The second one reads r whole and
// through a constant select, after which Icarus Verilog 11 wakes the first
// one only when r changes, no longer on a change of sel, which it reads
// before r: o keeps a stale value.
module Top(input clk, input rst, input [1:0] sel, input [7:0] a,
           output [9:0] o, output [7:0] p);
  reg [7:0] r;
  logic [9:0] first;
  logic [7:0] second;
  always @(posedge clk) if (rst) r <= a;
  always_comb
    first = {sel, r};
  always_comb
    second = r[3:0] + r;
  assign o = first;
  assign p = second;
endmodule
