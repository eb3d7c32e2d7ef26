// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{mode=delete})' | FileCheck %s
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{mode=delete macro=FOO})' | FileCheck %s

// All six kinds are erased at every depth of every top-level module body; no
// conditional block and no declaration appear, whatever the macro option.
// Statements outside top-level module bodies stay.

// CHECK-LABEL: module {
// CHECK-NEXT:    sv.macro.decl @SYNTHESIS{{ *$}}
// CHECK-NEXT:    emit.file "out.sv" {
// CHECK-NEXT:      %[[X:.+]] = sv.constantX : i1
// CHECK-NEXT:      sv.cover_property %[[X]] : i1
// CHECK-NEXT:    }
// CHECK-NEXT:    module @Nested {
// CHECK-NEXT:      hw.module @Inner(in %clk : i1, in %p : i1) {
// CHECK-NEXT:        sv.assert.concurrent posedge %clk, %p : i1
// CHECK-NEXT:        hw.output
// CHECK-NEXT:      }
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.module @Graph(in %clk : i1, in %p : i1, in %en : i1) {
// CHECK-NEXT:      %[[R:.+]] = sv.reg
// CHECK-NEXT:      hw.output
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.module @Nesting(in %clk : i1, in %p : i1) {
// CHECK-NEXT:      sv.ifdef @SYNTHESIS {
// CHECK-NEXT:        sv.always posedge %clk {
// CHECK-NEXT:          sv.if %p {
// CHECK-NEXT:            sv.ifdef.procedural @SYNTHESIS {
// CHECK-NEXT:            } else {
// CHECK-NEXT:            }
// CHECK-NEXT:          }
// CHECK-NEXT:        }
// CHECK-NEXT:      } else {
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.initial {
// CHECK-NEXT:      }
// CHECK-NEXT:      hw.output
// CHECK-NEXT:    }
// CHECK-NEXT:  }
module {
  sv.macro.decl @SYNTHESIS
  emit.file "out.sv" {
    %x = sv.constantX : i1
    sv.cover_property %x : i1
  }
  module @Nested {
    hw.module @Inner(in %clk : i1, in %p : i1) {
      sv.assert.concurrent posedge %clk, %p : i1
      hw.output
    }
  }
  hw.module @Graph(in %clk : i1, in %p : i1, in %en : i1) {
    sv.assert_property %p on posedge %clk enable %en label "a" : i1
    sv.assume_property %p : i1
    %r = sv.reg : !hw.inout<i1>
    sv.cover_property %p enable %en : i1
    sv.assert.concurrent posedge %clk, %p label "b" : i1
    sv.assume.concurrent posedge %clk, %p : i1
    sv.cover.concurrent posedge %clk, %p : i1
    hw.output
  }
  hw.module @Nesting(in %clk : i1, in %p : i1) {
    sv.ifdef @SYNTHESIS {
      sv.assert.concurrent posedge %clk, %p : i1
      sv.always posedge %clk {
        sv.assert_property %p : i1
        sv.if %p {
          sv.ifdef.procedural @SYNTHESIS {
            sv.assume_property %p : i1
          } else {
            sv.cover_property %p : i1
          }
        }
      }
    } else {
      sv.assume.concurrent posedge %clk, %p : i1
      sv.cover.concurrent posedge %clk, %p : i1
    }
    sv.initial {
      sv.assert_property %p on posedge %clk : i1
      sv.assume_property %p : i1
      sv.cover_property %p : i1
    }
    hw.output
  }
}
