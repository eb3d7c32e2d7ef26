// A required attribute that the generated module lacks, or that is neither an
// integer nor a string, is reported on the module, which is kept; the
// generator does not run for it and the next module is still processed.
// RUN: rm -rf %t.tmp && mkdir %t.tmp
// RUN: rm -f %t.ran && env MARKER=%t.ran TMPDIR=%t.tmp svt-opt %s -verify-diagnostics --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=%S/Inputs/behave.sh})' | FileCheck %s
// RUN: FileCheck %s --check-prefix=RAN --input-file=%t.ran

// RAN:      {{^}}good{{$}}
// RAN-NOT:  {{.}}

hw.generator.schema @Schema, "gen", ["WIDTH", "DEPTH"]

// CHECK:      hw.module.generated @Missing, @Schema
// expected-error @+1 {{portname attribute DEPTH is missing on the rtl.module.generated operation.}}
hw.module.generated @Missing, @Schema() attributes {WIDTH = 4 : i8}

// CHECK-NEXT: hw.module.generated @Float, @Schema
// expected-error @+1 {{portname attribute WIDTH value specified on the rtl.module.generated operation is not handled, only integer and string types supported.}}
hw.module.generated @Float, @Schema() attributes {WIDTH = 1.5 : f32, DEPTH = 2 : i8}

// CHECK-NEXT: hw.module.generated @Array, @Schema
// expected-error @+1 {{portname attribute DEPTH value specified on the rtl.module.generated operation is not handled, only integer and string types supported.}}
hw.module.generated @Array, @Schema() attributes {WIDTH = 1 : i8, DEPTH = [2 : i8]}

// CHECK-NEXT: hw.module.generated @Unit, @Schema
// expected-error @+1 {{portname attribute WIDTH value specified on the rtl.module.generated operation is not handled, only integer and string types supported.}}
hw.module.generated @Unit, @Schema() attributes {WIDTH, DEPTH = 2 : i8}

// CHECK-NEXT: hw.module.extern @good() attributes {filenames = "good.sv"}
hw.module.generated @Good, @Schema() attributes {WIDTH = 1 : i8, DEPTH = "deep", verilogName = "good"}
