// Declarations and statements of a module body (instances, wires,
// continuous assignments, procedural blocks, conditional compilation)
// standing anywhere else, directly in the design or in an output file: the
// verifier refuses each on the operation itself, before any pass runs (an
// instance left in the design body used to pass the verifier and went stale
// when hw-eliminate-inout-ports rewrote its module). Registers, assertions
// and verbatim text may stand anywhere and are accepted.
// RUN: svt-opt %s -split-input-file -verify-diagnostics
// RUN: not svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw-eliminate-inout-ports,hw-export-module-hierarchy)' 2>/dev/null | FileCheck %s
// CHECK:     hw.module @Anywhere
// CHECK-NOT: hw.instance

hw.module @Sub(inout %io : i1) {}
%w = sv.reg : !hw.inout<i1>
// expected-error @below {{'hw.instance' op must be inside a module body}}
hw.instance "u" @Sub(io: %w : !hw.inout<i1>) -> ()

// -----

// expected-error @below {{'sv.wire' op must be inside a module body}}
%w = sv.wire : !hw.inout<i1>

// -----

hw.module @Sub() {}
emit.file "out.txt" {
  // expected-error @below {{'hw.instance' op must be inside a module body}}
  hw.instance "u" @Sub() -> ()
}

// -----

%r = sv.reg : !hw.inout<i1>
%x = sv.constantX : i1
// expected-error @below {{'sv.assign' op must be inside a module body}}
sv.assign %r, %x : i1

// -----

%x = sv.constantX : i1
// expected-error @below {{'sv.always' op must be inside a module body}}
sv.always posedge %x {
}

// -----

%x = sv.constantX : i1
// expected-error @below {{'sv.alwaysff' op must be inside a module body}}
sv.alwaysff(posedge %x) {
}

// -----

// expected-error @below {{'sv.alwayscomb' op must be inside a module body}}
sv.alwayscomb {
}

// -----

emit.file "out.txt" {
  // expected-error @below {{'sv.initial' op must be inside a module body}}
  sv.initial {
  }
}

// -----

sv.macro.decl @M
// expected-error @below {{'sv.ifdef' op must be inside a module body}}
sv.ifdef @M {
}

// -----

// Allowed anywhere.
%r = sv.reg : !hw.inout<i1>
%x = sv.constantX : i1
sv.assert.concurrent posedge %x, %x : i1
sv.verbatim "// text"
emit.file "out.txt" {
  sv.cover_property %x : i1
  sv.verbatim "// text"
}
hw.module @Anywhere() {}
