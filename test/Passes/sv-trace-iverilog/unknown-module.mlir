// A module name that names no module of the design traces nothing: the pass
// succeeds and says so with a warning on the design. A name that exists is
// traced without a warning.
// RUN: svt-opt %s -verify-diagnostics --pass-pipeline='builtin.module(sv-trace-iverilog{top-only=false module=Nope})' | FileCheck %s --check-prefix=NONE
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{top-only=false module=Nope})' 2>&1 >/dev/null | FileCheck %s --check-prefix=WARN
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{top-only=false module=Top})' 2>&1 | FileCheck %s --check-prefix=TOP --implicit-check-not=warning:

// WARN: unknown-module.mlir:[[# @LINE + 5]]:1: warning: no hw.module of the design is named 'Nope'; sv-trace-iverilog traces nothing
// NONE-NOT: sv.verbatim
// TOP: hw.module @Top
// TOP-NEXT: sv.verbatim
// expected-warning @+1 {{no hw.module of the design is named 'Nope'; sv-trace-iverilog traces nothing}}
module {
  hw.module @Top() {}
}
