// RUN: svt-opt %s --pass-pipeline='builtin.module(hw-eliminate-inout-ports)' -split-input-file -verify-diagnostics

// expected-error @below {{'hw.module' op multiple writers of inout port io is unsupported.}}
hw.module @TwoWriters(inout %io : i8, in %a : i8, in %b : i8) {
  sv.assign %io, %a : i8
  sv.assign %io, %b : i8
  hw.output
}

// -----

hw.module @IndexedUse(inout %io : !hw.array<4xi8>, in %i : i2, out y : i8) {
  // expected-error @below {{'sv.array_index_inout' op uses hw.inout port io but the operation itself is unsupported.}}
  %e = sv.array_index_inout %io[%i] : !hw.inout<!hw.array<4xi8>>, i2
  %r = sv.read_inout %e : !hw.inout<i8>
  hw.output %r : i8
}

// -----

// A procedural write is no continuous assignment.
hw.module @ProceduralWrite(inout %io : i8, in %clk : i1, in %a : i8) {
  sv.always posedge %clk {
    // expected-error @below {{'sv.passign' op uses hw.inout port io but the operation itself is unsupported.}}
    sv.passign %io, %a : i8
  }
  hw.output
}

// -----

// An assignment under conditional compilation drives the port only in some
// builds, which a plain output cannot express.
sv.macro.decl @ENABLE
hw.module @ConditionalWrite(inout %io : i8, in %a : i8) {
  sv.ifdef @ENABLE {
    // expected-error @below {{'sv.assign' op uses hw.inout port io but the operation itself is unsupported.}}
    sv.assign %io, %a : i8
  }
  hw.output
}

// -----

// Two children both write the parent's inout: once they are converted, the
// parent has two writers.
hw.module @Driver(inout %io : i1, in %a : i1) {
  sv.assign %io, %a : i1
  hw.output
}
// expected-error @below {{'hw.module' op multiple writers of inout port bus is unsupported.}}
hw.module @Parent(inout %bus : i1, in %a : i1, in %b : i1) {
  hw.instance "d0" @Driver(io: %bus : !hw.inout<i1>, a: %a : i1) -> ()
  hw.instance "d1" @Driver(io: %bus : !hw.inout<i1>, a: %b : i1) -> ()
  hw.output
}

// -----

// The assignment that replaces a written inout at an instance cannot stand in
// a procedural block.
hw.module @Writer(inout %io : i1, in %a : i1) {
  sv.assign %io, %a : i1
  hw.output
}
hw.module @ProceduralInstance(in %clk : i1, in %a : i1) {
  %r = sv.reg : !hw.inout<i1>
  sv.always posedge %clk {
    // expected-error @below {{'hw.instance' op connects inout port io, which its module writes, from a procedural region; the assignment that replaces it cannot stand there}}
    hw.instance "w" @Writer(io: %r : !hw.inout<i1>, a: %a : i1) -> ()
  }
  hw.output
}

// -----

// An inout reaching an external module cannot be split: the module's use of
// it is unknown.
hw.module.extern @Pad(inout pad : i1)
hw.module @PadUser(inout %pad : i1) {
  // expected-error @below {{'hw.instance' op uses hw.inout port pad but the operation itself is unsupported.}}
  hw.instance "pad" @Pad(pad: %pad : !hw.inout<i1>) -> ()
  hw.output
}

// -----

// The pass stops at the first failure: the second module, also broken, is
// not looked at.
// expected-error @below {{'hw.module' op multiple writers of inout port x is unsupported.}}
hw.module @First(inout %x : i1, in %a : i1) {
  sv.assign %x, %a : i1
  sv.assign %x, %a : i1
  hw.output
}
hw.module @Second(inout %y : i1, in %a : i1) {
  sv.assign %y, %a : i1
  sv.assign %y, %a : i1
  hw.output
}

// -----

// A cycle of instances leaves no top-level module to start from.
// expected-error @below {{cycle detected in instance graph: A -> B -> A}}
module {
  hw.module @A(inout %io : i1) {
    hw.instance "b" @B(io: %io : !hw.inout<i1>) -> ()
    hw.output
  }
  hw.module @B(inout %io : i1) {
    hw.instance "a" @A(io: %io : !hw.inout<i1>) -> ()
    hw.output
  }
}

// -----

// The assignment that replaces a written inout at an instance cannot go to a
// register that a procedural block writes too: Verilog refuses a variable
// written both ways. A procedural write to a disjoint part is no obstacle.
hw.module @Writer(inout %io : i2, in %a : i2) {
  sv.assign %io, %a : i2
  hw.output
}
hw.module @DisjointPart(in %clk : i1, in %a : i2) {
  %r = sv.reg : !hw.inout<i4>
  %c0 = hw.constant 0 : i2
  %c2 = hw.constant 2 : i2
  %low = sv.indexed_part_select_inout %r[%c0 : 2] : !hw.inout<i4>, i2
  %high = sv.indexed_part_select_inout %r[%c2 : 2] : !hw.inout<i4>, i2
  sv.always posedge %clk {
    sv.passign %high, %a : i2
  }
  hw.instance "w" @Writer(io: %low : !hw.inout<i2>, a: %a : i2) -> ()
  hw.output
}
hw.module @SamePart(in %clk : i1, in %a : i2) {
  %r = sv.reg : !hw.inout<i4>
  %c1 = hw.constant 1 : i2
  %mid = sv.indexed_part_select_inout %r[%c1 : 2] : !hw.inout<i4>, i2
  %bit = sv.indexed_part_select_inout %r[%c1 : 1] : !hw.inout<i4>, i2
  %b = comb.extract %a from 0 : (i2) -> i1
  sv.always posedge %clk {
    // expected-note @below {{the procedural write}}
    sv.passign %bit, %b : i1
  }
  // expected-error @below {{'hw.instance' op connects inout port io, which its module writes, to a register that is also written procedurally; the continuous assignment that replaces the connection cannot stand beside that write}}
  hw.instance "w" @Writer(io: %mid : !hw.inout<i2>, a: %a : i2) -> ()
  hw.output
}
