// Instances that name no module, or something else than a module, or that
// do not match the ports and parameters of their module: the verifier refuses
// each with a diagnostic on the instance before any pass runs, and nothing is
// printed.
// RUN: svt-opt %s -split-input-file -verify-diagnostics
// RUN: not svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw-eliminate-inout-ports,hw-export-module-hierarchy,sv-trace-iverilog)' 2>/dev/null > %t
// RUN: FileCheck %s --input-file=%t
// CHECK-NOT: {{[a-z]}}

hw.module @Top() {
  // expected-error @+1 {{'hw.instance' op refers to an undefined module '@Missing'}}
  hw.instance "u" @Missing() -> ()
}

// -----

sv.macro.decl @M
hw.module @Top() {
  // expected-error @+1 {{'hw.instance' op refers to '@M', which is not a module}}
  hw.instance "u" @M() -> ()
}

// -----

hw.module.extern @Sub(in a : i8, out y : i8)
hw.module @Top(in %x : i8) {
  // expected-error @+1 {{'hw.instance' op has 2 operands but module '@Sub' has 1 input and inout ports}}
  %0 = hw.instance "u" @Sub(a: %x : i8, b: %x : i8) -> (y: i8)
}

// -----

hw.module.extern @Sub(in a : i8, out y : i8)
hw.module @Top(in %x : i8) {
  // expected-error @+1 {{'hw.instance' op has 0 results but module '@Sub' has 1 output ports}}
  hw.instance "u" @Sub(a: %x : i8) -> ()
}

// -----

hw.module.extern @Sub(in a : i8, out y : i8)
hw.module @Top(in %x : i8) {
  // expected-error @+1 {{'hw.instance' op operand 0 is named 'b' but port 0 of module '@Sub' is 'a'}}
  %0 = hw.instance "u" @Sub(b: %x : i8) -> (y: i8)
}

// -----

hw.module.extern @Sub(in a : i8, out y : i8)
hw.module @Top(in %x : i4) {
  // expected-error @+1 {{'hw.instance' op operand 'a' has type 'i4' but module '@Sub' expects 'i8'}}
  %0 = hw.instance "u" @Sub(a: %x : i4) -> (y: i8)
}

// -----

hw.module.extern @Sub(in a : i8, out y : i8)
hw.module @Top(in %x : i8) {
  // expected-error @+1 {{'hw.instance' op result 0 is named 'z' but output 0 of module '@Sub' is 'y'}}
  %0 = hw.instance "u" @Sub(a: %x : i8) -> (z: i8)
}

// -----

hw.module.extern @Sub(in a : i8, out y : i8)
hw.module @Top(in %x : i8) {
  // expected-error @+1 {{'hw.instance' op result 'y' has type 'i4' but module '@Sub' expects 'i8'}}
  %0 = hw.instance "u" @Sub(a: %x : i8) -> (y: i4)
}

// -----

hw.module.extern @Sub(inout a : i8)
hw.module @Top(in %x : i8) {
  // expected-error @+1 {{'hw.instance' op operand 'a' has type 'i8' but module '@Sub' expects '!hw.inout<i8>'}}
  hw.instance "u" @Sub(a: %x : i8) -> ()
}

// -----

hw.module.extern @Sub<W: i32>()
hw.module @Top() {
  // expected-error @+1 {{'hw.instance' op sets parameter 'V', which module '@Sub' does not declare}}
  hw.instance "u" @Sub<V: i32 = 1>() -> ()
}

// -----

hw.module.extern @Sub<W: i32>()
hw.module @Top() {
  // expected-error @+1 {{'hw.instance' op sets parameter 'W' as 'i8' but module '@Sub' declares it as 'i32'}}
  hw.instance "u" @Sub<W: i8 = 1>() -> ()
}

// -----

hw.module.extern @Sub<W: i32>()
hw.module @Top() {
  // expected-error @+1 {{'hw.instance' op sets parameter 'W' twice}}
  hw.instance "u" @Sub<W: i32 = 1, W: i32 = 2>() -> ()
}

// -----

hw.module.extern @Sub<W: i32>()
hw.module @Top() {
  // expected-error @+1 {{'hw.instance' op parameters must be #hw.param.decl attributes with a value}}
  hw.instance "u" @Sub<W: i32>() -> ()
}

// -----

hw.generator.schema @S, "g", []
hw.module @Top() {
  // expected-error @+1 {{'hw.instance' op refers to '@S', which is not a module}}
  hw.instance "u" @S() -> ()
}
