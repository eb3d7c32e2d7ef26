// RUN: svt-opt %s --pass-pipeline='builtin.module(hw-eliminate-inout-ports)' | FileCheck %s
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw-eliminate-inout-ports{read-suffix=_in write-suffix=_out})' | FileCheck %s --check-prefix=SUFFIX

// Read twice, never written: one new input, both reads use it; each instance
// reads the connected signal into it.
// CHECK-LABEL: hw.module @ReadOnly(in %a : i8 {hw.note = "kept"}, out y : i8, in %io_rd : i8) {
// CHECK-NEXT:    %[[SUM:.+]] = comb.add %io_rd, %io_rd : i8
// CHECK-NEXT:    %[[AND:.+]] = comb.and %[[SUM]], %a : i8
// CHECK-NEXT:    hw.output %[[AND]] : i8
// SUFFIX-LABEL: hw.module @ReadOnly(in %a : i8 {hw.note = "kept"}, out y : i8, in %io_in : i8) {
hw.module @ReadOnly(inout %io : i8, in %a : i8 {hw.note = "kept"}, out y : i8) {
  %r0 = sv.read_inout %io : !hw.inout<i8>
  %r1 = sv.read_inout %io : !hw.inout<i8>
  %s = comb.add %r0, %r1 : i8
  %t = comb.and %s, %a : i8
  hw.output %t : i8
}

// Written once, never read: one new output returning the assigned value; each
// instance assigns the connected signal from it.
// CHECK-LABEL: hw.module @WriteOnly(in %a : i8, out io_wr : i8) {
// CHECK-NEXT:    %[[ONES:.+]] = hw.constant -1 : i8
// CHECK-NEXT:    %[[NOT:.+]] = comb.xor %a, %[[ONES]] : i8
// CHECK-NEXT:    hw.output %[[NOT]] : i8
// SUFFIX-LABEL: hw.module @WriteOnly(in %a : i8, out io_out : i8) {
hw.module @WriteOnly(in %a : i8, inout %io : i8) {
  %ones = hw.constant -1 : i8
  %n = comb.xor %a, %ones : i8
  sv.assign %io, %n : i8
  hw.output
}

// Read and written, with a reader nested in a procedural block: both new
// ports. Ports around it keep their order; the new ones come last.
// CHECK-LABEL: hw.module @ReadWrite(in %clk : i1, out q : i8, in %a : i8, in %io_rd : i8, out io_wr : i8) {
// CHECK-NEXT:    %r = sv.reg name "r" : !hw.inout<i8>
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      sv.passign %r, %io_rd : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[Q:.+]] = sv.read_inout %r : !hw.inout<i8>
// CHECK-NEXT:    hw.output %[[Q]], %a : i8, i8
// SUFFIX-LABEL: hw.module @ReadWrite(in %clk : i1, out q : i8, in %a : i8, in %io_in : i8, out io_out : i8) {
hw.module @ReadWrite(in %clk : i1, inout %io : i8, out q : i8, in %a : i8) {
  %r = sv.reg name "r" : !hw.inout<i8>
  sv.always posedge %clk {
    %v = sv.read_inout %io : !hw.inout<i8>
    sv.passign %r, %v : i8
  }
  sv.assign %io, %a : i8
  %q = sv.read_inout %r : !hw.inout<i8>
  hw.output %q : i8
}

// Unused: removed without replacement, also from the instances.
// CHECK-LABEL: hw.module @Unused(in %a : i8, out y : i8) {
// CHECK-NEXT:    hw.output %a : i8
hw.module @Unused(inout %io : !hw.array<2xi4>, in %a : i8, out y : i8) {
  hw.output %a : i8
}

// A module without inout ports is left as it is, and so are its instances.
// CHECK-LABEL: hw.module @Plain(in %a : i8, out y : i8) {
hw.module @Plain(in %a : i8, out y : i8) {
  hw.output %a : i8
}

