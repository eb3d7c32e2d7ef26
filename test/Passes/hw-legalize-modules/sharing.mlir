// The rewrite stays proportional to what the design reads: the element
// accesses of one block share one index constant per width and value, the
// elements of a concatenation are read from the arrays it is made of, and
// nothing the rewrite leaves unused stays behind.
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' | FileCheck %s

module attributes {hw.loweringOptions = "disallowPackedArrays"} {

// Two lookups with 2-bit indices in one procedural block: four constants in
// all. The earlier lookup is handled last; the constants move ahead of it.
// CHECK-LABEL: hw.module @SharedInProcedure
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      %[[I0:.+]] = hw.constant 0 : i2
// CHECK-NEXT:      hw.array_get %A[%[[I0]]]
// CHECK-NEXT:      %[[I1:.+]] = hw.constant 1 : i2
// CHECK-NEXT:      hw.array_get %A[%[[I1]]]
// CHECK-NEXT:      %[[I2:.+]] = hw.constant -2 : i2
// CHECK-NEXT:      hw.array_get %A[%[[I2]]]
// CHECK-NOT:       hw.constant
// CHECK:           hw.array_get %B[%[[I0]]]
// CHECK-NEXT:      hw.array_get %B[%[[I1]]]
// CHECK-NEXT:      hw.array_get %B[%[[I2]]]
// CHECK-NEXT:      %[[I3:.+]] = hw.constant -1 : i2
// CHECK-NEXT:      hw.array_get %B[%[[I3]]]
// CHECK-NOT:       hw.constant
// CHECK:         hw.output
hw.module @SharedInProcedure(in %clk : i1, in %A : !hw.array<3xi8>,
                             in %B : !hw.array<4xi8>, in %i : i2, in %j : i2,
                             inout %r : i8) {
  sv.always posedge %clk {
    %0 = hw.array_get %A[%i] : !hw.array<3xi8>, i2
    sv.passign %r, %0 : i8
    %1 = hw.array_get %B[%j] : !hw.array<4xi8>, i2
    sv.passign %r, %1 : i8
  }
  hw.output
}

// A chain of concatenations, each adding one element: the reads of the last
// one go straight to the creations' operands; no element read, index
// constant or concatenation is left over.
// CHECK-LABEL: hw.module @ConcatChain
// CHECK-NOT:     hw.array
// CHECK-NOT:     hw.constant
// CHECK:         hw.output %x3, %x2, %x1, %x0 : i8, i8, i8, i8
hw.module @ConcatChain(in %x0 : i8, in %x1 : i8, in %x2 : i8, in %x3 : i8,
                       out a : i8, out b : i8, out c : i8, out d : i8) {
  %e0 = hw.array_create %x0 : i8
  %e1 = hw.array_create %x1 : i8
  %e2 = hw.array_create %x2 : i8
  %e3 = hw.array_create %x3 : i8
  %c1 = hw.array_concat %e1, %e0 : !hw.array<1xi8>, !hw.array<1xi8>
  %c2 = hw.array_concat %e2, %c1 : !hw.array<1xi8>, !hw.array<2xi8>
  %c3 = hw.array_concat %e3, %c2 : !hw.array<1xi8>, !hw.array<3xi8>
  %k0 = hw.constant 0 : i2
  %k1 = hw.constant 1 : i2
  %k2 = hw.constant 2 : i2
  %k3 = hw.constant 3 : i2
  %0 = hw.array_get %c3[%k0] : !hw.array<4xi8>, i2
  %1 = hw.array_get %c3[%k1] : !hw.array<4xi8>, i2
  %2 = hw.array_get %c3[%k2] : !hw.array<4xi8>, i2
  %3 = hw.array_get %c3[%k3] : !hw.array<4xi8>, i2
  hw.output %3, %2, %1, %0 : i8, i8, i8, i8
}

// Inputs that are not producers are read once per element that is read,
// through the nested concatenation: A's element 1 is element 3 of the whole.
// CHECK-LABEL: hw.module @ConcatOfInputs
// CHECK-NEXT:    %[[C0:.+]] = hw.constant false
// CHECK-NEXT:    %[[B0:.+]] = hw.array_get %B[%[[C0]]] : !hw.array<2xi8>, i1
// CHECK-NEXT:    %[[C1:.+]] = hw.constant true
// CHECK-NEXT:    %[[A1:.+]] = hw.array_get %A[%[[C1]]] : !hw.array<2xi8>, i1
// CHECK-NEXT:    hw.output %[[B0]], %[[A1]] : i8, i8
hw.module @ConcatOfInputs(in %A : !hw.array<2xi8>, in %B : !hw.array<2xi8>,
                          out x : i8, out y : i8) {
  %inner = hw.array_concat %A, %B : !hw.array<2xi8>, !hw.array<2xi8>
  %outer = hw.array_concat %inner : !hw.array<4xi8>
  %k0 = hw.constant 0 : i2
  %k3 = hw.constant 3 : i2
  %0 = hw.array_get %outer[%k0] : !hw.array<4xi8>, i2
  %1 = hw.array_get %outer[%k3] : !hw.array<4xi8>, i2
  hw.output %0, %1 : i8, i8
}

// A dynamic lookup into a creation: the element reads made for the casez are
// forwarded to the operands, and their index constants go with them.
// CHECK-LABEL: hw.module @LookupIntoCreate
// CHECK-NOT:     hw.constant
// CHECK:         sv.reg name "casez_tmp"
// CHECK-NOT:     hw.constant
// CHECK:         hw.output
hw.module @LookupIntoCreate(in %a : i8, in %b : i8, in %i : i1, out o : i8) {
  %arr = hw.array_create %a, %b : i8
  %0 = hw.array_get %arr[%i] : !hw.array<2xi8>, i1
  hw.output %0 : i8
}
}
