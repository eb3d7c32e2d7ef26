// RUN: svt-opt %s -split-input-file -verify-diagnostics

hw.module.extern @Sub(in a : i8, inout io : i4, out y : i8)
hw.module @Top(in %x : i8) {
  // expected-error @+1 {{'hw.instance' op has 1 operands but module '@Sub' has 2 input and inout ports}}
  %y = hw.instance "u" @Sub(a: %x : i8) -> (y: i8)
}

// -----

hw.module.extern @Sub(in a : i8, out y : i8)
hw.module @Top(in %x : i8) {
  // expected-error @+1 {{'hw.instance' op has 2 results but module '@Sub' has 1 output ports}}
  %y:2 = hw.instance "u" @Sub(a: %x : i8) -> (y: i8, z: i8)
}

// -----

hw.module.extern @Sub(in a : i8, out y : i8)
hw.module @Top(in %x : i8) {
  // expected-error @+1 {{'hw.instance' op operand 0 is named 'b' but port 0 of module '@Sub' is 'a'}}
  %y = hw.instance "u" @Sub(b: %x : i8) -> (y: i8)
}

// -----

hw.module.extern @Sub(in a : i8, inout io : i4)
hw.module @Top(in %x : i8, in %w : i4) {
  // expected-error @+1 {{'hw.instance' op operand 'io' has type 'i4' but module '@Sub' expects '!hw.inout<i4>'}}
  hw.instance "u" @Sub(a: %x : i8, io: %w : i4) -> ()
}

// -----

hw.module.extern @Sub(in a : i8, out y : i8)
hw.module @Top(in %x : i8) {
  // expected-error @+1 {{'hw.instance' op result 'y' has type 'i4' but module '@Sub' expects 'i8'}}
  %y = hw.instance "u" @Sub(a: %x : i8) -> (y: i4)
}

// -----

hw.module.extern @Sub(in a : i8, out y : i8)
hw.module @Top(in %x : i8) {
  // expected-error @+1 {{'hw.instance' op result 0 is named 'z' but output 0 of module '@Sub' is 'y'}}
  %y = hw.instance "u" @Sub(a: %x : i8) -> (z: i8)
}

// -----

hw.module @Top(in %x : i8) {
  // expected-error @+1 {{'hw.instance' op refers to an undefined module '@Missing'}}
  %y = hw.instance "u" @Missing(a: %x : i8) -> (y: i8)
}

// -----

hw.generator.schema @Schema, "gen", []
hw.module @Top() {
  // expected-error @+1 {{'hw.instance' op refers to '@Schema', which is not a module}}
  hw.instance "u" @Schema() -> ()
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
  // expected-error @+1 {{'hw.instance' op parameters must be #hw.param.decl attributes with a value}}
  hw.instance "u" @Sub<W: i32>() -> ()
}

// -----

hw.module.extern @Sub(in a : i8)
hw.module @Top(in %x : i8) {
  // expected-error @+1 {{'hw.instance' op has 1 operands but 0 argument names}}
  "hw.instance"(%x) <{instanceName = "u", moduleName = @Sub, argNames = [], resultNames = [], parameters = []}> : (i8) -> ()
}

// -----

hw.module.extern @Sub()
hw.module @Top() {
  // expected-note @+1 {{first defined here}}
  hw.instance "a" sym @dup @Sub() -> ()
  // expected-error @+1 {{'hw.instance' op redefines inner symbol 'dup'}}
  hw.instance "b" sym @dup @Sub() -> ()
}

// -----

hw.module @Top(in %a : i8, out y : i8, out z : i1) {
  // expected-error @+1 {{'hw.output' op returns 1 values but module '@Top' has 2 output ports}}
  hw.output %a : i8
}

// -----

hw.module @Top(in %a : i8, out y : i4) {
  // expected-error @+1 {{'hw.output' op returns 'i8' for output 'y' of type 'i4'}}
  hw.output %a : i8
}

// -----

// expected-error @+1 {{'hw.output' op expects parent op 'hw.module'}}
hw.output

// -----

// expected-error @+1 {{'hw.module' op port 'a' has type '!hw.inout<i4>'; an inout port is declared with direction inout and its element type}}
hw.module @Top(in %a : !hw.inout<i4>) {}

// -----

// expected-error @+1 {{'hw.module' op block argument 0 has type 'i4' but port 'a' needs '!hw.inout<i4>'}}
"hw.module"() <{sym_name = "Top", port_names = ["a"], port_types = [i4], port_dirs = array<i32: 2>, port_locs = [loc(unknown)], parameters = []}> ({
^bb0(%a: i4):
  hw.output
}) : () -> ()

// -----

// expected-error @+1 {{'hw.module' op has 0 block arguments but 1 input and inout ports}}
"hw.module"() <{sym_name = "Top", port_names = ["a"], port_types = [i4], port_dirs = array<i32: 0>, port_locs = [loc(unknown)], parameters = []}> ({
  hw.output
}) : () -> ()

// -----

