// Tristate drivers: an inout port driven by a multiplexer with a
// high-impedance input, a bus driven in two halves, and reads of both.
module tristate_cells(input oe, input [1:0] sel, input [3:0] d,
                      inout pad, inout [3:0] bus, output seen,
                      output [3:0] back);
  assign pad = oe ? d[0] : 1'bz;
  assign bus[1:0] = sel[0] ? d[1:0] : 2'bz;
  assign bus[3:2] = sel[1] ? 2'bzz : d[3:2];
  assign seen = pad ^ d[1];
  assign back = bus;
endmodule
