// An inout port written with the value read from another inout port of the
// same module: the write is converted after every read has been replaced, so
// the new output returns the other port's new input rather than the erased
// read.
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw-eliminate-inout-ports)' | FileCheck %s

// CHECK-LABEL: hw.module @Sub(in %a_rd : i1, in %b_rd : i1, out a_wr : i1, out b_wr : i1)
// CHECK-NEXT:    %[[TRUE:.+]] = hw.constant true
// CHECK-NEXT:    %[[NOT:.+]] = comb.xor %b_rd, %[[TRUE]] : i1
// CHECK-NEXT:    hw.output %b_rd, %[[NOT]] : i1, i1
hw.module @Sub(inout %a : i1, inout %b : i1) {
  %ra = sv.read_inout %a : !hw.inout<i1>
  %rb = sv.read_inout %b : !hw.inout<i1>
  sv.assign %a, %rb : i1
  %true = hw.constant true
  %nb = comb.xor %rb, %true : i1
  sv.assign %b, %nb : i1
}

// CHECK-LABEL: hw.module @Top()
// CHECK-NEXT:    %[[X:.+]] = sv.wire : !hw.inout<i1>
// CHECK-NEXT:    %[[Y:.+]] = sv.wire : !hw.inout<i1>
// CHECK-NEXT:    %[[XR:.+]] = sv.read_inout %[[X]] : !hw.inout<i1>
// CHECK-NEXT:    sv.assign %[[X]], %a_wr : i1
// CHECK-NEXT:    %[[YR:.+]] = sv.read_inout %[[Y]] : !hw.inout<i1>
// CHECK-NEXT:    sv.assign %[[Y]], %b_wr : i1
// CHECK-NEXT:    %a_wr, %b_wr = hw.instance "u" @Sub(a_rd: %[[XR]] : i1, b_rd: %[[YR]] : i1) -> (a_wr: i1, b_wr: i1)
hw.module @Top() {
  %x = sv.wire : !hw.inout<i1>
  %y = sv.wire : !hw.inout<i1>
  hw.instance "u" @Sub(a: %x : !hw.inout<i1>, b: %y : !hw.inout<i1>) -> ()
}
