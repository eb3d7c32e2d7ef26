// Names the emitter prints as they are, which no renaming may change: those
// that cannot be written as identifiers, even escaped ones (which end at the
// first white space), are an error on the operation that carries them, and
// nothing is printed. Macro names are checked by their declarations.
// RUN: svt-translate --export-verilog %s -split-input-file -verify-diagnostics
// RUN: not svt-translate --export-verilog %s -split-input-file -o %t.sv 2>&1 | FileCheck %s
// RUN: not test -e %t.sv
// CHECK: error: 'hw.module.extern' op has the Verilog name 'ext core', which cannot be written as a Verilog identifier

// An external module's Verilog name, port and parameter names.
// expected-error @below {{'hw.module.extern' op has the Verilog name 'ext core', which cannot be written as a Verilog identifier}}
// expected-error @below {{'hw.module.extern' op has port 'a b', which cannot be written as a Verilog identifier}}
// expected-error @below {{'hw.module.extern' op has port 'c\09d', which cannot be written as a Verilog identifier}}
// expected-error @below {{'hw.module.extern' op has port 'e\0Af', which cannot be written as a Verilog identifier}}
// expected-error @below {{'hw.module.extern' op has parameter 'p q', which cannot be written as a Verilog identifier}}
hw.module.extern @Ext<"p q": i32, ok: i32>(in "a b" : i1, in "c\09d" : i1, in "x-y" : i1, out "e\0Af" : i1) attributes {verilogName = "ext core"}
hw.module @Top(in %a : i1, out y : i1) {
  %y = hw.instance "u" @Ext<"p q": i32 = 3, ok: i32 = 4>("a b": %a : i1, "c\09d": %a : i1, "x-y": %a : i1) -> ("e\0Af": i1)
  hw.output %y : i1
}

// -----

// A symbol name holding a space, used as the Verilog name.
// expected-error @below {{'hw.module.extern' op has the Verilog name 'ext core', which cannot be written as a Verilog identifier}}
hw.module.extern @"ext core"(in a : i1)

// -----

// Verilog attribute names on declarations and statements; a name that is a
// reserved word cannot be written either.
hw.module @Attributes(in %a : i1) {
  // expected-error @below {{'sv.wire' op has the Verilog attribute name '../x', which cannot be written as a Verilog identifier}}
  // expected-error @below {{'sv.wire' op has the Verilog attribute name '\22', which cannot be written as a Verilog identifier}}
  // expected-error @below {{'sv.wire' op has the Verilog attribute name 'a\0Ab', which cannot be written as a Verilog identifier}}
  // expected-error @below {{'sv.wire' op has the Verilog attribute name 'begin', which cannot be written as a Verilog identifier}}
  %w = sv.wire {sv.attributes = [#sv.attribute<"../x">, #sv.attribute<"\"">, #sv.attribute<"keep">, #sv.attribute<"a\0Ab">, #sv.attribute<"begin">]} : !hw.inout<i1>
  // expected-error @below {{'sv.initial' op has the Verilog attribute name 'in itial', which cannot be written as a Verilog identifier}}
  sv.initial attributes {sv.attributes = [#sv.attribute<"in itial">]} {
    // expected-error @below {{'sv.bpassign' op has the Verilog attribute name '1st', which cannot be written as a Verilog identifier}}
    sv.bpassign %r, %a {sv.attributes = [#sv.attribute<"1st" = "1">]} : i1
  }
  %r = sv.reg : !hw.inout<i1>
}
