// The new ports are named after the inout port with the read and write
// suffixes. A name that a kept port of the module already has, or that the
// new input and output would share, is reported on the module and nothing is
// changed, rather than leaving two ports of one name.
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw-eliminate-inout-ports)' -split-input-file -verify-diagnostics
// RUN: svt-opt %S/Inputs/same-suffixes.mlir --pass-pipeline='builtin.module(hw-eliminate-inout-ports{read-suffix=_x write-suffix=_x})' -verify-diagnostics

// expected-error @below {{'hw.module' op cannot replace inout port a: the module already has a port named a_rd}}
hw.module @ReadClash(in %a_rd : i1, inout %a : i1, out y : i1) {
  %r = sv.read_inout %a : !hw.inout<i1>
  hw.output %r : i1
}
hw.module @Top1(in %x : i1) {
  %w = sv.wire : !hw.inout<i1>
  %y = hw.instance "u" @ReadClash(a_rd: %x : i1, a: %w : !hw.inout<i1>) -> (y: i1)
}

// -----

// expected-error @below {{'hw.module' op cannot replace inout port a: the module already has a port named a_wr}}
hw.module @WriteClash(in %x : i1, inout %a : i1, out a_wr : i1) {
  sv.assign %a, %x : i1
  hw.output %x : i1
}

// -----

// A port that is only read gets no output, so an output named like the write
// port is no clash; nor is another inout port, which is replaced as well.
hw.module @NoClash(inout %a : i1, inout %a_rd : i1, out a_wr : i1) {
  %r = sv.read_inout %a : !hw.inout<i1>
  hw.output %r : i1
}
