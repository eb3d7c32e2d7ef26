// In top-only mode the design must have exactly one top-level module, and it
// must be an hw.module; otherwise the pass fails and inserts nothing.
// RUN: svt-opt %s -split-input-file -verify-diagnostics --pass-pipeline='builtin.module(sv-trace-iverilog)'
// RUN: not svt-opt %s -split-input-file --pass-pipeline='builtin.module(sv-trace-iverilog)' --mlir-print-ir-after-failure 2>&1 | FileCheck %s --implicit-check-not=sv.verbatim

// Two modules that nothing instantiates.
// CHECK: error: Expected exactly one top level node
// CHECK: IR Dump After SVTraceIVerilog Failed
// CHECK: hw.module @TopB(
// expected-error @+1 {{Expected exactly one top level node}}
module {
  hw.module @Sub(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @TopA(in %a : i8, out y : i8) {
    %y = hw.instance "s0" @Sub(a: %a : i8) -> (y: i8)
    hw.output %y : i8
  }
  hw.module @TopB(in %a : i8, out y : i8) {
    %y = hw.instance "s0" @Sub(a: %a : i8) -> (y: i8)
    hw.output %y : i8
  }
}

// -----

// No module at all.
// CHECK: error: Expected exactly one top level node
// CHECK: IR Dump After SVTraceIVerilog Failed
// CHECK-NEXT: module {
// CHECK-NEXT: }
// expected-error @+1 {{Expected exactly one top level node}}
module {
}

// -----

// The only top-level module is an external one.
// CHECK: error: top module is not a HWModuleOp
// CHECK: IR Dump After SVTraceIVerilog Failed
// CHECK: hw.module.extern @Ext(
// expected-error @+1 {{top module is not a HWModuleOp}}
module {
  hw.module.extern @Ext(in a : i8, out y : i8)
}

// -----

// The only top-level module is a generated one.
// CHECK: error: top module is not a HWModuleOp
// CHECK: IR Dump After SVTraceIVerilog Failed
// CHECK: hw.module.generated @Gen,
// expected-error @+1 {{top module is not a HWModuleOp}}
module {
  hw.generator.schema @Schema, "gen", ["WIDTH"]
  hw.module.generated @Gen, @Schema(in a : i8, out y : i8) attributes {WIDTH = 8 : i32}
}
