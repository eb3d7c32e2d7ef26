// A cycle in the instance hierarchy leaves no top module to infer: the graph
// names the cycle, the pass reports that it found no single top and fails.
// Without top-only mode the graph is not consulted and every module is traced.
// RUN: svt-opt %s -verify-diagnostics --pass-pipeline='builtin.module(sv-trace-iverilog)'
// RUN: not svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog)' --mlir-print-ir-after-failure 2>&1 | FileCheck %s --check-prefix=FAIL --implicit-check-not=sv.verbatim
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{top-only=false})' | FileCheck %s --check-prefix=ALL

// FAIL: error: cycle detected in instance graph
// FAIL: error: Expected exactly one top level node
// FAIL: IR Dump After SVTraceIVerilog Failed
// FAIL: hw.module @B(

// ALL-LABEL: hw.module @Top(
// ALL-NEXT:    sv.verbatim "initial begin\0A  $dumpfile (\22./Top.vcd\22);\0A  $dumpvars (0, Top);\0A  #1;\0Aend\0A"{{$}}
// ALL-LABEL: hw.module @A(
// ALL-NEXT:    sv.verbatim "initial begin\0A  $dumpfile (\22./A.vcd\22);\0A  $dumpvars (0, A);\0A  #1;\0Aend\0A"{{$}}
// ALL-LABEL: hw.module @B(
// ALL-NEXT:    sv.verbatim "initial begin\0A  $dumpfile (\22./B.vcd\22);\0A  $dumpvars (0, B);\0A  #1;\0Aend\0A"{{$}}

// expected-error @+2 {{cycle detected in instance graph: A -> B -> A}}
// expected-error @+1 {{Expected exactly one top level node}}
module {
  hw.module @Top(in %a : i8, out y : i8) {
    %y = hw.instance "a0" @A(a: %a : i8) -> (y: i8)
    hw.output %y : i8
  }
  hw.module @A(in %a : i8, out y : i8) {
    %y = hw.instance "b0" @B(a: %a : i8) -> (y: i8)
    hw.output %y : i8
  }
  hw.module @B(in %a : i8, out y : i8) {
    %y = hw.instance "a0" @A(a: %a : i8) -> (y: i8)
    hw.output %y : i8
  }
}
