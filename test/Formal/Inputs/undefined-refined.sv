// undefined.sv with every unknown value replaced by a defined one.
module top(
  input  wire       clk,
  input  wire [1:0] sel,
  input  wire [5:0] a,
  input  wire       en,
  output wire [5:0] picked,
  output reg  [1:0] element,
  output reg  [5:0] held
);
  assign picked = sel == 2'd3 ? 6'h2a : a;
  always @(*) begin
    casez (sel)
      2'b00: element = a[1:0];
      2'b01: element = a[3:2];
      2'b10: element = a[5:4];
      default: element = 2'b01;
    endcase
  end
  initial held = 6'd0;
  always @(posedge clk)
    if (en)
      held <= a;
endmodule
