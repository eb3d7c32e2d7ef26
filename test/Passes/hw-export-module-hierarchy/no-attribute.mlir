// RUN: svt-opt %s > %t.before
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw-export-module-hierarchy)' > %t.after
// RUN: diff %t.before %t.after
// RUN: FileCheck %s --input-file=%t.after

// Without "firrtl.moduleHierarchyFile" anywhere the design is left exactly as
// it was: no inner symbols and no output file are added. An attribute on an
// operation that is not an hw.module, or on a module nested below the
// design's top level, does not count.
// CHECK-LABEL: hw.module @Top()
//  CHECK-NEXT:   hw.instance "u" @Leaf() -> ()
//   CHECK-NOT: emit.file
module {
  hw.module @Leaf() {
    hw.output
  }
  hw.module @Top() {
    hw.instance "u" @Leaf() -> ()
    hw.output
  }
  hw.module.extern @Ext() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"ext.json">]}
  module @Inner {
    hw.module @Leaf() {
      hw.output
    }
    hw.module @Nested() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"nested.json">]} {
      hw.instance "v" @Leaf() -> ()
      hw.output
    }
  }
}
