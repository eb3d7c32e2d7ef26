// A schema name that no schema of the design has selects nothing: the pass
// changes nothing and succeeds, as designed, and says so with a warning on
// the design.
// RUN: svt-opt %s -split-input-file -verify-diagnostics --pass-pipeline='builtin.module(hw-generator-callout{schema-name=fif generator-executable=echo})' | FileCheck %s
// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw-generator-callout{schema-name=fif generator-executable=echo})' 2>&1 >/dev/null | FileCheck %s --check-prefix=WARN

// WARN:     unknown-schema.mlir:[[# @LINE + 5]]:1: warning: no hw.generator.schema of the design has the name 'fif'; hw-generator-callout generates nothing
// WARN:     unknown-schema.mlir:[[# @LINE + 12]]:1: warning: no hw.generator.schema
// WARN-NOT: : warning:
// CHECK: hw.module.generated @Fifo, @FifoSchema
// expected-warning @+1 {{no hw.generator.schema of the design has the name 'fif'; hw-generator-callout generates nothing}}
module {
  hw.generator.schema @FifoSchema, "fifo", []
  hw.module.generated @Fifo, @FifoSchema(in a : i1)
}

// -----

// expected-warning @+1 {{no hw.generator.schema of the design has the name 'fif'}}
module {
}
