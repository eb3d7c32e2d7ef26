// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw.module(hw-cleanup))' | FileCheck %s
// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw.module(hw-cleanup{merge-always-blocks=false}))' | FileCheck %s --check-prefix=OFF

// Three equivalent always_ff blocks end in the last one, at its place, with
// the statements in their original order.

// CHECK-LABEL: hw.module @ThreeAlwaysFF
// CHECK-NEXT:    %r = sv.reg
// CHECK-NEXT:    [[C1:%.+]] = hw.constant 1
// CHECK-NEXT:    [[C2:%.+]] = hw.constant 2
// CHECK-NEXT:    [[C3:%.+]] = hw.constant 3
// CHECK-NEXT:    sv.alwaysff(posedge %clk) {
// CHECK-NEXT:      sv.passign %r, [[C1]]
// CHECK-NEXT:      sv.passign %r, [[C2]]
// CHECK-NEXT:      sv.passign %r, [[C3]]
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
// OFF-LABEL: hw.module @ThreeAlwaysFF
// OFF-COUNT-3: sv.alwaysff(posedge %clk)
// OFF-NOT:     sv.alwaysff
// OFF:         hw.output
hw.module @ThreeAlwaysFF(in %clk : i1) {
  %r = sv.reg name "r" : !hw.inout<i8>
  %c1 = hw.constant 1 : i8
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c1 : i8
  }
  %c2 = hw.constant 2 : i8
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c2 : i8
  }
  %c3 = hw.constant 3 : i8
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c3 : i8
  }
  hw.output
}

// -----

// The event kinds and the clock operands, in order, take part in
// equivalence; so does the kind of operation.

// CHECK-LABEL: hw.module @Distinct
// CHECK-DAG:     [[C1:%.+]] = hw.constant 1 : i8
// CHECK-DAG:     [[C2:%.+]] = hw.constant 2 : i8
// CHECK-DAG:     [[C3:%.+]] = hw.constant 3 : i8
// CHECK-DAG:     [[C4:%.+]] = hw.constant 4 : i8
// CHECK-DAG:     [[C5:%.+]] = hw.constant 5 : i8
// CHECK-DAG:     [[C6:%.+]] = hw.constant 6 : i8
// CHECK-DAG:     [[C7:%.+]] = hw.constant 7 : i8
// CHECK-DAG:     [[C8:%.+]] = hw.constant 8 : i8
// CHECK:         sv.always posedge %clk {
// CHECK-NEXT:      sv.passign %r, [[C1]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.always negedge %clk {
// CHECK-NEXT:      sv.passign %r, [[C2]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.always posedge %clk2 {
// CHECK-NEXT:      sv.passign %r, [[C3]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.alwaysff(posedge %clk) {
// CHECK-NEXT:      sv.passign %r, [[C4]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.always posedge %clk, negedge %clk2 {
// CHECK-NEXT:      sv.passign %r, [[C5]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.always negedge %clk2, posedge %clk {
// CHECK-NEXT:      sv.passign %r, [[C6]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.always posedge %clk, posedge %clk2 {
// CHECK-NEXT:      sv.passign %r, [[C7]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.always posedge %clk2, posedge %clk {
// CHECK-NEXT:      sv.passign %r, [[C8]]
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @Distinct(in %clk : i1, in %clk2 : i1) {
  %r = sv.reg name "r" : !hw.inout<i8>
  %c1 = hw.constant 1 : i8
  %c2 = hw.constant 2 : i8
  %c3 = hw.constant 3 : i8
  %c4 = hw.constant 4 : i8
  %c5 = hw.constant 5 : i8
  %c6 = hw.constant 6 : i8
  %c7 = hw.constant 7 : i8
  %c8 = hw.constant 8 : i8
  sv.always posedge %clk {
    sv.passign %r, %c1 : i8
  }
  sv.always negedge %clk {
    sv.passign %r, %c2 : i8
  }
  sv.always posedge %clk2 {
    sv.passign %r, %c3 : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c4 : i8
  }
  sv.always posedge %clk, negedge %clk2 {
    sv.passign %r, %c5 : i8
  }
  sv.always negedge %clk2, posedge %clk {
    sv.passign %r, %c6 : i8
  }
  sv.always posedge %clk, posedge %clk2 {
    sv.passign %r, %c7 : i8
  }
  sv.always posedge %clk2, posedge %clk {
    sv.passign %r, %c8 : i8
  }
  hw.output
}

