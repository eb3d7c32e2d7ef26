//===- SVOps.td - sv dialect operations --------------------*- tablegen -*-===//
//
// Declarations (macros, registers, wires), inout accessors, assignments,
// procedural blocks and statements, conditional compilation, case
// statements, assertions and verbatim text.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_SV_SVOPS_TD
#define SVTRANSFORMS_IR_SV_SVOPS_TD

include "SVTransforms/ir/SV/SVDialect.td"
include "SVTransforms/ir/SV/SVAttributes.td"
include "SVTransforms/ir/HW/HWTypes.td"
include "SVTransforms/ir/HW/HWAttributes.td"
include "mlir/IR/OpBase.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

def BodyCtor : CArg<"const std::function<void()> &", "{}">;


//===----------------------------------------------------------------------===//
// Expressions
//===----------------------------------------------------------------------===//

def ConstantXOp : SVOp<"constantX", [Pure, SVExpression]> {
  let summary = "an unknown (all-X) value of a hardware type";
  let description = [{
    An unknown value, all bits X, of a hardware value type with a bit width.

    ```mlir
    %x = sv.constantX : i8
    ```
  }];
  let results = (outs AnyType:$result);
  let assemblyFormat = "attr-dict `:` qualified(type($result))";
  let hasVerifier = 1;
}

def ConstantZOp : SVOp<"constantZ", [Pure, SVExpression]> {
  let summary = "a high-impedance (all-Z) value of a hardware type";
  let description = [{
    A released value, all bits Z, of a hardware value type with a bit width:
    what a tristate driver writes to an inout when it lets go of it. It
    stands wherever `sv.constantX` may.

    ```mlir
    %z = sv.constantZ : i8
    %v = comb.mux %en, %d, %z : i8
    sv.assign %pad, %v : i8
    ```
  }];
  let results = (outs AnyType:$result);
  let assemblyFormat = "attr-dict `:` qualified(type($result))";
  let hasVerifier = 1;
}

def ReadInOutOp : SVOp<"read_inout", [SVExpression,
    MemoryEffects<[MemRead]>,
    InferTypeOpAdaptor]> {
  let summary = "reads the current value of an inout";
  let description = [{
    The current value of the storage an inout designates; the result has the
    inout's element type.

    ```mlir
    %v = sv.read_inout %r : !hw.inout<i8>
    ```
  }];
  let arguments = (ins InOutType:$input);
  let results = (outs AnyType:$result);
  let assemblyFormat = "$input attr-dict `:` qualified(type($input))";
}

def ArrayIndexInOutOp : SVOp<"array_index_inout", [Pure, SVExpression,
    InferTypeOpAdaptor]> {
  let summary = "the inout of one element of an inout array";
  let description = [{
    The storage of element `index` of an inout array, packed or unpacked
    (aliases looked through). The index is ceil(log2 N) bits wide, `i0` for an
    array of one element, and read as unsigned. As in Verilog, an index past
    the last element or with an unknown (x or z) bit reads as x at every bit
    and writes nothing.

    ```mlir
    %e = sv.array_index_inout %m[%i] : !hw.inout<!hw.array<4xi8>>, i2
    ```
  }];
  let arguments = (ins InOutType:$input, AnySignlessInteger:$index);
  let results = (outs InOutType:$result);
  let assemblyFormat = [{
    $input `[` $index `]` attr-dict `:` qualified(type($input)) `,`
    type($index)
  }];
  let hasVerifier = 1;
}

def StructFieldInOutOp : SVOp<"struct_field_inout", [Pure, SVExpression,
    InferTypeOpAdaptor]> {
  let summary = "the inout of one field of an inout struct";
  let description = [{
    The storage of the field `field` of an inout struct.

    ```mlir
    %f = sv.struct_field_inout %s["a"] : !hw.inout<!hw.struct<a: i8, b: i1>>
    ```
  }];
  let arguments = (ins InOutType:$input, StrAttr:$field);
  let results = (outs InOutType:$result);
  let assemblyFormat = [{
    $input `[` $field `]` attr-dict `:` qualified(type($input))
  }];
}

