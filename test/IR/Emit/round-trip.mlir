// Output files print and parse back unchanged.
// RUN: svt-opt %s --verify-roundtrip | FileCheck %s
// RUN: svt-opt %s | svt-opt | FileCheck %s

// CHECK-LABEL: emit.file "empty.txt" {
// CHECK-NEXT: }
emit.file "empty.txt" {
}

// CHECK-LABEL: emit.file "hierarchy.json" sym @hier {
// CHECK-NEXT:   %[[X:.+]] = sv.constantX : i8
// CHECK-NEXT:   %[[C:.+]] = hw.constant 3 : i8
// CHECK-NEXT: }
emit.file "hierarchy.json" sym @hier {
  %x = sv.constantX : i8
  %c = hw.constant 3 : i8
}

// A graph region: values may be used before they are defined.
// CHECK-LABEL: emit.file "dir/graph.sv" attributes {note = "x"} {
// CHECK-NEXT:   %[[M:.+]] = comb.mux %[[B:.+]], %[[A:.+]], %[[A]] : i8
// CHECK-NEXT:   %[[A]] = hw.constant 1 : i8
// CHECK-NEXT:   %[[B]] = hw.constant true
// CHECK-NEXT: }
emit.file "dir/graph.sv" attributes {note = "x"} {
  %m = comb.mux %b, %a, %a : i8
  %a = hw.constant 1 : i8
  %b = hw.constant 1 : i1
}
