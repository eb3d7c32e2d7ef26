// With packed arrays forbidden, array producers are taken apart and their
// constant-index reads forwarded to the elements.
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' | FileCheck %s

module attributes {hw.loweringOptions = "disallowPackedArrays"} {

// The first operand of a creation is the highest element.
// CHECK-LABEL: hw.module @Create
// CHECK-NOT:     hw.array
// CHECK:         hw.output %c, %b, %a : i8, i8, i8
hw.module @Create(in %a : i8, in %b : i8, in %c : i8,
                  out x : i8, out y : i8, out z : i8) {
  %arr = hw.array_create %a, %b, %c : i8
  %c0 = hw.constant 0 : i2
  %c1 = hw.constant 1 : i2
  %c2 = hw.constant 2 : i2
  %0 = hw.array_get %arr[%c0] : !hw.array<3xi8>, i2
  %1 = hw.array_get %arr[%c1] : !hw.array<3xi8>, i2
  %2 = hw.array_get %arr[%c2] : !hw.array<3xi8>, i2
  hw.output %0, %1, %2 : i8, i8, i8
}

// The last input of a concatenation holds the lowest elements: element 0 is
// B's element 0, elements 3 and 4 are A's elements 0 and 1. Only the
// elements that are read are built, in element order.
// CHECK-LABEL: hw.module @Concat
// CHECK-NEXT:    %[[B0I:.+]] = hw.constant 0 : i2
// CHECK-NEXT:    %[[B0:.+]] = hw.array_get %B[%[[B0I]]] : !hw.array<3xi8>, i2
// CHECK-NEXT:    %[[A0I:.+]] = hw.constant false
// CHECK-NEXT:    %[[A0:.+]] = hw.array_get %A[%[[A0I]]] : !hw.array<2xi8>, i1
// CHECK-NEXT:    %[[A1I:.+]] = hw.constant true
// CHECK-NEXT:    %[[A1:.+]] = hw.array_get %A[%[[A1I]]] : !hw.array<2xi8>, i1
// CHECK-NOT:     hw.array
// CHECK:         hw.output %[[B0]], %[[A0]], %[[A1]] : i8, i8, i8
hw.module @Concat(in %A : !hw.array<2xi8>, in %B : !hw.array<3xi8>,
                  out x : i8, out y : i8, out z : i8) {
  %cat = hw.array_concat %A, %B : !hw.array<2xi8>, !hw.array<3xi8>
  %c0 = hw.constant 0 : i3
  %c3 = hw.constant 3 : i3
  %c4 = hw.constant 4 : i3
  %0 = hw.array_get %cat[%c0] : !hw.array<5xi8>, i3
  %1 = hw.array_get %cat[%c3] : !hw.array<5xi8>, i3
  %2 = hw.array_get %cat[%c4] : !hw.array<5xi8>, i3
  hw.output %0, %1, %2 : i8, i8, i8
}

// The index of a one-element array is 0 bits wide.
// CHECK-LABEL: hw.module @OneElement
// CHECK-NEXT:    %[[I:.+]] = hw.constant 0 : i0
// CHECK-NEXT:    %[[E:.+]] = hw.array_get %A[%[[I]]] : !hw.array<1xi8>, i0
// CHECK-NOT:     hw.array
// CHECK:         hw.output %[[E]] : i8
hw.module @OneElement(in %A : !hw.array<1xi8>, out x : i8) {
  %cat = hw.array_concat %A : !hw.array<1xi8>
  %c0 = hw.constant 0 : i0
  %0 = hw.array_get %cat[%c0] : !hw.array<1xi8>, i0
  hw.output %0 : i8
}

// The first field of an aggregate constant is the highest element; the
// element nobody reads is not made.
// CHECK-LABEL: hw.module @Constant
// CHECK-NEXT:    %[[E0:.+]] = hw.constant 3 : i8
// CHECK-NEXT:    %[[E2:.+]] = hw.constant 1 : i8
// CHECK-NOT:     hw.aggregate_constant
// CHECK:         hw.output %[[E0]], %[[E2]] : i8, i8
hw.module @Constant(out x : i8, out y : i8) {
  %k = hw.aggregate_constant [1 : i8, 2 : i8, 3 : i8] : !hw.array<3xi8>
  %c0 = hw.constant 0 : i2
  %c2 = hw.constant 2 : i2
  %0 = hw.array_get %k[%c0] : !hw.array<3xi8>, i2
  %1 = hw.array_get %k[%c2] : !hw.array<3xi8>, i2
  hw.output %0, %1 : i8, i8
}

// An array of arrays becomes one aggregate constant per row, each lowered in
// its turn: row 0 (the last field) first. The reads stand before the
// constant, so the walk from the last operation reaches it first.
// CHECK-LABEL: hw.module @ConstantRows
// CHECK-NEXT:    %[[R0E0:.+]] = hw.constant 4 : i4
// CHECK-NEXT:    %[[R0E1:.+]] = hw.constant 3 : i4
// CHECK-NEXT:    %[[R1E0:.+]] = hw.constant 2 : i4
// CHECK-NEXT:    %[[R1E1:.+]] = hw.constant 1 : i4
// CHECK-NEXT:    hw.output %[[R0E0]], %[[R0E1]], %[[R1E0]], %[[R1E1]]
hw.module @ConstantRows(out a : i4, out b : i4, out c : i4, out d : i4) {
  %a = hw.array_get %row0[%false] : !hw.array<2xi4>, i1
  %b = hw.array_get %row0[%true] : !hw.array<2xi4>, i1
  %c = hw.array_get %row1[%false] : !hw.array<2xi4>, i1
  %d = hw.array_get %row1[%true] : !hw.array<2xi4>, i1
  %row0 = hw.array_get %k[%false] : !hw.array<2x!hw.array<2xi4>>, i1
  %row1 = hw.array_get %k[%true] : !hw.array<2x!hw.array<2xi4>>, i1
  %k = hw.aggregate_constant [[1 : i4, 2 : i4], [3 : i4, 4 : i4]] : !hw.array<2x!hw.array<2xi4>>
  %false = hw.constant false
  %true = hw.constant true
  hw.output %a, %b, %c, %d : i4, i4, i4, i4
}

// Reads of a row are forwarded once the row is a constant of its own. The
// reads stand before the constant here, so the walk from the last operation
// reaches the constant before them.
// CHECK-LABEL: hw.module @ConstantRowReads
// CHECK-NOT:     hw.array
// CHECK-NOT:     hw.aggregate_constant
// CHECK-DAG:     %[[R0E1:.+]] = hw.constant 3 : i4
// CHECK-DAG:     %[[R1E0:.+]] = hw.constant 2 : i4
// CHECK-NOT:     hw.array
// CHECK:         hw.output %[[R0E1]], %[[R1E0]] : i4, i4
hw.module @ConstantRowReads(out x : i4, out y : i4) {
  %x = hw.array_get %row0[%true] : !hw.array<2xi4>, i1
  %y = hw.array_get %row1[%false] : !hw.array<2xi4>, i1
  %row0 = hw.array_get %k[%false] : !hw.array<2x!hw.array<2xi4>>, i1
  %row1 = hw.array_get %k[%true] : !hw.array<2x!hw.array<2xi4>>, i1
  %k = hw.aggregate_constant [[1 : i4, 2 : i4], [3 : i4, 4 : i4]] : !hw.array<2x!hw.array<2xi4>>
  %false = hw.constant false
  %true = hw.constant true
  hw.output %x, %y : i4, i4
}

// A multiplexer of arrays becomes one multiplexer per element; the reads of
// both inputs share their index constants.
// CHECK-LABEL: hw.module @Mux
// CHECK-NEXT:    %[[I0:.+]] = hw.constant false
// CHECK-NEXT:    %[[T0:.+]] = hw.array_get %A[%[[I0]]]
// CHECK-NEXT:    %[[I1:.+]] = hw.constant true
// CHECK-NEXT:    %[[T1:.+]] = hw.array_get %A[%[[I1]]]
// CHECK-NEXT:    %[[F0:.+]] = hw.array_get %B[%[[I0]]]
// CHECK-NEXT:    %[[F1:.+]] = hw.array_get %B[%[[I1]]]
// CHECK-NEXT:    %[[M0:.+]] = comb.mux bin %s, %[[T0]], %[[F0]] : i8
// CHECK-NEXT:    %[[M1:.+]] = comb.mux bin %s, %[[T1]], %[[F1]] : i8
// CHECK-NOT:     hw.array
// CHECK:         hw.output %[[M1]], %[[M0]] : i8, i8
hw.module @Mux(in %s : i1, in %A : !hw.array<2xi8>, in %B : !hw.array<2xi8>,
               out x : i8, out y : i8) {
  %m = comb.mux bin %s, %A, %B : !hw.array<2xi8>
  %c0 = hw.constant 0 : i1
  %c1 = hw.constant 1 : i1
  %0 = hw.array_get %m[%c1] : !hw.array<2xi8>, i1
  %1 = hw.array_get %m[%c0] : !hw.array<2xi8>, i1
  hw.output %0, %1 : i8, i8
}

// A whole-array non-blocking assignment becomes one per element, in element
// order, each from the source element at the same index.
// CHECK-LABEL: hw.module @PAssign
// CHECK:         sv.always posedge %clk {
// CHECK-NEXT:      %[[I0:.+]] = hw.constant 0 : i2
// CHECK-NEXT:      %[[S0:.+]] = hw.array_get %V[%[[I0]]] : !hw.array<4xi8>, i2
// CHECK-NEXT:      %[[I1:.+]] = hw.constant 1 : i2
// CHECK-NEXT:      %[[S1:.+]] = hw.array_get %V[%[[I1]]]
// CHECK-NEXT:      %[[I2:.+]] = hw.constant -2 : i2
// CHECK-NEXT:      %[[S2:.+]] = hw.array_get %V[%[[I2]]]
// CHECK-NEXT:      %[[I3:.+]] = hw.constant -1 : i2
// CHECK-NEXT:      %[[S3:.+]] = hw.array_get %V[%[[I3]]]
// CHECK-NEXT:      %[[D0:.+]] = sv.array_index_inout %R[%[[I0]]] : !hw.inout<!hw.array<4xi8>>, i2
// CHECK-NEXT:      sv.passign %[[D0]], %[[S0]] : i8
// CHECK-NEXT:      %[[D1:.+]] = sv.array_index_inout %R[%[[I1]]]
// CHECK-NEXT:      sv.passign %[[D1]], %[[S1]] : i8
// CHECK-NEXT:      %[[D2:.+]] = sv.array_index_inout %R[%[[I2]]]
// CHECK-NEXT:      sv.passign %[[D2]], %[[S2]] : i8
// CHECK-NEXT:      %[[D3:.+]] = sv.array_index_inout %R[%[[I3]]]
// CHECK-NEXT:      sv.passign %[[D3]], %[[S3]] : i8
// CHECK-NEXT:    }
hw.module @PAssign(in %clk : i1, in %V : !hw.array<4xi8>,
                   inout %R : !hw.array<4xi8>) {
  sv.always posedge %clk {
    sv.passign %R, %V : !hw.array<4xi8>
  }
  hw.output
}

// An array register becomes one register per element, all keeping the name;
// element selections are forwarded to the element registers.
// CHECK-LABEL: hw.module @Register
// CHECK-NEXT:    %[[M0:.+]] = sv.reg name "mem" : !hw.inout<i8>
// CHECK-NEXT:    %[[M1:.+]] = sv.reg name "mem" : !hw.inout<i8>
// CHECK-NEXT:    %[[M2:.+]] = sv.reg name "mem" : !hw.inout<i8>
// CHECK-NOT:     hw.array
// CHECK:         sv.always posedge %clk {
// CHECK-NEXT:      sv.passign %[[M0]], %x : i8
// CHECK-NEXT:      sv.passign %[[M2]], %y : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[R:.+]] = sv.read_inout %[[M1]] : !hw.inout<i8>
// CHECK-NEXT:    hw.output %[[R]] : i8
hw.module @Register(in %clk : i1, in %x : i8, in %y : i8, out o : i8) {
  %mem = sv.reg name "mem" sym @mem : !hw.inout<!hw.array<3xi8>>
  %c0 = hw.constant 0 : i2
  %c1 = hw.constant 1 : i2
  %c2 = hw.constant 2 : i2
  %e0 = sv.array_index_inout %mem[%c0] : !hw.inout<!hw.array<3xi8>>, i2
  %e1 = sv.array_index_inout %mem[%c1] : !hw.inout<!hw.array<3xi8>>, i2
  %e2 = sv.array_index_inout %mem[%c2] : !hw.inout<!hw.array<3xi8>>, i2
  sv.always posedge %clk {
    sv.passign %e0, %x : i8
    sv.passign %e2, %y : i8
  }
  %r = sv.read_inout %e1 : !hw.inout<i8>
  hw.output %r : i8
}

// A constant index past the elements of a three-element array reads X, as
// the casez lowering yields for such an index; storage past the elements is
// a register that nothing else drives.
// CHECK-LABEL: hw.module @PastTheEnd
// CHECK:         %[[X:.+]] = sv.constantX : i8
// CHECK-NOT:     hw.array
// CHECK:         hw.output %c, %[[X]] : i8, i8
hw.module @PastTheEnd(in %a : i8, in %b : i8, in %c : i8,
                      out x : i8, out y : i8) {
  %arr = hw.array_create %a, %b, %c : i8
  %c0 = hw.constant 0 : i2
  %c3 = hw.constant 3 : i2
  %0 = hw.array_get %arr[%c0] : !hw.array<3xi8>, i2
  %1 = hw.array_get %arr[%c3] : !hw.array<3xi8>, i2
  hw.output %0, %1 : i8, i8
}

// CHECK-LABEL: hw.module @PastTheEndStorage
// CHECK-COUNT-3: sv.reg name "mem" : !hw.inout<i8>
// CHECK:         %[[EXTRA:.+]] = sv.reg : !hw.inout<i8>
// CHECK-NOT:     hw.array
// CHECK:         sv.passign %[[EXTRA]], %x : i8
hw.module @PastTheEndStorage(in %clk : i1, in %x : i8) {
  %mem = sv.reg name "mem" : !hw.inout<!hw.array<3xi8>>
  %c3 = hw.constant 3 : i2
  %e3 = sv.array_index_inout %mem[%c3] : !hw.inout<!hw.array<3xi8>>, i2
  sv.always posedge %clk {
    sv.passign %e3, %x : i8
  }
  hw.output
}

// Producers without users go all the same.
// CHECK-LABEL: hw.module @Unused
// CHECK-NOT:     hw.array_create
// CHECK:         hw.output
hw.module @Unused(in %a : i8) {
  %arr = hw.array_create %a, %a : i8
  hw.output
}
}
