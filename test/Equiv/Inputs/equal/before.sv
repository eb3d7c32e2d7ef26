// Two registers in separate always blocks.
module Top(input clk, input rst, input [7:0] a, input [2:0] b,
           output [7:0] y, output [64:0] z);
  reg [7:0] r;
  reg [64:0] w;
  always @(posedge clk) if (rst) r <= 8'h0; else r <= r + a;
  always @(posedge clk) if (rst) w <= 65'h0; else w <= {w[61:0], b};
  assign y = r ^ {5'h0, b};
  assign z = w;
endmodule
