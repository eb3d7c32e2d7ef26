// A packed array of three dimensions.
module top(
  input  wire [1:0]           idx,
  input  wire [1:0][1:0][2:0] cube,
  output wire [5:0]           plane
);
  assign plane = cube[idx[0]];
endmodule
