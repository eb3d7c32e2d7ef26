// lookup.sv with each dynamic lookup turned into a casez statement over a
// temporary register.
module top(
  input  wire       clk,
  input  wire [1:0] idx,
  input  wire [2:0] a,
  input  wire [2:0] b,
  output wire [2:0] picked,
  output reg  [2:0] last
);
  reg [2:0] _picked_0;
  always @(*) begin
    casez (idx)
      2'b00: _picked_0 = a;
      2'b01: _picked_0 = b;
      2'b10: _picked_0 = a ^ b;
      default: _picked_0 = 3'h5;
    endcase
  end
  reg [2:0] _last_0;
  always @(*) begin
    casez (~idx)
      2'b00: _last_0 = a;
      2'b01: _last_0 = b;
      2'b10: _last_0 = a ^ b;
      default: _last_0 = 3'h5;
    endcase
  end
  assign picked = _picked_0;
  always @(posedge clk)
    last <= _last_0;
endmodule
