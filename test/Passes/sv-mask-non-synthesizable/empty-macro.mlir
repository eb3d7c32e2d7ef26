// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(sv-mask-non-synthesizable{macro=})' -verify-diagnostics
// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(sv-mask-non-synthesizable{mode=delete macro=})' | FileCheck %s --check-prefix=DELETE
// RUN: not svt-opt %s -split-input-file --pass-pipeline='builtin.module(sv-mask-non-synthesizable{macro=})' 2>/dev/null | FileCheck %s --check-prefix=IFDEF

// No macro declaration can carry an empty name, so "ifdef" mode refuses an
// empty macro as soon as there is something to mask, and leaves the design
// as it was; "delete" mode does not use it.
// DELETE-LABEL: hw.module @Top(
// DELETE-NEXT:    sv.always posedge %clk {
// DELETE-NEXT:    }
// DELETE-NEXT:    hw.output
// expected-error @below {{pass 'sv-mask-non-synthesizable' needs a non-empty 'macro' in 'ifdef' mode}}
module {
  hw.module @Top(in %clk : i1, in %p : i1) {
    sv.always posedge %clk {
      // expected-note @below {{this statement would be masked}}
      sv.assert_property %p : i1
    }
    sv.assert.concurrent posedge %clk, %p : i1
    hw.output
  }
}

// -----

// With nothing to mask, the design comes out unchanged and the run succeeds
// (an assertion outside every module body is not masked).
// IFDEF:      module {
// IFDEF-NEXT:   emit.file "checks.sv" {
// IFDEF-NEXT:     %0 = sv.constantX : i1
// IFDEF-NEXT:     sv.cover_property %0 : i1
// IFDEF-NEXT:   }
// IFDEF-NEXT:   hw.module @Clean(in %clk : i1) {
// IFDEF-NEXT:     sv.always posedge %clk {
// IFDEF-NEXT:     }
// IFDEF-NEXT:     hw.output
// IFDEF-NEXT:   }
// IFDEF-NEXT: }
// IFDEF-NOT:  {{.}}
// DELETE-LABEL: hw.module @Clean(
module {
  emit.file "checks.sv" {
    %x = sv.constantX : i1
    sv.cover_property %x : i1
  }
  hw.module @Clean(in %clk : i1) {
    sv.always posedge %clk {
    }
    hw.output
  }
}
