// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-cleanup))' -o %t.parallel
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-cleanup))' --mlir-disable-threading -o %t.serial
// RUN: diff %t.parallel %t.serial
// RUN: FileCheck %s < %t.parallel

// Each module is cleaned on its own, so running the modules on several
// threads gives the same design as running them one after the other.

sv.macro.decl @A

// CHECK-LABEL: hw.module @M0(
// CHECK-NEXT:    %r = sv.reg
// CHECK-NEXT:    %w = sv.wire
// CHECK-NEXT:    [[C0:%.+]] = hw.constant 0
// CHECK-NEXT:    sv.ifdef @A {
// CHECK-NEXT:      sv.assign %w, %a
// CHECK-NEXT:      sv.assign %w, [[C0]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.alwaysff(posedge %clk) {
// CHECK-NEXT:      sv.passign %r, [[C0]]
// CHECK-NEXT:      sv.passign %r, %a
// CHECK-NEXT:      sv.passign %r, [[C0]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.initial {
// CHECK-NEXT:      sv.bpassign %r, %a
// CHECK-NEXT:      sv.bpassign %r, [[C0]]
// CHECK-NEXT:      sv.bpassign %r, %a
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @M0(in %clk : i1, in %a : i8) {
  %r = sv.reg name "r" : !hw.inout<i8>
  %w = sv.wire name "w" : !hw.inout<i8>
  %c0 = hw.constant 0 : i8
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c0 : i8
  }
  sv.ifdef @A {
    sv.assign %w, %a : i8
  }
  sv.initial {
    sv.bpassign %r, %a : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %a : i8
  }
  sv.ifdef @A {
    sv.assign %w, %c0 : i8
  }
  sv.initial {
    sv.bpassign %r, %c0 : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c0 : i8
  }
  sv.initial {
    sv.bpassign %r, %a : i8
  }
  hw.output
}

// CHECK-LABEL: hw.module @M1(
// CHECK-NEXT:    %r = sv.reg
// CHECK-NEXT:    %w = sv.wire
// CHECK-NEXT:    [[C1:%.+]] = hw.constant 1
// CHECK-NEXT:    sv.ifdef @A {
// CHECK-NEXT:      sv.assign %w, %a
// CHECK-NEXT:      sv.assign %w, [[C1]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.alwaysff(posedge %clk) {
// CHECK-NEXT:      sv.passign %r, [[C1]]
// CHECK-NEXT:      sv.passign %r, %a
// CHECK-NEXT:      sv.passign %r, [[C1]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.initial {
// CHECK-NEXT:      sv.bpassign %r, %a
// CHECK-NEXT:      sv.bpassign %r, [[C1]]
// CHECK-NEXT:      sv.bpassign %r, %a
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @M1(in %clk : i1, in %a : i8) {
  %r = sv.reg name "r" : !hw.inout<i8>
  %w = sv.wire name "w" : !hw.inout<i8>
  %c1 = hw.constant 1 : i8
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c1 : i8
  }
  sv.ifdef @A {
    sv.assign %w, %a : i8
  }
  sv.initial {
    sv.bpassign %r, %a : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %a : i8
  }
  sv.ifdef @A {
    sv.assign %w, %c1 : i8
  }
  sv.initial {
    sv.bpassign %r, %c1 : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c1 : i8
  }
  sv.initial {
    sv.bpassign %r, %a : i8
  }
  hw.output
}

// CHECK-LABEL: hw.module @M2(
// CHECK-NEXT:    %r = sv.reg
// CHECK-NEXT:    %w = sv.wire
// CHECK-NEXT:    [[C2:%.+]] = hw.constant 2
// CHECK-NEXT:    sv.ifdef @A {
// CHECK-NEXT:      sv.assign %w, %a
// CHECK-NEXT:      sv.assign %w, [[C2]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.alwaysff(posedge %clk) {
// CHECK-NEXT:      sv.passign %r, [[C2]]
// CHECK-NEXT:      sv.passign %r, %a
// CHECK-NEXT:      sv.passign %r, [[C2]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.initial {
// CHECK-NEXT:      sv.bpassign %r, %a
// CHECK-NEXT:      sv.bpassign %r, [[C2]]
// CHECK-NEXT:      sv.bpassign %r, %a
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @M2(in %clk : i1, in %a : i8) {
  %r = sv.reg name "r" : !hw.inout<i8>
  %w = sv.wire name "w" : !hw.inout<i8>
  %c2 = hw.constant 2 : i8
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c2 : i8
  }
  sv.ifdef @A {
    sv.assign %w, %a : i8
  }
  sv.initial {
    sv.bpassign %r, %a : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %a : i8
  }
  sv.ifdef @A {
    sv.assign %w, %c2 : i8
  }
  sv.initial {
    sv.bpassign %r, %c2 : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c2 : i8
  }
  sv.initial {
    sv.bpassign %r, %a : i8
  }
  hw.output
}

