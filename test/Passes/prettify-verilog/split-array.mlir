// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw.module(prettify-verilog))' | FileCheck %s

// An array of one element built by a create assigns element 0, indexed by
// the zero-width index such an array takes.
// CHECK-LABEL: hw.module @SingleCreate
// CHECK-NEXT:    %[[R:.+]] = sv.reg : !hw.inout<!hw.array<1xi8>>
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      %[[I:.+]] = hw.constant 0 : i0
// CHECK-NEXT:      %[[E:.+]] = sv.array_index_inout %[[R]][%[[I]]] : !hw.inout<!hw.array<1xi8>>, i0
// CHECK-NEXT:      sv.passign %[[E]], %x : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @SingleCreate(in %clk : i1, in %x : i8) {
  %r = sv.reg : !hw.inout<!hw.array<1xi8>>
  sv.always posedge %clk {
    %0 = hw.array_create %x : i8
    sv.passign %r, %0 : !hw.array<1xi8>
  }
}

// -----

// Creates of several elements, element updates over a base that is not the
// destination's contents, slices of an array of another size (not one array
// being updated) and integers are assigned whole.
// CHECK-LABEL: hw.module @NotSplit
// CHECK:         sv.always posedge %clk {
// CHECK-NEXT:      %[[Z:.+]] = hw.constant false
// CHECK-NEXT:      %[[C:.+]] = hw.array_create %x, %x : i8
// CHECK-NEXT:      sv.passign %r, %[[C]] : !hw.array<2xi8>
// CHECK-NEXT:      %[[X:.+]] = hw.array_create %x : i8
// CHECK-NEXT:      %[[S:.+]] = hw.array_slice %base[%[[Z]]]
// CHECK-NEXT:      %[[U:.+]] = hw.array_concat %[[X]], %[[S]]
// CHECK-NEXT:      sv.passign %r, %[[U]] : !hw.array<2xi8>
// CHECK:           %[[W:.+]] = hw.array_concat %[[X]], %{{.+}} : !hw.array<1xi8>, !hw.array<1xi8>
// CHECK-NEXT:      sv.passign %r, %[[W]] : !hw.array<2xi8>
// CHECK-NEXT:      %[[V:.+]] = sv.read_inout %i
// CHECK-NEXT:      %[[N:.+]] = comb.add %[[V]], %x : i8
// CHECK-NEXT:      sv.passign %i, %[[N]] : i8
// CHECK-NEXT:    }
// CHECK-NOT:     sv.array_index_inout
hw.module @NotSplit(in %clk : i1, in %x : i8, in %base : !hw.array<2xi8>,
                    inout %r : !hw.array<2xi8>, inout %i : i8) {
  %c0 = hw.constant 0 : i1
  sv.always posedge %clk {
    %0 = hw.array_create %x, %x : i8
    sv.passign %r, %0 : !hw.array<2xi8>
    %1 = hw.array_create %x : i8
    %2 = hw.array_slice %base[%c0] : (!hw.array<2xi8>) -> !hw.array<1xi8>
    %3 = hw.array_concat %1, %2 : !hw.array<1xi8>, !hw.array<1xi8>
    sv.passign %r, %3 : !hw.array<2xi8>
    // {x, B[0]} where B = {y, r[1:0]} has three elements.
    %rv = sv.read_inout %r : !hw.inout<!hw.array<2xi8>>
    %lo = hw.array_slice %rv[%c0] : (!hw.array<2xi8>) -> !hw.array<2xi8>
    %y = hw.array_create %x : i8
    %big = hw.array_concat %y, %lo : !hw.array<1xi8>, !hw.array<2xi8>
    %c00 = hw.constant 0 : i2
    %blo = hw.array_slice %big[%c00] : (!hw.array<3xi8>) -> !hw.array<1xi8>
    %5 = hw.array_concat %1, %blo : !hw.array<1xi8>, !hw.array<1xi8>
    sv.passign %r, %5 : !hw.array<2xi8>
    %v = sv.read_inout %i : !hw.inout<i8>
    %4 = comb.add %v, %x : i8
    sv.passign %i, %4 : i8
  }
}

