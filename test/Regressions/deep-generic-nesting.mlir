// Known fault, not fixed: operations in the generic form are parsed by
// MLIR's own recursive-descent parser without the sv region parsers and their
// nesting limit, so a few thousand nested levels still overflow its stack and
// the driver dies by SIGSEGV instead of reporting the input. A fix needs a
// nesting limit in MLIR's parser (or a parser that does not recurse); this
// test then passes.
// XFAIL: *
// RUN: %python %S/../Malformed/Inputs/nest.py 100000 generic > %t.mlir
// RUN: not svt-opt %t.mlir 2>&1 | FileCheck %s
// CHECK: error: {{.*}}nested{{.*}}deep