def IndexedPartSelectInOutOp : SVOp<"indexed_part_select_inout", [Pure,
    SVExpression, InferTypeOpAdaptor]> {
  let summary = "the inout of `width` bits of an inout integer from `base`";
  let description = [{
    Designates bits [base +: width] of the integer behind the inout, or
    [base -: width] with `decrement` (bits base - width + 1 to base); the
    width is at least 1 and at most the integer's, and the base is read as
    unsigned. As in Verilog, bits of the range outside the integer read as x
    and are not written, and a base with an unknown (x or z) bit reads as x
    at every bit and writes nothing. On an `i1` integer, which Verilog
    cannot select from, the select designates the bit whatever the base.

    ```mlir
    %p = sv.indexed_part_select_inout %r[%base : 2] : !hw.inout<i8>, i3
    %q = sv.indexed_part_select_inout %r[%base decrement : 2] : !hw.inout<i8>, i3
    ```
  }];
  let arguments = (ins InOutType:$input, AnySignlessInteger:$base,
                       ConfinedAttr<I32Attr, [IntMinValue<1>]>:$width,
                       UnitAttr:$decrement);
  let results = (outs InOutType:$result);
  let assemblyFormat = [{
    $input `[` $base (`decrement` $decrement^)? `:` $width `]` attr-dict `:`
    qualified(type($input)) `,` type($base)
  }];
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Declarations
//===----------------------------------------------------------------------===//

def MacroDeclOp : SVOp<"macro.decl", [Symbol]> {
  let summary = "declares a Verilog macro that conditional blocks refer to";
  let description = [{
    Declares a macro that `sv.ifdef` and `sv.ifdef.procedural` name by its
    symbol. Optional argument names follow in brackets (each at most once),
    and an optional Verilog name, the macro's name in the output when it
    differs from the symbol, in parentheses. The name in the output (the
    Verilog name, else the symbol) must be a simple identifier: a letter or
    `_` followed by letters, digits, `_` and `$`.

    ```mlir
    sv.macro.decl @SYNTHESIS
    sv.macro.decl @FOO_0["a", "b"] ("FOO")
    ```
  }];
  let arguments = (ins SymbolNameAttr:$sym_name,
                       OptionalAttr<StrArrayAttr>:$args,
                       OptionalAttr<StrAttr>:$verilogName);
  let assemblyFormat = [{
    $sym_name (`` $args^)? (` ` `(` $verilogName^ `)`)? attr-dict
  }];
  let hasVerifier = 1;
  let extraClassDeclaration = [{
    /// The name the macro has in Verilog: the Verilog name when there is one,
    /// else the symbol name.
    llvm::StringRef getMacroIdentifier() {
      if (auto name = getVerilogNameAttr())
        return name.getValue();
      return getSymName();
    }
  }];
}

def RegOp : SVOp<"reg", [
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let description = [{
    A register with one inout result. `name` is its Verilog name (and the
    result's name in the textual form), `sym` an inner symbol and `init` an
    initial value of the element type; all three are optional. A register may
    stand in graph and procedural regions.

    ```mlir
    %r = sv.reg name "r" sym @r init %c : !hw.inout<i8>
    %t = sv.reg : !hw.inout<!hw.array<4xi1>>
    ```
  }];
  let summary = "a register (a Verilog variable); allowed in every region";
  let arguments = (ins Optional<AnyType>:$init,
                       OptionalAttr<StrAttr>:$name,
                       OptionalAttr<InnerSymAttr>:$inner_sym);
  let results = (outs InOutType:$result);
  let assemblyFormat = [{
    (`name` $name^)? (`sym` $inner_sym^)? (`init` $init^)? attr-dict `:`
    custom<RegType>(type($result), ref($init), type($init))
  }];
  let hasVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "mlir::Type":$elementType,
                   CArg<"mlir::StringAttr", "{}">:$name,
                   CArg<"::trelvo::hw::InnerSymAttr", "{}">:$innerSym,
                   CArg<"mlir::Value", "{}">:$init)>
  ];
  let extraClassDeclaration = [{
    /// The type of the value the register holds.
    mlir::Type getElementType() {
      return llvm::cast<hw::InOutType>(getType()).getElementType();
    }
  }];
}

