// A problem with the emission options is reported by the first module's
// run of each pass, so that the error keeps its place among the errors of
// the modules, which the passes handle in parallel: here always before the
// first module's own error, however the runs are scheduled.
// RUN: for i in $(seq 30); do not svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' -o /dev/null 2>&1 | FileCheck %s || exit 1; done

// CHECK: error: unknown lowering option 'bogus'
// CHECK: error: cannot lower a clocked assertion inside a procedural region
module attributes {hw.loweringOptions = "disallowClockedAssertions,bogus"} {
  hw.module @First(in %clk : i1, in %a : i1) {
    sv.initial {
      sv.cover_property %a on posedge %clk label "c" : i1
    }
  }
  hw.module @Other0(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other1(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other2(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other3(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other4(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other5(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other6(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other7(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other8(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other9(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other10(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other11(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other12(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other13(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other14(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other15(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other16(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other17(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other18(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other19(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other20(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other21(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other22(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @Other23(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More0(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More1(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More2(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More3(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More4(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More5(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More6(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More7(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More8(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More9(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More10(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More11(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More12(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More13(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More14(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More15(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More16(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More17(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More18(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More19(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More20(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More21(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More22(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More23(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More24(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More25(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More26(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More27(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More28(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More29(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More30(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More31(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More32(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More33(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More34(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More35(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More36(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More37(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More38(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  hw.module @More39(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
}
