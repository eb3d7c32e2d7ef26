// RUN: svt-opt %s --pass-pipeline='builtin.module(hw-export-module-hierarchy)' | FileCheck %s -DL='{{' -DR='}}'
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw-export-module-hierarchy)' | %python %S/Inputs/check_json.py --text | FileCheck %s --check-prefix=TEXT --match-full-lines --strict-whitespace
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw-export-module-hierarchy)' | %python %S/Inputs/check_json.py | FileCheck %s --check-prefix=TREE --match-full-lines --strict-whitespace

// Top holds a (of Alpha) and b (of Beta), Alpha holds g (of Gamma). The
// instances get inner symbols of their own names, and the file is appended
// after everything else in the design body. Placeholders count in depth-first
// pre-order, so the symbol list reads Top, a in Top, Alpha, g in Alpha, Gamma,
// b in Top, Beta.

// CHECK-LABEL: hw.module @Alpha() {
// CHECK-NEXT:    hw.instance "g" sym @g @Gamma() -> ()
// CHECK-LABEL: hw.module @Top() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"hier.json">]} {
// CHECK-NEXT:    hw.instance "a" sym @a @Alpha() -> ()
// CHECK-NEXT:    hw.instance "b" sym @b @Beta() -> ()
// CHECK-NEXT:    hw.output
// CHECK-NEXT:  }
// CHECK-NEXT:  sv.verbatim "last"
// CHECK-NEXT:  emit.file "hier.json" {
// CHECK-NEXT:    sv.verbatim "{\0A  \22instance_name\22: \22[[L]]0[[R]]\22,\0A  \22module_name\22: \22[[L]]0[[R]]\22,\0A  \22instances\22: [\0A    {\0A      \22instance_name\22: \22[[L]]1[[R]]\22,\0A      \22module_name\22: \22[[L]]2[[R]]\22,\0A      \22instances\22: [\0A        {\0A          \22instance_name\22: \22[[L]]3[[R]]\22,\0A          \22module_name\22: \22[[L]]4[[R]]\22,\0A          \22instances\22: []\0A        }\0A      ]\0A    },\0A    {\0A      \22instance_name\22: \22[[L]]5[[R]]\22,\0A      \22module_name\22: \22[[L]]6[[R]]\22,\0A      \22instances\22: []\0A    }\0A  ]\0A}" {symbols = [@Top, #hw.innerNameRef<@Top::@a>, @Alpha, #hw.innerNameRef<@Alpha::@g>, @Gamma, #hw.innerNameRef<@Top::@b>, @Beta]}
// CHECK-NEXT:  }
// CHECK-NEXT: }

// The same text unescaped, line by line; nothing follows the closing brace.
//      TEXT:file hier.json
// TEXT-NEXT:{
// TEXT-NEXT:  "instance_name": "{{[{][{]}}0{{[}][}]}}",
// TEXT-NEXT:  "module_name": "{{[{][{]}}0{{[}][}]}}",
// TEXT-NEXT:  "instances": [
// TEXT-NEXT:    {
// TEXT-NEXT:      "instance_name": "{{[{][{]}}1{{[}][}]}}",
// TEXT-NEXT:      "module_name": "{{[{][{]}}2{{[}][}]}}",
// TEXT-NEXT:      "instances": [
// TEXT-NEXT:        {
// TEXT-NEXT:          "instance_name": "{{[{][{]}}3{{[}][}]}}",
// TEXT-NEXT:          "module_name": "{{[{][{]}}4{{[}][}]}}",
// TEXT-NEXT:          "instances": []
// TEXT-NEXT:        }
// TEXT-NEXT:      ]
// TEXT-NEXT:    },
// TEXT-NEXT:    {
// TEXT-NEXT:      "instance_name": "{{[{][{]}}5{{[}][}]}}",
// TEXT-NEXT:      "module_name": "{{[{][{]}}6{{[}][}]}}",
// TEXT-NEXT:      "instances": []
// TEXT-NEXT:    }
// TEXT-NEXT:  ]
// TEXT-NEXT:}<end>
//  TEXT-NOT:{{.}}

// The text is valid JSON; with the placeholders replaced by their symbols it
// describes the tree.
//      TREE:file hier.json
// TREE-NEXT:Top -> Top
// TREE-NEXT:  Top::a -> Alpha
// TREE-NEXT:    Alpha::g -> Gamma
// TREE-NEXT:  Top::b -> Beta
//  TREE-NOT:{{.}}

module {
  hw.module @Gamma() {
    hw.output
  }
  hw.module @Alpha() {
    hw.instance "g" @Gamma() -> ()
    hw.output
  }
  hw.module @Beta() {
    hw.output
  }
  hw.module @Top() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"hier.json">]} {
    hw.instance "a" @Alpha() -> ()
    hw.instance "b" @Beta() -> ()
    hw.output
  }
  sv.verbatim "last"
}
