// An empty input (no bytes, or only blanks and comments) is an empty design:
// every pass and the pipeline accept it and print an empty module, except
// sv-trace-iverilog in its default mode, which needs a top module and says so.
// RUN: rm -rf %t && mkdir %t && cp /dev/null %t/empty.mlir
// RUN: svt-opt %t/empty.mlir | FileCheck %s
// RUN: svt-opt %S/Inputs/blank.mlir | FileCheck %s
// RUN: svt-opt %t/empty.mlir --pass-pipeline='builtin.module(hw-stub-external-modules,hw.module(hw-legalize-modules,hw-cleanup,prettify-verilog),sv-mask-non-synthesizable,hw-export-module-hierarchy)' | FileCheck %s
// RUN: svt-opt %t/empty.mlir --pass-pipeline='builtin.module(hw-eliminate-inout-ports,sv-trace-iverilog{top-only=false},hw-generator-callout{schema-name=gen generator-executable=echo})' | FileCheck %s
// RUN: svt-opt %S/Inputs/blank.mlir --pass-pipeline='builtin.module(sv-mask-non-synthesizable{mode=delete},hw-eliminate-inout-ports)' | FileCheck %s
// RUN: not svt-opt %t/empty.mlir --pass-pipeline='builtin.module(sv-trace-iverilog)' 2>&1 | FileCheck %s --check-prefix=TRACE
// RUN: not svt-opt %S/Inputs/blank.mlir --pass-pipeline='builtin.module(sv-trace-iverilog)' 2>&1 | FileCheck %s --check-prefix=TRACE
// RUN: cmp %t/empty.mlir /dev/null

// CHECK:      module {
// CHECK-NEXT: }
// CHECK-NOT:  {{.}}

// TRACE: error: Expected exactly one top level node
