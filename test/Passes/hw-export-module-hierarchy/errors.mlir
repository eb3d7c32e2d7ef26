// RUN: svt-opt %s -split-input-file -verify-diagnostics --pass-pipeline='builtin.module(hw-export-module-hierarchy)' | FileCheck %s

// RUN: svt-opt %s -split-input-file -verify-diagnostics -mlir-print-ir-after-failure --pass-pipeline='builtin.module(hw-export-module-hierarchy)' 2>&1 >/dev/null | %python %S/Inputs/check_json.py | FileCheck %s --check-prefix=AFTER --match-full-lines --strict-whitespace

// Every chunk makes the pass fail, so no design is printed.
// CHECK-NOT: module

// What the failed runs leave: the good element still gets its file, and the
// instance that closes a cycle is listed without anything below it.
//      AFTER:file good.json
// AFTER-NEXT:BadElement -> BadElement
// AFTER-NEXT:file top.json
// AFTER-NEXT:Top -> Top
// AFTER-NEXT:  Top::r -> Rec
// AFTER-NEXT:    Rec::self -> Rec
// AFTER-NEXT:file a.json
// AFTER-NEXT:Top -> Top
// AFTER-NEXT:  Top::a -> A
// AFTER-NEXT:    A::b -> B
// AFTER-NEXT:      B::back -> Top
// AFTER-NEXT:file b.json
// AFTER-NEXT:Top -> Top
// AFTER-NEXT:  Top::a -> A
// AFTER-NEXT:    A::b -> B
// AFTER-NEXT:      B::back -> Top
// AFTER-NEXT:file c.json
// AFTER-NEXT:Top -> Top
// AFTER-NEXT:  Top::x -> X
// AFTER-NEXT:    X::toY -> Y
// AFTER-NEXT:      Y::toX -> X
// AFTER-NEXT:  Top::y -> Y
// AFTER-NEXT:    Y::toX -> X
// AFTER-NEXT:      X::toY -> Y
//  AFTER-NOT:{{.}}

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
