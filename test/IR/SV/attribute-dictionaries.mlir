// Attribute dictionaries keep their places in every op's syntax; bodies and
// cases follow them.
// RUN: svt-opt %s --verify-roundtrip | FileCheck %s
// RUN: svt-opt %s | svt-opt | FileCheck %s

// CHECK: sv.macro.decl @A["x"] ("AA") {q}{{$}}
// CHECK-NEXT: hw.module @M(in %a : i8, in %c : i1, in %i : i2) {{[{]$}}
// CHECK-NEXT: %{{.+}} = sv.reg name "r" sym @r init %a {q} : !hw.inout<i8>{{$}}
// CHECK-NEXT: %{{.+}} = sv.wire name "w" {q} : !hw.inout<i8>{{$}}
// CHECK-NEXT: %{{.+}} = sv.constantX {q} : i8{{$}}
// CHECK-NEXT: %{{.+}} = sv.read_inout %r {q} : !hw.inout<i8>{{$}}
// CHECK-NEXT: sv.assign %w, %{{.+}} {q} : i8{{$}}
// CHECK-NEXT: sv.always attributes {q} {{[{]$}}
// CHECK-NEXT: }{{$}}
// CHECK-NEXT: sv.always posedge %c, edge %c attributes {q} {{[{]$}}
// CHECK-NEXT: sv.passign %r, %a {q} : i8{{$}}
// CHECK-NEXT: sv.bpassign %r, %a {q} : i8{{$}}
// CHECK-NEXT: sv.if %c attributes {q} {{[{]$}}
// CHECK-NEXT: } else {{[{]$}}
// CHECK-NEXT: }{{$}}
// CHECK-NEXT: sv.ifdef.procedural @A attributes {q} {{[{]$}}
// CHECK-NEXT: }{{$}}
// CHECK-NEXT: sv.case casez %i : i2 attributes {q}{{$}}
// CHECK-NEXT: case b1z: {{[{]$}}
// CHECK-NEXT: }{{$}}
// CHECK-NEXT: default: {{[{]$}}
// CHECK-NEXT: }{{$}}
// CHECK-NEXT: }{{$}}
// CHECK-NEXT: sv.alwaysff(negedge %c) attributes {q} {{[{]$}}
// CHECK-NEXT: }{{$}}
// CHECK-NEXT: sv.alwayscomb attributes {q} {{[{]$}}
// CHECK-NEXT: }{{$}}
// CHECK-NEXT: sv.initial attributes {q} {{[{]$}}
// CHECK-NEXT: }{{$}}
// CHECK-NEXT: sv.ifdef @A attributes {q} {{[{]$}}
// CHECK-NEXT: } else {{[{]$}}
// CHECK-NEXT: }{{$}}
// CHECK-NEXT: sv.assert_property %c on posedge %c enable %c label "p" {q} : i1{{$}}
// CHECK-NEXT: sv.cover.concurrent negedge %c, %c label "c" {q} : i1{{$}}
// CHECK-NEXT: sv.verbatim "t {{[{][{]}}0{{[}][}]}}" (%a) : i8 {q, symbols = [@M]}{{$}}
// CHECK-NEXT: hw.output{{$}}

sv.macro.decl @A["x"] ("AA") {q}
hw.module @M(in %a : i8, in %c : i1, in %i : i2) {
  %r = sv.reg name "r" sym @r init %a {q} : !hw.inout<i8>
  %w = sv.wire name "w" {q} : !hw.inout<i8>
  %x = sv.constantX {q} : i8
  %v = sv.read_inout %r {q} : !hw.inout<i8>
  sv.assign %w, %v {q} : i8
  sv.always attributes {q} {
  }
  sv.always posedge %c, edge %c attributes {q} {
    sv.passign %r, %a {q} : i8
    sv.bpassign %r, %a {q} : i8
    sv.if %c attributes {q} {
    } else {
    }
    sv.ifdef.procedural @A attributes {q} {
    }
    sv.case casez %i : i2 attributes {q}
    case b1z: {
    }
    default: {
    }
  }
  sv.alwaysff(negedge %c) attributes {q} {
  }
  sv.alwayscomb attributes {q} {
  }
  sv.initial attributes {q} {
  }
  sv.ifdef @A attributes {q} {
  } else {
  }
  sv.assert_property %c on posedge %c enable %c label "p" {q} : i1
  sv.cover.concurrent negedge %c, %c label "c" {q} : i1
  sv.verbatim "t {{0}}" (%a) : i8 {q, symbols = [@M]}
}
