// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-cleanup))' | FileCheck %s

// Chains of merges keep the order of the statements exactly: each merge puts
// the earlier block's statements ahead of the later one's, whatever regions
// the blocks of the chain have (an else block on some, an empty then block
// on one), and the merged bodies then merge their own neighbours: the sv.if
// statements brought together into one initial and one always_ff block.

// CHECK-LABEL: hw.module @Chains(
// CHECK-NEXT:   %r = sv.reg name "r" : !hw.inout<i8>
// CHECK-NEXT:   %x = sv.wire name "x" : !hw.inout<i8>
// CHECK-NEXT:   [[C1:%.+]] = hw.constant 1 : i8
// CHECK-NEXT:   [[C2:%.+]] = hw.constant 2 : i8
// CHECK-NEXT:   [[C3:%.+]] = hw.constant 3 : i8
// CHECK-NEXT:   [[C4:%.+]] = hw.constant 4 : i8
// CHECK-NEXT:   [[C5:%.+]] = hw.constant 5 : i8
// CHECK-NEXT:   [[C6:%.+]] = hw.constant 6 : i8
// CHECK-NEXT:   sv.ifdef @A {
// CHECK-NEXT:     sv.assign %x, [[C1]] : i8
// CHECK-NEXT:     sv.assign %x, [[C3]] : i8
// CHECK-NEXT:     sv.assign %x, [[C5]] : i8
// CHECK-NEXT:   } else {
// CHECK-NEXT:     sv.assign %x, [[C2]] : i8
// CHECK-NEXT:     sv.assign %x, [[C4]] : i8
// CHECK-NEXT:     sv.assign %x, [[C6]] : i8
// CHECK-NEXT:   }
// CHECK-NEXT:   sv.initial {
// CHECK-NEXT:     sv.if %c {
// CHECK-NEXT:       sv.bpassign %r, [[C1]] : i8
// CHECK-NEXT:       sv.bpassign %r, [[C2]] : i8
// CHECK-NEXT:     } else {
// CHECK-NEXT:       sv.bpassign %r, [[C3]] : i8
// CHECK-NEXT:       sv.bpassign %r, [[C4]] : i8
// CHECK-NEXT:     }
// CHECK-NEXT:     sv.bpassign %r, [[C5]] : i8
// CHECK-NEXT:     sv.if %c {
// CHECK-NEXT:       sv.bpassign %r, [[C6]] : i8
// CHECK-NEXT:     }
// CHECK-NEXT:   }
// CHECK-NEXT:   sv.alwaysff(posedge %clk) {
// CHECK-NEXT:     sv.passign %r, [[C1]] : i8
// CHECK-NEXT:     sv.passign %r, [[C2]] : i8
// CHECK-NEXT:     sv.passign %r, [[C3]] : i8
// CHECK-NEXT:     sv.if %c {
// CHECK-NEXT:       sv.passign %r, [[C4]] : i8
// CHECK-NEXT:       sv.passign %r, [[C5]] : i8
// CHECK-NEXT:     } else {
// CHECK-NEXT:       sv.passign %r, [[C6]] : i8
// CHECK-NEXT:     }
// CHECK-NEXT:   }
// CHECK-NEXT:   hw.output
sv.macro.decl @A
hw.module @Chains(in %clk : i1, in %c : i1) {
  %r = sv.reg name "r" : !hw.inout<i8>
  %x = sv.wire name "x" : !hw.inout<i8>
  %c1 = hw.constant 1 : i8
  %c2 = hw.constant 2 : i8
  %c3 = hw.constant 3 : i8
  %c4 = hw.constant 4 : i8
  %c5 = hw.constant 5 : i8
  %c6 = hw.constant 6 : i8
  sv.ifdef @A {
    sv.assign %x, %c1 : i8
  } else {
    sv.assign %x, %c2 : i8
  }
  sv.initial {
    sv.if %c {
      sv.bpassign %r, %c1 : i8
    }
  }
  sv.ifdef @A {
    sv.assign %x, %c3 : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c1 : i8
  }
  sv.initial {
    sv.if %c {
      sv.bpassign %r, %c2 : i8
    } else {
      sv.bpassign %r, %c3 : i8
    }
  }
  sv.ifdef @A {
  } else {
    sv.assign %x, %c4 : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c2 : i8
  }
  sv.initial {
    sv.if %c {
    } else {
      sv.bpassign %r, %c4 : i8
    }
    sv.bpassign %r, %c5 : i8
  }
  sv.ifdef @A {
    sv.assign %x, %c5 : i8
  } else {
    sv.assign %x, %c6 : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c3 : i8
    sv.if %c {
      sv.passign %r, %c4 : i8
    }
  }
  sv.initial {
    sv.if %c {
      sv.bpassign %r, %c6 : i8
    }
  }
  sv.alwaysff(posedge %clk) {
    sv.if %c {
      sv.passign %r, %c5 : i8
    } else {
      sv.passign %r, %c6 : i8
    }
  }
  hw.output
}
