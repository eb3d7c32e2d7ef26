module child(inout wire [3:0] bus, input wire [3:0] d, output wire [3:0] seen);
  assign bus = d ^ 4'h9;
  assign seen = bus;
endmodule
module top(input wire [3:0] d, inout wire [3:0] io, inout wire [1:0] pins, output wire [3:0] seen, output wire [1:0] sampled);
  child c(.bus(io), .d(d), .seen(seen));
  assign sampled = pins;
endmodule
