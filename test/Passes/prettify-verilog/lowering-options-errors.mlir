// RUN: svt-opt %s -split-input-file -verify-diagnostics --pass-pipeline='builtin.module(hw.module(prettify-verilog))' | FileCheck %s

// A problem in the design's emission options is reported once, at the
// design's location (where the attribute is written), however many modules
// read them; the known options still apply and the pass goes on.
// CHECK-LABEL: hw.module @First
// CHECK-NEXT:    %[[ONES:.+]] = hw.constant true
// CHECK-NEXT:    %[[N1:.+]] = comb.xor
// CHECK-NEXT:    sv.alwaysff(posedge %[[N1]]) {
// CHECK-NEXT:      hw.constant true
// CHECK-NEXT:      comb.xor
// CHECK:       hw.module @Second
// expected-error @+1 {{unknown lowering option 'bogus' in 'hw.loweringOptions'; the valid names are disallowPackedArrays, disallowClockedAssertions, exprInEventControl}}
module attributes {hw.loweringOptions = "bogus,exprInEventControl"} {
  hw.module.extern @Ext()
  hw.module @First(in %clk : i1, inout %r : i1) {
    %ones = hw.constant true
    %n = comb.xor %clk, %ones : i1
    sv.alwaysff(posedge %n) {
      sv.passign %r, %n : i1
    }
  }
  hw.module @Second() {}
  hw.module @Third() {}
}

// -----

// expected-error @+1 {{'hw.loweringOptions' must be a string attribute, but got 1 : i32; it holds comma-separated names among disallowPackedArrays, disallowClockedAssertions, exprInEventControl}}
module attributes {hw.loweringOptions = 1 : i32} {
  hw.module @First() {}
  hw.module @Second() {}
}