// CHECK-LABEL: hw.module @M3(
// CHECK-NEXT:    %r = sv.reg
// CHECK-NEXT:    %w = sv.wire
// CHECK-NEXT:    [[C3:%.+]] = hw.constant 3
// CHECK-NEXT:    sv.ifdef @A {
// CHECK-NEXT:      sv.assign %w, %a
// CHECK-NEXT:      sv.assign %w, [[C3]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.alwaysff(posedge %clk) {
// CHECK-NEXT:      sv.passign %r, [[C3]]
// CHECK-NEXT:      sv.passign %r, %a
// CHECK-NEXT:      sv.passign %r, [[C3]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.initial {
// CHECK-NEXT:      sv.bpassign %r, %a
// CHECK-NEXT:      sv.bpassign %r, [[C3]]
// CHECK-NEXT:      sv.bpassign %r, %a
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @M3(in %clk : i1, in %a : i8) {
  %r = sv.reg name "r" : !hw.inout<i8>
  %w = sv.wire name "w" : !hw.inout<i8>
  %c3 = hw.constant 3 : i8
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c3 : i8
  }
  sv.ifdef @A {
    sv.assign %w, %a : i8
  }
  sv.initial {
    sv.bpassign %r, %a : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %a : i8
  }
  sv.ifdef @A {
    sv.assign %w, %c3 : i8
  }
  sv.initial {
    sv.bpassign %r, %c3 : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c3 : i8
  }
  sv.initial {
    sv.bpassign %r, %a : i8
  }
  hw.output
}

// CHECK-LABEL: hw.module @M4(
// CHECK-NEXT:    %r = sv.reg
// CHECK-NEXT:    %w = sv.wire
// CHECK-NEXT:    [[C4:%.+]] = hw.constant 4
// CHECK-NEXT:    sv.ifdef @A {
// CHECK-NEXT:      sv.assign %w, %a
// CHECK-NEXT:      sv.assign %w, [[C4]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.alwaysff(posedge %clk) {
// CHECK-NEXT:      sv.passign %r, [[C4]]
// CHECK-NEXT:      sv.passign %r, %a
// CHECK-NEXT:      sv.passign %r, [[C4]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.initial {
// CHECK-NEXT:      sv.bpassign %r, %a
// CHECK-NEXT:      sv.bpassign %r, [[C4]]
// CHECK-NEXT:      sv.bpassign %r, %a
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @M4(in %clk : i1, in %a : i8) {
  %r = sv.reg name "r" : !hw.inout<i8>
  %w = sv.wire name "w" : !hw.inout<i8>
  %c4 = hw.constant 4 : i8
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c4 : i8
  }
  sv.ifdef @A {
    sv.assign %w, %a : i8
  }
  sv.initial {
    sv.bpassign %r, %a : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %a : i8
  }
  sv.ifdef @A {
    sv.assign %w, %c4 : i8
  }
  sv.initial {
    sv.bpassign %r, %c4 : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c4 : i8
  }
  sv.initial {
    sv.bpassign %r, %a : i8
  }
  hw.output
}

