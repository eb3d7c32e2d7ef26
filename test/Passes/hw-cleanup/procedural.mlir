// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw.module(hw-cleanup))' | FileCheck %s

// Two sv.if on the same condition value merge across an expression, then
// with then and else with else; a statement in between, or a distinct but
// equal condition value, keeps them apart.

// CHECK-LABEL: hw.module @ProceduralIf
// CHECK-DAG:     [[C1:%.+]] = hw.constant 1 : i8
// CHECK-DAG:     [[C2:%.+]] = hw.constant 2 : i8
// CHECK-DAG:     [[C3:%.+]] = hw.constant 3 : i8
// CHECK:         [[EQ1:%.+]] = comb.icmp eq %a, [[C1]]
// CHECK-NEXT:    [[EQ2:%.+]] = comb.icmp eq %a, [[C1]]
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      comb.add
// CHECK-NEXT:      sv.if %cond {
// CHECK-NEXT:        sv.passign %r, [[C1]]
// CHECK-NEXT:        sv.passign %r, [[C3]]
// CHECK-NEXT:      } else {
// CHECK-NEXT:        sv.passign %r, [[C2]]
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.if %d {
// CHECK-NEXT:        sv.passign %r, [[C1]]
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.passign %r, [[C2]]
// CHECK-NEXT:      sv.if %d {
// CHECK-NEXT:        sv.passign %r, [[C3]]
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.if [[EQ1]] {
// CHECK-NEXT:        sv.passign %r, [[C1]]
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.if [[EQ2]] {
// CHECK-NEXT:        sv.passign %r, [[C2]]
// CHECK-NEXT:      }
// CHECK-NEXT:    }
hw.module @ProceduralIf(in %clk : i1, in %cond : i1, in %d : i1, in %a : i8) {
  %r = sv.reg name "r" : !hw.inout<i8>
  %c1 = hw.constant 1 : i8
  %c2 = hw.constant 2 : i8
  %c3 = hw.constant 3 : i8
  %eq1 = comb.icmp eq %a, %c1 : i8
  %eq2 = comb.icmp eq %a, %c1 : i8
  sv.always posedge %clk {
    sv.if %cond {
      sv.passign %r, %c1 : i8
    } else {
      sv.passign %r, %c2 : i8
    }
    %v = comb.add %a, %a : i8
    sv.if %cond {
      sv.passign %r, %c3 : i8
    }

    sv.if %d {
      sv.passign %r, %c1 : i8
    }
    sv.passign %r, %c2 : i8
    sv.if %d {
      sv.passign %r, %c3 : i8
    }

    sv.if %eq1 {
      sv.passign %r, %c1 : i8
    }
    sv.if %eq2 {
      sv.passign %r, %c2 : i8
    }
  }
  hw.output
}

// -----

sv.macro.decl @A
sv.macro.decl @B

// Procedural ifdefs merge with a same-macro neighbour only: an ifdef on
// another macro is a statement in between. The earlier else block moves
// whole into an empty else region.

// CHECK-LABEL: hw.module @ProceduralIfDef
// CHECK-DAG:     [[C1:%.+]] = hw.constant 1 : i8
// CHECK-DAG:     [[C2:%.+]] = hw.constant 2 : i8
// CHECK-DAG:     [[C3:%.+]] = hw.constant 3 : i8
// CHECK:         sv.initial {
// CHECK-NEXT:      sv.ifdef.procedural @A {
// CHECK-NEXT:        sv.bpassign %r, [[C1]]
// CHECK-NEXT:        sv.bpassign %r, [[C2]]
// CHECK-NEXT:      } else {
// CHECK-NEXT:        sv.bpassign %r, [[C3]]
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.ifdef.procedural @B {
// CHECK-NEXT:        sv.bpassign %r, [[C1]]
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.ifdef.procedural @A {
// CHECK-NEXT:        sv.bpassign %r, [[C3]]
// CHECK-NEXT:      }
// CHECK-NEXT:    }
hw.module @ProceduralIfDef() {
  %r = sv.reg name "r" : !hw.inout<i8>
  %c1 = hw.constant 1 : i8
  %c2 = hw.constant 2 : i8
  %c3 = hw.constant 3 : i8
  sv.initial {
    sv.ifdef.procedural @A {
      sv.bpassign %r, %c1 : i8
    } else {
      sv.bpassign %r, %c3 : i8
    }
    sv.ifdef.procedural @A {
      sv.bpassign %r, %c2 : i8
    }
    sv.ifdef.procedural @B {
      sv.bpassign %r, %c1 : i8
    }
    sv.ifdef.procedural @A {
      sv.bpassign %r, %c3 : i8
    }
  }
  hw.output
}

// -----

// Statements nested in a merged sv.if share one block afterwards and are
// merged when the recursion reaches it.

// CHECK-LABEL: hw.module @NestedIf
// CHECK-DAG:     [[C1:%.+]] = hw.constant 1 : i8
// CHECK-DAG:     [[C2:%.+]] = hw.constant 2 : i8
// CHECK:         sv.always posedge %clk {
// CHECK-NEXT:      sv.if %p {
// CHECK-NEXT:        sv.if %q {
// CHECK-NEXT:          sv.passign %r, [[C1]]
// CHECK-NEXT:          sv.passign %r, [[C2]]
// CHECK-NEXT:        }
// CHECK-NEXT:      }
// CHECK-NEXT:    }
hw.module @NestedIf(in %clk : i1, in %p : i1, in %q : i1) {
  %r = sv.reg name "r" : !hw.inout<i8>
  %c1 = hw.constant 1 : i8
  %c2 = hw.constant 2 : i8
  sv.always posedge %clk {
    sv.if %p {
      sv.if %q {
        sv.passign %r, %c1 : i8
      }
    }
    sv.if %p {
      sv.if %q {
        sv.passign %r, %c2 : i8
      }
    }
  }
  hw.output
}

// -----

// Reading storage is a memory effect. Merging here would move the first
// assignment after the read, which would then see the new value, so the two
// sv.if stay apart.

// CHECK-LABEL: hw.module @ReadBetween
// CHECK:         sv.initial {
// CHECK-NEXT:      sv.if %c {
// CHECK-NEXT:        sv.bpassign %r, [[C1:%.+]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      [[V:%.+]] = sv.read_inout %r
// CHECK-NEXT:      sv.if %c {
// CHECK-NEXT:        sv.bpassign %s, [[V]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:    }
hw.module @ReadBetween(in %c : i1) {
  %r = sv.reg name "r" : !hw.inout<i8>
  %s = sv.reg name "s" : !hw.inout<i8>
  %c1 = hw.constant 1 : i8
  sv.initial {
    sv.if %c {
      sv.bpassign %r, %c1 : i8
    }
    %v = sv.read_inout %r : !hw.inout<i8>
    sv.if %c {
      sv.bpassign %s, %v : i8
    }
  }
  hw.output
}