def WireOp : SVOp<"wire", [NonProceduralOp,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let description = [{
    A net with one inout result, driven by `sv.assign`; `name` is its optional
    Verilog name. Only outside procedural code.

    ```mlir
    %w = sv.wire name "w" : !hw.inout<i8>
    ```
  }];
  let summary = "a net; allowed in graph regions only";
  let arguments = (ins OptionalAttr<StrAttr>:$name);
  let results = (outs InOutType:$result);
  let assemblyFormat = "(`name` $name^)? attr-dict `:` qualified(type($result))";
  let hasVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "mlir::Type":$elementType,
                   CArg<"mlir::StringAttr", "{}">:$name)>
  ];
  let extraClassDeclaration = [{
    /// The type of the value the wire carries.
    mlir::Type getElementType() {
      return llvm::cast<hw::InOutType>(getType()).getElementType();
    }
  }];
}

//===----------------------------------------------------------------------===//
// Assignments
//===----------------------------------------------------------------------===//

class AssignLikeOp<string mnemonic, list<Trait> traits = []>
    : SVOp<mnemonic, traits> {
  let arguments = (ins InOutType:$dest, AnyType:$src);
  let assemblyFormat = [{
    $dest `,` $src attr-dict `:` custom<ElementType>(type($src), type($dest))
  }];
  let hasVerifier = 1;
}

def AssignOp : AssignLikeOp<"assign", [NonProceduralOp]> {
  let description = [{
    `assign dest = src;`: drives the destination continuously with a value of
    its element type, the type written after `:`.

    ```mlir
    sv.assign %w, %v : i8
    ```
  }];
  let summary = "continuous assignment; allowed in graph regions only";
}

def PAssignOp : AssignLikeOp<"passign", [ProceduralOp]> {
  let description = [{
    `dest <= src;`: assigns a value of the destination's element type when the
    enclosing procedural code runs, taking effect at the end of the time step.

    ```mlir
    sv.passign %r, %v : i8
    ```
  }];
  let summary = "non-blocking assignment; allowed in procedural regions only";
}

def BPAssignOp : AssignLikeOp<"bpassign", [ProceduralOp]> {
  let description = [{
    `dest = src;`: assigns a value of the destination's element type at once,
    in procedural code.

    ```mlir
    sv.bpassign %r, %v : i8
    ```
  }];
  let summary = "blocking assignment; allowed in procedural regions only";
}

//===----------------------------------------------------------------------===//
// Procedural blocks
//===----------------------------------------------------------------------===//

def AlwaysOp : SVOp<"always", [ProceduralRegion, NonProceduralOp,
                               NoTerminator, NoRegionArguments]> {
  let summary = "always @(edge clock, ...) block";
  let description = [{
    Runs its procedural body on each of its events, `edge clock` pairs whose
    clocks are `i1` values; it stands outside procedural code.

    ```mlir
    sv.always posedge %clk, negedge %rst {
      sv.passign %r, %v : i8
    }
    ```
  }];
  let arguments = (ins EventControlArrayAttr:$events,
                       Variadic<I1>:$clocks);
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = [{
    `` custom<EventList>($events, $clocks) attr-dict-with-keyword
    custom<Body>($body)
  }];
  let hasVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "llvm::ArrayRef<EventControl>":$events,
                   "mlir::ValueRange":$clocks, BodyCtor:$bodyCtor)>
  ];
  let extraClassDeclaration = [{
    mlir::Block *getBodyBlock() { return &getBody().front(); }
    /// The edge of the `i`-th event.
    EventControl getEvent(unsigned i) {
      return llvm::cast<EventControlAttr>(getEvents()[i]).getValue();
    }
  }];
}

def AlwaysFFOp : SVOp<"alwaysff", [ProceduralRegion, NonProceduralOp,
                                   NoTerminator, NoRegionArguments]> {
  let summary = "always_ff @(edge clock) block";
  let description = [{
    An `always_ff` block on one clock edge, for clocked logic.

    ```mlir
    sv.alwaysff(posedge %clk) {
      sv.passign %r, %v : i8
    }
    ```
  }];
  let arguments = (ins EventControlAttr:$clockEdge, I1:$clock);
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = [{
    `(` custom<EventControl>($clockEdge) $clock `)` attr-dict-with-keyword
    custom<Body>($body)
  }];
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "EventControl":$clockEdge, "mlir::Value":$clock,
                   BodyCtor:$bodyCtor)>
  ];
  let extraClassDeclaration = [{
    mlir::Block *getBodyBlock() { return &getBody().front(); }
  }];
}

