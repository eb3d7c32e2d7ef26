module child(input wire [3:0] bus_rd, output wire [3:0] bus_wr, input wire [3:0] d, output wire [3:0] seen);
  assign bus_wr = d ^ 4'h9;
  assign seen = bus_rd;
endmodule
module top(input wire [3:0] d, input wire [3:0] io_rd, output wire [3:0] io_wr, input wire [1:0] pins_rd, output wire [3:0] seen, output wire [1:0] sampled);
  child c(.bus_rd(io_rd), .bus_wr(io_wr), .d(d), .seen(seen));
  assign sampled = pins_rd;
endmodule
