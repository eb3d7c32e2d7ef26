// A net of a packed struct type, read field by field.
module top(
  input  wire [3:0] a,
  input  wire [2:0] b,
  output wire [6:0] out
);
  wire struct packed {logic [3:0] hi; logic [2:0] lo;} p;
  assign p = {a ^ 4'h3, b};
  assign out = {p.lo, p.hi};
endmodule
