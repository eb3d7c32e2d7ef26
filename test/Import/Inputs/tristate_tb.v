module tristate_tb;
  reg oe, pad_oe, pad_d;
  reg [1:0] sel;
  reg [3:0] d, bus_d, bus_oe;
  wire pad, seen;
  wire [3:0] bus, back;
  integer i;
  tristate_cells dut(.oe(oe), .sel(sel), .d(d), .pad(pad), .bus(bus),
                     .seen(seen), .back(back));
  assign pad = pad_oe ? pad_d : 1'bz;
  genvar b;
  for (b = 0; b < 4; b = b + 1)
    assign bus[b] = bus_oe[b] ? bus_d[b] : 1'bz;
  initial begin
    for (i = 0; i < 4096; i = i + 1) begin
      {oe, sel, d, pad_oe, pad_d, bus_oe[1:0], bus_d[1:0]} = i;
      bus_oe[3:2] = i[1:0] ^ i[3:2];
      bus_d[3:2] = i[5:4];
      #1 $display("%b %b %b %b %b %b", oe, sel, d, pad, seen, back);
    end
  end
endmodule
