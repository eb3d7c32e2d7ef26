// A hierarchy in which modules instantiate each other is valid IR, but it has
// no bottom: the passes that walk the instance hierarchy report the cycle and
// fail; the others do their work as usual. The input file stays as it is.
// RUN: rm -rf %t && mkdir %t && cksum < %s > %t/sum
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw-eliminate-inout-ports)' 2>&1 | FileCheck %s --check-prefix=INOUT
// INOUT: error: cycle detected in instance graph: {{.*}}
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw-export-module-hierarchy)' 2>&1 | FileCheck %s --check-prefix=EXPORT
// EXPORT: cycles.mlir:[[# @LINE + 21]]:3: error: instance 'a' of module '@A' closes a cycle in the instance hierarchy
// RUN: not svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog)' 2>&1 | FileCheck %s --check-prefix=TRACE
// TRACE: error: Expected exactly one top level node
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{top-only=false})' | FileCheck %s --check-prefix=ALL
// ALL-COUNT-2: sv.verbatim "initial begin
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw-stub-external-modules,hw.module(hw-legalize-modules,hw-cleanup,prettify-verilog),sv-mask-non-synthesizable)' | FileCheck %s --check-prefix=OTHERS
// OTHERS: hw.module @A
// OTHERS: sv.ifdef @SYNTHESIS {
// OTHERS-NEXT: } else {
// OTHERS-NEXT:   sv.assert_property
// OTHERS: hw.instance "b" @B
// OTHERS: hw.module @B
// OTHERS: hw.instance "a" @A
// RUN: cksum < %s | diff - %t/sum

hw.module @A(in %x : i1) attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"a.json">]} {
  %w = sv.wire : !hw.inout<i1>
  hw.instance "b" @B(x: %x : i1, io: %w : !hw.inout<i1>) -> ()
  sv.assert_property %x : i1
}
hw.module @B(in %x : i1, inout %io : i1) {
  hw.instance "a" @A(x: %x : i1) -> ()
}
