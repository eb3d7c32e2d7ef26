// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw-stub-external-modules)' | FileCheck %s

// A design without external modules is left as it is.
// CHECK-LABEL: hw.module @Plain(in %a : i8, out y : i8) {
// CHECK-NEXT:    %[[C:.+]] = hw.constant 3 : i8
// CHECK-NEXT:    hw.output %[[C]] : i8
// CHECK-NEXT:  }
// CHECK-NEXT:  hw.module @User(in %a : i8) {
// CHECK-NEXT:    %{{.+}} = hw.instance "p" @Plain(a: %a : i8) -> (y: i8)
// CHECK-NEXT:    hw.output
// CHECK-NEXT:  }
// CHECK-NEXT: }
hw.module @Plain(in %a : i8, out y : i8) {
  %c = hw.constant 3 : i8
  hw.output %c : i8
}
hw.module @User(in %a : i8) {
  %y = hw.instance "p" @Plain(a: %a : i8) -> (y: i8)
}

// -----

// Without outputs the body holds only the terminator.
// CHECK-LABEL: hw.module @NoOutputs(in %a : i8, in %b : i1) {
// CHECK-NEXT:    hw.output{{$}}
// CHECK-NEXT:  }
// CHECK-NOT:   hw.module.extern
hw.module.extern @NoOutputs(in a : i8, in b : i1)

// -----

// One unknown value per output, in port order; inputs and inouts make none.
// An inout port keeps its element type.
// CHECK-LABEL: hw.module @Outputs(in %a : i1, out wide : i8, inout %io : i4, out narrow : i1) {
// CHECK-NEXT:    %[[X8:.+]] = sv.constantX : i8
// CHECK-NEXT:    %[[X1:.+]] = sv.constantX : i1
// CHECK-NEXT:    hw.output %[[X8]], %[[X1]] : i8, i1
// CHECK-NEXT:  }
hw.module.extern @Outputs(in a : i1, out wide : i8, inout io : i4, out narrow : i1)

// -----

// An inout-only module gets no constant.
// CHECK-LABEL: hw.module @OnlyInOut(inout %io : i4) {
// CHECK-NEXT:    hw.output{{$}}
// CHECK-NEXT:  }
hw.module.extern @OnlyInOut(inout io : i4)

// -----

// Replacements are appended in the order the declarations are met, and the
// instances of R still verify against them.
// CHECK-LABEL: hw.module @R(in %x : i8, out o : i8) {
// CHECK:         hw.instance "p" @P(a: %x : i8) -> (y: i8)
// CHECK:         hw.instance "q" @Q() -> (z: !hw.array<2xi4>)
// CHECK:       }
// CHECK-NEXT:  hw.module @P(in %a : i8, out y : i8) {
// CHECK-NEXT:    sv.constantX : i8
// CHECK:       hw.module @Q(out z : !hw.array<2xi4>) {
// CHECK-NEXT:    sv.constantX : !hw.array<2xi4>
// CHECK-NEXT:    hw.output
// CHECK-NEXT:  }
// CHECK-NEXT: }
hw.module.extern @P(in a : i8, out y : i8)
hw.module.extern @Q(out z : !hw.array<2xi4>)
hw.module @R(in %x : i8, out o : i8) {
  %p = hw.instance "p" @P(a: %x : i8) -> (y: i8)
  %q = hw.instance "q" @Q() -> (z: !hw.array<2xi4>)
  hw.output %p : i8
}

// -----

// Parameters and per-port attributes are carried over; the declaration's
// other attributes are not.
// CHECK-LABEL: hw.module @Param<W: i32 = 8, NAME: none>(in %a : i8 {hw.note = "n"}, out y : i8) {
// CHECK-NEXT:    sv.constantX : i8
// CHECK-NEXT:    hw.output
// CHECK-NEXT:  }
// CHECK-NOT:   verilogName
// CHECK-NOT:   keep
hw.module.extern @Param<W: i32 = 8, NAME: none>(in a : i8 {hw.note = "n"}, out y : i8)
    attributes {verilogName = "param_ext", keep = true}
hw.module @UseParam(in %a : i8) {
  %y = hw.instance "u" @Param<W: i32 = 4>(a: %a : i8) -> (y: i8)
}

// -----

// Only declarations directly in the top-level block are converted; one
// nested in another operation's region stays a declaration.
// CHECK-LABEL: module @inner {
// CHECK-NEXT:    hw.module.extern @Nested(out y : i8)
// CHECK-NEXT:  }
// CHECK-NEXT:  hw.module @Top(out y : i1) {
// CHECK-NEXT:    sv.constantX : i1
module @inner {
  hw.module.extern @Nested(out y : i8)
}
hw.module.extern @Top(out y : i1)
