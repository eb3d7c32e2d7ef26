// MLIR's core transformations are available in svt-opt beside the library's
// passes and combine with them in one pipeline: cse merges the equal
// operations, canonicalize erases the dead one and gathers the constants at
// the top of the body, symbol-dce keeps the public modules.
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(cse,canonicalize,hw-cleanup),symbol-dce)' | FileCheck %s
// RUN: svt-opt %s --cse --canonicalize | FileCheck %s

// CHECK-LABEL: hw.module @Leaf
// CHECK-LABEL: hw.module @Top
// CHECK-NEXT:    %[[C:.+]] = hw.constant 0 : i8
// CHECK-NEXT:    %[[X:.+]] = comb.xor %a, %b : i8
// CHECK-NEXT:    %[[Y:.+]] = comb.xor %[[X]], %[[C]] : i8
// CHECK-NEXT:    hw.output %[[Y]], %[[X]] : i8, i8
hw.module @Leaf(in %a : i8) {
  hw.output
}
hw.module @Top(in %a : i8, in %b : i8, out x : i8, out y : i8) {
  %0 = comb.xor %a, %b : i8
  %dead = comb.and %a, %b : i8
  %1 = comb.xor %a, %b : i8
  %c = hw.constant 0 : i8
  %2 = comb.xor %0, %c : i8
  hw.output %2, %1 : i8, i8
}
