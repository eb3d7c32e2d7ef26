// undefined.sv, unknown in more cases: picked is also unknown for sel = 2,
// where undefined.sv defines it.
module top(
  input  wire       clk,
  input  wire [1:0] sel,
  input  wire [5:0] a,
  input  wire       en,
  output wire [5:0] picked,
  output wire [1:0] element,
  output reg  [5:0] held
);
  wire [1:0] table_ [0:2];
  assign table_[0] = a[1:0];
  assign table_[1] = a[3:2];
  assign table_[2] = a[5:4];
  assign picked = sel[1] ? 6'bx : a;
  assign element = table_[sel];
  always @(posedge clk)
    if (en)
      held <= a;
endmodule
