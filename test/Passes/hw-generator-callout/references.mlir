// The external module takes the generated module's Verilog name as its
// symbol; the instances and symbol references of the generated module follow
// it, so that the design still verifies. A Verilog name that is already the
// symbol of another operation is reported and the generated module kept.
// RUN: svt-opt %s -split-input-file -verify-diagnostics --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=echo})' | FileCheck %s

// CHECK-LABEL: module {
// CHECK:       hw.module.extern @gen_v(in a : i1, out y : i8) attributes {filenames = " --moduleName gen_v"}
// CHECK-NOT:   @Gen
// CHECK:       hw.module @Top
// CHECK-NEXT:    %y = hw.instance "g" @gen_v(a: %a : i1) -> (y: i8)
// CHECK-NEXT:    %y_0 = hw.instance "h" @gen_v(a: %a : i1) -> (y: i8)
// CHECK-NEXT:    sv.verbatim "{{[{][{]}}0{{[}][}]}}" {symbols = [@gen_v]}
hw.generator.schema @Schema, "gen", []
hw.module.generated @Gen, @Schema(in a : i1, out y : i8) attributes {verilogName = "gen_v"}
hw.module @Top(in %a : i1, out y : i8) {
  %y = hw.instance "g" @Gen(a: %a : i1) -> (y: i8)
  %z = hw.instance "h" @Gen(a: %a : i1) -> (y: i8)
  sv.verbatim "{{0}}" {symbols = [@Gen]}
  hw.output %y : i8
}

// -----

// CHECK-LABEL: module {
// CHECK:       hw.module.generated @Gen, @Schema(in a : i1) attributes {verilogName = "Top"}
// CHECK:       hw.module.extern @second(in a : i1)
// CHECK:       hw.module @Top
// CHECK-NEXT:    hw.instance "g" @Gen(a: %a : i1) -> ()
// CHECK-NEXT:    hw.instance "s" @second(a: %a : i1) -> ()
hw.generator.schema @Schema, "gen", []
// expected-error @+1 {{cannot replace the generated module by an external module named 'Top': the name is already taken}}
hw.module.generated @Gen, @Schema(in a : i1) attributes {verilogName = "Top"}
hw.module.generated @Second, @Schema(in a : i1) attributes {verilogName = "second"}
hw.module @Top(in %a : i1) {
  hw.instance "g" @Gen(a: %a : i1) -> ()
  hw.instance "s" @Second(a: %a : i1) -> ()
}
