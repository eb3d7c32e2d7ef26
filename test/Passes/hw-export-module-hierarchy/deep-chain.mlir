// A chain of instances a thousand modules deep, exported with a quarter of
// the usual stack: the walk keeps its own stack, so depth costs memory only.
// (Recursing once per level used up that stack at about 400 levels, and the
// usual 8 MiB at about 14,000. The text grows with the square of the depth,
// through its indentation, so the test shrinks the stack rather than
// deepening the chain.)
// RUN: %python %S/Inputs/chain.py design 1000 > %t.mlir
// RUN: (ulimit -s 256 && svt-opt %t.mlir --pass-pipeline='builtin.module(hw-export-module-hierarchy)' -o %t.out)
// RUN: %python %S/Inputs/chain.py check 1000 < %t.out | FileCheck %s
// CHECK: chain of 1000 instances: as expected
