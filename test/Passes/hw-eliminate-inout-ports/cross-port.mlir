// RUN: svt-opt %s --pass-pipeline='builtin.module(hw-eliminate-inout-ports)' | FileCheck %s

// One inout port is driven from a read of another one that comes later in
// the port list: the new output of the first returns the new input of the
// second, whichever order the ports are converted in.

// CHECK-LABEL: hw.module @Forward(in %a_rd : i8, out b_wr : i8) {
// CHECK-NEXT:    hw.output %a_rd : i8
// CHECK-NEXT:  }
hw.module @Forward(inout %b : i8, inout %a : i8) {
  %ra = sv.read_inout %a : !hw.inout<i8>
  sv.assign %b, %ra : i8
  hw.output
}

// The same with the reader feeding an expression, and the ports the other
// way round.
// CHECK-LABEL: hw.module @Backward(in %a_rd : i8, out b_wr : i8) {
// CHECK-NEXT:    %[[ONES:.+]] = hw.constant -1 : i8
// CHECK-NEXT:    %[[N:.+]] = comb.xor %a_rd, %[[ONES]] : i8
// CHECK-NEXT:    hw.output %[[N]] : i8
// CHECK-NEXT:  }
hw.module @Backward(inout %a : i8, inout %b : i8) {
  %ra = sv.read_inout %a : !hw.inout<i8>
  %ones = hw.constant -1 : i8
  %n = comb.xor %ra, %ones : i8
  sv.assign %b, %n : i8
  hw.output
}

// CHECK-LABEL: hw.module @Top() {
// CHECK-NEXT:    %x = sv.wire name "x" : !hw.inout<i8>
// CHECK-NEXT:    %y = sv.wire name "y" : !hw.inout<i8>
// CHECK-NEXT:    sv.assign %y, %[[WF:.+]] : i8
// CHECK-NEXT:    %[[RF:.+]] = sv.read_inout %x : !hw.inout<i8>
// CHECK-NEXT:    %[[WF]] = hw.instance "f" @Forward(a_rd: %[[RF]] : i8) -> (b_wr: i8)
// CHECK-NEXT:    %[[RG:.+]] = sv.read_inout %x : !hw.inout<i8>
// CHECK-NEXT:    sv.assign %y, %[[WG:.+]] : i8
// CHECK-NEXT:    %[[WG]] = hw.instance "g" @Backward(a_rd: %[[RG]] : i8) -> (b_wr: i8)
// CHECK-NEXT:    hw.output
hw.module @Top() {
  %x = sv.wire name "x" : !hw.inout<i8>
  %y = sv.wire name "y" : !hw.inout<i8>
  hw.instance "f" @Forward(b: %y : !hw.inout<i8>, a: %x : !hw.inout<i8>) -> ()
  hw.instance "g" @Backward(a: %x : !hw.inout<i8>, b: %y : !hw.inout<i8>) -> ()
  hw.output
}
