// RUN: svt-opt %s > %t.before
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw-eliminate-inout-ports)' > %t.after
// RUN: diff %t.before %t.after

// Without inout ports every module still goes through a conversion, which
// keeps every port: nothing changes, instances included.
hw.module.extern @Ext(in a : i8, out y : i8) attributes {verilogName = "ext"}
hw.module @Child<W: i32 = 8>(in %a : i8 {hw.note = "n"}, out y : i8) {
  hw.output %a : i8
}
hw.module @Top(in %a : i8, out y : i8, out z : i8) {
  %w = sv.wire name "w" : !hw.inout<i8>
  %c = hw.instance "c" sym @c @Child<W: i32 = 4>(a: %a : i8) -> (y: i8) {doNotPrint}
  %e = hw.instance "e" @Ext(a: %c : i8) -> (y: i8)
  sv.assign %w, %e : i8
  %r = sv.read_inout %w : !hw.inout<i8>
  hw.output %r, %c : i8, i8
}
