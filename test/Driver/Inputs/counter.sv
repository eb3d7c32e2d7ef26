// A Verilog counter, which the tools do not read.
`timescale 1ns/1ps
module counter (input logic clk, output logic [3:0] count);
  always_ff @(posedge clk) count <= count + 1;
endmodule
