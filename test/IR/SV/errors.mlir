// RUN: svt-opt %s -split-input-file -verify-diagnostics

hw.module @PAssignInGraph() {
  %x = sv.constantX : i8
  %r = sv.reg : !hw.inout<i8>
  // expected-error @below {{'sv.passign' op must be inside a procedural region}}
  sv.passign %r, %x : i8
}

// -----

sv.macro.decl @M
hw.module @BPAssignInIfDef() {
  %x = sv.constantX : i8
  %r = sv.reg : !hw.inout<i8>
  sv.ifdef @M {
    // expected-error @below {{'sv.bpassign' op must be inside a procedural region}}
    sv.bpassign %r, %x : i8
  }
}

// -----

hw.module @IfInGraph() {
  %c = sv.constantX : i1
  // expected-error @below {{'sv.if' op must be inside a procedural region}}
  sv.if %c {
  }
}

// -----

sv.macro.decl @M
hw.module @IfDefProceduralInGraph() {
  // expected-error @below {{'sv.ifdef.procedural' op must be inside a procedural region}}
  sv.ifdef.procedural @M {
  }
}

// -----

hw.module @CaseInGraph() {
  %c = sv.constantX : i1
  // expected-error @below {{'sv.case' op must be inside a procedural region}}
  sv.case %c : i1
  default: {
  }
}

// -----

hw.module @AssignInAlways() {
  %c = sv.constantX : i1
  %r = sv.reg : !hw.inout<i1>
  sv.always posedge %c {
    // expected-error @below {{'sv.assign' op must not be inside a procedural region}}
    sv.assign %r, %c : i1
  }
}

// -----

hw.module @WireInInitial() {
  sv.initial {
    // expected-error @below {{'sv.wire' op must not be inside a procedural region}}
    %w = sv.wire : !hw.inout<i1>
  }
}

// -----

hw.module @AlwaysInAlwaysComb() {
  %c = sv.constantX : i1
  sv.alwayscomb {
    // expected-error @below {{'sv.always' op must not be inside a procedural region}}
    sv.always posedge %c {
    }
  }
}

// -----

hw.module @AlwaysFFInIf() {
  %c = sv.constantX : i1
  sv.initial {
    sv.if %c {
      // expected-error @below {{'sv.alwaysff' op must not be inside a procedural region}}
      sv.alwaysff(posedge %c) {
      }
    }
  }
}

// -----

sv.macro.decl @M
hw.module @IfDefInCase() {
  %c = sv.constantX : i1
  sv.initial {
    sv.case %c : i1
    default: {
      // expected-error @below {{'sv.ifdef' op must not be inside a procedural region}}
      sv.ifdef @M {
      }
    }
  }
}

// -----

sv.macro.decl @M
hw.module @InitialInIfDefProcedural() {
  sv.initial {
    sv.ifdef.procedural @M {
      // expected-error @below {{'sv.initial' op must not be inside a procedural region}}
      sv.initial {
      }
    }
  }
}

// -----

hw.module @EventClockMismatch() {
  %c = sv.constantX : i1
  // expected-error @below {{'sv.always' op has 2 events but 1 clocks}}
  "sv.always"(%c) <{events = [#sv<event posedge>, #sv<event negedge>]}> ({
  ^bb0:
  }) : (i1) -> ()
}

// -----

hw.module @PAssignTypeMismatch() {
  %x = sv.constantX : i4
  %r = sv.reg : !hw.inout<i8>
  sv.initial {
    // expected-error @below {{'sv.passign' op source of type 'i4' does not match the destination's element type 'i8'}}
    "sv.passign"(%r, %x) : (!hw.inout<i8>, i4) -> ()
  }
}

// -----

hw.module @AssignTypeMismatch() {
  %x = sv.constantX : i8
  %r = sv.wire : !hw.inout<!hw.array<1xi8>>
  // expected-error @below {{'sv.assign' op source of type 'i8' does not match the destination's element type '!hw.array<1xi8>'}}
  "sv.assign"(%r, %x) : (!hw.inout<!hw.array<1xi8>>, i8) -> ()
}

// -----

hw.module @BadIndexWidth() {
  %i = sv.constantX : i3
  %m = sv.reg : !hw.inout<!hw.array<4xi8>>
  // expected-error @below {{'sv.array_index_inout' op index of an array of 4 elements must be 2 bits wide, got 'i3'}}
  %e = sv.array_index_inout %m[%i] : !hw.inout<!hw.array<4xi8>>, i3
}

// -----

