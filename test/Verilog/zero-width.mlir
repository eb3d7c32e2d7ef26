// SystemVerilog has no zero-width values: i0 ports, parameters,
// connections, parameter values, operands and assignments are left out,
// comparisons and parities of i0 values are constants, an index of no bits
// is 0.
// RUN: svt-translate --export-verilog %s | FileCheck %s

// CHECK: module Leaf #(
// CHECK-NEXT:   parameter [3:0] V = 4'd3
// CHECK-NEXT: )(
// CHECK-NEXT:   input  logic [7:0] a,
// CHECK-NEXT:   output logic [7:0] y
// CHECK-NEXT: );
// CHECK-EMPTY:
// CHECK-NEXT:   assign y = a;
// CHECK-NEXT: endmodule
// CHECK-EMPTY:
// CHECK-LABEL: module Zero(
// CHECK-NEXT:   input  logic [7:0]  a,
// CHECK-NEXT:   input  logic        sel,
// CHECK-NEXT:   output logic [7:0]  y,
// CHECK-NEXT:   output logic [15:0] c,
// CHECK-NEXT:   output logic        eq,
// CHECK-NEXT:   output logic [7:0]  g,
// CHECK-NEXT:   output logic [7:0]  f
// CHECK-NEXT: );
// CHECK-EMPTY:
// CHECK-NEXT:   wire [7:0] leaf_y;
// CHECK-NEXT:   wire [0:0][7:0] _GEN;
// CHECK-NEXT:   wire struct packed {logic [7:0] v;} _GEN_0;
// CHECK-EMPTY:
// CHECK-NEXT:   Leaf #(
// CHECK-NEXT:     .V(4'd2)
// CHECK-NEXT:   ) leaf (
// CHECK-NEXT:     .a (a),
// CHECK-NEXT:     .y (leaf_y)
// CHECK-NEXT:   );
// CHECK-NEXT:   assign _GEN = {a};
// CHECK-NEXT:   assign _GEN_0 = {a};
// CHECK-NEXT:   assign y = leaf_y;
// CHECK-NEXT:   assign c = {a, leaf_y};
// CHECK-NEXT:   assign eq = 1'h1;
// CHECK-NEXT:   assign g = _GEN[0];
// CHECK-NEXT:   assign f = _GEN_0.v;
// CHECK-NEXT: endmodule
// CHECK-EMPTY:
// CHECK-NEXT: module Unset(
// CHECK-NEXT:   input  logic [7:0] a
// CHECK-NEXT: );
// CHECK-EMPTY:
// CHECK-NEXT:   Leaf leaf (
// CHECK-NEXT:     .a (a),
// CHECK-NEXT:     .y ()
// CHECK-NEXT:   );
// CHECK-NEXT: endmodule
// CHECK-EMPTY:
// CHECK-LABEL: module ZeroOps(
// CHECK-NEXT:   output logic p,
// CHECK-NEXT:   output logic n
// CHECK-NEXT: );
// CHECK-EMPTY:
// CHECK-NEXT:   assign p = 1'h0;
// CHECK-NEXT:   assign n = 1'h0;
// CHECK-NEXT: endmodule

module {
  hw.module @Leaf<Z: i0 = 0, V: i4 = 3>(in %a : i8, in %z : i0, out y : i8, out e : i0) {
    %p = hw.param.value "Z" : i0
    hw.output %a, %p : i8, i0
  }
  hw.module @Zero(in %a : i8, in %z : i0, in %sel : i1, out y : i8, out e : i0, out c : i16, out eq : i1, out g : i8, out f : i8) {
    %y, %e = hw.instance "leaf" @Leaf<Z: i0 = 0, V: i4 = 2>(a: %a : i8, z: %z : i0) -> (y: i8, e: i0)
    %c0 = hw.constant 0 : i0
    %cat = comb.concat %z, %a, %c0, %y : i0, i8, i0, i8
    %eq = comb.icmp eq %z, %c0 : i0
    %arr = hw.array_create %a : i8
    %g = hw.array_get %arr[%c0] : !hw.array<1xi8>, i0
    %s = hw.struct_create (%a, %z) : !hw.struct<v: i8, n: i0>
    %f = hw.struct_extract %s["v"] : !hw.struct<v: i8, n: i0>
    %r = sv.reg : !hw.inout<i0>
    sv.assign %r, %z : i0
    %x = sv.constantX : i0
    hw.output %y, %x, %cat, %eq, %g, %f : i8, i0, i16, i1, i8, i8
  }
  // Only a zero-width parameter is set: no parameter list at all.
  hw.module @Unset(in %a : i8, in %z : i0) {
    %y, %e = hw.instance "leaf" @Leaf<Z: i0 = 0>(a: %a : i8, z: %z : i0) -> (y: i8, e: i0)
  }
  hw.module @ZeroOps(in %z : i0, out p : i1, out n : i1, out r : i0,
                     out d : i0) {
    %p = comb.parity %z : i0
    %n = comb.icmp cne %z, %z : i0
    %r = comb.replicate %z : (i0) -> i0
    %d = comb.divs %z, %z : i0
    hw.output %p, %n, %r, %d : i1, i1, i0, i0
  }
}
