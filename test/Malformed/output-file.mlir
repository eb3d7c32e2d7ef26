// The output file: an output path that cannot be opened is reported before
// anything runs, and the input stays as it is. An output file that is the
// input file itself is replaced only when the run succeeds; a failing run
// leaves it untouched (it used to be emptied and then removed).
// RUN: rm -rf %t && mkdir %t && cp %s %t/design.mlir && cksum < %s > %t/sum

// RUN: not svt-opt %t/design.mlir -o %t/missing/out.mlir 2>&1 | FileCheck %s --check-prefix=MISSING
// MISSING: cannot open output file '{{.*}}missing/out.mlir': No such file or directory
// RUN: not svt-opt %t/design.mlir -o %t/design.mlir/out.mlir 2>&1 | FileCheck %s --check-prefix=NOTDIR
// NOTDIR: cannot open output file '{{.*}}design.mlir/out.mlir': Not a directory
// RUN: cksum < %t/design.mlir | diff - %t/sum

// Two top modules: sv-trace-iverilog fails in its default mode.
// RUN: not svt-opt %t/design.mlir -o %t/design.mlir --pass-pipeline='builtin.module(sv-trace-iverilog)' 2>&1 | FileCheck %s --check-prefix=FAIL
// FAIL: error: Expected exactly one top level node
// RUN: cksum < %t/design.mlir | diff - %t/sum
// RUN: ls %t | FileCheck %s --check-prefix=FILES --implicit-check-not=svt-opt
// FILES: design.mlir

// RUN: svt-opt %t/design.mlir -o %t/design.mlir --pass-pipeline='builtin.module(sv-trace-iverilog{top-only=false})'
// RUN: FileCheck %s --check-prefix=DONE < %t/design.mlir
// DONE-LABEL: hw.module @A
// DONE-NEXT:    sv.verbatim "initial begin
// DONE-LABEL: hw.module @B
// DONE-NEXT:    sv.verbatim "initial begin

hw.module @A(in %a : i1) {}
hw.module @B(in %a : i1) {}