hw.module @BadIndexWidthSingleElement() {
  %i = sv.constantX : i1
  %m = sv.reg : !hw.inout<!hw.uarray<1xi8>>
  // expected-error @below {{'sv.array_index_inout' op index of an array of 1 elements must be 0 bits wide, got 'i1'}}
  %e = sv.array_index_inout %m[%i] : !hw.inout<!hw.uarray<1xi8>>, i1
}

// -----

hw.module @IndexIntoNonArray() {
  %i = sv.constantX : i1
  %r = sv.reg : !hw.inout<i8>
  // expected-error @below {{'sv.array_index_inout' op expects an inout of an array, got '!hw.inout<i8>'}}
  %e = sv.array_index_inout %r[%i] : !hw.inout<i8>, i1
}

// -----

hw.module @UnknownStructField() {
  %s = sv.reg : !hw.inout<!hw.struct<a: i8, b: i1>>
  // expected-error @below {{'sv.struct_field_inout' op struct '!hw.struct<a: i8, b: i1>' has no field 'c'}}
  %f = sv.struct_field_inout %s["c"] : !hw.inout<!hw.struct<a: i8, b: i1>>
}

// -----

hw.module @PartSelectTooWide() {
  %b = sv.constantX : i3
  %r = sv.reg : !hw.inout<i4>
  // expected-error @below {{'sv.indexed_part_select_inout' op selects 5 bits of a 4-bit value}}
  %p = sv.indexed_part_select_inout %r[%b : 5] : !hw.inout<i4>, i3
}

// -----

hw.module @RegInitMismatch() {
  %x = sv.constantX : i4
  // expected-error @below {{'sv.reg' op initial value of type 'i4' does not match the register's type 'i8'}}
  %r = "sv.reg"(%x) : (i4) -> !hw.inout<i8>
}

// -----

hw.module @CasePatternWidth() {
  %c = sv.constantX : i2
  sv.initial {
    // expected-error @below {{'sv.case' op case 1 has a 3-bit pattern, but the condition is 2 bits wide}}
    sv.case casez %c : i2
    case b01: {
    }
    case b0z1: {
    }
  }
}

// -----

hw.module @CaseDefaultNotLast() {
  %c = sv.constantX : i1
  sv.initial {
    // expected-error @below {{'sv.case' op has a default case at position 0 that is not the last case}}
    sv.case %c : i1
    default: {
    }
    case b1: {
    }
  }
}

// -----

hw.module @CaseBadPattern() {
  %c = sv.constantX : i1
  sv.initial {
    // expected-error @below {{'sv.case' op case 0 has an invalid pattern "q"}}
    "sv.case"(%c) <{caseStyle = #sv<case_style case>, casePatterns = ["q"]}> ({
    ^bb0:
    }) : (i1) -> ()
  }
}

// -----

hw.module @CaseRegionCount() {
  %c = sv.constantX : i1
  sv.initial {
    // expected-error @below {{'sv.case' op has 2 case patterns but 1 case regions}}
    "sv.case"(%c) <{caseStyle = #sv<case_style case>, casePatterns = [1 : i1, unit]}> ({
    ^bb0:
    }) : (i1) -> ()
  }
}

// -----

hw.module @CaseBadPatternSyntax() {
  %c = sv.constantX : i1
  sv.initial {
    sv.case %c : i1
    // expected-error @below {{expected a case pattern: 'b' followed by the bits 0, 1, x and z}}
    case b2: {
    }
  }
}

// -----

hw.module @UndeclaredMacro() {
  // expected-error @below {{'sv.ifdef' op refers to the undeclared macro @NOPE}}
  sv.ifdef @NOPE {
  }
}

// -----

hw.module @NotAMacro() {
  sv.initial {
    // expected-error @below {{'sv.ifdef.procedural' op refers to @NotAMacro, which is not an sv.macro.decl}}
    sv.ifdef.procedural @NotAMacro {
    }
  }
}

// -----

sv.macro.decl @M
hw.module @BadSVAttributesElement() {
  // expected-error @below {{'sv.ifdef' op 'sv.attributes' must only hold #sv.attribute entries, got "keep"}}
  sv.ifdef @M attributes {sv.attributes = ["keep"]} {
  }
}

// -----

hw.module @BadSVAttributesKind() {
  // expected-error @below {{'sv.initial' op 'sv.attributes' must be an array of #sv.attribute, got "keep"}}
  sv.initial attributes {sv.attributes = "keep"} {
  }
}

// -----