class BodyOnlyProceduralOp<string mnemonic, string summaryText>
    : SVOp<mnemonic, [ProceduralRegion, NonProceduralOp, NoTerminator,
                      NoRegionArguments]> {
  let summary = summaryText;
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = "attr-dict-with-keyword custom<Body>($body)";
  let skipDefaultBuilders = 1;
  let builders = [OpBuilder<(ins BodyCtor:$bodyCtor)>];
  let extraClassDeclaration = [{
    mlir::Block *getBodyBlock() { return &getBody().front(); }
  }];
}

def AlwaysCombOp : BodyOnlyProceduralOp<"alwayscomb", "always_comb block"> {
  let description = [{
    An `always_comb` block: combinational procedural code that runs whenever a
    value it reads changes.

    ```mlir
    sv.alwayscomb {
      sv.bpassign %r, %v : i8
    }
    ```
  }];
}
def InitialOp : BodyOnlyProceduralOp<"initial", "initial block"> {
  let description = [{
    An `initial` block: procedural code that runs once when simulation starts.

    ```mlir
    sv.initial {
      sv.bpassign %r, %v : i8
    }
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Conditional compilation and statements
//===----------------------------------------------------------------------===//

class IfDefLikeOp<string mnemonic, list<Trait> traits>
    : SVOp<mnemonic, !listconcat(traits, [NoTerminator, NoRegionArguments,
        DeclareOpInterfaceMethods<SymbolUserOpInterface>])> {
  let arguments = (ins MacroIdentAttr:$cond);
  let regions = (region SizedRegion<1>:$thenRegion,
                        MaxSizedRegion<1>:$elseRegion);
  let assemblyFormat = [{
    custom<MacroIdent>($cond) attr-dict-with-keyword custom<Body>($thenRegion)
    (`else` custom<Body>($elseRegion)^)?
  }];
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "llvm::StringRef":$cond, BodyCtor:$thenCtor,
                   BodyCtor:$elseCtor)>,
    OpBuilder<(ins "mlir::StringAttr":$cond, BodyCtor:$thenCtor,
                   BodyCtor:$elseCtor)>,
    OpBuilder<(ins "MacroIdentAttr":$cond, BodyCtor:$thenCtor,
                   BodyCtor:$elseCtor)>
  ];
  let extraClassDeclaration = [{
    mlir::Block *getThenBlock() { return &getThenRegion().front(); }
    bool hasElse() { return !getElseRegion().empty(); }
    /// The else block, or null when there is none.
    mlir::Block *getElseBlock() {
      return hasElse() ? &getElseRegion().front() : nullptr;
    }
  }];
}

def IfDefOp : IfDefLikeOp<"ifdef", [NonProceduralOp,
    DeclareOpInterfaceMethods<RegionKindInterface>]> {
  let summary = "`ifdef MACRO ... `else ... `endif outside procedural code";
  let description = [{
    Conditional compilation on a macro declared by `sv.macro.decl`, outside
    procedural code; both bodies are graph regions. The else body exists only
    when it is written.

    ```mlir
    sv.ifdef @SYNTHESIS {
    } else {
      sv.assert.concurrent posedge %clk, %p : i1
    }
    ```
  }];
}

def IfDefProceduralOp : IfDefLikeOp<"ifdef.procedural",
                                    [ProceduralRegion, ProceduralOp]> {
  let summary = "`ifdef MACRO ... `else ... `endif inside procedural code";
  let description = [{
    Conditional compilation on a macro declared by `sv.macro.decl`, inside
    procedural code; both bodies are procedural. The else body exists only when
    it is written.

    ```mlir
    sv.initial {
      sv.ifdef.procedural @SYNTHESIS {
      } else {
        sv.bpassign %r, %v : i8
      }
    }
    ```
  }];
}

def IfOp : SVOp<"if", [ProceduralRegion, ProceduralOp, NoTerminator,
                       NoRegionArguments]> {
  let summary = "if (cond) ... else ... statement";
  let description = [{
    An `if` statement on an `i1` condition in procedural code. The else body
    exists only when it is written.

    ```mlir
    sv.if %cond {
      sv.passign %r, %a : i8
    } else {
      sv.passign %r, %b : i8
    }
    ```
  }];
  let arguments = (ins I1:$cond);
  let regions = (region SizedRegion<1>:$thenRegion,
                        MaxSizedRegion<1>:$elseRegion);
  let assemblyFormat = [{
    $cond attr-dict-with-keyword custom<Body>($thenRegion)
    (`else` custom<Body>($elseRegion)^)?
  }];
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "mlir::Value":$cond, BodyCtor:$thenCtor,
                   BodyCtor:$elseCtor)>
  ];
  let extraClassDeclaration = [{
    mlir::Block *getThenBlock() { return &getThenRegion().front(); }
    bool hasElse() { return !getElseRegion().empty(); }
    /// The else block, or null when there is none.
    mlir::Block *getElseBlock() {
      return hasElse() ? &getElseRegion().front() : nullptr;
    }
  }];
}

