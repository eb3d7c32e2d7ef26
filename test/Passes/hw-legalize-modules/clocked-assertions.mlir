// With clocked assertions forbidden, each clocked property statement moves
// into an always block on its clock, without a clock of its own; unclocked
// ones stay.
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' | FileCheck %s

module attributes {hw.loweringOptions = "disallowClockedAssertions"} {
// CHECK-LABEL: hw.module @Clocked
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      sv.assert_property %p enable %en label "a" : i1
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.always negedge %clk {
// CHECK-NEXT:      sv.assume_property %p label "b" : i1
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.always edge %clk {
// CHECK-NEXT:      sv.cover_property %p enable %en : i1
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.assert_property %p enable %en : i1
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      sv.cover_property %p : i1
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @Clocked(in %clk : i1, in %p : i1, in %en : i1) {
  sv.assert_property %p on posedge %clk enable %en label "a" : i1
  sv.assume_property %p on negedge %clk label "b" : i1
  sv.cover_property %p on edge %clk enable %en : i1
  sv.assert_property %p enable %en : i1
  sv.always posedge %clk {
    sv.cover_property %p : i1
  }
  hw.output
}

// Concurrent assertions carry their clock by nature: each becomes the
// property statement of its kind in an always block on its event and clock,
// keeping its label.
// CHECK-LABEL: hw.module @Concurrent
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      sv.assert_property %p label "c" : i1
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.always negedge %clk {
// CHECK-NEXT:      sv.assume_property %p : i1
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.always edge %clk {
// CHECK-NEXT:      sv.cover_property %p label "k" : i1
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @Concurrent(in %clk : i1, in %p : i1) {
  sv.assert.concurrent posedge %clk, %p label "c" : i1
  sv.assume.concurrent negedge %clk, %p : i1
  sv.cover.concurrent edge %clk, %p label "k" : i1
  hw.output
}

// Packed arrays are allowed here, so they stay.
// CHECK-LABEL: hw.module @ArraysAllowed
// CHECK-NEXT:    hw.array_create
hw.module @ArraysAllowed(in %a : i8, out o : !hw.array<1xi8>) {
  %0 = hw.array_create %a : i8
  hw.output %0 : !hw.array<1xi8>
}
}

