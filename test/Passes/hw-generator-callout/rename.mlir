// The external module is named by the generated module's Verilog name. When
// that differs from the generated module's symbol, instances of the module
// follow it to the new name so the design stays valid; a Verilog name that
// another symbol already holds leaves the generated module in place.
// RUN: rm -rf %t.tmp && mkdir %t.tmp
// RUN: env MARKER=%t.ran TMPDIR=%t.tmp svt-opt %s -verify-diagnostics --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=%S/Inputs/behave.sh})' | FileCheck %s

hw.generator.schema @Schema, "gen", []

// CHECK: hw.module.extern @my_fifo(in d : i8, out q : i8) attributes {filenames = "my_fifo.sv"}
hw.module.generated @Fifo, @Schema(in d : i8, out q : i8) attributes {verilogName = "my_fifo"}

// CHECK: hw.module.generated @Clash, @Schema(in a : i1) attributes {verilogName = "Top"}
// expected-error @+1 {{cannot replace the generated module by an external module named 'Top': the name is already taken}}
hw.module.generated @Clash, @Schema(in a : i1) attributes {verilogName = "Top"}

// CHECK-LABEL: hw.module @Top
// CHECK: hw.instance "f0" @my_fifo(d: %x : i8) -> (q: i8)
// CHECK: hw.instance "f1" @my_fifo(d: %{{.*}} : i8) -> (q: i8)
// CHECK: hw.instance "c" @Clash(a: %b : i1) -> ()
hw.module @Top(in %x : i8, in %b : i1, out y : i8) {
  %0 = hw.instance "f0" @Fifo(d: %x : i8) -> (q: i8)
  %1 = hw.instance "f1" @Fifo(d: %0 : i8) -> (q: i8)
  hw.instance "c" @Clash(a: %b : i1) -> ()
  hw.output %1 : i8
}
