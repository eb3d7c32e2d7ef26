// RUN: svt-opt %s -allow-unregistered-dialect --pass-pipeline='builtin.module(hw.module(hw-cleanup))' | FileCheck %s

// No hardware operation has a region with several blocks; an unregistered
// operation can. Such a region, and everything nested in it, is left as it
// is, while the operation's single-block region (a graph region, since the
// operation is not procedural) and the module body around it are cleaned.

sv.macro.decl @A

// CHECK-LABEL: hw.module @MultiBlock
// CHECK-DAG:     [[C1:%.+]] = hw.constant 1 : i8
// CHECK-DAG:     [[C2:%.+]] = hw.constant 2 : i8
// CHECK:         "test.cfg"() ({
// CHECK-NEXT:      sv.ifdef @A {
// CHECK-NEXT:        sv.ifdef @A {
// CHECK-NEXT:          sv.assign %x, [[C1]]
// CHECK-NEXT:        }
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.ifdef @A {
// CHECK-NEXT:        sv.ifdef @A {
// CHECK-NEXT:          sv.assign %x, [[C2]]
// CHECK-NEXT:        }
// CHECK-NEXT:      }
// CHECK-NEXT:      "test.br"()[^bb1] : () -> ()
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      sv.initial {
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.initial {
// CHECK-NEXT:      }
// CHECK-NEXT:      "test.end"() : () -> ()
// CHECK-NEXT:    }, {
// CHECK-NEXT:      sv.ifdef @A {
// CHECK-NEXT:        sv.ifdef @A {
// CHECK-NEXT:          sv.assign %x, [[C1]]
// CHECK-NEXT:          sv.assign %x, [[C2]]
// CHECK-NEXT:        }
// CHECK-NEXT:      }
// CHECK-NEXT:    }) : () -> ()
// CHECK-NEXT:    sv.ifdef @A {
// CHECK-NEXT:      sv.assign %x, [[C1]]
// CHECK-NEXT:      sv.assign %x, [[C2]]
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @MultiBlock() {
  %x = sv.wire name "x" : !hw.inout<i8>
  %c1 = hw.constant 1 : i8
  %c2 = hw.constant 2 : i8
  sv.ifdef @A {
    sv.assign %x, %c1 : i8
  }
  "test.cfg"() ({
    sv.ifdef @A {
      sv.ifdef @A {
        sv.assign %x, %c1 : i8
      }
    }
    sv.ifdef @A {
      sv.ifdef @A {
        sv.assign %x, %c2 : i8
      }
    }
    "test.br"()[^bb1] : () -> ()
  ^bb1:
    sv.initial {
    }
    sv.initial {
    }
    "test.end"() : () -> ()
  }, {
    sv.ifdef @A {
      sv.ifdef @A {
        sv.assign %x, %c1 : i8
      }
    }
    sv.ifdef @A {
      sv.ifdef @A {
        sv.assign %x, %c2 : i8
      }
    }
  }) : () -> ()
  sv.ifdef @A {
    sv.assign %x, %c2 : i8
  }
  hw.output
}
