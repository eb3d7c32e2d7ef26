// A packed array of two dimensions on a port.
module top(
  input  wire [1:0]      idx,
  input  wire [3:0][2:0] table_,
  output wire [2:0]      picked
);
  assign picked = table_[idx];
endmodule
