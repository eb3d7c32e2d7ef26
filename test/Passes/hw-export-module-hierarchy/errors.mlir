// RUN: svt-opt %s -split-input-file -verify-diagnostics --pass-pipeline='builtin.module(hw-export-module-hierarchy)' | FileCheck %s

// RUN: svt-opt %s -split-input-file -verify-diagnostics --pass-pipeline='builtin.module(hw-export-module-hierarchy)' | %python %S/Inputs/check_json.py | FileCheck %s --check-prefix=TREE --match-full-lines --strict-whitespace

// The pass reports each problem and goes on; it never fails, so every chunk
// is printed with the files that could be made.
// CHECK-LABEL: hw.module @BadElement
//       CHECK: emit.file "good.json"
// CHECK-LABEL: hw.module @Top
//       CHECK: emit.file "top.json"
// CHECK-LABEL: hw.module @Top
//       CHECK: emit.file "a.json"
//       CHECK: emit.file "b.json"
// CHECK-LABEL: hw.module @Top
//       CHECK: emit.file "c.json"
//   CHECK-NOT: emit.file

// The good element gets its file, and the instance that closes a cycle is
// listed without anything below it.
//       TREE:file good.json
//  TREE-NEXT:BadElement -> BadElement
//  TREE-NEXT:file top.json
//  TREE-NEXT:Top -> Top
//  TREE-NEXT:  Top::r -> Rec
//  TREE-NEXT:    Rec::self -> Rec
//  TREE-NEXT:file a.json
//  TREE-NEXT:Top -> Top
//  TREE-NEXT:  Top::a -> A
//  TREE-NEXT:    A::b -> B
//  TREE-NEXT:      B::back -> Top
//  TREE-NEXT:file b.json
//  TREE-NEXT:Top -> Top
//  TREE-NEXT:  Top::a -> A
//  TREE-NEXT:    A::b -> B
//  TREE-NEXT:      B::back -> Top
//  TREE-NEXT:file c.json
//  TREE-NEXT:Top -> Top
//  TREE-NEXT:  Top::x -> X
//  TREE-NEXT:    X::toY -> Y
//  TREE-NEXT:      Y::toX -> X
//  TREE-NEXT:  Top::y -> Y
//  TREE-NEXT:    Y::toX -> X
//  TREE-NEXT:      X::toY -> Y
//   TREE-NOT:{{.}}

// An element that is not an output file is reported on the module and
// skipped; the other elements still get their files.
// expected-error @below {{element "other.json" of "firrtl.moduleHierarchyFile" is not an output file; it is skipped}}
hw.module @BadElement() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"good.json">, "other.json"]} {
  hw.output
}

// -----

// A module that instantiates itself.
hw.module @Top() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"top.json">]} {
  hw.instance "r" @Rec() -> ()
  hw.output
}
hw.module @Rec() {
  // expected-error @below {{instance 'self' of module '@Rec' closes a cycle in the instance hierarchy}}
  hw.instance "self" @Rec() -> ()
  hw.output
}

// -----

// A cycle through another module back to the top, reported once although the
// top lists two files.
hw.module @Top() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"a.json">, #hw.output_file<"b.json">]} {
  hw.instance "a" @A() -> ()
  hw.output
}
hw.module @A() {
  hw.instance "b" @B() -> ()
  hw.output
}
hw.module @B() {
  // expected-error @below {{instance 'back' of module '@Top' closes a cycle in the instance hierarchy}}
  hw.instance "back" @Top() -> ()
  hw.output
}

// -----

// A cycle between two modules below the top, reached on two paths.
hw.module @Top() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"c.json">]} {
  hw.instance "x" @X() -> ()
  hw.instance "y" @Y() -> ()
  hw.output
}
hw.module @X() {
  // expected-error @below {{instance 'toY' of module '@Y' closes a cycle in the instance hierarchy}}
  hw.instance "toY" @Y() -> ()
  hw.output
}
hw.module @Y() {
  // expected-error @below {{instance 'toX' of module '@X' closes a cycle in the instance hierarchy}}
  hw.instance "toX" @X() -> ()
  hw.output
}
