// Operations with wrong types or in wrong places: each is refused by the
// parser or the verifier with a diagnostic on the offending operation, before
// any pass runs; nothing is printed and the exit status is 1.
// RUN: svt-opt %s -split-input-file -verify-diagnostics
// RUN: not svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw-stub-external-modules,hw.module(hw-legalize-modules,hw-cleanup,prettify-verilog),sv-mask-non-synthesizable,hw-export-module-hierarchy)' 2>/dev/null > %t
// RUN: FileCheck %s --input-file=%t
// CHECK-NOT: {{[a-z]}}

// expected-note @+1 {{prior use here}}
hw.module @A(in %a : i4, in %b : i5) {
  // expected-error @+1 {{use of value '%b' expects different type than prior uses: 'i4' vs 'i5'}}
  %0 = comb.add %a, %b : i4
}

// -----

hw.module @A(in %a : i4, out y : i5) {
  // expected-error @+1 {{'hw.output' op returns 'i4' for output 'y' of type 'i5'}}
  hw.output %a : i4
}

// -----

hw.module @A(in %a : i4) {
  // expected-note @+1 {{prior use here}}
  %w = sv.wire : !hw.inout<i5>
  // expected-error @+1 {{use of value '%w' expects different type than prior uses: '!hw.inout<i4>' vs '!hw.inout<i5>'}}
  sv.assign %w, %a : i4
}

// -----

hw.module @A(in %a : !hw.array<4xi8>, in %i : i3) {
  // expected-error @+1 {{'hw.array_get' op index of an array of 4 elements must be i2, got 'i3'}}
  %0 = hw.array_get %a[%i] : !hw.array<4xi8>, i3
}

// -----

// expected-note @+1 {{prior use here}}
hw.module @A(in %c : i2) {
  // expected-error @+1 {{use of value '%c' expects different type than prior uses: 'i1' vs 'i2'}}
  sv.always posedge %c {
  }
}

// -----

hw.module @A(in %a : i4) {
  %r = sv.reg : !hw.inout<i4>
  // expected-error @+1 {{'sv.passign' op must be inside a procedural region}}
  sv.passign %r, %a : i4
}

// -----

hw.module @A(in %a : i4, in %clk : i1) {
  %w = sv.wire : !hw.inout<i4>
  sv.always posedge %clk {
    // expected-error @+1 {{'sv.assign' op must not be inside a procedural region}}
    sv.assign %w, %a : i4
  }
}

// -----

// expected-note @+1 {{prior use here}}
hw.module @A(in %a : i4) {
  // expected-error @+1 {{use of value '%a' expects different type than prior uses: 'i8' vs 'i4'}}
  %r = sv.reg init %a : !hw.inout<i8>
}

// -----

hw.module @A(in %s : !hw.struct<a: i1>) {
  // expected-error @+1 {{unknown field 'b' in '!hw.struct<a: i1>'}}
  %0 = hw.struct_extract %s["b"] : !hw.struct<a: i1>
}

// -----

hw.module @A() {
  // expected-error @+1 {{constant does not fit in 'i8'}}
  %0 = hw.constant 300 : i8
}

// -----

// expected-note @+1 {{prior use here}}
hw.module @A(in %a : i4, in %b : i5) {
  // expected-error @+1 {{use of value '%b' expects different type than prior uses: 'i4' vs 'i5'}}
  %0 = hw.array_create %a, %b : i4
}

// -----

hw.module @A(in %a : i8) {
  // expected-error @+1 {{'comb.extract' op lowBit 6 plus result width 4 exceeds input width 8}}
  %0 = comb.extract %a from 6 : (i8) -> i4
}

// -----

// expected-note @+1 {{prior use here}}
hw.module @A(in %a : i8) {
  // expected-error @+1 {{use of value '%a' expects different type than prior uses: 'i1' vs 'i8'}}
  %0 = comb.mux %a, %a, %a : i8
}

// -----

// expected-note @+1 {{prior use here}}
hw.module @A(in %a : i8) {
  // expected-error @+1 {{use of value '%a' expects different type than prior uses: '!hw.inout<i8>' vs 'i8'}}
  %0 = sv.read_inout %a : !hw.inout<i8>
}

// -----

hw.module @A(in %a : i1) {
  // expected-error @+1 {{'sv.assert_property' op has a clock event but no clock}}
  sv.assert_property %a on posedge : i1
}

// -----

// expected-error @+1 {{duplicate struct field 'a'}}
hw.module @A(in %a : !hw.struct<a: i1, a: i2>) {
}

// -----

hw.module @A(in %x : i8) {
  // expected-error @+1 {{'hw.param.value' op refers to an unknown parameter 'W' of module '@A'}}
  %0 = hw.param.value "W" : i32
}

// -----

hw.module @A(in %c : i2) {
  sv.initial {
    // expected-error @+1 {{'sv.case' op case 0 has a 1-bit pattern, but the condition is 2 bits wide}}
    sv.case %c : i2
    case b0: { }
  }
}

// -----

hw.module @A() {
  // expected-error @+1 {{has no substitution; there are 1 symbols and 0 operands}}
  sv.verbatim "{{0}} {{1}}" {symbols = [@A]}
}

// -----

hw.module @A() {
  // expected-note @+1 {{first defined here}}
  %r = sv.reg sym @x : !hw.inout<i1>
  // expected-error @+1 {{'sv.reg' op redefines inner symbol 'x'}}
  %s = sv.reg sym @x : !hw.inout<i1>
}

// -----

// expected-error @+1 {{'hw.module' op port 'a' has type '!hw.inout<i8>'; an inout port is declared with direction inout and its element type}}
hw.module @A(in %a : !hw.inout<i8>) {
}

// -----

// expected-error @+1 {{'hw.module' op port 'a' has type 'f32', which is not a hardware value type}}
hw.module @A(in %a : f32) {
}

// -----

// expected-error @+1 {{'hw.module' op 'sv.attributes' must only hold #sv.attribute entries, got "keep"}}
hw.module @A(in %a : i8) attributes {sv.attributes = ["keep"]} {
}

// -----

emit.file "x.json" {
  // expected-error @+1 {{'hw.module' op symbol's parent must have the SymbolTable trait}}
  hw.module @A() {}
}

// -----

hw.module @A() {
  // expected-error @+1 {{'emit.file' op expects parent op 'builtin.module'}}
  emit.file "x.json" {
  }
}

// -----

// expected-error @+1 {{'sv.macro.decl' op has the argument 'a' twice}}
sv.macro.decl @M["a", "a"]

// -----

hw.module @A() {
  // expected-error @+1 {{'hw.output' op must be the last operation in the parent block}}
  hw.output
  hw.output
}

// -----

hw.module @A() {
  // expected-error @+1 {{'sv.ifdef' op refers to the undeclared macro @NOPE}}
  sv.ifdef @NOPE {
  }
}

// -----

hw.module @NOPE() {}
hw.module @A() {
  // expected-error @+1 {{'sv.ifdef' op refers to @NOPE}}
  sv.ifdef @NOPE {
  }
}