// expected-error @+1 {{'hw.module.extern' op port 'a' has an invalid direction 3}}
"hw.module.extern"() <{sym_name = "Ext", port_names = ["a"], port_types = [i4], port_dirs = array<i32: 3>, port_locs = [loc(unknown)], parameters = []}> : () -> ()

// -----

// expected-error @+1 {{'hw.module.extern' op port attributes must all describe 2 ports}}
"hw.module.extern"() <{sym_name = "Ext", port_names = ["a", "b"], port_types = [i4], port_dirs = array<i32: 0, 0>, port_locs = [loc(unknown), loc(unknown)], parameters = []}> : () -> ()

// -----

// expected-error @+1 {{'hw.module.extern' op has two parameters named 'W'}}
hw.module.extern @Ext<W: i32, W: i8>()

// -----

// A parameter value is an integer or a string, on a declaration and on an
// instance; a list, a symbol or a unit has no Verilog text.
// expected-error @+1 {{'hw.module.extern' op has parameter 'V' with the value [1, 2], which is neither an integer nor a string}}
hw.module.extern @Ext<V: i32 = [1, 2]>()

// -----

// expected-error @+1 {{'hw.module' op has parameter 'V' with the value @S, which is neither an integer nor a string}}
hw.module @Mod<V: i32 = @S>() {}

// -----

hw.module.extern @Sub<V: i32>()
hw.module @Top() {
  // expected-error @+1 {{'hw.instance' op has parameter 'V' with the value unit, which is neither an integer nor a string}}
  hw.instance "u" @Sub<V: i32 = unit>() -> ()
}

// -----

// expected-error @+1 {{'hw.module.generated' op parameters must be #hw.param.decl attributes}}
"hw.module.generated"() <{sym_name = "Gen", generatorKind = @S, port_names = [], port_types = [], port_dirs = array<i32>, port_locs = [], parameters = [1 : i32]}> : () -> ()

// -----

hw.module @Top(in %v : !hw.array<3xi8>, in %i : i3) {
  // expected-error @+1 {{'hw.array_get' op index of an array of 3 elements must be i2, got 'i3'}}
  %e = hw.array_get %v[%i] : !hw.array<3xi8>, i3
}

// -----

hw.module @Top(in %v : !hw.array<1xi8>, in %i : i1) {
  // expected-error @+1 {{'hw.array_get' op index of an array of 1 elements must be i0, got 'i1'}}
  %e = hw.array_get %v[%i] : !hw.array<1xi8>, i1
}

// -----

hw.module @Top(in %v : i8, in %i : i1) {
  // expected-error @+1 {{'hw.array_get' op operand #0 must be an array type, but got 'i8'}}
  %e = "hw.array_get"(%v, %i) : (i8, i1) -> i8
}

// -----

hw.module @Top(in %v : !hw.array<4xi8>, in %i : i3) {
  // expected-error @+1 {{'hw.array_slice' op index of an array of 4 elements must be i2, got 'i3'}}
  %s = "hw.array_slice"(%v, %i) : (!hw.array<4xi8>, i3) -> !hw.array<2xi8>
}

// -----

hw.module @Top(in %v : !hw.array<4xi8>, in %i : i2) {
  // expected-error @+1 {{'hw.array_slice' op result has 5 elements, more than the 4 of the input}}
  %s = hw.array_slice %v[%i] : (!hw.array<4xi8>) -> !hw.array<5xi8>
}

// -----

hw.module @Top(in %v : !hw.array<4xi8>, in %i : i2) {
  // expected-error @+1 {{'hw.array_slice' op result element type 'i4' differs from the input's 'i8'}}
  %s = hw.array_slice %v[%i] : (!hw.array<4xi8>) -> !hw.array<2xi4>
}

// -----

hw.module @Top(in %a : i8, in %b : i4) {
  // expected-error @+1 {{'hw.array_create' op requires all operands to have the same type}}
  %v = "hw.array_create"(%a, %b) : (i8, i4) -> !hw.array<2xi8>
}

// -----

hw.module @Top(in %a : i8) {
  // expected-error @+1 {{'hw.array_create' op result type '!hw.array<3xi8>' does not match its elements: '!hw.array<1xi8>'}}
  %v = "hw.array_create"(%a) : (i8) -> !hw.array<3xi8>
}

// -----

hw.module @Top() {
  // expected-error @+1 {{'hw.array_create' op needs at least one element}}
  %v = "hw.array_create"() : () -> !hw.array<0xi8>
}

// -----

hw.module @Top(in %p : !hw.array<2xi8>, in %q : !hw.array<2xi4>) {
  // expected-error @+1 {{expected arrays of one element type}}
  %w = hw.array_concat %p, %q : !hw.array<2xi8>, !hw.array<2xi4>
}

// -----

hw.module @Top(in %p : !hw.array<2xi8>, in %q : !hw.array<2xi8>) {
  // expected-error @+1 {{'hw.array_concat' op result type '!hw.array<3xi8>' does not match its inputs: '!hw.array<4xi8>'}}
  %w = "hw.array_concat"(%p, %q) : (!hw.array<2xi8>, !hw.array<2xi8>) -> !hw.array<3xi8>
}

