// The emission options decide what is legalized: without the attribute, or
// with neither flag, nothing changes; problems in the options text are
// reported once, at the design, and do not fail the pass: the design is
// printed, and the driver exits with status 1 because of the reported errors.
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' -split-input-file | FileCheck %s
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' -split-input-file --mlir-disable-threading 2>&1 >/dev/null | FileCheck %s --check-prefix=DIAG

// CHECK-LABEL: hw.module @NoAttribute
// CHECK-NEXT:    %[[ARR:.+]] = hw.array_create %a, %b : i8
// CHECK-NEXT:    %[[IDX:.+]] = hw.array_get %[[ARR]][%i]
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      sv.assert_property %p on posedge %clk : i1
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.assert_property %p on posedge %clk : i1
// CHECK-NEXT:    hw.output %[[IDX]], %[[ARR]] : i8, !hw.array<2xi8>
module {
  hw.module @NoAttribute(in %a : i8, in %b : i8, in %i : i1, in %clk : i1,
                         in %p : i1, out x : i8, out y : !hw.array<2xi8>) {
    %0 = hw.array_create %a, %b : i8
    %1 = hw.array_get %0[%i] : !hw.array<2xi8>, i1
    sv.always posedge %clk {
      sv.assert_property %p on posedge %clk : i1
    }
    sv.assert_property %p on posedge %clk : i1
    hw.output %1, %0 : i8, !hw.array<2xi8>
  }
}

// -----

// CHECK-LABEL: hw.module @NeitherFlag
// CHECK-NEXT:    %[[ARR:.+]] = hw.array_create %a, %b : i8
// CHECK-NEXT:    %[[IDX:.+]] = hw.array_get %[[ARR]][%i]
// CHECK-NEXT:    sv.assert_property %p on posedge %clk : i1
// CHECK-NEXT:    hw.output %[[IDX]], %[[ARR]] : i8, !hw.array<2xi8>
module attributes {hw.loweringOptions = "exprInEventControl"} {
  hw.module @NeitherFlag(in %a : i8, in %b : i8, in %i : i1, in %clk : i1,
                         in %p : i1, out x : i8, out y : !hw.array<2xi8>) {
    %0 = hw.array_create %a, %b : i8
    %1 = hw.array_get %0[%i] : !hw.array<2xi8>, i1
    sv.assert_property %p on posedge %clk : i1
    hw.output %1, %0 : i8, !hw.array<2xi8>
  }
}

// -----

// The unknown name is reported once, at the design; the known name still
// applies to both modules and the run succeeds. The design is not printed
// under the message.
// DIAG:           options.mlir:[[@LINE+9]]:1: error: unknown lowering option 'bogus' in 'hw.loweringOptions'; the valid names are disallowPackedArrays, disallowClockedAssertions, exprInEventControl
// DIAG-NOT:       error:
// DIAG-NOT:       see current operation
// CHECK-LABEL:    hw.module @First
// CHECK-NOT:        hw.array
// CHECK:            hw.output %a : i8
// CHECK-LABEL:    hw.module @Second
// CHECK-NOT:        hw.array
// CHECK:            hw.output %b : i8
module attributes {hw.loweringOptions = "bogus,disallowPackedArrays"} {
  hw.module @First(in %a : i8, in %b : i8, out x : i8) {
    %0 = hw.array_create %a, %b : i8
    %c1 = hw.constant 1 : i1
    %1 = hw.array_get %0[%c1] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  hw.module @Second(in %a : i8, in %b : i8, out x : i8) {
    %0 = hw.array_create %a, %b : i8
    %c0 = hw.constant 0 : i1
    %1 = hw.array_get %0[%c0] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
}
