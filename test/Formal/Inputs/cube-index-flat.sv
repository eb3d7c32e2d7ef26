// cube-index.sv with the array flattened into one vector.
module top(
  input  wire [1:0]  idx,
  input  wire [11:0] cube,
  output wire [2:0]  inverted,
  output wire [2:0]  next
);
  wire [0:0] plane = ~idx[0];
  wire [0:0] row = idx[1] + 1'd1;
  assign inverted = cube[plane * 6 + idx[1] * 3 +: 3];
  assign next = cube[idx[0] * 6 + row * 3 +: 3];
endmodule
