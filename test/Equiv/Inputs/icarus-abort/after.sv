// The same choices as casez statements in always_comb blocks. The first one
// reads r1 whole and through a constant select, and a second block reads r1
// too: Icarus Verilog 11 aborts on an internal assertion while compiling it.
module Top(input clk, input rst, input [1:0] sel, input [2:0] a,
           input [2:0] b, output [2:0] y, output [2:0] z);
  reg [2:0] r0, r1;
  logic [2:0] t0, t1;
  always @(posedge clk) begin
    r0 <= a;
    r1 <= b;
  end
  always_comb
    casez (r1[1:0])
      2'b00: t0 = r0;
      default: t0 = r1;
    endcase
  always_comb
    casez (sel)
      2'b00: t1 = r0;
      default: t1 = r1;
    endcase
  assign y = t0;
  assign z = t1;
endmodule
