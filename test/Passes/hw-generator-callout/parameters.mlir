// The external module that replaces a generated module keeps its parameters,
// so that instances setting them still verify; an empty Verilog name cannot
// name an external module, so that generated module is reported and kept
// and its generator does not run.
// RUN: rm -rf %t.tmp && mkdir %t.tmp
// RUN: rm -f %t.ran && env MARKER=%t.ran TMPDIR=%t.tmp svt-opt %s -verify-diagnostics -verify-each --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=%S/Inputs/behave.sh})' | FileCheck %s
// RUN: FileCheck %s --check-prefix=RAN --input-file=%t.ran
// RUN: rm -f %t.ran && env MARKER=%t.ran TMPDIR=%t.tmp not svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=%S/Inputs/behave.sh})' 2>&1 | FileCheck %s --check-prefix=EXIT

// RAN:      {{^}}Fifo{{$}}
// RAN-NOT:  {{.}}

// EXIT: error: cannot replace the generated module by an external module: its Verilog name is empty

hw.generator.schema @Schema, "gen", []

// CHECK: hw.module.extern @Fifo<W: i32 = 8, N: i1>(in d : i8) attributes {filenames = "Fifo.sv"}
hw.module.generated @Fifo, @Schema<W: i32 = 8, N: i1>(in d : i8)

// CHECK: hw.module.generated @Unnamed, @Schema(in d : i8) attributes {verilogName = ""}
// expected-error @below {{cannot replace the generated module by an external module: its Verilog name is empty}}
hw.module.generated @Unnamed, @Schema(in d : i8) attributes {verilogName = ""}

// CHECK-LABEL: hw.module @Top
// CHECK-NEXT:    hw.instance "f" @Fifo<W: i32 = 4, N: i1 = true>(d: %x : i8) -> ()
// CHECK-NEXT:    hw.instance "g" @Fifo<N: i1 = false>(d: %x : i8) -> ()
// CHECK-NEXT:    hw.instance "u" @Unnamed(d: %x : i8) -> ()
hw.module @Top(in %x : i8) {
  hw.instance "f" @Fifo<W: i32 = 4, N: i1 = true>(d: %x : i8) -> ()
  hw.instance "g" @Fifo<N: i1 = 0>(d: %x : i8) -> ()
  hw.instance "u" @Unnamed(d: %x : i8) -> ()
}