def CaseOp : SVOp<"case", [ProceduralRegion, ProceduralOp, NoTerminator,
                           NoRegionArguments]> {
  let summary = "case / casex / casez statement";
  let description = [{
    One region per case, in order; `casePatterns` holds one pattern per case:
    an integer attribute of the condition's type (a plain value), a string of
    '0', '1', 'x' and 'z' characters, most significant bit first, as long as
    the condition is wide (a pattern with unknown or high-impedance bits), or
    a unit attribute (the default case, which must come last).

    The style keyword (`casex`, `casez`; none for a plain `case`) comes first.
    Each case is written on a line of its own as `case b<bits>:` with the bits
    highest first, or `default:`, followed by its body.

    ```mlir
    sv.case casez %idx : i2
    case b00: {
      sv.bpassign %r, %a : i8
    }
    case b1x: {
    }
    default: {
    }
    ```
  }];
  let arguments = (ins CaseStmtTypeAttr:$caseStyle,
                       AnySignlessInteger:$cond,
                       ArrayAttr:$casePatterns);
  let regions = (region VariadicRegion<SizedRegion<1>>:$caseRegions);
  let assemblyFormat = [{
    `` custom<CaseStyle>($caseStyle) $cond `:` type($cond)
    attr-dict-with-keyword `` custom<CaseRegions>($casePatterns, $caseRegions)
  }];
  let hasVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "CaseStmtType":$caseStyle, "mlir::Value":$cond,
                   "size_t":$numCases,
                   "const std::function<std::unique_ptr<CasePattern>(size_t)> &":$caseCtor)>
  ];
  let extraClassDeclaration = [{
    /// The body of the `k`-th case.
    mlir::Block *getCaseBlock(unsigned k) {
      return &getCaseRegions()[k].front();
    }
    /// The pattern of the `k`-th case.
    std::unique_ptr<CasePattern> getCasePattern(unsigned k);
  }];
}

//===----------------------------------------------------------------------===//
// Assertions
//===----------------------------------------------------------------------===//

class PropertyAssertLikeOp<string mnemonic>
    : SVOp<mnemonic, [AttrSizedOperandSegments]> {
  let arguments = (ins I1:$property, Optional<I1>:$clock,
                       Optional<I1>:$enable,
                       OptionalAttr<EventControlAttr>:$event,
                       OptionalAttr<StrAttr>:$label);
  let assemblyFormat = [{
    $property (`on` custom<EventControl>($event)^ $clock)?
    (`enable` $enable^)? (`label` $label^)? attr-dict `:` type($property)
  }];
  let hasVerifier = 1;
  let builders = [
    OpBuilder<(ins "mlir::Value":$property, "mlir::Value":$enable,
                   "mlir::StringAttr":$label)>,
    OpBuilder<(ins "EventControl":$event, "mlir::Value":$clock,
                   "mlir::Value":$property, "mlir::Value":$enable,
                   "mlir::StringAttr":$label)>
  ];
}

