// Attribute dictionaries keep their places in every op's syntax: inherent
// attributes printed in the dictionary stay sorted among the discardable ones.
// RUN: svt-opt %s --verify-roundtrip | FileCheck %s
// RUN: svt-opt %s | svt-opt | FileCheck %s

// CHECK: hw.module.extern @Ext<W: i32 = 8>(in a : i8, out y : i8) attributes {verilogName = "ext", zz = 1 : i32}{{$}}
// CHECK-NEXT: hw.generator.schema @S, "gen", ["WIDTH"]{{$}}
// CHECK-NEXT: hw.module.generated @Gen, @S<W: i32>(in clk : i1) attributes {WIDTH = 8 : i32, verilogName = "gen"}{{$}}
// CHECK-NEXT: hw.module @M(in %a : i8, in %c : i1, in %i : i2) attributes {comment = "c", zz} {{[{]$}}
// CHECK-NEXT: %{{.+}} = hw.constant 5 {q} : i8{{$}}
// CHECK-NEXT: %{{.+}} = hw.constant true {q}{{$}}
// CHECK-NEXT: %{{.+}} = hw.instance "u0" @Ext<W: i32 = 4>(a: %a : i8) -> (y: i8) {doNotPrint, q}{{$}}
// CHECK-NEXT: %{{.+}} = hw.array_create %a, %{{.+}} {q} : i8{{$}}
// CHECK-NEXT: %{{.+}} = hw.array_concat %{{.+}}, %{{.+}} {q} : !hw.array<2xi8>, !hw.array<2xi8>{{$}}
// CHECK-NEXT: %{{.+}} = hw.array_slice %{{.+}}[%i] {q} : (!hw.array<4xi8>) -> !hw.array<2xi8>{{$}}
// CHECK-NEXT: %{{.+}} = hw.array_get %{{.+}}[%i] {q} : !hw.array<4xi8>, i2{{$}}
// CHECK-NEXT: %{{.+}} = hw.struct_create (%a, %c) {q} : !hw.struct<a: i8, b: i1>{{$}}
// CHECK-NEXT: %{{.+}} = hw.struct_extract %{{.+}}["b"] {q} : !hw.struct<a: i8, b: i1>{{$}}
// CHECK-NEXT: %{{.+}} = hw.struct_inject %{{.+}}["a"], %{{.+}} {q} : !hw.struct<a: i8, b: i1>{{$}}
// CHECK-NEXT: %{{.+}} = hw.struct_create () {q} : !hw.struct<>{{$}}
// CHECK-NEXT: %{{.+}} = hw.aggregate_constant [1 : i8, 2 : i8] {q} : !hw.array<2xi8>{{$}}
// CHECK-NEXT: hw.output{{$}}

hw.module.extern @Ext<W: i32 = 8>(in a : i8, out y : i8) attributes {verilogName = "ext", zz = 1 : i32}
hw.generator.schema @S, "gen", ["WIDTH"]
hw.module.generated @Gen, @S<W: i32>(in clk : i1) attributes {WIDTH = 8 : i32, verilogName = "gen"}
hw.module @M(in %a : i8, in %c : i1, in %i : i2) attributes {comment = "c", zz} {
  %k = hw.constant 5 {q} : i8
  %t = hw.constant true {q}
  %y = hw.instance "u0" @Ext<W: i32 = 4>(a: %a : i8) -> (y: i8) {doNotPrint, q}
  %v = hw.array_create %a, %k {q} : i8
  %w = hw.array_concat %v, %v {q} : !hw.array<2xi8>, !hw.array<2xi8>
  %s = hw.array_slice %w[%i] {q} : (!hw.array<4xi8>) -> !hw.array<2xi8>
  %g = hw.array_get %w[%i] {q} : !hw.array<4xi8>, i2
  %st = hw.struct_create (%a, %c) {q} : !hw.struct<a: i8, b: i1>
  %f = hw.struct_extract %st["b"] {q} : !hw.struct<a: i8, b: i1>
  %n = hw.struct_inject %st["a"], %k {q} : !hw.struct<a: i8, b: i1>
  %e = hw.struct_create () {q} : !hw.struct<>
  %p = hw.aggregate_constant [1 : i8, 2 : i8] {q} : !hw.array<2xi8>
}
