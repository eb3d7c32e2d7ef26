// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw.module(hw-cleanup))' | FileCheck %s
// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw.module(hw-cleanup{merge-always-blocks=false}))' | FileCheck %s

// Turning always merging off leaves ifdef and initial merging as it is, so
// both runs give the same result here.

sv.macro.decl @A
sv.macro.decl @B

// X has no else block, Y has one: X's statements go to the front of Y's
// then block and Y's else block stays.

// CHECK-LABEL: hw.module @ThenIntoElse
// CHECK-NEXT:    %x = sv.wire name "x"
// CHECK-NEXT:    [[C1:%.+]] = hw.constant 1
// CHECK-NEXT:    [[C2:%.+]] = hw.constant 2
// CHECK-NEXT:    [[C3:%.+]] = hw.constant 3
// CHECK-NEXT:    sv.ifdef @A {
// CHECK-NEXT:      sv.assign %x, [[C1]]
// CHECK-NEXT:      sv.assign %x, [[C2]]
// CHECK-NEXT:    } else {
// CHECK-NEXT:      sv.assign %x, [[C3]]
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @ThenIntoElse() {
  %x = sv.wire name "x" : !hw.inout<i8>
  %c1 = hw.constant 1 : i8
  sv.ifdef @A {
    sv.assign %x, %c1 : i8
  }
  %c2 = hw.constant 2 : i8
  %c3 = hw.constant 3 : i8
  sv.ifdef @A {
    sv.assign %x, %c2 : i8
  } else {
    sv.assign %x, %c3 : i8
  }
  hw.output
}

// -----

sv.macro.decl @A

// X has the else block, Y none: X's else block moves whole into Y's empty
// else region.

// CHECK-LABEL: hw.module @ElseIntoEmpty
// CHECK-DAG:     [[C1:%.+]] = hw.constant 1 : i8
// CHECK-DAG:     [[C2:%.+]] = hw.constant 2 : i8
// CHECK-DAG:     [[C3:%.+]] = hw.constant 3 : i8
// CHECK:         sv.ifdef @A {
// CHECK-NEXT:      sv.assign %x, [[C1]]
// CHECK-NEXT:      sv.assign %x, [[C3]]
// CHECK-NEXT:    } else {
// CHECK-NEXT:      sv.assign %x, [[C2]]
// CHECK-NEXT:    }
// CHECK-NOT:     sv.ifdef
// CHECK:         hw.output
hw.module @ElseIntoEmpty() {
  %x = sv.wire name "x" : !hw.inout<i8>
  %c1 = hw.constant 1 : i8
  %c2 = hw.constant 2 : i8
  sv.ifdef @A {
    sv.assign %x, %c1 : i8
  } else {
    sv.assign %x, %c2 : i8
  }
  %c3 = hw.constant 3 : i8
  sv.ifdef @A {
    sv.assign %x, %c3 : i8
  }
  hw.output
}

// -----

sv.macro.decl @A
sv.macro.decl @B

// Different macros stay apart, each merging with its own kind; all initial
// blocks end in the last one, in order.

// CHECK-LABEL: hw.module @MacrosAndInitials
// CHECK-DAG:     [[C1:%.+]] = hw.constant 1 : i8
// CHECK-DAG:     [[C2:%.+]] = hw.constant 2 : i8
// CHECK-DAG:     [[C3:%.+]] = hw.constant 3 : i8
// CHECK-DAG:     [[C4:%.+]] = hw.constant 4 : i8
// CHECK-NOT:     sv.ifdef
// CHECK-NOT:     sv.initial
// CHECK:         sv.ifdef @B {
// CHECK-NEXT:      sv.assign %x, [[C2]]
// CHECK-NEXT:      sv.assign %x, [[C4]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.initial {
// CHECK-NEXT:      sv.bpassign %r, [[C1]]
// CHECK-NEXT:      sv.bpassign %r, [[C2]]
// CHECK-NEXT:      sv.bpassign %r, [[C3]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.ifdef @A {
// CHECK-NEXT:      sv.assign %x, [[C1]]
// CHECK-NEXT:      sv.assign %x, [[C3]]
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @MacrosAndInitials() {
  %x = sv.wire name "x" : !hw.inout<i8>
  %r = sv.reg name "r" : !hw.inout<i8>
  %c1 = hw.constant 1 : i8
  %c2 = hw.constant 2 : i8
  %c3 = hw.constant 3 : i8
  %c4 = hw.constant 4 : i8
  sv.initial {
    sv.bpassign %r, %c1 : i8
  }
  sv.ifdef @A {
    sv.assign %x, %c1 : i8
  }
  sv.ifdef @B {
    sv.assign %x, %c2 : i8
  }
  sv.initial {
    sv.bpassign %r, %c2 : i8
  }
  sv.ifdef @B {
    sv.assign %x, %c4 : i8
  }
  sv.initial {
    sv.bpassign %r, %c3 : i8
  }
  sv.ifdef @A {
    sv.assign %x, %c3 : i8
  }
  hw.output
}

