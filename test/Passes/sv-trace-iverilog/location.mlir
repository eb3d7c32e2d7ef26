// The inserted block carries the location of the module it traces.
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{top-only=false})' -mlir-print-debuginfo | FileCheck %s

// CHECK-LABEL: hw.module @Sub(
// CHECK-NEXT:    sv.verbatim "{{.*}}Sub.vcd{{.*}}" loc([[SUB:#loc[0-9]*]])
// CHECK-LABEL: hw.module @Top(
// CHECK-NEXT:    sv.verbatim "{{.*}}Top.vcd{{.*}}" loc([[TOP:#loc[0-9]*]])
// CHECK-DAG:   [[SUB]] = loc("design.fir":3:1)
// CHECK-DAG:   [[TOP]] = loc("design.fir":7:1)

hw.module @Sub(in %a : i8, out y : i8) {
  hw.output %a : i8 loc("design.fir":4:3)
} loc("design.fir":3:1)
hw.module @Top(in %a : i8, out y : i8) {
  %y = hw.instance "s0" @Sub(a: %a : i8) -> (y: i8) loc("design.fir":8:3)
  hw.output %y : i8 loc("design.fir":9:3)
} loc("design.fir":7:1)
