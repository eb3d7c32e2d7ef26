// A casez on a constant selector, as a pass leaves one when it sinks a
// parameter into the block: the wildcard item matches.
module top #(
  parameter [31:0] W = 32'd34
)(
  input  wire [2:0] x,
  output reg  [2:0] y
);
  always @(*) begin
    y = ~x;
    casez (W[14:13])
      2'b01: y = x | 3'h1;
      2'b0?: y = x ^ 3'h5;
      default: y = x & 3'h2;
    endcase
  end
endmodule
