// Problems in the emission options are reported exactly once per design, at
// the design's location and without the design printed under the message,
// also when several threads legalize the modules with clones of the pass and
// when several passes read the options. The driver exits with status 1 after
// the reported error.
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' 2>&1 >/dev/null | FileCheck %s
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' --mlir-disable-threading 2>&1 >/dev/null | FileCheck %s
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules,prettify-verilog),hw.module(hw-legalize-modules))' 2>&1 >/dev/null | FileCheck %s

// CHECK:     options-threads.mlir:[[# @LINE + 4]]:1: error: unknown lowering option 'bogus' in 'hw.loweringOptions'; the valid names are disallowPackedArrays, disallowClockedAssertions, exprInEventControl
// CHECK-NOT: error:
// CHECK-NOT: see current operation

module attributes {hw.loweringOptions = "bogus,disallowPackedArrays"} {
  hw.module @M0(in %a : i8, in %b : i8, out x : i8) {
    %0 = hw.array_create %a, %b : i8
    %c1 = hw.constant 1 : i1
    %1 = hw.array_get %0[%c1] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  hw.module @M1(in %a : i8, in %b : i8, out x : i8) {
    %0 = hw.array_create %a, %b : i8
    %c1 = hw.constant 1 : i1
    %1 = hw.array_get %0[%c1] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  hw.module @M2(in %a : i8, in %b : i8, out x : i8) {
    %0 = hw.array_create %a, %b : i8
    %c1 = hw.constant 1 : i1
    %1 = hw.array_get %0[%c1] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  hw.module @M3(in %a : i8, in %b : i8, out x : i8) {
    %0 = hw.array_create %a, %b : i8
    %c1 = hw.constant 1 : i1
    %1 = hw.array_get %0[%c1] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  hw.module @M4(in %a : i8, in %b : i8, out x : i8) {
    %0 = hw.array_create %a, %b : i8
    %c1 = hw.constant 1 : i1
    %1 = hw.array_get %0[%c1] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  hw.module @M5(in %a : i8, in %b : i8, out x : i8) {
    %0 = hw.array_create %a, %b : i8
    %c1 = hw.constant 1 : i1
    %1 = hw.array_get %0[%c1] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  hw.module @M6(in %a : i8, in %b : i8, out x : i8) {
    %0 = hw.array_create %a, %b : i8
    %c1 = hw.constant 1 : i1
    %1 = hw.array_get %0[%c1] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  hw.module @M7(in %a : i8, in %b : i8, out x : i8) {
    %0 = hw.array_create %a, %b : i8
    %c1 = hw.constant 1 : i1
    %1 = hw.array_get %0[%c1] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  hw.module @M8(in %a : i8, in %b : i8, out x : i8) {
    %0 = hw.array_create %a, %b : i8
    %c1 = hw.constant 1 : i1
    %1 = hw.array_get %0[%c1] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  hw.module @M9(in %a : i8, in %b : i8, out x : i8) {
    %0 = hw.array_create %a, %b : i8
    %c1 = hw.constant 1 : i1
    %1 = hw.array_get %0[%c1] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  hw.module @M10(in %a : i8, in %b : i8, out x : i8) {
    %0 = hw.array_create %a, %b : i8
    %c1 = hw.constant 1 : i1
    %1 = hw.array_get %0[%c1] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  hw.module @M11(in %a : i8, in %b : i8, out x : i8) {
    %0 = hw.array_create %a, %b : i8
    %c1 = hw.constant 1 : i1
    %1 = hw.array_get %0[%c1] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  hw.module @M12(in %a : i8, in %b : i8, out x : i8) {
    %0 = hw.array_create %a, %b : i8
    %c1 = hw.constant 1 : i1
    %1 = hw.array_get %0[%c1] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  hw.module @M13(in %a : i8, in %b : i8, out x : i8) {
    %0 = hw.array_create %a, %b : i8
    %c1 = hw.constant 1 : i1
    %1 = hw.array_get %0[%c1] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  hw.module @M14(in %a : i8, in %b : i8, out x : i8) {
    %0 = hw.array_create %a, %b : i8
    %c1 = hw.constant 1 : i1
    %1 = hw.array_get %0[%c1] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  hw.module @M15(in %a : i8, in %b : i8, out x : i8) {
    %0 = hw.array_create %a, %b : i8
    %c1 = hw.constant 1 : i1
    %1 = hw.array_get %0[%c1] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
}
