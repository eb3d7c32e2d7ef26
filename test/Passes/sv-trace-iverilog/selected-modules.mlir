// With "top-only" false no top module is needed: every hw.module is traced,
// or only the one named by "module". External and generated modules never
// are, and a name that matches no hw.module traces nothing.
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{top-only=false})' | FileCheck %s --check-prefix=ALL
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{top-only=false module=Sub})' | FileCheck %s --check-prefix=SUB
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{top-only=false module=Su})' | FileCheck %s --check-prefix=NONE
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{top-only=false module=SubX})' | FileCheck %s --check-prefix=NONE
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{top-only=false module=Ext})' | FileCheck %s --check-prefix=NONE
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{top-only=false module=Gen})' | FileCheck %s --check-prefix=NONE

// ALL-LABEL: hw.module @Sub(
// ALL-NEXT:    sv.verbatim "initial begin\0A  $dumpfile (\22./Sub.vcd\22);\0A  $dumpvars (0, Sub);\0A  #1;\0Aend\0A"{{$}}
// ALL-NEXT:    hw.output
// ALL-LABEL: hw.module.extern @Ext(
// ALL-LABEL: hw.module.generated @Gen,
// ALL-LABEL: hw.module @TopA(
// ALL-NEXT:    sv.verbatim "initial begin\0A  $dumpfile (\22./TopA.vcd\22);\0A  $dumpvars (0, TopA);\0A  #1;\0Aend\0A"{{$}}
// ALL-NEXT:    hw.instance "s0" @Sub(
// ALL-LABEL: hw.module @TopB(
// ALL-NEXT:    sv.verbatim "initial begin\0A  $dumpfile (\22./TopB.vcd\22);\0A  $dumpvars (0, TopB);\0A  #1;\0Aend\0A"{{$}}
// ALL-NEXT:    hw.instance "s0" @Sub(
// ALL-NOT:   sv.verbatim

// SUB-LABEL: hw.module @Sub(
// SUB-NEXT:    sv.verbatim "initial begin\0A  $dumpfile (\22./Sub.vcd\22);\0A  $dumpvars (0, Sub);\0A  #1;\0Aend\0A"{{$}}
// SUB-NEXT:    hw.output
// SUB-NOT:   sv.verbatim

// NONE-NOT:  sv.verbatim
// NONE:      hw.module @TopB(
// NONE-NOT:  sv.verbatim

hw.module @Sub(in %a : i8, out y : i8) {
  hw.output %a : i8
}
hw.module.extern @Ext(in a : i8, out y : i8)
hw.generator.schema @Schema, "gen", ["WIDTH"]
hw.module.generated @Gen, @Schema(in a : i8, out y : i8) attributes {WIDTH = 8 : i32}
hw.module @TopA(in %a : i8, out y : i8) {
  %y = hw.instance "s0" @Sub(a: %a : i8) -> (y: i8)
  hw.output %y : i8
}
hw.module @TopB(in %a : i8, out y : i8, out z : i8) {
  %y = hw.instance "s0" @Sub(a: %a : i8) -> (y: i8)
  %z = hw.instance "e0" @Ext(a: %a : i8) -> (y: i8)
  hw.output %y, %z : i8, i8
}
