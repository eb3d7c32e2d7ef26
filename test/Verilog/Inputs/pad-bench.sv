// Drives the pad of Pad from outside while Pad lets go of it.
module bench;
  logic en;
  logic [7:0] d, other;
  logic drive;
  wire [7:0] pad, q, wide;
  wire [1:0][3:0] packed_z;
  assign pad = drive ? other : 8'bz;
  Pad dut(.en(en), .d(d), .pad(pad), .q(q), .wide(wide), .fill(packed_z));
  initial begin
    en = 0; d = 8'ha5; drive = 0; other = 8'h3c;
    #1 $display("released: %b", q);
    en = 1;
    #1 $display("driven: %b", q);
    en = 0; drive = 1;
    #1 $display("other: %b", q);
    $display("wide: %b", wide);
  end
endmodule