hw.module @EmptySVAttributeName() {
  // expected-error @below {{a Verilog attribute needs a non-empty name}}
  sv.initial attributes {sv.attributes = [#sv.attribute<"">]} {
  }
}

// -----

// expected-error @below {{'sv.macro.decl' op has the argument 'a' twice}}
sv.macro.decl @TWICE["a", "a"]

// -----

// The name a directive writes must be a simple identifier, whether it is the
// Verilog name or the symbol.
// expected-error @below {{'sv.macro.decl' op has the Verilog name 'a b', which cannot be written as a Verilog identifier}}
sv.macro.decl @M ("a b")

// -----

// expected-error @below {{'sv.macro.decl' op has the Verilog name 'a\0Ab', which cannot be written as a Verilog identifier}}
sv.macro.decl @"a\0Ab"

// -----

// expected-error @below {{'sv.macro.decl' op has the Verilog name '1X', which cannot be written as a Verilog identifier}}
sv.macro.decl @M ("1X")

// -----

hw.module @ClockWithoutEvent() {
  %c = sv.constantX : i1
  // expected-error @below {{'sv.assert_property' op has a clock but no clock event}}
  "sv.assert_property"(%c, %c) <{operandSegmentSizes = array<i32: 1, 1, 0>}> : (i1, i1) -> ()
}

// -----

hw.module @EventWithoutClock() {
  %c = sv.constantX : i1
  // expected-error @below {{'sv.cover_property' op has a clock event but no clock}}
  "sv.cover_property"(%c) <{event = #sv<event posedge>, operandSegmentSizes = array<i32: 1, 0, 0>}> : (i1) -> ()
}

// -----

hw.module @PropertyNotI1() {
  %c = sv.constantX : i2
  // expected-error @below {{'sv.assume_property' op operand #0 must be 1-bit signless integer, but got 'i2'}}
  "sv.assume_property"(%c) <{operandSegmentSizes = array<i32: 1, 0, 0>}> : (i2) -> ()
}

// -----

hw.module @VerbatimPlaceholder() {
  %x = sv.constantX : i8
  // expected-error @below {{'sv.verbatim' op placeholder {{2}} has no substitution; there are 1 symbols and 1 operands}}
  sv.verbatim "a {{0}} b {{1}} c {{2}}" (%x) : i8 {symbols = [@VerbatimPlaceholder]}
}

// -----

hw.module @VerbatimSymbolKind() {
  // expected-error @below {{'sv.verbatim' op symbol list entries must be symbol references or hw inner references, got "x"}}
  sv.verbatim "{{0}}" {symbols = ["x"]}
}

// -----

hw.module @ConstantXNotHW() {
  // expected-error @below {{'sv.constantX' op requires a hardware value type, got 'f32'}}
  %x = sv.constantX : f32
}

// -----

hw.module @RegOfNonInOut() {
  // expected-error @below {{expected an !hw.inout type, got 'i8'}}
  %r = sv.reg : i8
}

// -----

hw.module @DuplicateRegSymbol() {
  // expected-note @below {{first defined here}}
  %r = sv.reg sym @x : !hw.inout<i8>
  // expected-error @below {{'sv.reg' op redefines inner symbol}}
  %q = sv.reg sym @x : !hw.inout<i8>
}

// -----

// Procedural bodies are ordered: a value must be defined before its use.
hw.module @ProceduralUseBeforeDef() {
  %r = sv.reg : !hw.inout<i8>
  sv.initial {
    // expected-error @below {{operand #1 does not dominate this use}}
    sv.passign %r, %x : i8
    // expected-note @below {{operand defined here}}
    %x = sv.read_inout %r : !hw.inout<i8>
  }
}

// -----

hw.module @FloatZ() {
  // expected-error @below {{'sv.constantZ' op requires a hardware value type, got 'f32'}}
  %z = sv.constantZ : f32
}

// -----

hw.module @WireNameNotAString(in %a : i8, in %b : i8, out y : i8) {
  // expected-error @below {{'comb.add' op 'sv.wire_name' must be a non-empty string, got 3 : i64}}
  %0 = comb.add %a, %b {sv.wire_name = 3} : i8
  hw.output %0 : i8
}

// -----

hw.module @WireNameEmpty(in %a : i8, in %b : i8, out y : i8) {
  // expected-error @below {{'comb.add' op 'sv.wire_name' must be a non-empty string, got ""}}
  %0 = comb.add %a, %b {sv.wire_name = ""} : i8
  hw.output %0 : i8
}

// -----

hw.module @WireNameWithoutResult(in %a : i1) {
  // expected-error @below {{'sv.initial' op 'sv.wire_name' names the one result of an operation, but the operation has 0}}
  sv.initial attributes {sv.wire_name = "x"} {
  }
}
