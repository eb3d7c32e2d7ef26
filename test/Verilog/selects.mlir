// An index or a part-select base is read as unsigned: a signed operator
// there prints as a self-determined `$unsigned` value, since Verilog would
// read a negative index. A part select as wide as its integer keeps its
// base, which may move bits out of range; a single bit has no range.
// RUN: svt-translate --export-verilog %s | FileCheck %s

// CHECK-LABEL: module Selects(
// CHECK:         assign o1 = a[$unsigned($signed(i) / $signed(j))];
// CHECK-NEXT:    assign o2 = w[$unsigned($signed(i) >>> j) +: 4];
// CHECK-NEXT:    assign o3 = w[i +: 8];
// CHECK-NEXT:    assign o4 = x;
// CHECK-NEXT:  endmodule
hw.module @Selects(in %a : !hw.array<5xi8>, in %i : i3, in %j : i3, in %v : i8, in %b : i1, out o1 : i8, out o2 : i4, out o3 : i8, out o4 : i1) {
  %q = comb.divs %i, %j : i3
  %e = hw.array_get %a[%q] : !hw.array<5xi8>, i3
  %w = sv.wire name "w" : !hw.inout<i8>
  sv.assign %w, %v : i8
  %s = comb.shrs %i, %j : i3
  %p = sv.indexed_part_select_inout %w[%s : 4] : !hw.inout<i8>, i3
  %r = sv.read_inout %p : !hw.inout<i4>
  %f = sv.indexed_part_select_inout %w[%i : 8] : !hw.inout<i8>, i3
  %g = sv.read_inout %f : !hw.inout<i8>
  %x = sv.wire name "x" : !hw.inout<i1>
  sv.assign %x, %b : i1
  %h = sv.indexed_part_select_inout %x[%i : 1] : !hw.inout<i1>, i3
  %k = sv.read_inout %h : !hw.inout<i1>
  hw.output %e, %r, %g, %k : i8, i4, i8, i1
}
