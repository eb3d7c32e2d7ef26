// Drives test/Verilog/struct-fields.mlir with 1, 2 and 3 and prints every
// output once.
module tb;
  logic [7:0] x, y, z, p, q, u, v, w, j, k, l;
  top dut(.i1(8'd1), .i2(8'd2), .i3(8'd3), .x(x), .y(y), .z(z), .p(p), .q(q),
          .u(u), .v(v), .w(w), .j(j), .k(k), .l(l));
  initial begin
    #1 $display("x=%0d y=%0d z=%0d p=%0d q=%0d u=%0d v=%0d w=%0d j=%0d k=%0d l=%0d",
                x, y, z, p, q, u, v, w, j, k, l);
    $finish;
  end
endmodule
