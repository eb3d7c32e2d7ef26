// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{macro=FOO})' | FileCheck %s

// With macro=FOO the SYNTHESIS declaration plays no part: a FOO declaration
// is added, and statements in the else branch of a block on SYNTHESIS are
// wrapped like any other.
// CHECK-LABEL: module {
// CHECK-NEXT:    sv.macro.decl @FOO ("FOO")
// CHECK-NEXT:    sv.macro.decl @SYNTHESIS{{ *$}}
// CHECK-NEXT:    hw.module @Top(in %clk : i1, in %p : i1) {
// CHECK-NEXT:      sv.ifdef @SYNTHESIS {
// CHECK-NEXT:      } else {
// CHECK-NEXT:        sv.ifdef @FOO {
// CHECK-NEXT:        } else {
// CHECK-NEXT:          sv.assert.concurrent posedge %clk, %p : i1
// CHECK-NEXT:        }
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.ifdef @FOO {
// CHECK-NEXT:      } else {
// CHECK-NEXT:        sv.assume.concurrent posedge %clk, %p : i1
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.always posedge %clk {
// CHECK-NEXT:        sv.ifdef.procedural @FOO {
// CHECK-NEXT:        } else {
// CHECK-NEXT:          sv.cover_property %p : i1
// CHECK-NEXT:        }
// CHECK-NEXT:      }
// CHECK-NEXT:      hw.output
// CHECK-NEXT:    }
// CHECK-NEXT:  }
module {
  sv.macro.decl @SYNTHESIS
  hw.module @Top(in %clk : i1, in %p : i1) {
    sv.ifdef @SYNTHESIS {
    } else {
      sv.assert.concurrent posedge %clk, %p : i1
    }
    sv.assume.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.cover_property %p : i1
    }
    hw.output
  }
}
