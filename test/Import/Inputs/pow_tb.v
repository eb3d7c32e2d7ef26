// Every input of pow_cells, printed with its outputs.
module pow_tb;
  reg [13:0] i;
  wire [7:0] pu, ps, p2;
  pow_cells dut(.a(i[3:0]), .b(i[6:4]), .sa(i[10:7]), .sb(i[13:11]), .pu(pu), .ps(ps), .p2(p2));
  initial begin
    for (i = 0; i < 14'h3fff; i = i + 1) #1 $display("%h %b %b %b", i, pu, ps, p2);
    $finish;
  end
endmodule
