// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw.module(prettify-verilog))' | FileCheck %s

// Without expressions allowed in event controls, a not that clocks a
// procedural block or an assertion stays one signal.
// CHECK-LABEL: hw.module @ClockUsers
// CHECK-COUNT-3: comb.xor
// CHECK-NOT:     comb.xor
// CHECK:         hw.output
hw.module @ClockUsers(in %clk : i1, in %p : i1, inout %r : i1) {
  %ones = hw.constant true
  %n1 = comb.xor %clk, %ones : i1
  sv.alwaysff(posedge %n1) {
    sv.passign %r, %n1 : i1
  }
  %n2 = comb.xor %clk, %ones : i1
  sv.assert.concurrent posedge %n2, %p : i1
  sv.assert.concurrent posedge %clk, %n2 : i1
  %n3 = comb.xor %clk, %ones : i1
  sv.always posedge %n3 {
    sv.passign %r, %n3 : i1
  }
  sv.assert_property %p on posedge %n3 : i1
}

// -----

// With them allowed, the clock users get their own copies as well.
// CHECK-LABEL: hw.module @ClockUsersAllowed
// CHECK-NEXT:    %[[ONES:.+]] = hw.constant true
// CHECK-NEXT:    %[[N1:.+]] = comb.xor %clk, %[[ONES]] : i1
// CHECK-NEXT:    sv.alwaysff(posedge %[[N1]]) {
// CHECK-NEXT:      %[[O:.+]] = hw.constant true
// CHECK-NEXT:      %[[N2:.+]] = comb.xor %clk, %[[O]] : i1
// CHECK-NEXT:      sv.passign %r, %[[N2]] : i1
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[N3:.+]] = comb.xor %clk, %[[ONES]] : i1
// CHECK-NEXT:    sv.assert.concurrent posedge %[[N3]], %p : i1
// CHECK-NEXT:    hw.output
module attributes {hw.loweringOptions = "exprInEventControl"} {
  hw.module @ClockUsersAllowed(in %clk : i1, in %p : i1, inout %r : i1) {
    %ones = hw.constant true
    %n = comb.xor %clk, %ones : i1
    sv.alwaysff(posedge %n) {
      sv.passign %r, %n : i1
    }
    sv.assert.concurrent posedge %n, %p : i1
  }
}