def AssertPropertyOp : PropertyAssertLikeOp<"assert_property"> {
  let summary = "asserts a property, optionally clocked and enabled";
  let description = [{
    Asserts that `property` holds. With `on edge clock` it is checked at that
    clock edge, with `enable` only while the enable is true; `label` names the
    assertion in the output.

    ```mlir
    sv.assert_property %p on posedge %clk enable %en label "check" : i1
    ```
  }];
}
def AssumePropertyOp : PropertyAssertLikeOp<"assume_property"> {
  let summary = "assumes a property, optionally clocked and enabled";
  let description = [{
    Assumes that `property` holds, for formal tools; the clock, enable and
    label are optional as for `sv.assert_property`.

    ```mlir
    sv.assume_property %p : i1
    ```
  }];
}
def CoverPropertyOp : PropertyAssertLikeOp<"cover_property"> {
  let summary = "covers a property, optionally clocked and enabled";
  let description = [{
    Records when `property` holds; the clock, enable and label are optional as
    for `sv.assert_property`. With `enable` it records only the checks where
    the enable and the property both hold.

    ```mlir
    sv.cover_property %p enable %en : i1
    ```
  }];
}

class ConcurrentAssertLikeOp<string mnemonic> : SVOp<mnemonic> {
  let arguments = (ins EventControlAttr:$event, I1:$clock, I1:$property,
                       OptionalAttr<StrAttr>:$label);
  let assemblyFormat = [{
    custom<EventControl>($event) $clock `,` $property (`label` $label^)?
    attr-dict `:`
    type($property)
  }];
}

def AssertConcurrentOp : ConcurrentAssertLikeOp<"assert.concurrent"> {
  let summary = "concurrent assertion: assert property (@(edge clock) p)";
  let description = [{
    Asserts that `property` holds at every `edge` of `clock`; `label` names the
    assertion in the output.

    ```mlir
    sv.assert.concurrent posedge %clk, %p label "check" : i1
    ```
  }];
}
def AssumeConcurrentOp : ConcurrentAssertLikeOp<"assume.concurrent"> {
  let summary = "concurrent assumption: assume property (@(edge clock) p)";
  let description = [{
    Assumes that `property` holds at every `edge` of `clock`, for formal tools.

    ```mlir
    sv.assume.concurrent posedge %clk, %p : i1
    ```
  }];
}
def CoverConcurrentOp : ConcurrentAssertLikeOp<"cover.concurrent"> {
  let summary = "concurrent cover: cover property (@(edge clock) p)";
  let description = [{
    Records when `property` holds at an `edge` of `clock`.

    ```mlir
    sv.cover.concurrent negedge %clk, %p label "seen" : i1
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Verbatim text
//===----------------------------------------------------------------------===//

def VerbatimOp : SVOp<"verbatim"> {
  let summary = "text printed into the output as it is";
  let description = [{
    In the text, "{{N}}" (N a decimal number) stands for entry N of the
    substitution list, which is the `symbols` list followed by the operands:
    N < number of symbols names symbol N, larger N names operand
    N - number of symbols. Any other "{{" is plain text. Symbol list entries
    are symbol references or `#hw.innerNameRef` attributes.

    ```mlir
    sv.verbatim "// {{0}} drives {{1}}" (%a) : i8 {symbols = [@Top]}
    ```
  }];
  let arguments = (ins StrAttr:$text, Variadic<AnyType>:$substitutions,
                       OptionalAttr<ArrayAttr>:$symbols);
  let assemblyFormat = [{
    $text (` ` `(` $substitutions^ `)` `:` type($substitutions))? attr-dict
  }];
  let hasVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "const llvm::Twine &":$text), [{
      build($_builder, $_state, $_builder.getStringAttr(text),
            mlir::ValueRange(), mlir::ArrayAttr());
    }]>,
    OpBuilder<(ins "llvm::StringRef":$text, "mlir::ValueRange":$substitutions,
                   "mlir::ArrayAttr":$symbols), [{
      build($_builder, $_state, $_builder.getStringAttr(text), substitutions,
            symbols);
    }]>,
    OpBuilder<(ins "mlir::StringAttr":$text, "mlir::ValueRange":$substitutions,
                   "mlir::ArrayAttr":$symbols)>
  ];
}

#endif // SVTRANSFORMS_IR_SV_SVOPS_TD
