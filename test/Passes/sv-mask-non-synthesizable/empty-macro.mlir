// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{macro=})' -verify-diagnostics
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{mode=delete macro=})' | FileCheck %s

// No macro declaration can carry an empty name, so "ifdef" mode refuses an
// empty macro; "delete" mode does not use it.
// CHECK-LABEL: hw.module @Top(
// CHECK-NEXT:    hw.output
// expected-error @below {{pass 'sv-mask-non-synthesizable' needs a non-empty 'macro' in 'ifdef' mode}}
module {
  hw.module @Top(in %clk : i1, in %p : i1) {
    sv.assert.concurrent posedge %clk, %p : i1
    hw.output
  }
}
