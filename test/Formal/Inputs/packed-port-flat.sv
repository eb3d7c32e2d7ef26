// packed-port.sv with the array flattened into one vector.
module top(
  input  wire [1:0]  idx,
  input  wire [11:0] table_,
  output wire [2:0]  picked
);
  assign picked = table_[idx * 3 +: 3];
endmodule
