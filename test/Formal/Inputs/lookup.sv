// An element of a four-element table picked by a dynamic index, as a
// design holds it before its packed arrays are lowered: an unpacked array
// read with a dynamic index, each element a function of the inputs.
module top(
  input  wire       clk,
  input  wire [1:0] idx,
  input  wire [2:0] a,
  input  wire [2:0] b,
  output wire [2:0] picked,
  output reg  [2:0] last
);
  wire [2:0] elements [0:3];
  assign elements[0] = a;
  assign elements[1] = b;
  assign elements[2] = a ^ b;
  assign elements[3] = 3'h5;
  assign picked = elements[idx];
  always @(posedge clk)
    last <= elements[~idx];
endmodule
