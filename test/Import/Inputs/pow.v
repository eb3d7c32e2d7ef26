module pow_cells(input [3:0] a, input [2:0] b, input signed [3:0] sa, input signed [2:0] sb,
                 output [7:0] pu, output signed [7:0] ps, output [7:0] p2);
  assign pu = a ** b;
  assign ps = sa ** sb;
  assign p2 = 2 ** b;
endmodule
