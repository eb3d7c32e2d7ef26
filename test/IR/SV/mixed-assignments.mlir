// A register written by a continuous sv.assign and by procedural code as
// well is refused, with both assignments named: Verilog forbids it and
// iverilog rejects such output. Parts of a register that are known to be
// disjoint (other constant elements or bit ranges) may be written in the two
// ways; the fields of a struct may not, as iverilog refuses them.
// RUN: svt-opt %s -split-input-file -verify-diagnostics
// RUN: not svt-opt %s -split-input-file 2>&1 | FileCheck %s

// CHECK:      mixed-assignments.mlir:[[# @LINE + 6]]:8: error: 'sv.reg' op is assigned both continuously and procedurally, which Verilog forbids
// CHECK-NEXT: %r = sv.reg
// CHECK:      mixed-assignments.mlir:[[# @LINE + 6]]:3: note: the continuous assignment ('sv.assign')
// CHECK:      mixed-assignments.mlir:[[# @LINE + 8]]:5: note: the procedural assignment ('sv.passign')
hw.module @Whole(in %clk : i1, in %a : i8, in %b : i8) {
  // expected-error @+1 {{'sv.reg' op is assigned both continuously and procedurally, which Verilog forbids}}
  %r = sv.reg : !hw.inout<i8>
  // expected-note @+1 {{the continuous assignment ('sv.assign')}}
  sv.assign %r, %a : i8
  sv.alwaysff(posedge %clk) {
    // expected-note @+1 {{the procedural assignment ('sv.passign')}}
    sv.passign %r, %b : i8
  }
}

// -----

// A blocking assignment to an element, the continuous one to the whole.
hw.module @Element(in %a : !hw.array<2xi8>, in %b : i8) {
  // expected-error @+1 {{is assigned both continuously and procedurally}}
  %r = sv.reg : !hw.inout<!hw.array<2xi8>>
  // expected-note @+1 {{the continuous assignment}}
  sv.assign %r, %a : !hw.array<2xi8>
  %c1 = hw.constant 1 : i1
  %e = sv.array_index_inout %r[%c1] : !hw.inout<!hw.array<2xi8>>, i1
  sv.initial {
    // expected-note @+1 {{the procedural assignment ('sv.bpassign')}}
    sv.bpassign %e, %b : i8
  }
}

// -----

// A dynamic index may reach the element assigned continuously.
hw.module @Dynamic(in %i : i1, in %a : i8, in %b : i8) {
  // expected-error @+1 {{is assigned both continuously and procedurally}}
  %r = sv.reg : !hw.inout<!hw.array<2xi8>>
  %c0 = hw.constant 0 : i1
  %e0 = sv.array_index_inout %r[%c0] : !hw.inout<!hw.array<2xi8>>, i1
  // expected-note @+1 {{the continuous assignment}}
  sv.assign %e0, %a : i8
  %ei = sv.array_index_inout %r[%i] : !hw.inout<!hw.array<2xi8>>, i1
  sv.alwayscomb {
    // expected-note @+1 {{the procedural assignment}}
    sv.bpassign %ei, %b : i8
  }
}

// -----

// Overlapping bit ranges, one counted down from its base.
hw.module @Bits(in %a : i4, in %b : i4) {
  // expected-error @+1 {{is assigned both continuously and procedurally}}
  %r = sv.reg : !hw.inout<i8>
  %c0 = hw.constant 0 : i3
  %c5 = hw.constant 5 : i3
  %low = sv.indexed_part_select_inout %r[%c0 : 4] : !hw.inout<i8>, i3
  %mid = sv.indexed_part_select_inout %r[%c5 decrement : 4] : !hw.inout<i8>, i3
  // expected-note @+1 {{the continuous assignment}}
  sv.assign %low, %a : i4
  sv.initial {
    // expected-note @+1 {{the procedural assignment}}
    sv.bpassign %mid, %b : i4
  }
}

// -----

// Other fields of one struct: Icarus Verilog refuses them as well.
hw.module @Fields(in %clk : i1, in %a : i8, in %b : i8) {
  // expected-error @+1 {{is assigned both continuously and procedurally}}
  %s = sv.reg : !hw.inout<!hw.struct<x: i8, y: i8>>
  %x = sv.struct_field_inout %s["x"] : !hw.inout<!hw.struct<x: i8, y: i8>>
  %y = sv.struct_field_inout %s["y"] : !hw.inout<!hw.struct<x: i8, y: i8>>
  // expected-note @+1 {{the continuous assignment}}
  sv.assign %x, %a : i8
  sv.alwaysff(posedge %clk) {
    // expected-note @+1 {{the procedural assignment}}
    sv.passign %y, %b : i8
  }
}

// -----

// Disjoint parts: other constant elements, other bits.
hw.module @Disjoint(in %clk : i1, in %a : i8, in %b : i8, in %n : i4) {
  %arr = sv.reg : !hw.inout<!hw.array<2xi8>>
  %c0 = hw.constant 0 : i1
  %c1 = hw.constant 1 : i1
  %e0 = sv.array_index_inout %arr[%c0] : !hw.inout<!hw.array<2xi8>>, i1
  %e1 = sv.array_index_inout %arr[%c1] : !hw.inout<!hw.array<2xi8>>, i1
  sv.assign %e0, %a : i8
  %v = sv.reg : !hw.inout<i8>
  %b0 = hw.constant 0 : i3
  %b4 = hw.constant 4 : i3
  %lo = sv.indexed_part_select_inout %v[%b0 : 4] : !hw.inout<i8>, i3
  %hi = sv.indexed_part_select_inout %v[%b4 : 4] : !hw.inout<i8>, i3
  sv.assign %lo, %n : i4
  sv.alwaysff(posedge %clk) {
    sv.passign %e1, %b : i8
    sv.passign %hi, %n : i4
  }
}