// -----

// Equivalent sv.always blocks merge across unrelated operations; several
// classes are tracked at once.

// CHECK-LABEL: hw.module @Interleaved
// CHECK-DAG:     [[C1:%.+]] = hw.constant 1 : i8
// CHECK-DAG:     [[C2:%.+]] = hw.constant 2 : i8
// CHECK-DAG:     [[C3:%.+]] = hw.constant 3 : i8
// CHECK-DAG:     [[C4:%.+]] = hw.constant 4 : i8
// CHECK-NOT:     sv.always
// CHECK:         sv.assign %w
// CHECK-NEXT:    sv.always posedge %a {
// CHECK-NEXT:      sv.passign %r, [[C1]]
// CHECK-NEXT:      sv.passign %r, [[C3]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.always posedge %b {
// CHECK-NEXT:      sv.passign %r, [[C2]]
// CHECK-NEXT:      sv.passign %r, [[C4]]
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
// OFF-LABEL: hw.module @Interleaved
// OFF-COUNT-4: sv.always
// OFF-NOT:     sv.always
// OFF:         hw.output
hw.module @Interleaved(in %a : i1, in %b : i1) {
  %r = sv.reg name "r" : !hw.inout<i8>
  %w = sv.wire name "w" : !hw.inout<i8>
  %c1 = hw.constant 1 : i8
  %c2 = hw.constant 2 : i8
  %c3 = hw.constant 3 : i8
  %c4 = hw.constant 4 : i8
  sv.always posedge %a {
    sv.passign %r, %c1 : i8
  }
  sv.always posedge %b {
    sv.passign %r, %c2 : i8
  }
  sv.assign %w, %c1 : i8
  sv.always posedge %a {
    sv.passign %r, %c3 : i8
  }
  sv.always posedge %b {
    sv.passign %r, %c4 : i8
  }
  hw.output
}

// -----

// Equivalent always blocks that carry the same SV attributes stay apart;
// the plain ones around them still merge.

// CHECK-LABEL: hw.module @AlwaysAttributes
// CHECK-DAG:     [[C1:%.+]] = hw.constant 1 : i8
// CHECK-DAG:     [[C2:%.+]] = hw.constant 2 : i8
// CHECK-DAG:     [[C3:%.+]] = hw.constant 3 : i8
// CHECK-DAG:     [[C4:%.+]] = hw.constant 4 : i8
// CHECK:         sv.alwaysff(posedge %clk) attributes {sv.attributes = [#sv.attribute<"keep">]} {
// CHECK-NEXT:      sv.passign %r, [[C2]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.alwaysff(posedge %clk) attributes {sv.attributes = [#sv.attribute<"keep">]} {
// CHECK-NEXT:      sv.passign %r, [[C3]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.alwaysff(posedge %clk) {
// CHECK-NEXT:      sv.passign %r, [[C1]]
// CHECK-NEXT:      sv.passign %r, [[C4]]
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
// OFF-LABEL: hw.module @AlwaysAttributes
// OFF-COUNT-4: sv.alwaysff(posedge %clk)
// OFF-NOT:     sv.alwaysff
// OFF:         hw.output
hw.module @AlwaysAttributes(in %clk : i1) {
  %r = sv.reg name "r" : !hw.inout<i8>
  %c1 = hw.constant 1 : i8
  %c2 = hw.constant 2 : i8
  %c3 = hw.constant 3 : i8
  %c4 = hw.constant 4 : i8
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c1 : i8
  }
  sv.alwaysff(posedge %clk) attributes {sv.attributes = [#sv.attribute<"keep">]} {
    sv.passign %r, %c2 : i8
  }
  sv.alwaysff(posedge %clk) attributes {sv.attributes = [#sv.attribute<"keep">]} {
    sv.passign %r, %c3 : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c4 : i8
  }
  hw.output
}
