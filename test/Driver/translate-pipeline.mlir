// svt-translate runs passes on the design before printing it, in one process:
// --recommended-pipeline prints what svt-opt's recommended pipeline piped
// into svt-translate prints when the pipe carries the locations, with the
// locations of the original file; a pipe without them leaves the output
// without any. --pass-pipeline takes any pipeline on the design. A pipeline that cannot be parsed, or both options at once, is an
// error with exit status 1 and no output; a pass that reports an error and
// goes on lets the output be written, with exit status 1.
// RUN: rm -rf %t && mkdir -p %t/one %t/two
// RUN: svt-translate --export-split-verilog --output-dir=%t/one --recommended-pipeline %s
// RUN: svt-opt %s --mlir-print-debuginfo --pass-pipeline='builtin.module(hw-stub-external-modules,hw.module(hw-legalize-modules,hw-cleanup,prettify-verilog),sv-mask-non-synthesizable,hw-export-module-hierarchy)' \
// RUN:   | svt-translate --export-split-verilog --output-dir=%t/two
// RUN: diff -r %t/one %t/two
// RUN: FileCheck %s --input-file=%t/one/Top.sv --check-prefix=RECOMMENDED
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw-stub-external-modules)' \
// RUN:   | svt-translate --export-verilog | FileCheck %s --check-prefix=PIPE
// RUN: svt-translate --export-verilog %s --pass-pipeline='builtin.module(hw-stub-external-modules)' | FileCheck %s --check-prefix=STUBBED
// RUN: not svt-translate --export-verilog %s --pass-pipeline='builtin.module(no-such-pass)' -o %t/bad.sv 2>&1 | FileCheck %s --check-prefix=BADPASS
// RUN: not svt-translate --export-verilog %s --pass-pipeline='hw.module(hw-cleanup)' 2>&1 | FileCheck %s --check-prefix=ANCHOR
// RUN: not svt-translate --export-verilog %s --recommended-pipeline --pass-pipeline='builtin.module(hw-cleanup)' 2>&1 | FileCheck %s --check-prefix=BOTH
// RUN: sed -e 's/moduleHierarchyFile = \[\]/moduleHierarchyFile = ["x.json"]/' %s > %t/error.mlir
// RUN: not svt-translate --export-verilog %t/error.mlir --pass-pipeline='builtin.module(hw-export-module-hierarchy)' -o %t/error.sv 2>&1 | FileCheck %s --check-prefix=REPORTED
// RUN: FileCheck %s --input-file=%t/error.sv --check-prefix=UNSTUBBED
// RUN: ls %t | FileCheck %s --check-prefix=FILES

// RECOMMENDED:      module Top(
// RECOMMENDED:      `ifndef SYNTHESIS
// RECOMMENDED-NEXT:   assert property (@(posedge clk) a); // translate-pipeline.mlir:[[# @LINE + 22]]:3
// RECOMMENDED:      Ext e ( // translate-pipeline.mlir:[[# @LINE + 20]]:3

// PIPE-NOT: //
// PIPE:     Ext e (
// PIPE-NOT: //

// STUBBED:     module Ext(
// STUBBED-NOT: {{^}}module
// UNSTUBBED-NOT: module Ext(

// BADPASS: svt-translate: error: unknown pass 'no-such-pass' in the pipeline
// ANCHOR: svt-translate: --pass-pipeline must run on builtin.module, not on hw.module
// BOTH: svt-translate: --pass-pipeline and --recommended-pipeline exclude each other
// REPORTED: error.mlir:[[# @LINE + 6]]:1: error: element "x.json" of "firrtl.moduleHierarchyFile" is not an output file; it is skipped

// FILES-NOT: bad.sv
// FILES:     error.mlir
// FILES-NEXT: error.sv

hw.module @Top(in %clk : i1, in %a : i1) attributes {firrtl.moduleHierarchyFile = []} {
  hw.instance "e" @Ext(a: %a : i1) -> ()
  sv.assert_property %a on posedge %clk : i1
}
hw.module.extern @Ext(in a : i1)
