// The high-impedance constant: a released value of any hardware type with a
// bit width, in the places sv.constantX stands; it round-trips and keeps its
// textual form.
// RUN: svt-opt %s --verify-roundtrip | FileCheck %s

// CHECK-LABEL: hw.module @Pad
// CHECK:         %[[Z:.+]] = sv.constantZ : i8
// CHECK:         %[[V:.+]] = comb.mux %en, %d, %[[Z]] : i8
// CHECK:         sv.assign %pad, %[[V]] : i8
// CHECK:         sv.constantZ : !hw.array<2xi4>
// CHECK:         sv.constantZ : !hw.struct<a: i1, b: i3>
// CHECK:         sv.constantZ : !hw.uarray<2xi1>
hw.module @Pad(in %en : i1, in %d : i8, inout %pad : i8, out q : i8) {
  %z = sv.constantZ : i8
  %v = comb.mux %en, %d, %z : i8
  sv.assign %pad, %v : i8
  %za = sv.constantZ : !hw.array<2xi4>
  %zs = sv.constantZ : !hw.struct<a: i1, b: i3>
  %zu = sv.constantZ : !hw.uarray<2xi1>
  %r = sv.read_inout %pad : !hw.inout<i8>
  hw.output %r : i8
}

