// An aggregate register written whole by a non-blocking assignment.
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
    if (en)
      p <= {a ^ 4'h3, b};
  assign out = p;
endmodule
