// In top-only mode (the default) only the one module that nothing
// instantiates is traced, and "module" is replaced by its name.
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog)' | FileCheck %s --check-prefixes=CHECK,DEFAULT
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{module=Sub})' | FileCheck %s --check-prefixes=CHECK,DEFAULT
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{top-only=true module=Leaf})' | FileCheck %s --check-prefixes=CHECK,DEFAULT
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{dir-name=traces})' | FileCheck %s --check-prefixes=CHECK,GLUED
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{dir-name=out/waves/})' | FileCheck %s --check-prefixes=CHECK,NESTED
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{dir-name=})' | FileCheck %s --check-prefixes=CHECK,EMPTY

// CHECK-LABEL: hw.module @Leaf(
// CHECK-NEXT:    hw.output
// CHECK-LABEL: hw.module.extern @Ext(
// CHECK-LABEL: hw.module @Sub(
// CHECK-NEXT:    hw.instance "l0" @Leaf(
// CHECK-LABEL: hw.module @Top(
// DEFAULT-NEXT:  sv.verbatim "initial begin\0A  $dumpfile (\22./Top.vcd\22);\0A  $dumpvars (0, Top);\0A  #1;\0Aend\0A"{{$}}
// GLUED-NEXT:    sv.verbatim "initial begin\0A  $dumpfile (\22tracesTop.vcd\22);\0A  $dumpvars (0, Top);\0A  #1;\0Aend\0A"{{$}}
// NESTED-NEXT:   sv.verbatim "initial begin\0A  $dumpfile (\22out/waves/Top.vcd\22);\0A  $dumpvars (0, Top);\0A  #1;\0Aend\0A"{{$}}
// EMPTY-NEXT:    sv.verbatim "initial begin\0A  $dumpfile (\22Top.vcd\22);\0A  $dumpvars (0, Top);\0A  #1;\0Aend\0A"{{$}}
// CHECK-NEXT:    hw.instance "s0" @Sub(
// CHECK-NEXT:    hw.instance "e0" @Ext(
// CHECK-NEXT:    hw.output
// CHECK-NOT:   sv.verbatim

hw.module @Leaf(in %a : i8, out y : i8) {
  hw.output %a : i8
}
hw.module.extern @Ext(in a : i8, out y : i8)
hw.module @Sub(in %a : i8, out y : i8) {
  %y = hw.instance "l0" @Leaf(a: %a : i8) -> (y: i8)
  hw.output %y : i8
}
hw.module @Top(in %a : i8, out y : i8, out z : i8) {
  %y = hw.instance "s0" @Sub(a: %a : i8) -> (y: i8)
  %z = hw.instance "e0" @Ext(a: %a : i8) -> (y: i8)
  hw.output %y, %z : i8, i8
}
