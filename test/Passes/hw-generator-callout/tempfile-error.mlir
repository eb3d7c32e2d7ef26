// When no output file can be created, each module is reported and kept, and
// the generator does not run.
// RUN: rm -rf %t.missing %t.ran
// RUN: env MARKER=%t.ran TMPDIR=%t.missing/dir svt-opt %s -verify-diagnostics --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=%S/Inputs/behave.sh})' | FileCheck %s
// RUN: not ls %t.ran

hw.generator.schema @Schema, "gen", []

// CHECK:      hw.module.generated @First, @Schema
// CHECK-NEXT: hw.module.generated @Second, @Schema
// expected-error @+1 {{cannot generate a unique temporary file name}}
hw.module.generated @First, @Schema(in a : i1)
// expected-error @+1 {{cannot generate a unique temporary file name}}
hw.module.generated @Second, @Schema(in a : i1)
