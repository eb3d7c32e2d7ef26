// What the emitter cannot print is an error on the offending operation; the
// run fails and prints nothing.
// RUN: svt-translate --export-verilog %s -split-input-file -verify-diagnostics -allow-unregistered-dialect
// RUN: not svt-translate --export-verilog %s -split-input-file -allow-unregistered-dialect -o %t.sv 2>&1 | FileCheck %s --check-prefix=STATUS
// RUN: not test -e %t.sv
// STATUS: error: 'hw.module.generated' op is a generated module

module {
  hw.generator.schema @Fifo, "fifo_gen", ["WIDTH"]
  // expected-error @+1 {{'hw.module.generated' op is a generated module, which must be replaced (for example by hw-generator-callout) before emission}}
  hw.module.generated @Gen, @Fifo(in clk : i1, out q : i8) attributes {WIDTH = 8 : i32}
  hw.module @Top(in %clk : i1, out q : i8) {
    %q = hw.instance "g" @Gen(clk: %clk : i1) -> (q: i8)
    hw.output %q : i8
  }
}

// -----

// Packed arrays left in a design that forbids them, in values and ports.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @Arrays(in %a : i8, in %b : i8, out y : i8) {
    // expected-error @+1 {{'hw.array_create' op yields a packed array ('!hw.array<2xi8>'), which the emission options forbid ('disallowPackedArrays')}}
    %0 = hw.array_create %a, %b : i8
    %c0 = hw.constant 0 : i1
    %1 = hw.array_get %0[%c0] : !hw.array<2xi8>, i1
    hw.output %1 : i8
  }
  // expected-error @+1 {{'hw.module' op has port 'p' of packed array type '!hw.array<2xi8>', which the emission options forbid ('disallowPackedArrays')}}
  hw.module @Port(in %p : !hw.array<2xi8>) {
  }
}

// -----

module attributes {hw.loweringOptions = "disallowClockedAssertions"} {
  hw.module @Clocked(in %clk : i1, in %p : i1) {
    // expected-error @+1 {{'sv.assert_property' op is a clocked assertion, which the emission options forbid ('disallowClockedAssertions')}}
    sv.assert_property %p on posedge %clk : i1
    // expected-error @+1 {{'sv.cover.concurrent' op is a clocked assertion}}
    sv.cover.concurrent posedge %clk, %p : i1
    // Unclocked ones are fine.
    sv.assume_property %p : i1
  }
}

// -----

// An unknown option is reported on the design; the emission goes on.
// expected-error @+1 {{unknown lowering option 'bogus'}}
module attributes {hw.loweringOptions = "bogus"} {
  hw.module @Fine() {
  }
}

// -----

module {
  hw.module @Foreign(in %a : i8, out y : i8) {
    // expected-error @+1 {{'test.op' op cannot be emitted as Verilog}}
    %0 = "test.op"(%a) : (i8) -> i8
    hw.output %0 : i8
  }
}

// -----

module {
  // expected-error @+1 {{'sv.verbatim' op cannot be emitted at the top level of a design}}
  sv.verbatim "// text"
  sv.macro.decl @X
}

// -----

// A line break in a path would split the marker line in two.
module {
  // expected-error @+1 {{'emit.file' op has the path 'a.sv\0Ab.sv', which holds a control character}}
  emit.file "a.sv\0Ab.sv" {
    sv.verbatim "// text"
  }
}
