// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw-export-module-hierarchy)' | FileCheck %s -DL='{{' -DR='}}'
// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw-export-module-hierarchy)' | %python %S/Inputs/check_json.py | FileCheck %s --check-prefix=TREE --match-full-lines --strict-whitespace
// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw-export-module-hierarchy)' 2>&1 >/dev/null | FileCheck %s --check-prefix=WARN --implicit-check-not=warning:
// The last case, with its files listed twice, exports after the recommended
// pipeline.
// RUN: %python -c "import sys; print(open(sys.argv[1]).read().split(chr(10) + '// ' + '-' * 5 + chr(10))[-1])" %s > %t.last.mlir
// RUN: rm -rf %t && svt-opt %t.last.mlir --pass-pipeline='builtin.module(hw-stub-external-modules,hw.module(hw-legalize-modules,hw-cleanup,prettify-verilog),sv-mask-non-synthesizable,hw-export-module-hierarchy)' -o %t.mlir
// RUN: svt-translate --export-split-verilog --output-dir=%t %t.mlir
// RUN: ls %t | FileCheck %s --check-prefix=FILES
// FILES: other.json
// FILES: paths.json

// A top without instances: both root names are entry 0 and "instances" is
// empty; the symbol list holds only the top.
// CHECK-LABEL: hw.module @Alone()
//       CHECK: emit.file "alone.json" {
//  CHECK-NEXT:   sv.verbatim "{\0A  \22instance_name\22: \22[[L]]0[[R]]\22,\0A  \22module_name\22: \22[[L]]0[[R]]\22,\0A  \22instances\22: []\0A}" {symbols = [@Alone]}
//  CHECK-NEXT: }
//       TREE:file alone.json
//  TREE-NEXT:Alone -> Alone
hw.module @Alone() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"alone.json">]} {
  hw.output
}

// -----

// The inner symbols of the module are taken into account whatever op defines
// them: u is held by a register, so the instance u receives u_0. Another
// instance named after no symbol keeps its own name.
// CHECK-LABEL: hw.module @Taken()
//  CHECK-NEXT:   %{{.+}} = sv.reg sym @u : !hw.inout<i1>
//  CHECK-NEXT:   hw.instance "u" sym @u_0 @Leaf() -> ()
//  CHECK-NEXT:   hw.instance "other" sym @other @Leaf() -> ()
//       CHECK: sv.verbatim
//  CHECK-SAME: {symbols = [@Taken, #hw.innerNameRef<@Taken::@u_0>, @Leaf, #hw.innerNameRef<@Taken::@other>, @Leaf]}
//       TREE:file taken.json
//  TREE-NEXT:Taken -> Taken
//  TREE-NEXT:  Taken::u_0 -> Leaf
//  TREE-NEXT:  Taken::other -> Leaf
hw.module @Leaf() {
  hw.output
}
hw.module @Taken() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"taken.json">]} {
  %r = sv.reg sym @u : !hw.inout<i1>
  hw.instance "u" @Leaf() -> ()
  hw.instance "other" @Leaf() -> ()
  hw.output
}

// -----

// Two instances of one name: the namespace remembers the first symbol that it
// handed out, so the second becomes u_0.
// CHECK-LABEL: hw.module @Twice()
//  CHECK-NEXT:   hw.instance "u" sym @u @Leaf() -> ()
//  CHECK-NEXT:   hw.instance "u" sym @u_0 @Leaf() -> ()
//       CHECK: {symbols = [@Twice, #hw.innerNameRef<@Twice::@u>, @Leaf, #hw.innerNameRef<@Twice::@u_0>, @Leaf]}
//       TREE:file twice.json
//  TREE-NEXT:Twice -> Twice
//  TREE-NEXT:  Twice::u -> Leaf
//  TREE-NEXT:  Twice::u_0 -> Leaf
hw.module @Leaf() {
  hw.output
}
hw.module @Twice() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"twice.json">]} {
  hw.instance "u" @Leaf() -> ()
  hw.instance "u" @Leaf() -> ()
  hw.output
}

// -----

// An instance that already has an inner symbol is referenced through it and
// left as it is, even when the symbol differs from its name; an instance
// named like that symbol then needs a fresh one.
// CHECK-LABEL: hw.module @Keep()
//  CHECK-NEXT:   hw.instance "x" sym @keep @Leaf() -> ()
//  CHECK-NEXT:   hw.instance "keep" sym @keep_0 @Leaf() -> ()
//       CHECK: {symbols = [@Keep, #hw.innerNameRef<@Keep::@keep>, @Leaf, #hw.innerNameRef<@Keep::@keep_0>, @Leaf]}
//       TREE:file keep.json
//  TREE-NEXT:Keep -> Keep
//  TREE-NEXT:  Keep::keep -> Leaf
//  TREE-NEXT:  Keep::keep_0 -> Leaf
hw.module @Leaf() {
  hw.output
}
hw.module @Keep() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"keep.json">]} {
  hw.instance "x" sym @keep @Leaf() -> ()
  hw.instance "keep" @Leaf() -> ()
  hw.output
}

// -----

