// The same registers merged into one always_ff block.
module Top(input clk, input rst, input [7:0] a, input [2:0] b,
           output [7:0] y, output [64:0] z);
  reg [7:0] r;
  reg [64:0] w;
  always_ff @(posedge clk) begin
    if (rst) begin
      r <= 8'h0;
      w <= 65'h0;
    end else begin
      w <= {w[61:0], b};
      r <= r + a;
    end
  end
  assign z = w;
  assign y = r ^ {5'h0, b};
endmodule
