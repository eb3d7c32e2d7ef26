// A packed array of three dimensions selected through expressions: an
// inverted index, a sum of index and constant that wraps at its own width.
module top(
  input  wire [1:0]           idx,
  input  wire [1:0][1:0][2:0] cube,
  output wire [2:0]           inverted,
  output wire [2:0]           next
);
  assign inverted = cube[~idx[0]][idx[1]];
  assign next = cube[idx[0]][idx[1] + 1'd1];
endmodule
