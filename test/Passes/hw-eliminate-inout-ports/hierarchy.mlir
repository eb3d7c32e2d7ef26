// RUN: svt-opt %s --pass-pipeline='builtin.module(hw-eliminate-inout-ports)' | FileCheck %s

sv.macro.decl @ENABLE

// An inout passed down two levels is eliminated bottom-up: once the children
// are converted, the middle module's port is used only by plain reads and one
// assignment, and is converted in turn; at the tops the signal is a wire.

// CHECK-LABEL: hw.module @Leaf(in %a : i4, in %bus_rd : i4, out bus_wr : i4) {
// CHECK-NEXT:    %[[X:.+]] = comb.xor %bus_rd, %a : i4
// CHECK-NEXT:    hw.output %[[X]] : i4
hw.module @Leaf(inout %bus : i4, in %a : i4) {
  %r = sv.read_inout %bus : !hw.inout<i4>
  %x = comb.xor %r, %a : i4
  sv.assign %bus, %x : i4
  hw.output
}

// CHECK-LABEL: hw.module @Probe(out y : i4, in %sig_rd : i4) {
// CHECK-NEXT:    hw.output %sig_rd : i4
hw.module @Probe(inout %sig : i4, out y : i4) {
  %r = sv.read_inout %sig : !hw.inout<i4>
  hw.output %r : i4
}

// The probe sits in a conditional block: its read goes there with it. The
// leaf's read and assignment, and the module's own read, all become uses of
// the new ports.
// CHECK-LABEL: hw.module @Mid(in %a : i4, out y : i4, out z : i4, in %p_rd : i4, out p_wr : i4) {
// CHECK-NEXT:    %[[WR:.+]] = hw.instance "leaf" @Leaf(a: %a : i4, bus_rd: %p_rd : i4) -> (bus_wr: i4)
// CHECK-NEXT:    %w = sv.wire name "w" : !hw.inout<i4>
// CHECK-NEXT:    sv.ifdef @ENABLE {
// CHECK-NEXT:      %[[PY:.+]] = hw.instance "probe" @Probe(sig_rd: %p_rd : i4) -> (y: i4)
// CHECK-NEXT:      sv.assign %w, %[[PY]] : i4
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[Z:.+]] = sv.read_inout %w : !hw.inout<i4>
// CHECK-NEXT:    hw.output %p_rd, %[[Z]], %[[WR]] : i4, i4, i4
hw.module @Mid(inout %p : i4, in %a : i4, out y : i4, out z : i4) {
  hw.instance "leaf" @Leaf(bus: %p : !hw.inout<i4>, a: %a : i4) -> ()
  %r = sv.read_inout %p : !hw.inout<i4>
  %w = sv.wire name "w" : !hw.inout<i4>
  sv.ifdef @ENABLE {
    %py = hw.instance "probe" @Probe(sig: %p : !hw.inout<i4>) -> (y: i4)
    sv.assign %w, %py : i4
  }
  %z = sv.read_inout %w : !hw.inout<i4>
  hw.output %r, %z : i4, i4
}

// An external module's implementation is unknown: its inout port stays, and
// so does the connection of its instances.
// CHECK-LABEL: hw.module.extern @Pad(inout pad : i1, in en : i1)
hw.module.extern @Pad(inout pad : i1, in en : i1)

// Mid is reachable from both tops. The first walk converts it and rewrites
// the instances in both tops; the second finds no inout port left.
// CHECK-LABEL: hw.module @TopA(in %a : i4, in %en : i1, out y : i4) {
// CHECK-NEXT:    %bus = sv.wire name "bus" : !hw.inout<i4>
// CHECK-NEXT:    %pad = sv.wire name "pad" : !hw.inout<i1>
// CHECK-NEXT:    %[[RD:.+]] = sv.read_inout %bus : !hw.inout<i4>
// CHECK-NEXT:    sv.assign %bus, %[[WR:.+]] : i4
// CHECK-NEXT:    %[[Y:.+]], %{{.+}}, %[[WR]] = hw.instance "mid" @Mid(a: %a : i4, p_rd: %[[RD]] : i4) -> (y: i4, z: i4, p_wr: i4)
// CHECK-NEXT:    hw.instance "pad" @Pad(pad: %pad : !hw.inout<i1>, en: %en : i1) -> ()
// CHECK-NEXT:    hw.output %[[Y]] : i4
hw.module @TopA(in %a : i4, in %en : i1, out y : i4) {
  %bus = sv.wire name "bus" : !hw.inout<i4>
  %pad = sv.wire name "pad" : !hw.inout<i1>
  %y, %z = hw.instance "mid" @Mid(p: %bus : !hw.inout<i4>, a: %a : i4) -> (y: i4, z: i4)
  hw.instance "pad" @Pad(pad: %pad : !hw.inout<i1>, en: %en : i1) -> ()
  hw.output %y : i4
}

// CHECK-LABEL: hw.module @TopB(in %a : i4, out y : i4) {
// CHECK-NEXT:    %bus = sv.wire name "bus" : !hw.inout<i4>
// CHECK-NEXT:    %[[RD:.+]] = sv.read_inout %bus : !hw.inout<i4>
// CHECK-NEXT:    sv.assign %bus, %[[WR:.+]] : i4
// CHECK-NEXT:    %{{.+}}, %[[Z:.+]], %[[WR]] = hw.instance "mid" sym @mid @Mid(a: %a : i4, p_rd: %[[RD]] : i4) -> (y: i4, z: i4, p_wr: i4)
// CHECK-NEXT:    hw.output %[[Z]] : i4
hw.module @TopB(in %a : i4, out y : i4) {
  %bus = sv.wire name "bus" : !hw.inout<i4>
  %y, %z = hw.instance "mid" sym @mid @Mid(p: %bus : !hw.inout<i4>, a: %a : i4) -> (y: i4, z: i4)
  hw.output %z : i4
}
