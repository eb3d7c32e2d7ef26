// Each run inserts its own block at the start of the traced bodies, so the
// newest block comes first.
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog,sv-trace-iverilog{dir-name=second/})' | FileCheck %s --check-prefix=TOP
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{top-only=false},sv-trace-iverilog{top-only=false dir-name=second/})' | FileCheck %s --check-prefix=ALL

// TOP-LABEL: hw.module @Sub(
// TOP-NEXT:    hw.output
// TOP-LABEL: hw.module @Top(
// TOP-NEXT:    sv.verbatim "initial begin\0A  $dumpfile (\22second/Top.vcd\22);\0A  $dumpvars (0, Top);\0A  #1;\0Aend\0A"{{$}}
// TOP-NEXT:    sv.verbatim "initial begin\0A  $dumpfile (\22./Top.vcd\22);\0A  $dumpvars (0, Top);\0A  #1;\0Aend\0A"{{$}}
// TOP-NEXT:    hw.instance "s0" @Sub(
// TOP-NOT:   sv.verbatim

// ALL-LABEL: hw.module @Sub(
// ALL-NEXT:    sv.verbatim "initial begin\0A  $dumpfile (\22second/Sub.vcd\22);\0A  $dumpvars (0, Sub);\0A  #1;\0Aend\0A"{{$}}
// ALL-NEXT:    sv.verbatim "initial begin\0A  $dumpfile (\22./Sub.vcd\22);\0A  $dumpvars (0, Sub);\0A  #1;\0Aend\0A"{{$}}
// ALL-NEXT:    hw.output
// ALL-LABEL: hw.module @Top(
// ALL-NEXT:    sv.verbatim "initial begin\0A  $dumpfile (\22second/Top.vcd\22);\0A  $dumpvars (0, Top);\0A  #1;\0Aend\0A"{{$}}
// ALL-NEXT:    sv.verbatim "initial begin\0A  $dumpfile (\22./Top.vcd\22);\0A  $dumpvars (0, Top);\0A  #1;\0Aend\0A"{{$}}
// ALL-NEXT:    hw.instance "s0" @Sub(

hw.module @Sub(in %a : i8, out y : i8) {
  hw.output %a : i8
}
hw.module @Top(in %a : i8, out y : i8) {
  %y = hw.instance "s0" @Sub(a: %a : i8) -> (y: i8)
  hw.output %y : i8
}
