// The driver's exit status: a pass that reports an error and goes on (here
// hw-export-module-hierarchy, which never fails) lets the pipeline finish and
// the output be written as usual, and the driver then exits with status 1.
// With -verify-diagnostics the expected diagnostics decide alone. An output
// file that is the input file is replaced as usual.
// RUN: rm -rf %t && mkdir %t && cp %s %t/design.mlir
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw-export-module-hierarchy,hw-stub-external-modules)' -o %t/out.mlir 2>&1 | FileCheck %s --check-prefix=ERR
// RUN: FileCheck %s --input-file=%t/out.mlir
// RUN: svt-opt %s -verify-diagnostics --pass-pipeline='builtin.module(hw-export-module-hierarchy,hw-stub-external-modules)' | FileCheck %s
// RUN: not svt-opt %t/design.mlir -o %t/design.mlir --pass-pipeline='builtin.module(hw-export-module-hierarchy,hw-stub-external-modules)' 2>/dev/null
// RUN: FileCheck %s --input-file=%t/design.mlir
// RUN: ls %t | FileCheck %s --check-prefix=FILES --implicit-check-not=svt-opt
// Without any error the exit status stays 0.
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw-stub-external-modules)' > /dev/null

// ERR: exit-status.mlir:[[# @LINE + 7]]:1: error: element "x.json" of "firrtl.moduleHierarchyFile" is not an output file; it is skipped

// CHECK:      emit.file "good.json"
// CHECK:      hw.module @Ext(
// FILES:      design.mlir
// FILES-NEXT: out.mlir
// expected-error @below {{element "x.json" of "firrtl.moduleHierarchyFile" is not an output file; it is skipped}}
hw.module @Top(in %a : i1) attributes {firrtl.moduleHierarchyFile = ["x.json", #hw.output_file<"good.json">]} {
  hw.instance "e" @Ext(a: %a : i1) -> ()
}
hw.module.extern @Ext(in a : i1)
