// Arrays without elements, and arrays of such arrays, with packed arrays
// forbidden: storage of no elements becomes no storage, a whole read of it
// the constant without fields, every read through an index an unknown value
// (each index is past the end) and every write through one nothing. Elements
// of no bits are neither read nor written. Concatenations and slices of them
// contribute no elements.
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' -verify-each | FileCheck %s
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' | FileCheck %s --check-prefix=NOARRAY
// NOARRAY-NOT: !hw.array
// NOARRAY-NOT: hw.array_

module attributes {hw.loweringOptions = "disallowPackedArrays"} {

// A register of no elements read whole and through a dynamic index, written
// through one and whole; a wire of no rows of four elements, driven and read
// through a selection.
// CHECK-LABEL: hw.module @NoElements
// CHECK-NEXT:    %[[X0:.+]] = sv.constantX : i5
// CHECK-NEXT:    sv.alwaysff(posedge %clk) {
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[X1:.+]] = sv.constantX : i5
// CHECK-NEXT:    %[[X2:.+]] = sv.constantX : i5
// CHECK-NEXT:    hw.output %[[X0]], %[[X1]], %[[X2]] : i5, i5, i5
hw.module @NoElements(in %clk : i1, in %j : i0, in %d : i5,
                      out o : i5, out r : i5, out s : i5) {
  %k = hw.aggregate_constant [] : !hw.array<0xi5>
  %z = sv.reg init %k : !hw.inout<!hw.array<0xi5>>
  %w = sv.wire : !hw.inout<!hw.array<0x!hw.array<4xi5>>>
  %zv = sv.read_inout %z : !hw.inout<!hw.array<0xi5>>
  %g = hw.array_get %zv[%j] : !hw.array<0xi5>, i0
  sv.alwaysff(posedge %clk) {
    %e = sv.array_index_inout %z[%j] : !hw.inout<!hw.array<0xi5>>, i0
    sv.passign %e, %d : i5
    sv.passign %z, %zv : !hw.array<0xi5>
  }
  %wv = sv.read_inout %w : !hw.inout<!hw.array<0x!hw.array<4xi5>>>
  %c0 = hw.constant 0 : i0
  %c2 = hw.constant 2 : i2
  %wg = hw.array_get %wv[%c0] : !hw.array<0x!hw.array<4xi5>>, i0
  %wgg = hw.array_get %wg[%c2] : !hw.array<4xi5>, i2
  %wi = sv.array_index_inout %w[%j] : !hw.inout<!hw.array<0x!hw.array<4xi5>>>, i0
  %wii = sv.array_index_inout %wi[%c2] : !hw.inout<!hw.array<4xi5>>, i2
  sv.assign %wii, %d : i5
  %ww = sv.read_inout %wii : !hw.inout<i5>
  hw.output %g, %wgg, %ww : i5, i5, i5
}

// A register of two rows of no elements, read whole and through two dynamic
// indices, written through them: no element, no case left behind. Arrays of
// no elements in a multiplexer, concatenations and slices.
// CHECK-LABEL: hw.module @RowsOfNone
// CHECK-NEXT:    %[[X:.+]] = sv.constantX : i5
// CHECK-NEXT:    hw.constant 1 : i2
// CHECK-NEXT:    sv.alwaysff(posedge %clk) {
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output %[[X]], %a1, %a1 : i5, i5, i5
hw.module @RowsOfNone(in %clk : i1, in %i : i1, in %j : i0, in %c : i1,
                      in %d : i5, in %a0 : i5, in %a1 : i5, in %a2 : i5,
                      out o : i5, out p : i5, out q : i5) {
  %k = hw.aggregate_constant [] : !hw.array<0xi5>
  %a = hw.array_create %a2, %a1, %a0 : i5
  %k2 = hw.aggregate_constant [[], []] : !hw.array<2x!hw.array<0xi5>>
  %r = sv.reg init %k2 : !hw.inout<!hw.array<2x!hw.array<0xi5>>>
  %z = sv.reg : !hw.inout<!hw.array<0xi5>>
  %v = sv.read_inout %r : !hw.inout<!hw.array<2x!hw.array<0xi5>>>
  %g = hw.array_get %v[%i] : !hw.array<2x!hw.array<0xi5>>, i1
  %h = hw.array_get %g[%j] : !hw.array<0xi5>, i0
  %zz = sv.read_inout %z : !hw.inout<!hw.array<0xi5>>
  %m = comb.mux %c, %zz, %k : !hw.array<0xi5>
  %cat = hw.array_concat %m, %a, %zz : !hw.array<0xi5>, !hw.array<3xi5>, !hw.array<0xi5>
  %c1 = hw.constant 1 : i2
  %e1 = hw.array_get %cat[%c1] : !hw.array<3xi5>, i2
  %sl = hw.array_slice %a[%c1] : (!hw.array<3xi5>) -> !hw.array<0xi5>
  %sl2 = hw.array_slice %sl[%j] : (!hw.array<0xi5>) -> !hw.array<0xi5>
  %cat2 = hw.array_concat %sl2, %a : !hw.array<0xi5>, !hw.array<3xi5>
  %e2 = hw.array_get %cat2[%c1] : !hw.array<3xi5>, i2
  sv.alwaysff(posedge %clk) {
    %e = sv.array_index_inout %r[%i] : !hw.inout<!hw.array<2x!hw.array<0xi5>>>, i1
    %ee = sv.array_index_inout %e[%j] : !hw.inout<!hw.array<0xi5>>, i0
    sv.passign %ee, %d : i5
    sv.passign %e, %m : !hw.array<0xi5>
    sv.passign %z, %sl : !hw.array<0xi5>
  }
  hw.output %h, %e1, %e2 : i5, i5, i5
}
}
