// Malformed emission options ("hw.loweringOptions" on the design): the two
// passes that read them, hw-legalize-modules and prettify-verilog, report
// the problems once, as one error at the design, and go on with the options
// that could be read (documented: these reports do not fail the pass). The
// other passes do not read the attribute and say nothing.
// RUN: svt-opt %s -split-input-file -verify-diagnostics --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' | FileCheck %s --check-prefix=LEGAL
// RUN: svt-opt %s -split-input-file -verify-diagnostics --pass-pipeline='builtin.module(hw.module(prettify-verilog))' | FileCheck %s --check-prefix=PRETTY
// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw.module(hw-cleanup),hw-stub-external-modules,sv-mask-non-synthesizable,hw-export-module-hierarchy)' 2>&1 | FileCheck %s --check-prefix=QUIET
// QUIET-NOT: error: 'hw.loweringOptions' must be a string attribute
// QUIET-NOT: error: unknown lowering option

// Not a string: the default options apply, so the array stays.
// LEGAL-LABEL: hw.module @NotText
// LEGAL:         hw.array_get
// PRETTY-LABEL: hw.module @NotText
// expected-error @+1 {{'hw.loweringOptions' must be a string attribute, but got ["disallowPackedArrays"]; it holds comma-separated names among disallowPackedArrays, disallowClockedAssertions, exprInEventControl}}
module attributes {hw.loweringOptions = ["disallowPackedArrays"]} {
  hw.module @NotText(in %a : i8, in %b : i8, in %i : i1, out y : i8) {
    %0 = hw.array_create %a, %b : i8
    %1 = hw.array_get %0[%i] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  hw.module @Second() {}
}

// -----

// LEGAL-LABEL: hw.module @Number
// expected-error @+1 {{'hw.loweringOptions' must be a string attribute, but got 3 : i32; it holds comma-separated names among disallowPackedArrays, disallowClockedAssertions, exprInEventControl}}
module attributes {hw.loweringOptions = 3 : i32} {
  hw.module @Number() {}
}

// -----

// Unknown names, a name in the wrong case; the known name still applies.
// LEGAL-LABEL: hw.module @Unknown
// LEGAL-NOT:     hw.array_get
// LEGAL:         sv.case casez %i : i1
// LEGAL-LABEL: hw.module @Next
// Both unknown names in one error.
// expected-error @+1 {{unknown lowering options 'disallowpackedarrays', 'nope' in 'hw.loweringOptions'; the valid names are disallowPackedArrays, disallowClockedAssertions, exprInEventControl}}
module attributes {hw.loweringOptions = "disallowpackedarrays, nope ,disallowPackedArrays"} {
  hw.module @Unknown(in %a : i8, in %b : i8, in %i : i1, out y : i8) {
    %0 = hw.array_create %a, %b : i8
    %1 = hw.array_get %0[%i] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  hw.module @Next() {}
}

// -----

// Empty texts and empty entries are no problem.
// LEGAL-LABEL: hw.module @Empty
// PRETTY-LABEL: hw.module @Empty
module attributes {hw.loweringOptions = " , ,"} {
  hw.module @Empty() {}
}
