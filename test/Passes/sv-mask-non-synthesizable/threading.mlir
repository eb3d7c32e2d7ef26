// Many modules, masked with threading on and off: the results are identical.
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable)' -o %t.threaded
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable)' --mlir-disable-threading -o %t.sequential
// RUN: diff %t.threaded %t.sequential
// RUN: FileCheck %s --input-file=%t.threaded
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{mode=delete})' -o %t.del.threaded
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{mode=delete})' --mlir-disable-threading -o %t.del.sequential
// RUN: diff %t.del.threaded %t.del.sequential
// RUN: FileCheck %s --check-prefix=DEL --input-file=%t.del.threaded

// One declaration for the whole design, added once.
// CHECK:     sv.macro.decl @SYNTHESIS ("SYNTHESIS")
// CHECK-NOT: sv.macro.decl
// CHECK-COUNT-54: sv.ifdef
// CHECK-NOT: sv.ifdef

// DEL-NOT: sv.macro.decl
// DEL-NOT: sv.ifdef
// DEL-NOT: sv.assert
// DEL-NOT: sv.assume
// DEL-NOT: sv.cover

module {
  hw.module @M0(in %clk : i1, in %p : i1) {
    sv.assert.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.assert_property %p : i1
      sv.assume_property %p on posedge %clk : i1
    }
    hw.output
  }
  hw.module @M1(in %clk : i1, in %p : i1) {
    sv.assume.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.assume_property %p on posedge %clk : i1
      sv.cover_property %p : i1
    }
    hw.output
  }
  hw.module @M2(in %clk : i1, in %p : i1) {
    sv.cover.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.cover_property %p : i1
      sv.assert_property %p : i1
    }
    hw.output
  }
  hw.module @M3(in %clk : i1, in %p : i1) {
    %r = sv.reg name "r3" : !hw.inout<i1>
    hw.output
  }
  hw.module @M4(in %clk : i1, in %p : i1) {
    sv.assume.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.assume_property %p on posedge %clk : i1
      sv.cover_property %p : i1
    }
    hw.output
  }
  hw.module @M5(in %clk : i1, in %p : i1) {
    sv.cover.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.cover_property %p : i1
      sv.assert_property %p : i1
    }
    hw.output
  }
  hw.module @M6(in %clk : i1, in %p : i1) {
    sv.assert.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.assert_property %p : i1
      sv.assume_property %p on posedge %clk : i1
    }
    hw.output
  }
  hw.module @M7(in %clk : i1, in %p : i1) {
    %r = sv.reg name "r7" : !hw.inout<i1>
    hw.output
  }
  hw.module @M8(in %clk : i1, in %p : i1) {
    sv.cover.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.cover_property %p : i1
      sv.assert_property %p : i1
    }
    hw.output
  }
  hw.module @M9(in %clk : i1, in %p : i1) {
    sv.assert.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.assert_property %p : i1
      sv.assume_property %p on posedge %clk : i1
    }
    hw.output
  }
  hw.module @M10(in %clk : i1, in %p : i1) {
    sv.assume.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.assume_property %p on posedge %clk : i1
      sv.cover_property %p : i1
    }
    hw.output
  }
  hw.module @M11(in %clk : i1, in %p : i1) {
    %r = sv.reg name "r11" : !hw.inout<i1>
    hw.output
  }
  hw.module @M12(in %clk : i1, in %p : i1) {
    sv.assert.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.assert_property %p : i1
      sv.assume_property %p on posedge %clk : i1
    }
    hw.output
  }
  hw.module @M13(in %clk : i1, in %p : i1) {
    sv.assume.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.assume_property %p on posedge %clk : i1
      sv.cover_property %p : i1
    }
    hw.output
  }
  hw.module @M14(in %clk : i1, in %p : i1) {
    sv.cover.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.cover_property %p : i1
      sv.assert_property %p : i1
    }
    hw.output
  }
  hw.module @M15(in %clk : i1, in %p : i1) {
    %r = sv.reg name "r15" : !hw.inout<i1>
    hw.output
  }
  hw.module @M16(in %clk : i1, in %p : i1) {
    sv.assume.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.assume_property %p on posedge %clk : i1
      sv.cover_property %p : i1
    }
    hw.output
  }
  hw.module @M17(in %clk : i1, in %p : i1) {
    sv.cover.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.cover_property %p : i1
      sv.assert_property %p : i1
    }
    hw.output
  }
  hw.module @M18(in %clk : i1, in %p : i1) {
    sv.assert.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.assert_property %p : i1
      sv.assume_property %p on posedge %clk : i1
    }
    hw.output
  }
  hw.module @M19(in %clk : i1, in %p : i1) {
    %r = sv.reg name "r19" : !hw.inout<i1>
    hw.output
  }
  hw.module @M20(in %clk : i1, in %p : i1) {
    sv.cover.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.cover_property %p : i1
      sv.assert_property %p : i1
    }
    hw.output
  }
  hw.module @M21(in %clk : i1, in %p : i1) {
    sv.assert.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.assert_property %p : i1
      sv.assume_property %p on posedge %clk : i1
    }
    hw.output
  }
  hw.module @M22(in %clk : i1, in %p : i1) {
    sv.assume.concurrent posedge %clk, %p : i1
    sv.always posedge %clk {
      sv.assume_property %p on posedge %clk : i1
      sv.cover_property %p : i1
    }
    hw.output
  }
  hw.module @M23(in %clk : i1, in %p : i1) {
    %r = sv.reg name "r23" : !hw.inout<i1>
    hw.output
  }
}
