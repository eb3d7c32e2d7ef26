// A value printed through a wire takes the design's name for it: its
// "sv.wire_name" (made legal and unique: a clash with a port takes a
// suffix), else the name of the storage a read reads or the instance and
// port a result comes from, else _GEN. An inlined value prints no name.
// RUN: svt-translate --export-verilog %s | FileCheck %s

// CHECK-LABEL: module Names(
// CHECK:        wire [7:0] sum;
// CHECK-NEXT:   wire [7:0] a_0;
// CHECK-NEXT:   wire [7:0] q_3__bit;
// CHECK-NEXT:   wire [7:0] _GEN;
// CHECK-NEXT:   logic [7:0] count;
// CHECK-NEXT:   logic [7:0] last;
// CHECK-NEXT:   logic [7:0] count_0;
// CHECK-NEXT:   wire [7:0] counter_count;
// CHECK-NEXT:   // verilator lint_off UNUSEDSIGNAL
// CHECK-NEXT:   wire [23:0] _GEN_0;
// CHECK-NEXT:   // verilator lint_on UNUSEDSIGNAL
// CHECK-EMPTY:
// CHECK-NEXT:   assign sum = a + b;
// CHECK-NEXT:   assign a_0 = a ^ b;
// CHECK-NEXT:   assign q_3__bit = sum & a_0;
// CHECK-NEXT:   assign _GEN = a | b;
// CHECK-NEXT:   always @(posedge clk) begin
// CHECK-NEXT:     count_0 = count;
// CHECK-NEXT:     count = sum;
// CHECK-NEXT:     last = count_0;
// CHECK-NEXT:   end
// CHECK-NEXT:   Leaf counter (
// CHECK-NEXT:     .a     (q_3__bit),
// CHECK-NEXT:     .count (counter_count)
// CHECK-NEXT:   );
// CHECK-NEXT:   assign _GEN_0 = {sum, a_0, q_3__bit};
// CHECK-NEXT:   assign x = sum;
// CHECK-NEXT:   assign y = _GEN + counter_count;
// CHECK-NEXT:   assign z = last;
// CHECK-NEXT:   assign w = _GEN_0[3] & ~b[0];
// CHECK-NEXT: endmodule

hw.module @Names(in %clk : i1, in %a : i8, in %b : i8, out x : i8, out y : i8, out z : i8, out w : i1) {
  %sum = comb.add %a, %b {sv.wire_name = "sum"} : i8
  %p = comb.xor %a, %b {sv.wire_name = "a"} : i8
  %q = comb.and %sum, %p {sv.wire_name = "q[3] bit"} : i8
  %anon = comb.or %a, %b : i8
  %c0 = hw.constant 0 : i8
  %count = sv.reg name "count" : !hw.inout<i8>
  %last = sv.reg name "last" : !hw.inout<i8>
  sv.always posedge %clk {
    %old = sv.read_inout %count : !hw.inout<i8>
    sv.bpassign %count, %sum : i8
    sv.bpassign %last, %old : i8
  }
  %cnt = hw.instance "counter" @Leaf(a: %q : i8) -> (count: i8)
  %n = comb.icmp eq %anon, %c0 : i8
  %m = comb.add %anon, %cnt : i8
  %l = sv.read_inout %last : !hw.inout<i8>
  %o = comb.concat %sum, %p, %q : i8, i8, i8
  %e = comb.extract %o from 3 : (i24) -> i1
  %b0 = comb.extract %b from 0 : (i8) -> i1
  %t = hw.constant true
  %nb = comb.xor %b0, %t {sv.wire_name = "inlined"} : i1
  %f = comb.and %e, %nb : i1
  hw.output %sum, %m, %l, %f : i8, i8, i8, i1
}
hw.module @Leaf(in %a : i8, out count : i8) {
  hw.output %a : i8
}
