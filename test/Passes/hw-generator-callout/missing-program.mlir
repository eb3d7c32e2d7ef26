// A generator that cannot be found is reported once, on the top-level module,
// whether or not the design holds generated modules; the design stays as it is
// and the pass does not fail.
// RUN: svt-opt %s -split-input-file -verify-diagnostics --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=/nonexistent/dir/nope.sh})' | FileCheck %s

// expected-error @+1 {{cannot find executable 'nope.sh' in path '/nonexistent/dir'}}
module {
}

// -----

// CHECK-LABEL: hw.generator.schema @Schema
// CHECK-NEXT:  hw.module.generated @Gen, @Schema(in a : i1)
// CHECK-NOT:   hw.module.extern

// expected-error @+1 {{cannot find executable 'nope.sh' in path '/nonexistent/dir'}}
module {
  hw.generator.schema @Schema, "gen", []
  hw.module.generated @Gen, @Schema(in a : i1)
}