// -----

// Element 3 then element 1 updated, and element 1 then element 3: both give
// element 1 before element 3.
// CHECK-LABEL: hw.module @Ascending
// CHECK-NEXT:    %[[R:.+]] = sv.reg
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      %[[I1:.+]] = hw.constant 1 : i2
// CHECK-NEXT:      %[[E1:.+]] = sv.array_index_inout %[[R]][%[[I1]]]
// CHECK-NEXT:      sv.passign %[[E1]], %b : i8
// CHECK-NEXT:      %[[I3:.+]] = hw.constant -1 : i2
// CHECK-NEXT:      %[[E3:.+]] = sv.array_index_inout %[[R]][%[[I3]]]
// CHECK-NEXT:      sv.passign %[[E3]], %a : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      %[[J1:.+]] = hw.constant 1 : i2
// CHECK-NEXT:      %[[F1:.+]] = sv.array_index_inout %[[R]][%[[J1]]]
// CHECK-NEXT:      sv.passign %[[F1]], %b : i8
// CHECK-NEXT:      %[[J3:.+]] = hw.constant -1 : i2
// CHECK-NEXT:      %[[F3:.+]] = sv.array_index_inout %[[R]][%[[J3]]]
// CHECK-NEXT:      sv.passign %[[F3]], %a : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
!a4 = !hw.array<4xi8>
hw.module @Ascending(in %clk : i1, in %a : i8, in %b : i8) {
  %r = sv.reg : !hw.inout<!a4>
  %c0 = hw.constant 0 : i2
  %c2 = hw.constant 2 : i2
  %v = sv.read_inout %r : !hw.inout<!a4>
  %xa = hw.array_create %a : i8
  %xb = hw.array_create %b : i8
  // Element 3 := a (the highest element: create first, then the rest).
  %lo3 = hw.array_slice %v[%c0] : (!a4) -> !hw.array<3xi8>
  %u3 = hw.array_concat %xa, %lo3 : !hw.array<1xi8>, !hw.array<3xi8>
  // Then element 1 := b.
  %hi1 = hw.array_slice %u3[%c2] : (!a4) -> !hw.array<2xi8>
  %lo1 = hw.array_slice %u3[%c0] : (!a4) -> !hw.array<1xi8>
  %u31 = hw.array_concat %hi1, %xb, %lo1 : !hw.array<2xi8>, !hw.array<1xi8>, !hw.array<1xi8>
  sv.always posedge %clk {
    sv.passign %r, %u31 : !a4
  }
  // Element 1 := b, then element 3 := a.
  %hi1b = hw.array_slice %v[%c2] : (!a4) -> !hw.array<2xi8>
  %lo1b = hw.array_slice %v[%c0] : (!a4) -> !hw.array<1xi8>
  %u1 = hw.array_concat %hi1b, %xb, %lo1b : !hw.array<2xi8>, !hw.array<1xi8>, !hw.array<1xi8>
  %lo3b = hw.array_slice %u1[%c0] : (!a4) -> !hw.array<3xi8>
  %u13 = hw.array_concat %xa, %lo3b : !hw.array<1xi8>, !hw.array<3xi8>
  sv.always posedge %clk {
    sv.passign %r, %u13 : !a4
  }
}

// -----

