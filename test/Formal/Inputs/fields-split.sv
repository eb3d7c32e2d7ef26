// fields.sv with the aggregate assignment split into one per field.
module top(
  input  wire       clk,
  input  wire       en,
  input  wire [3:0] a,
  input  wire [2:0] b,
  output wire [6:0] out
);
  typedef struct packed {
    logic [3:0] hi;
    logic [2:0] lo;
  } pair_t;
  pair_t p;
  always @(posedge clk)
    if (en) begin
      p.hi <= a ^ 4'h3;
      p.lo <= b;
    end
  assign out = p;
endmodule
