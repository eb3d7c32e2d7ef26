// Empty symbol and inner symbol names: an empty name prints as text that
// does not parse back, so the verifier refuses each, on the operation that
// defines it, before any pass runs.
// RUN: svt-opt %s -split-input-file -verify-diagnostics
// RUN: not svt-opt %s -split-input-file 2>/dev/null | FileCheck %s
// CHECK-NOT: {{[a-z]}}

// expected-error @below {{'hw.module' op needs a non-empty symbol name}}
hw.module @""() {}

// -----

// expected-error @below {{'hw.module.extern' op needs a non-empty symbol name}}
hw.module.extern @""(in a : i1)

// -----

hw.generator.schema @Schema, "gen", []
// expected-error @below {{'hw.module.generated' op needs a non-empty symbol name}}
hw.module.generated @"", @Schema(in a : i1)

// -----

// expected-error @below {{'hw.generator.schema' op needs a non-empty symbol name}}
hw.generator.schema @"", "gen", []

// -----

// expected-error @below {{'sv.macro.decl' op needs a non-empty symbol name}}
sv.macro.decl @""

// -----

// expected-error @below {{'emit.file' op needs a non-empty symbol name}}
emit.file "out.txt" sym @"" {
}

// -----

hw.module @Sub() {}
hw.module @Top() {
  // expected-error @below {{custom op 'hw.instance' inner symbol name must not be empty}}
  hw.instance "u" sym @"" @Sub() -> ()
}

// -----

hw.module @Top() {
  // expected-error @below {{custom op 'sv.reg' inner symbol name must not be empty}}
  %r = sv.reg sym @"" : !hw.inout<i1>
}
