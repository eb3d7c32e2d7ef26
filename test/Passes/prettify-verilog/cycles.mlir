// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(prettify-verilog))' | FileCheck %s

// Update chains that loop back on themselves (possible in a graph region) end
// where they meet an update again: a loop that updates every field fixes the
// whole value and is split, the others are assigned whole. A not that feeds
// itself is not duplicated.
// CHECK-LABEL: hw.module @Cycles
// CHECK:         %[[S:.+]] = hw.struct_inject %[[S]]["a"], %x : !hw.struct<a: i8, b: i8>
// CHECK:         %[[N:.+]] = comb.xor %[[N]], %{{.+}} : i8
// CHECK:         %[[U:.+]] = hw.array_concat
// CHECK:         sv.always posedge %clk {
// CHECK-NEXT:      sv.passign %r, %[[S]] : !hw.struct<a: i8, b: i8>
// CHECK-NEXT:      %[[A:.+]] = sv.struct_field_inout %t["a"]
// CHECK-NEXT:      sv.passign %[[A]], %x : i8
// CHECK-NEXT:      sv.passign %q, %[[N]] : i8
// CHECK-NEXT:      sv.passign %m, %[[U]] : !hw.array<2xi8>
// CHECK-NEXT:    }
hw.module @Cycles(in %clk : i1, in %x : i8, inout %r : !hw.struct<a: i8, b: i8>,
                  inout %t : !hw.struct<a: i8>, inout %q : i8,
                  inout %m : !hw.array<2xi8>) {
  %s = hw.struct_inject %s["a"], %x : !hw.struct<a: i8, b: i8>
  %one = hw.struct_inject %one["a"], %x : !hw.struct<a: i8>
  %ones = hw.constant -1 : i8
  %n = comb.xor %n, %ones : i8
  %c0 = hw.constant 0 : i1
  %xa = hw.array_create %x : i8
  %lo = hw.array_slice %u[%c0] : (!hw.array<2xi8>) -> !hw.array<1xi8>
  %u = hw.array_concat %xa, %lo : !hw.array<1xi8>, !hw.array<1xi8>
  sv.always posedge %clk {
    sv.passign %r, %s : !hw.struct<a: i8, b: i8>
    sv.passign %t, %one : !hw.struct<a: i8>
    sv.passign %q, %n : i8
    sv.passign %m, %u : !hw.array<2xi8>
  }
}
