// A design that holds no sv operation yet: the casez lowering creates the
// first ones, so the pass loads the sv dialect itself (it used to create
// them in a context without it and crash).
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' | FileCheck %s

// CHECK-LABEL: hw.module @Lookup(in %a : i8, in %b : i8, in %i : i1, out y : i8)
// CHECK:         %[[TMP:.+]] = sv.reg name "casez_tmp" : !hw.inout<i8>
// CHECK-NEXT:    sv.alwayscomb {
// CHECK-NEXT:      sv.case casez %i : i1
// CHECK-NEXT:      case b0: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %b : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      default: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %a : i8
// CHECK-NEXT:      }
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[V:.+]] = sv.read_inout %[[TMP]] : !hw.inout<i8>
// CHECK-NEXT:    hw.output %[[V]] : i8
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @Lookup(in %a : i8, in %b : i8, in %i : i1, out y : i8) {
    %0 = hw.array_create %a, %b : i8
    %1 = hw.array_get %0[%i] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
}