// Element 2 updated twice (a, then b) and element 0 once: only the later
// update of element 2 is assigned. An update that writes back the element it
// reads from the destination gets its index and accessor but no assignment.
// CHECK-LABEL: hw.module @Repeated
// CHECK-NEXT:    %[[R:.+]] = sv.reg
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      %[[I0:.+]] = hw.constant 0 : i2
// CHECK-NEXT:      %[[E0:.+]] = sv.array_index_inout %[[R]][%[[I0]]]
// CHECK-NEXT:      sv.passign %[[E0]], %c : i8
// CHECK-NEXT:      %[[I2:.+]] = hw.constant -2 : i2
// CHECK-NEXT:      %[[E2:.+]] = sv.array_index_inout %[[R]][%[[I2]]]
// CHECK-NEXT:      sv.passign %[[E2]], %b : i8
// CHECK-NEXT:      %[[I3:.+]] = hw.constant -1 : i2
// CHECK-NEXT:      %[[E3:.+]] = sv.array_index_inout %[[R]][%[[I3]]]
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
!a4 = !hw.array<4xi8>
hw.module @Repeated(in %clk : i1, in %a : i8, in %b : i8, in %c : i8) {
  %r = sv.reg : !hw.inout<!a4>
  %c0 = hw.constant 0 : i2
  %c1 = hw.constant 1 : i2
  %c3 = hw.constant 3 : i2
  sv.always posedge %clk {
    %v = sv.read_inout %r : !hw.inout<!a4>
    // Element 2 := a.
    %xa = hw.array_create %a : i8
    %hi = hw.array_slice %v[%c3] : (!a4) -> !hw.array<1xi8>
    %lo = hw.array_slice %v[%c0] : (!a4) -> !hw.array<2xi8>
    %u1 = hw.array_concat %hi, %xa, %lo : !hw.array<1xi8>, !hw.array<1xi8>, !hw.array<2xi8>
    // Element 0 := c (the lowest element: the rest first, then the create).
    %xc = hw.array_create %c : i8
    %rest = hw.array_slice %u1[%c1] : (!a4) -> !hw.array<3xi8>
    %u2 = hw.array_concat %rest, %xc : !hw.array<3xi8>, !hw.array<1xi8>
    // Element 2 := b.
    %xb = hw.array_create %b : i8
    %hi2 = hw.array_slice %u2[%c3] : (!a4) -> !hw.array<1xi8>
    %lo2 = hw.array_slice %u2[%c0] : (!a4) -> !hw.array<2xi8>
    %u3 = hw.array_concat %hi2, %xb, %lo2 : !hw.array<1xi8>, !hw.array<1xi8>, !hw.array<2xi8>
    // Element 3 := its own current value.
    %same = hw.array_get %v[%c3] : !a4, i2
    %xs = hw.array_create %same : i8
    %lo4 = hw.array_slice %u3[%c0] : (!a4) -> !hw.array<3xi8>
    %u4 = hw.array_concat %xs, %lo4 : !hw.array<1xi8>, !hw.array<3xi8>
    sv.passign %r, %u4 : !a4
  }
}

// -----

// The elements of an array of structs are split further.
// CHECK-LABEL: hw.module @ArrayOfStructs
// CHECK-NEXT:    %[[R:.+]] = sv.reg
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      %[[I:.+]] = hw.constant true
// CHECK-NEXT:      %[[E:.+]] = sv.array_index_inout %[[R]][%[[I]]]
// CHECK-NEXT:      %[[F:.+]] = sv.struct_field_inout %[[E]]["f"]
// CHECK-NEXT:      sv.passign %[[F]], %x : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
!s = !hw.struct<f: i8, g: i8>
!a2 = !hw.array<2x!s>
hw.module @ArrayOfStructs(in %clk : i1, in %x : i8) {
  %r = sv.reg : !hw.inout<!a2>
  %c0 = hw.constant 0 : i1
  %c1 = hw.constant 1 : i1
  sv.always posedge %clk {
    %v = sv.read_inout %r : !hw.inout<!a2>
    %old = hw.array_get %v[%c1] : !a2, i1
    %new = hw.struct_inject %old["f"], %x : !s
    %xn = hw.array_create %new : !s
    %lo = hw.array_slice %v[%c0] : (!a2) -> !hw.array<1x!s>
    %u = hw.array_concat %xn, %lo : !hw.array<1x!s>, !hw.array<1x!s>
    sv.passign %r, %u : !a2
  }
}