// -----

sv.macro.decl @A

// An ifdef never merges with one on another level. Once the outer ifdefs
// are merged, the inner ones share a block and merge in turn.

// CHECK-LABEL: hw.module @NestedIfdefs
// CHECK-NEXT:    %x = sv.wire
// CHECK-NEXT:    [[C1:%.+]] = hw.constant 1
// CHECK-NEXT:    [[C2:%.+]] = hw.constant 2
// CHECK-NEXT:    [[C3:%.+]] = hw.constant 3
// CHECK-NEXT:    sv.ifdef @A {
// CHECK-NEXT:      sv.ifdef @A {
// CHECK-NEXT:        sv.assign %x, [[C1]]
// CHECK-NEXT:        sv.assign %x, [[C2]]
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.assign %x, [[C3]]
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @NestedIfdefs() {
  %x = sv.wire name "x" : !hw.inout<i8>
  %c1 = hw.constant 1 : i8
  %c2 = hw.constant 2 : i8
  %c3 = hw.constant 3 : i8
  sv.ifdef @A {
    sv.ifdef @A {
      sv.assign %x, %c1 : i8
    }
  }
  sv.ifdef @A {
    sv.ifdef @A {
      sv.assign %x, %c2 : i8
    }
    sv.assign %x, %c3 : i8
  }
  hw.output
}

// -----

sv.macro.decl @A
sv.macro.decl @B

// An operation carrying SV attributes is neither erased nor filled, but the
// later ones of its kind still merge with each other. The one with
// attributes is remembered all the same, so the initial blocks and the @B
// ifdefs around one stay apart.

// CHECK-LABEL: hw.module @Attributes
// CHECK-NEXT:    %x = sv.wire
// CHECK-NEXT:    %r = sv.reg
// CHECK-NEXT:    [[C1:%.+]] = hw.constant 1
// CHECK-NEXT:    [[C2:%.+]] = hw.constant 2
// CHECK-NEXT:    [[C3:%.+]] = hw.constant 3
// CHECK-NEXT:    sv.ifdef @A attributes {sv.attributes = [#sv.attribute<"keep">]} {
// CHECK-NEXT:      sv.assign %x, [[C1]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.ifdef @B {
// CHECK-NEXT:      sv.assign %x, [[C1]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.ifdef @B attributes {sv.attributes = [#sv.attribute<"keep">]} {
// CHECK-NEXT:      sv.assign %x, [[C2]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.initial {
// CHECK-NEXT:      sv.bpassign %r, [[C1]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.initial attributes {sv.attributes = [#sv.attribute<"keep">]} {
// CHECK-NEXT:      sv.bpassign %r, [[C2]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.ifdef @A {
// CHECK-NEXT:      sv.assign %x, [[C2]]
// CHECK-NEXT:      sv.assign %x, [[C3]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.initial {
// CHECK-NEXT:      sv.bpassign %r, [[C3]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.ifdef @B {
// CHECK-NEXT:      sv.assign %x, [[C3]]
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @Attributes() {
  %x = sv.wire name "x" : !hw.inout<i8>
  %r = sv.reg name "r" : !hw.inout<i8>
  %c1 = hw.constant 1 : i8
  %c2 = hw.constant 2 : i8
  %c3 = hw.constant 3 : i8
  sv.ifdef @A attributes {sv.attributes = [#sv.attribute<"keep">]} {
    sv.assign %x, %c1 : i8
  }
  sv.ifdef @B {
    sv.assign %x, %c1 : i8
  }
  sv.ifdef @B attributes {sv.attributes = [#sv.attribute<"keep">]} {
    sv.assign %x, %c2 : i8
  }
  sv.initial {
    sv.bpassign %r, %c1 : i8
  }
  sv.initial attributes {sv.attributes = [#sv.attribute<"keep">]} {
    sv.bpassign %r, %c2 : i8
  }
  sv.ifdef @A {
    sv.assign %x, %c2 : i8
  }
  sv.ifdef @A {
    sv.assign %x, %c3 : i8
  }
  sv.initial {
    sv.bpassign %r, %c3 : i8
  }
  sv.ifdef @B {
    sv.assign %x, %c3 : i8
  }
  hw.output
}