// doNotPrint hides a nested instance, which gets no inner symbol, but not a
// direct instance of the top.
// CHECK-LABEL: hw.module @Mid()
//  CHECK-NEXT:   hw.instance "hidden" @Leaf() -> () {doNotPrint}
//  CHECK-NEXT:   hw.instance "shown" sym @shown @Leaf() -> ()
// CHECK-LABEL: hw.module @Hide()
//  CHECK-NEXT:   hw.instance "direct" sym @direct @Mid() -> () {doNotPrint}
//       TREE:file hide.json
//  TREE-NEXT:Hide -> Hide
//  TREE-NEXT:  Hide::direct -> Mid
//  TREE-NEXT:    Mid::shown -> Leaf
hw.module @Leaf() {
  hw.output
}
hw.module @Mid() {
  hw.instance "hidden" @Leaf() -> () {doNotPrint}
  hw.instance "shown" @Leaf() -> ()
  hw.output
}
hw.module @Hide() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"hide.json">]} {
  hw.instance "direct" @Mid() -> () {doNotPrint}
  hw.output
}

// -----

// Instances of external and generated modules have nothing below them.
// CHECK-LABEL: hw.module @UsesExtern(
//  CHECK-NEXT:   %{{.+}} = hw.instance "ext" sym @ext @Ext(a: %a : i8) -> (y: i8)
//  CHECK-NEXT:   %{{.+}} = hw.instance "gen" sym @gen @Gen(clk: %c : i1) -> (q: i8)
//       CHECK: sv.verbatim "{{.*}}\22instance_name\22: \22[[L]]1[[R]]\22,\0A      \22module_name\22: \22[[L]]2[[R]]\22,\0A      \22instances\22: []\0A    },
//       TREE:file extern.json
//  TREE-NEXT:UsesExtern -> UsesExtern
//  TREE-NEXT:  UsesExtern::ext -> Ext
//  TREE-NEXT:  UsesExtern::gen -> Gen
hw.module.extern @Ext(in a : i8, out y : i8)
hw.generator.schema @Schema, "gen", []
hw.module.generated @Gen, @Schema(in clk : i1, out q : i8)
hw.module @UsesExtern(in %a : i8, in %c : i1) attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"extern.json">]} {
  %y = hw.instance "ext" @Ext(a: %a : i8) -> (y: i8)
  %q = hw.instance "gen" @Gen(clk: %c : i1) -> (q: i8)
  hw.output
}

// -----

// Only instances directly in a module body are listed: the one inside the
// conditional-compilation block is left out and gets no inner symbol.
// CHECK-LABEL: hw.module @Cond()
//  CHECK-NEXT:   hw.instance "top" sym @top @Leaf() -> ()
//  CHECK-NEXT:   sv.ifdef @MACRO {
//  CHECK-NEXT:     hw.instance "inside" @Leaf() -> ()
//       CHECK: {symbols = [@Cond, #hw.innerNameRef<@Cond::@top>, @Leaf]}
//       TREE:file cond.json
//  TREE-NEXT:Cond -> Cond
//  TREE-NEXT:  Cond::top -> Leaf
sv.macro.decl @MACRO
hw.module @Leaf() {
  hw.output
}
hw.module @Cond() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"cond.json">]} {
  hw.instance "top" @Leaf() -> ()
  sv.ifdef @MACRO {
    hw.instance "inside" @Leaf() -> ()
  }
  hw.output
}

// -----

// A module reached on two paths is listed on each with fresh placeholders,
// its instance keeping the one inner symbol it received first. A file listed
// twice, also by another module and under another spelling of its path, gets
// one file operation, for its first listing; each repeat is warned about.
// WARN: cases.mlir:[[# @LINE + 28]]:1: warning: output file "paths.json" is listed again; the hierarchy goes into its first listing only
// WARN: cases.mlir:[[# @LINE + 32]]:1: warning: output file "./paths.json" is listed again; the hierarchy goes into its first listing only
// CHECK-LABEL: hw.module @Shared()
//  CHECK-NEXT:   hw.instance "leaf" sym @leaf @Leaf() -> ()
// CHECK-LABEL: hw.module @Paths()
//  CHECK-NEXT:   hw.instance "p" sym @p @Shared() -> ()
//  CHECK-NEXT:   hw.instance "q" sym @q @Shared() -> ()
//       CHECK: emit.file "paths.json" {
//  CHECK-NEXT:   sv.verbatim "{{.*}}" {symbols = [@Paths, #hw.innerNameRef<@Paths::@p>, @Shared, #hw.innerNameRef<@Shared::@leaf>, @Leaf, #hw.innerNameRef<@Paths::@q>, @Shared, #hw.innerNameRef<@Shared::@leaf>, @Leaf]}
//  CHECK-NEXT: }
//  CHECK-NEXT: emit.file "other.json" {
//       CHECK-NOT: emit.file
//       TREE:file paths.json
//  TREE-NEXT:Paths -> Paths
//  TREE-NEXT:  Paths::p -> Shared
//  TREE-NEXT:    Shared::leaf -> Leaf
//  TREE-NEXT:  Paths::q -> Shared
//  TREE-NEXT:    Shared::leaf -> Leaf
//  TREE-NEXT:file other.json
//  TREE-NEXT:Late -> Late
//   TREE-NOT:{{.}}
hw.module @Leaf() {
  hw.output
}
hw.module @Shared() {
  hw.instance "leaf" @Leaf() -> ()
  hw.output
}
hw.module @Paths() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"paths.json">, #hw.output_file<"paths.json">]} {
  hw.instance "p" @Shared() -> ()
  hw.instance "q" @Shared() -> ()
  hw.output
}
hw.module @Late() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"./paths.json">, #hw.output_file<"other.json">]} {
  hw.output
}