// CHECK-LABEL: hw.module @Top(in %clk : i1, in %a : i8, out y : i8, out q : i8) {
// CHECK-NEXT:    %w0 = sv.wire name "w0" : !hw.inout<i8>
// CHECK-NEXT:    %w1 = sv.wire name "w1" : !hw.inout<i8>
// CHECK-NEXT:    %w2 = sv.wire name "w2" : !hw.inout<!hw.array<2xi4>>
// CHECK-NEXT:    %[[R0:.+]] = sv.read_inout %w0 : !hw.inout<i8>
// CHECK-NEXT:    %[[Y0:.+]] = hw.instance "r0" @ReadOnly(a: %a : i8, io_rd: %[[R0]] : i8) -> (y: i8)
// CHECK-NEXT:    %[[R1:.+]] = sv.read_inout %w1 : !hw.inout<i8>
// CHECK-NEXT:    %[[Y1:.+]] = hw.instance "r1" sym @r1 @ReadOnly(a: %[[Y0]] : i8, io_rd: %[[R1]] : i8) -> (y: i8) {doNotPrint, hw.extra = 1 : i32}
// CHECK-NEXT:    sv.assign %w0, %[[WR0:.+]] : i8
// CHECK-NEXT:    %[[WR0]] = hw.instance "w" @WriteOnly(a: %[[Y1]] : i8) -> (io_wr: i8)
// CHECK-NEXT:    %[[R2:.+]] = sv.read_inout %w1 : !hw.inout<i8>
// CHECK-NEXT:    sv.assign %w1, %[[WR1:.+]] : i8
// CHECK-NEXT:    %[[Q:.+]], %[[WR1]] = hw.instance "rw" @ReadWrite(clk: %clk : i1, a: %a : i8, io_rd: %[[R2]] : i8) -> (q: i8, io_wr: i8)
// CHECK-NEXT:    %[[U:.+]] = hw.instance "u" @Unused(a: %[[Q]] : i8) -> (y: i8)
// CHECK-NEXT:    %[[P:.+]] = hw.instance "p" @Plain(a: %[[U]] : i8) -> (y: i8)
// CHECK-NEXT:    hw.output %[[Y1]], %[[P]] : i8, i8
// SUFFIX-LABEL: hw.module @Top(
// SUFFIX:         hw.instance "r0" @ReadOnly(a: %a : i8, io_in: %{{.+}} : i8) -> (y: i8)
// SUFFIX:         hw.instance "w" @WriteOnly(a: %{{.+}} : i8) -> (io_out: i8)
// SUFFIX:         hw.instance "rw" @ReadWrite(clk: %clk : i1, a: %a : i8, io_in: %{{.+}} : i8) -> (q: i8, io_out: i8)
hw.module @Top(in %clk : i1, in %a : i8, out y : i8, out q : i8) {
  %w0 = sv.wire name "w0" : !hw.inout<i8>
  %w1 = sv.wire name "w1" : !hw.inout<i8>
  %w2 = sv.wire name "w2" : !hw.inout<!hw.array<2xi4>>
  %y0 = hw.instance "r0" @ReadOnly(io: %w0 : !hw.inout<i8>, a: %a : i8) -> (y: i8)
  %y1 = hw.instance "r1" sym @r1 @ReadOnly(io: %w1 : !hw.inout<i8>, a: %y0 : i8) -> (y: i8) {doNotPrint, hw.extra = 1 : i32}
  hw.instance "w" @WriteOnly(a: %y1 : i8, io: %w0 : !hw.inout<i8>) -> ()
  %q = hw.instance "rw" @ReadWrite(clk: %clk : i1, io: %w1 : !hw.inout<i8>, a: %a : i8) -> (q: i8)
  %u = hw.instance "u" @Unused(io: %w2 : !hw.inout<!hw.array<2xi4>>, a: %q : i8) -> (y: i8)
  %p = hw.instance "p" @Plain(a: %u : i8) -> (y: i8)
  hw.output %y1, %p : i8, i8
}