// -----

hw.module @Top(in %t : !hw.struct<a: i8, b: i1>) {
  // expected-error @+1 {{unknown field 'c' in '!hw.struct<a: i8, b: i1>'}}
  %f = hw.struct_extract %t["c"] : !hw.struct<a: i8, b: i1>
}

// -----

hw.module @Top(in %t : !hw.struct<a: i8, b: i1>, in %x : i8) {
  // expected-error @+1 {{unknown field 'c' in '!hw.struct<a: i8, b: i1>'}}
  %u = hw.struct_inject %t["c"], %x : !hw.struct<a: i8, b: i1>
}

// -----

hw.module @Top(in %t : !hw.struct<a: i8, b: i1>) {
  // expected-error @+1 {{'hw.struct_extract' op field index 2 is out of range for '!hw.struct<a: i8, b: i1>'}}
  %f = "hw.struct_extract"(%t) <{fieldIndex = 2 : i32}> : (!hw.struct<a: i8, b: i1>) -> i8
}

// -----

hw.module @Top(in %t : !hw.struct<a: i8, b: i1>) {
  // expected-error @+1 {{'hw.struct_extract' op result type 'i1' differs from the type 'i8' of field 'a'}}
  %f = "hw.struct_extract"(%t) <{fieldIndex = 0 : i32}> : (!hw.struct<a: i8, b: i1>) -> i1
}

// -----

hw.module @Top(in %t : !hw.struct<a: i8, b: i1>, in %x : i4) {
  // expected-error @+1 {{'hw.struct_inject' op new value of type 'i4' does not fit field 'a' of type 'i8'}}
  %u = "hw.struct_inject"(%t, %x) <{fieldIndex = 0 : i32}> : (!hw.struct<a: i8, b: i1>, i4) -> !hw.struct<a: i8, b: i1>
}

// -----

hw.module @Top(in %x : i8) {
  // expected-error @+1 {{expected 2 fields, got 1}}
  %t = hw.struct_create (%x) : !hw.struct<a: i8, b: i1>
}

// -----

hw.module @Top(in %x : i8, in %y : i8) {
  // expected-error @+1 {{'hw.struct_create' op operand 1 has type 'i8' but field 'b' has type 'i1'}}
  %t = "hw.struct_create"(%x, %y) : (i8, i8) -> !hw.struct<a: i8, b: i1>
}

// -----

hw.module @Top() {
  // expected-error @+1 {{constant does not fit in 'i8'}}
  %c = hw.constant 256 : i8
}

// -----

hw.module @Top() {
  // expected-error @+1 {{constant does not fit in 'i0'}}
  %c = hw.constant 1 : i0
}

// -----

hw.module @Top() {
  // expected-error @+1 {{'hw.constant' op value of type 'i4' does not match result type 'i8'}}
  %c = "hw.constant"() <{value = 1 : i4}> : () -> i8
}

// -----

hw.module @Top() {
  // expected-error @+1 {{'hw.aggregate_constant' op fields[1] has type 'i4', expected 'i8'}}
  %k = hw.aggregate_constant [1 : i8, 2 : i4] : !hw.array<2xi8>
}

// -----

hw.module @Top() {
  // expected-error @+1 {{'hw.aggregate_constant' op fields has 3 fields but type '!hw.array<2xi8>' has 2}}
  %k = hw.aggregate_constant [1 : i8, 2 : i8, 3 : i8] : !hw.array<2xi8>
}

// -----

hw.module @Top() {
  // expected-error @+1 {{'hw.aggregate_constant' op fields[0] must be an array of 2 fields for type '!hw.struct<p: i2, q: i2>'}}
  %k = hw.aggregate_constant [1 : i2] : !hw.array<1x!hw.struct<p: i2, q: i2>>
}

// -----

hw.module @Top() {
  // expected-error @+1 {{'hw.aggregate_constant' op fields[0].q must be an integer of type 'i2'}}
  %k = hw.aggregate_constant [[1 : i2, [0 : i2]]] : !hw.array<1x!hw.struct<p: i2, q: i2>>
}

// -----

hw.module @Top() {
  // expected-error @+1 {{'hw.aggregate_constant' op needs an array or struct type; use hw.constant for 'i8'}}
  %k = hw.aggregate_constant [1 : i8] : i8
}

// -----

hw.module @Top<W: i32>() {
  // expected-error @+1 {{'hw.param.value' op refers to an unknown parameter 'V' of module '@Top'}}
  %p = hw.param.value "V" : i32
}

// -----

hw.module @Top<W: i32>() {
  // expected-error @+1 {{'hw.param.value' op has type 'i8' but parameter 'W' has type 'i32'}}
  %p = hw.param.value "W" : i8
}

// -----

// expected-error @+1 {{expected a reference of the form @module::@name}}
hw.module @Top() attributes {ref = #hw.innerNameRef<@Top>} {}

// -----

// expected-error @+1 {{expected 'in', 'out' or 'inout'}}
hw.module.extern @Ext(input a : i8)
