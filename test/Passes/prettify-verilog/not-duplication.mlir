// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw.module(prettify-verilog))' | FileCheck %s

// A not with three users: each user gets its own copy right before it, the
// last one the not itself.
// CHECK-LABEL: hw.module @ThreeUsers
// CHECK-NEXT:    %[[ONES:.+]] = hw.constant -1 : i8
// CHECK-NEXT:    %[[W1:.+]] = sv.wire name "w1"
// CHECK-NEXT:    %[[N1:.+]] = comb.xor %a, %[[ONES]] : i8
// CHECK-NEXT:    sv.assign %[[W1]], %[[N1]] : i8
// CHECK-NEXT:    %[[W2:.+]] = sv.wire name "w2"
// CHECK-NEXT:    %[[N2:.+]] = comb.xor %a, %[[ONES]] : i8
// CHECK-NEXT:    sv.assign %[[W2]], %[[N2]] : i8
// CHECK-NEXT:    %[[W3:.+]] = sv.wire name "w3"
// CHECK-NEXT:    %[[N3:.+]] = comb.xor %a, %[[ONES]] : i8
// CHECK-NEXT:    sv.assign %[[W3]], %[[N3]] : i8
// CHECK-NEXT:    hw.output
hw.module @ThreeUsers(in %a : i8) {
  %ones = hw.constant -1 : i8
  %n = comb.xor %a, %ones : i8
  %w1 = sv.wire name "w1" : !hw.inout<i8>
  sv.assign %w1, %n : i8
  %w2 = sv.wire name "w2" : !hw.inout<i8>
  sv.assign %w2, %n : i8
  %w3 = sv.wire name "w3" : !hw.inout<i8>
  sv.assign %w3, %n : i8
}

// -----

// Users in always blocks: every copy, and the moved not, gets its own clone
// of the all-ones constant right before it; the constant of the body is
// erased.
// CHECK-LABEL: hw.module @NestedUsers
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      %[[O1:.+]] = hw.constant -1 : i8
// CHECK-NEXT:      %[[N1:.+]] = comb.xor %a, %[[O1]] : i8
// CHECK-NEXT:      sv.passign %r, %[[N1]] : i8
// CHECK-NEXT:      %[[O2:.+]] = hw.constant -1 : i8
// CHECK-NEXT:      %[[N2:.+]] = comb.xor %a, %[[O2]] : i8
// CHECK-NEXT:      sv.passign %r, %[[N2]] : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.always negedge %clk {
// CHECK-NEXT:      %[[O3:.+]] = hw.constant -1 : i8
// CHECK-NEXT:      %[[N3:.+]] = comb.xor %a, %[[O3]] : i8
// CHECK-NEXT:      sv.passign %r, %[[N3]] : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @NestedUsers(in %clk : i1, in %a : i8, inout %r : i8) {
  %ones = hw.constant -1 : i8
  %n = comb.xor %a, %ones : i8
  sv.always posedge %clk {
    sv.passign %r, %n : i8
    sv.passign %r, %n : i8
  }
  sv.always negedge %clk {
    sv.passign %r, %n : i8
  }
}

// -----

// A not whose bits are selected is not duplicated: Verilog cannot select
// bits of an inline expression. It is then sunk like any other expression.
// CHECK-LABEL: hw.module @Selected
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      %[[ONES:.+]] = hw.constant -1 : i8
// CHECK-NEXT:      %[[N:.+]] = comb.xor %a, %[[ONES]] : i8
// CHECK-NEXT:      %[[E:.+]] = comb.extract %[[N]] from 4 : (i8) -> i4
// CHECK-NEXT:      sv.passign %r4, %[[E]] : i4
// CHECK-NEXT:      sv.passign %r, %[[N]] : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @Selected(in %clk : i1, in %a : i8, inout %r : i8, inout %r4 : i4) {
  %ones = hw.constant -1 : i8
  %n = comb.xor %a, %ones : i8
  sv.always posedge %clk {
    %e = comb.extract %n from 4 : (i8) -> i4
    sv.passign %r4, %e : i4
    sv.passign %r, %n : i8
  }
}
