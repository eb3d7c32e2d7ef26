// With packed arrays forbidden, what is not a packed-array expression stays
// as it is: selections into unpacked arrays, struct constants, and array
// inputs that are only read at constant indices.
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' | FileCheck %s

module attributes {hw.loweringOptions = "disallowPackedArrays"} {

// CHECK-LABEL: hw.module @Unpacked
// CHECK-NEXT:    %[[MEM:.+]] = sv.reg name "mem" : !hw.inout<!hw.uarray<4xi8>>
// CHECK-NEXT:    %[[E:.+]] = sv.array_index_inout %[[MEM]][%i] : !hw.inout<!hw.uarray<4xi8>>, i2
// CHECK-NEXT:    %[[R:.+]] = sv.read_inout %[[E]] : !hw.inout<i8>
// CHECK-NEXT:    hw.output %[[R]] : i8
hw.module @Unpacked(in %i : i2, out o : i8) {
  %mem = sv.reg name "mem" : !hw.inout<!hw.uarray<4xi8>>
  %e = sv.array_index_inout %mem[%i] : !hw.inout<!hw.uarray<4xi8>>, i2
  %0 = sv.read_inout %e : !hw.inout<i8>
  hw.output %0 : i8
}

// CHECK-LABEL: hw.module @Struct
// CHECK-NEXT:    %[[K:.+]] = hw.aggregate_constant [1 : i8, true] : !hw.struct<a: i8, b: i1>
// CHECK-NEXT:    %[[F:.+]] = hw.struct_extract %[[K]]["a"] : !hw.struct<a: i8, b: i1>
// CHECK-NEXT:    hw.output %[[F]] : i8
hw.module @Struct(out o : i8) {
  %k = hw.aggregate_constant [1 : i8, true] : !hw.struct<a: i8, b: i1>
  %0 = hw.struct_extract %k["a"] : !hw.struct<a: i8, b: i1>
  hw.output %0 : i8
}

// CHECK-LABEL: hw.module @InputRead
// CHECK-NEXT:    %[[C:.+]] = hw.constant true
// CHECK-NEXT:    %[[E:.+]] = hw.array_get %A[%[[C]]] : !hw.array<2xi8>, i1
// CHECK-NEXT:    hw.output %[[E]] : i8
hw.module @InputRead(in %A : !hw.array<2xi8>, out o : i8) {
  %c1 = hw.constant 1 : i1
  %0 = hw.array_get %A[%c1] : !hw.array<2xi8>, i1
  hw.output %0 : i8
}
}
