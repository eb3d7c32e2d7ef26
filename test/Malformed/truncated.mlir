// Truncated and garbled input: every prefix of a design (cut every 5 bytes)
// and a set of garbage inputs are refused by the parser, each with a
// diagnostic on its own text and none by a crash, alone and with the
// pipeline and the other passes scheduled (which then never run). The design
// file itself is left as it was.
// RUN: rm -rf %t && mkdir %t && cksum < %S/Inputs/design.mlir > %t/sum
// RUN: %python %S/Inputs/mangle.py svt-opt %S/Inputs/design.mlir %t | FileCheck %s
// RUN: %python %S/Inputs/mangle.py svt-opt %S/Inputs/design.mlir %t 'builtin.module(hw-generator-callout{schema-name=fifo_gen generator-executable=echo},hw-eliminate-inout-ports,hw-stub-external-modules,hw.module(hw-legalize-modules,hw-cleanup,prettify-verilog),sv-mask-non-synthesizable,hw-export-module-hierarchy,sv-trace-iverilog{top-only=false})' | FileCheck %s
// CHECK: mangle: {{[0-9]+}} damaged inputs refused, each with a diagnostic

// Two cuts with their messages: inside an operation, and inside a type.
// RUN: head -c 1200 %S/Inputs/design.mlir > %t/cut1.mlir
// RUN: not svt-opt %t/cut1.mlir --pass-pipeline='builtin.module(hw-stub-external-modules)' 2>&1 | FileCheck %s --check-prefix=CUT1
// CUT1: cut1.mlir:{{[0-9]+}}:{{[0-9]+}}: error: expected non-function type
// RUN: head -c 2000 %S/Inputs/design.mlir > %t/cut2.mlir
// RUN: not svt-opt %t/cut2.mlir 2>&1 | FileCheck %s --check-prefix=CUT2
// CUT2: cut2.mlir:{{[0-9]+}}:{{[0-9]+}}: error: unbalanced '<' character in pretty dialect name

// RUN: cksum < %S/Inputs/design.mlir | diff - %t/sum
