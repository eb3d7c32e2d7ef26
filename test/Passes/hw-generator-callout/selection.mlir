// Only generated modules whose generator kind is a schema with exactly the
// chosen descriptor are handed to the generator; the generator does not run
// for the others, which stay as they are.
// RUN: rm -rf %t.tmp && mkdir %t.tmp
// RUN: rm -f %t.fifo && env MARKER=%t.fifo TMPDIR=%t.tmp svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=fifo generator-executable=%S/Inputs/behave.sh})' | FileCheck %s --check-prefix=FIFO
// RUN: FileCheck %s --check-prefix=RAN-FIFO --input-file=%t.fifo
// RUN: rm -f %t.empty && env MARKER=%t.empty TMPDIR=%t.tmp svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{generator-executable=%S/Inputs/behave.sh})' | FileCheck %s --check-prefix=EMPTY
// RUN: FileCheck %s --check-prefix=RAN-EMPTY --input-file=%t.empty

// No module has this schema: the generator never runs.
// RUN: rm -f %t.none && env MARKER=%t.none TMPDIR=%t.tmp svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=fif generator-executable=%S/Inputs/behave.sh})' | FileCheck %s --check-prefix=NONE
// RUN: not ls %t.none

// RAN-FIFO:      {{^}}fifo_a{{$}}
// RAN-FIFO-NEXT: {{^}}fifo_b{{$}}
// RAN-FIFO-NOT:  {{.}}

// RAN-EMPTY:     {{^}}unnamed{{$}}
// RAN-EMPTY-NOT: {{.}}

// FIFO:      hw.module.extern @fifo_a(in a : i1) attributes {filenames = "fifo_a.sv"}
// FIFO-NEXT: hw.module.generated @FifoLong, @LongSchema
// FIFO-NEXT: hw.module.generated @FifoCase, @CaseSchema
// FIFO-NEXT: hw.module.generated @Unnamed, @UnnamedSchema
// FIFO-NEXT: hw.module.generated @NotSchema, @Ext
// FIFO-NEXT: hw.module.extern @fifo_b(in a : i1) attributes {filenames = "fifo_b.sv"}

// EMPTY:      hw.module.generated @FifoA, @Fifo
// EMPTY-NEXT: hw.module.generated @FifoLong, @LongSchema
// EMPTY-NEXT: hw.module.generated @FifoCase, @CaseSchema
// EMPTY-NEXT: hw.module.extern @unnamed(in a : i1) attributes {filenames = "unnamed.sv"}
// EMPTY-NEXT: hw.module.generated @NotSchema, @Ext
// EMPTY-NEXT: hw.module.generated @FifoB, @Fifo

// NONE-NOT: filenames
// NONE:     hw.module.generated @FifoA
// NONE:     hw.module.generated @FifoB
// NONE-NOT: filenames

hw.generator.schema @Fifo, "fifo", []
hw.generator.schema @LongSchema, "fifo2", []
hw.generator.schema @CaseSchema, "FIFO", []
hw.generator.schema @UnnamedSchema, "", []
hw.module.extern @Ext(in a : i1)

hw.module.generated @FifoA, @Fifo(in a : i1) attributes {verilogName = "fifo_a"}
hw.module.generated @FifoLong, @LongSchema(in a : i1) attributes {verilogName = "fifo_long"}
hw.module.generated @FifoCase, @CaseSchema(in a : i1) attributes {verilogName = "fifo_case"}
hw.module.generated @Unnamed, @UnnamedSchema(in a : i1) attributes {verilogName = "unnamed"}
hw.module.generated @NotSchema, @Ext(in a : i1) attributes {verilogName = "not_schema"}
hw.module.generated @FifoB, @Fifo(in a : i1) attributes {verilogName = "fifo_b"}
