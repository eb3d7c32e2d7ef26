// blocks.sv with its two ifs merged in order.
module top(
  input  wire       clk,
  input  wire       rst,
  input  wire       en,
  input  wire [3:0] a,
  input  wire [3:0] b,
  output reg  [3:0] r,
  output reg  [3:0] s
);
  always @(posedge clk) begin
    if (en) begin
      r <= a;
      s <= s + 4'h1;
      r <= b;
      if (rst)
        s <= 4'h0;
    end
  end
endmodule