// CHECK-LABEL: hw.module @M5(
// CHECK-NEXT:    %r = sv.reg
// CHECK-NEXT:    %w = sv.wire
// CHECK-NEXT:    [[C5:%.+]] = hw.constant 5
// CHECK-NEXT:    sv.ifdef @A {
// CHECK-NEXT:      sv.assign %w, %a
// CHECK-NEXT:      sv.assign %w, [[C5]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.alwaysff(posedge %clk) {
// CHECK-NEXT:      sv.passign %r, [[C5]]
// CHECK-NEXT:      sv.passign %r, %a
// CHECK-NEXT:      sv.passign %r, [[C5]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.initial {
// CHECK-NEXT:      sv.bpassign %r, %a
// CHECK-NEXT:      sv.bpassign %r, [[C5]]
// CHECK-NEXT:      sv.bpassign %r, %a
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @M5(in %clk : i1, in %a : i8) {
  %r = sv.reg name "r" : !hw.inout<i8>
  %w = sv.wire name "w" : !hw.inout<i8>
  %c5 = hw.constant 5 : i8
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c5 : i8
  }
  sv.ifdef @A {
    sv.assign %w, %a : i8
  }
  sv.initial {
    sv.bpassign %r, %a : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %a : i8
  }
  sv.ifdef @A {
    sv.assign %w, %c5 : i8
  }
  sv.initial {
    sv.bpassign %r, %c5 : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c5 : i8
  }
  sv.initial {
    sv.bpassign %r, %a : i8
  }
  hw.output
}

// CHECK-LABEL: hw.module @M6(
// CHECK-NEXT:    %r = sv.reg
// CHECK-NEXT:    %w = sv.wire
// CHECK-NEXT:    [[C6:%.+]] = hw.constant 6
// CHECK-NEXT:    sv.ifdef @A {
// CHECK-NEXT:      sv.assign %w, %a
// CHECK-NEXT:      sv.assign %w, [[C6]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.alwaysff(posedge %clk) {
// CHECK-NEXT:      sv.passign %r, [[C6]]
// CHECK-NEXT:      sv.passign %r, %a
// CHECK-NEXT:      sv.passign %r, [[C6]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.initial {
// CHECK-NEXT:      sv.bpassign %r, %a
// CHECK-NEXT:      sv.bpassign %r, [[C6]]
// CHECK-NEXT:      sv.bpassign %r, %a
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @M6(in %clk : i1, in %a : i8) {
  %r = sv.reg name "r" : !hw.inout<i8>
  %w = sv.wire name "w" : !hw.inout<i8>
  %c6 = hw.constant 6 : i8
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c6 : i8
  }
  sv.ifdef @A {
    sv.assign %w, %a : i8
  }
  sv.initial {
    sv.bpassign %r, %a : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %a : i8
  }
  sv.ifdef @A {
    sv.assign %w, %c6 : i8
  }
  sv.initial {
    sv.bpassign %r, %c6 : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c6 : i8
  }
  sv.initial {
    sv.bpassign %r, %a : i8
  }
  hw.output
}

// CHECK-LABEL: hw.module @M7(
// CHECK-NEXT:    %r = sv.reg
// CHECK-NEXT:    %w = sv.wire
// CHECK-NEXT:    [[C7:%.+]] = hw.constant 7
// CHECK-NEXT:    sv.ifdef @A {
// CHECK-NEXT:      sv.assign %w, %a
// CHECK-NEXT:      sv.assign %w, [[C7]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.alwaysff(posedge %clk) {
// CHECK-NEXT:      sv.passign %r, [[C7]]
// CHECK-NEXT:      sv.passign %r, %a
// CHECK-NEXT:      sv.passign %r, [[C7]]
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.initial {
// CHECK-NEXT:      sv.bpassign %r, %a
// CHECK-NEXT:      sv.bpassign %r, [[C7]]
// CHECK-NEXT:      sv.bpassign %r, %a
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @M7(in %clk : i1, in %a : i8) {
  %r = sv.reg name "r" : !hw.inout<i8>
  %w = sv.wire name "w" : !hw.inout<i8>
  %c7 = hw.constant 7 : i8
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c7 : i8
  }
  sv.ifdef @A {
    sv.assign %w, %a : i8
  }
  sv.initial {
    sv.bpassign %r, %a : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %a : i8
  }
  sv.ifdef @A {
    sv.assign %w, %c7 : i8
  }
  sv.initial {
    sv.bpassign %r, %c7 : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %c7 : i8
  }
  sv.initial {
    sv.bpassign %r, %a : i8
  }
  hw.output
}
