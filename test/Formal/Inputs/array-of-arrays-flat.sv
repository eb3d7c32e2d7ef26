// What array-of-arrays.mlir means, written without packed arrays: the 2x4
// grid of 2-bit cells as 16 bits, cell (r, c) at bits (4r + c) * 2.
module top(
  input  logic       clk,
  input  logic       rst,
  input  logic       row,
  input  logic [1:0] col,
  input  logic [1:0] v,
  input  logic       load,
  input  logic [7:0] line,
  input  logic       rrow,
  input  logic [1:0] rcol,
  output logic [1:0] picked
);
  logic [15:0] grid;
  always_ff @(posedge clk)
    if (load)
      grid[7:0] <= line;
    else
      grid[{row, col, 1'b0} +: 2] <= v;
  assign picked = grid[{rrow, rcol, 1'b0} +: 2];
endmodule
