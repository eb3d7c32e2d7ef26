// RUN: svt-opt %s --pass-pipeline='builtin.module(hw-export-module-hierarchy)' -mlir-print-debuginfo | FileCheck %s
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw-export-module-hierarchy)' | %python %S/Inputs/check_json.py | FileCheck %s --check-prefix=TREE --match-full-lines --strict-whitespace

// Two modules carrying the attribute, the first listing two files and the
// second one: three file operations at the end of the design body, in module
// order and then list order, each with unknown location. A hierarchy that is
// not an array is ignored. The attribute stays on the modules.

// CHECK-LABEL: module {
//  CHECK-NEXT:   hw.module @Leaf() {
//       CHECK:   hw.module @First() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"a.json">, #hw.output_file<"b.json">]} {
//  CHECK-NEXT:     hw.instance "l" sym @l @Leaf() -> ()
//       CHECK:   hw.module @NotArray() attributes {firrtl.moduleHierarchyFile = #hw.output_file<"ignored.json">} {
//  CHECK-NEXT:     hw.instance "n" @Leaf() -> ()
//       CHECK:   hw.module @Second() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"c.json">]} {
//  CHECK-NEXT:     hw.instance "first" sym @first @First() -> ()
//       CHECK:   sv.verbatim "end of the design"
//  CHECK-NEXT:   emit.file "a.json" {
//  CHECK-NEXT:     sv.verbatim "{{.*}}" {symbols = [@First, #hw.innerNameRef<@First::@l>, @Leaf]} loc(#[[UNKNOWN:.+]])
//  CHECK-NEXT:   } loc(#[[UNKNOWN]])
//  CHECK-NEXT:   emit.file "b.json" {
//  CHECK-NEXT:     sv.verbatim "{{.*}}" {symbols = [@First, #hw.innerNameRef<@First::@l>, @Leaf]} loc(#[[UNKNOWN]])
//  CHECK-NEXT:   } loc(#[[UNKNOWN]])
//  CHECK-NEXT:   emit.file "c.json" {
//  CHECK-NEXT:     sv.verbatim "{{.*}}" {symbols = [@Second, #hw.innerNameRef<@Second::@first>, @First, #hw.innerNameRef<@First::@l>, @Leaf]} loc(#[[UNKNOWN]])
//  CHECK-NEXT:   } loc(#[[UNKNOWN]])
//  CHECK-NEXT: } loc(
//       CHECK: #[[UNKNOWN]] = loc(unknown)

//      TREE:file a.json
// TREE-NEXT:First -> First
// TREE-NEXT:  First::l -> Leaf
// TREE-NEXT:file b.json
// TREE-NEXT:First -> First
// TREE-NEXT:  First::l -> Leaf
// TREE-NEXT:file c.json
// TREE-NEXT:Second -> Second
// TREE-NEXT:  Second::first -> First
// TREE-NEXT:    First::l -> Leaf
//  TREE-NOT:{{.}}

module {
  hw.module @Leaf() {
    hw.output
  }
  hw.module @First() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"a.json">, #hw.output_file<"b.json">]} {
    hw.instance "l" @Leaf() -> ()
    hw.output
  }
  hw.module @NotArray() attributes {firrtl.moduleHierarchyFile = #hw.output_file<"ignored.json">} {
    hw.instance "n" @Leaf() -> ()
    hw.output
  }
  hw.module @Second() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"c.json">]} {
    hw.instance "first" @First() -> ()
    hw.output
  }
  sv.verbatim "end of the design"
}
