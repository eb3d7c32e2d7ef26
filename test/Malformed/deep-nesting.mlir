// Statements nested deeper than the parser's limit of 256 bodies are refused
// with a diagnostic instead of overflowing the parser's stack (which
// recursion through the region parsers did at about 4000 levels); the limit
// itself is accepted, and the passes handle it.
// RUN: %python %S/Inputs/nest.py 100000 > %t.deep.mlir
// RUN: not svt-opt %t.deep.mlir 2>&1 | FileCheck %s --check-prefix=DEEP
// DEEP: deep.mlir:259:10: error: custom op 'sv.if' bodies nested more than 256 levels deep are not supported
// RUN: %python %S/Inputs/nest.py 255 > %t.limit.mlir
// RUN: svt-opt %t.limit.mlir --pass-pipeline='builtin.module(hw-stub-external-modules,hw.module(hw-legalize-modules,hw-cleanup,prettify-verilog),sv-mask-non-synthesizable,hw-export-module-hierarchy,sv-trace-iverilog)' | FileCheck %s --check-prefix=LIMIT
// LIMIT-COUNT-255: sv.if %c {
// LIMIT:           sv.passign
