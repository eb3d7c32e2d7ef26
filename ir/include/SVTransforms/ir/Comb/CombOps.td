//===- CombOps.td - comb dialect operations ----------------*- tablegen -*-===//
//
// The combinational operators: multiplexer, variadic bitwise and arithmetic
// operators, binary arithmetic and shift operators, integer comparison,
// concatenation, bit extraction, replication and parity. All of them are
// pure.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_COMB_COMBOPS_TD
#define SVTRANSFORMS_IR_COMB_COMBOPS_TD

include "SVTransforms/ir/Comb/CombDialect.td"
include "mlir/IR/EnumAttr.td"
include "mlir/IR/OpBase.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

/// Any type a hardware value may have, seen through aliases.
def CombHWValueType : Type<CPred<"::trelvo::hw::isHWValueType($_self)">,
                           "a hardware value type">;

//===----------------------------------------------------------------------===//
// Multiplexer
//===----------------------------------------------------------------------===//

def MuxOp : CombOp<"mux", [Pure, AllTypesMatch<["trueValue", "falseValue",
                                                 "result"]>]> {
  let summary = "select one of two values";
  let description = [{
    Yields `trueValue` when `cond` is 1 and `falseValue` otherwise. The values
    may be of any hardware value type. An unknown (x or z) condition yields,
    as Verilog's `?:`, at each bit the bit both values have there when they
    agree and are known, and x at every other bit. With `bin` the
    multiplexer is two-state: an unknown condition stands for 0 or 1, so the
    result is one of the two values.

    ```mlir
    %m = comb.mux %c, %a, %b : i8
    %n = comb.mux bin %c, %p, %q : !hw.array<2xi4>
    ```
  }];
  let arguments = (ins I1:$cond, CombHWValueType:$trueValue,
                       CombHWValueType:$falseValue, UnitAttr:$twoState);
  let results = (outs CombHWValueType:$result);
  let assemblyFormat = [{
    (`bin` $twoState^)? $cond `,` $trueValue `,` $falseValue attr-dict `:`
    qualified(type($result))
  }];
  let builders = [
    OpBuilder<(ins "::mlir::Value":$cond, "::mlir::Value":$trueValue,
                   "::mlir::Value":$falseValue,
                   CArg<"bool", "false">:$twoState), [{
      build($_builder, $_state, trueValue.getType(), cond, trueValue,
            falseValue, twoState);
    }]>,
  ];
}

//===----------------------------------------------------------------------===//
// Variadic operators
//===----------------------------------------------------------------------===//

class VariadicOp<string mnemonic, string summaryText, string semantics>
    : CombOp<mnemonic, [Pure, SameOperandsAndResultType]> {
  let summary = summaryText;
  let description = [{
    Combines one or more operands of one integer type. }] # semantics # [{
    With `bin` the operator is two-state: an unknown operand bit stands for
    0 or 1, so a result bit that depends on it may be either, but never x.

    ```mlir
    %r = comb.}] # mnemonic # [{ %a, %b, %c : i8
    ```
  }];
  let arguments = (ins Variadic<AnySignlessInteger>:$inputs,
                       UnitAttr:$twoState);
  let results = (outs AnySignlessInteger:$result);
  let assemblyFormat = [{
    (`bin` $twoState^)? $inputs attr-dict `:` qualified(type($result))
  }];
  let builders = [
    OpBuilder<(ins "::mlir::ValueRange":$inputs,
                   CArg<"bool", "false">:$twoState), [{
      $_state.addOperands(inputs);
      if (twoState)
        $_state.getOrAddProperties<Properties>().twoState =
            $_builder.getUnitAttr();
      $_state.addTypes(inputs.front().getType());
    }]>,
    OpBuilder<(ins "::mlir::Value":$lhs, "::mlir::Value":$rhs,
                   CArg<"bool", "false">:$twoState), [{
      build($_builder, $_state, ::mlir::ValueRange{lhs, rhs}, twoState);
    }]>,
  ];
}

def XorOp : VariadicOp<"xor", "bitwise exclusive or", [{
    Each result bit is the exclusive or of the operands' bits at its
    position; an unknown (x or z) bit among them makes it unknown, as with
    Verilog's `^`.}]> {
  let extraClassDeclaration = [{
    /// True when this xor is a bitwise not: exactly two operands, the second
    /// an `hw.constant` whose bits are all ones.
    bool isBinaryNot();
  }];
}
def AndOp : VariadicOp<"and", "bitwise and", [{
    Each result bit is 0 when any operand has a 0 at its position, else 1
    when every operand has a 1 there, else unknown, as with Verilog's `&`.}]>;
def OrOp : VariadicOp<"or", "bitwise or", [{
    Each result bit is 1 when any operand has a 1 at its position, else 0
    when every operand has a 0 there, else unknown, as with Verilog's `|`.}]>;
def AddOp : VariadicOp<"add", "addition, modulo the bit width", [{
    Yields the sum modulo 2^w for operands of w bits. An unknown (x or z)
    bit in any operand makes every result bit unknown, as Verilog's `+`
    does.}]>;
def MulOp : VariadicOp<"mul", "multiplication, modulo the bit width", ""> {
  let description = [{
    Multiplies one or more operands of one integer type and keeps the low
    bits of the product, as many as the type is wide. An unknown (x or z)
    bit in any operand makes every result bit unknown, as Verilog's `*`
    does; with `bin` the operator is two-state and unknown bits need not
    propagate.

    ```mlir
    %r = comb.mul %a, %b, %c : i8
    ```
  }];
  let hasFolder = 1;
}

//===----------------------------------------------------------------------===//
// Binary arithmetic and shift operators
//===----------------------------------------------------------------------===//

// `lhs` and `rhs` and the result are of one integer type. An unknown (x or z)
// operand bit makes every result bit unknown unless the op says otherwise;
// `bin` marks the operator as two-state: unknown bits need not propagate and
// the result never holds any.
class BinaryOp<string mnemonic, string summaryText>
    : CombOp<mnemonic, [Pure, SameOperandsAndResultType]> {
  let summary = summaryText;
  let arguments = (ins AnySignlessInteger:$lhs, AnySignlessInteger:$rhs,
                       UnitAttr:$twoState);
  let results = (outs AnySignlessInteger:$result);
  let assemblyFormat = [{
    (`bin` $twoState^)? $lhs `,` $rhs attr-dict `:` qualified(type($result))
  }];
  let builders = [
    OpBuilder<(ins "::mlir::Value":$lhs, "::mlir::Value":$rhs,
                   CArg<"bool", "false">:$twoState), [{
      build($_builder, $_state, lhs.getType(), lhs, rhs, twoState);
    }]>,
  ];
  let hasFolder = 1;
}

def SubOp : BinaryOp<"sub", "subtraction, modulo the bit width"> {
  let description = [{
    Yields `lhs - rhs` modulo 2^w for operands of w bits. An unknown (x or
    z) bit in either operand makes every result bit unknown, as Verilog's
    `-` does; with `bin` the operator is two-state.

    ```mlir
    %d = comb.sub %a, %b : i8
    %e = comb.sub bin %a, %b : i8
    ```
  }];
}

def DivUOp : BinaryOp<"divu", "unsigned division"> {
  let description = [{
    Divides `lhs` by `rhs`, both read as unsigned, and yields the quotient
    rounded towards zero.

    Division by zero yields a result whose every bit is x, as Verilog's `/`
    defines, and so does an unknown (x or z) bit in either operand. With
    `bin` the operator is two-state: its result never holds an unknown bit,
    and the value of a division by zero is left open (any value of the
    type; a two-state simulator such as Verilator gives 0). Folding leaves a
    constant division by zero as it is.

    ```mlir
    %q = comb.divu %a, %b : i8
    ```
  }];
}

def DivSOp : BinaryOp<"divs", "signed division"> {
  let description = [{
    Divides `lhs` by `rhs`, both read as two's complement numbers, and
    yields the quotient rounded towards zero, modulo 2^w for operands of w
    bits: the most negative value divided by -1 yields itself.

    Division by zero yields a result whose every bit is x, as Verilog's `/`
    defines, and so does an unknown (x or z) bit in either operand. With
    `bin` the operator is two-state: its result never holds an unknown bit,
    and the value of a division by zero is left open (any value of the
    type). Folding leaves a constant division by zero as it is.

    ```mlir
    %q = comb.divs %a, %b : i8
    ```
  }];
}

def ModUOp : BinaryOp<"modu", "unsigned remainder"> {
  let description = [{
    Yields the remainder of dividing `lhs` by `rhs`, both read as unsigned:
    `lhs - (lhs / rhs) * rhs`, less than `rhs`.

    A remainder of division by zero yields a result whose every bit is x, as
    Verilog's `%` defines, and so does an unknown (x or z) bit in either
    operand. With `bin` the operator is two-state: its result never holds an
    unknown bit, and the value for a zero `rhs` is left open (any value of
    the type). Folding leaves a constant remainder of division by zero as it
    is.

    ```mlir
    %r = comb.modu %a, %b : i8
    ```
  }];
}

def ModSOp : BinaryOp<"mods", "signed remainder"> {
  let description = [{
    Yields the remainder of dividing `lhs` by `rhs`, both read as two's
    complement numbers, with the sign of `lhs`: `lhs == (lhs divs rhs) * rhs
    + (lhs mods rhs)` with the quotient rounded towards zero, as Verilog's
    `%` on signed operands. The most negative value modulo -1 is 0.

    A remainder of division by zero yields a result whose every bit is x, as
    Verilog's `%` defines, and so does an unknown (x or z) bit in either
    operand. With `bin` the operator is two-state: its result never holds an
    unknown bit, and the value for a zero `rhs` is left open (any value of
    the type). Folding leaves a constant remainder of division by zero as it
    is.

    ```mlir
    %r = comb.mods %a, %b : i8
    ```
  }];
}

def ShlOp : BinaryOp<"shl", "shift left"> {
  let description = [{
    Shifts `lhs` left by `rhs` bit positions, `rhs` read as unsigned, and
    fills the vacated low bits with 0. A shift amount of the width or more
    yields 0.

    An unknown (x or z) bit in `rhs` makes every result bit unknown; an
    unknown bit of `lhs` moves with the shift, as with Verilog's `<<`. With
    `bin` the operator is two-state.

    ```mlir
    %s = comb.shl %a, %n : i8
    ```
  }];
}

def ShrUOp : BinaryOp<"shru", "logical shift right"> {
  let description = [{
    Shifts `lhs` right by `rhs` bit positions, `rhs` read as unsigned, and
    fills the vacated high bits with 0. A shift amount of the width or more
    yields 0.

    An unknown (x or z) bit in `rhs` makes every result bit unknown; an
    unknown bit of `lhs` moves with the shift, as with Verilog's `>>`. With
    `bin` the operator is two-state.

    ```mlir
    %s = comb.shru %a, %n : i8
    ```
  }];
}

def ShrSOp : BinaryOp<"shrs", "arithmetic shift right"> {
  let description = [{
    Shifts `lhs` right by `rhs` bit positions, `rhs` read as unsigned, and
    fills the vacated high bits with copies of the sign bit (the top bit of
    `lhs`). A shift amount of the width or more yields every bit equal to
    the sign bit.

    An unknown (x or z) bit in `rhs` makes every result bit unknown; an
    unknown bit of `lhs` moves with the shift (an unknown sign bit fills the
    vacated bits), as with Verilog's `>>>` on a signed operand. With `bin`
    the operator is two-state.

    ```mlir
    %s = comb.shrs %a, %n : i8
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Comparison
//===----------------------------------------------------------------------===//

def ICmpPredicate : I64EnumAttr<"ICmpPredicate", "integer comparison", [
  I64EnumAttrCase<"eq", 0>,
  I64EnumAttrCase<"ne", 1>,
  I64EnumAttrCase<"slt", 2>,
  I64EnumAttrCase<"sle", 3>,
  I64EnumAttrCase<"sgt", 4>,
  I64EnumAttrCase<"sge", 5>,
  I64EnumAttrCase<"ult", 6>,
  I64EnumAttrCase<"ule", 7>,
  I64EnumAttrCase<"ugt", 8>,
  I64EnumAttrCase<"uge", 9>,
  I64EnumAttrCase<"ceq", 10>,
  I64EnumAttrCase<"cne", 11>
]> {
  let description = [{
    Equality (`eq`, `ne`), signed order (`slt`, `sle`, `sgt`, `sge`),
    unsigned order (`ult`, `ule`, `ugt`, `uge`) and case equality (`ceq`,
    `cne`).
  }];
  let cppNamespace = "::trelvo::comb";
}

def ICmpOp : CombOp<"icmp", [Pure, AllTypesMatch<["lhs", "rhs"]>]> {
  let summary = "compare two integers";
  let description = [{
    Compares `lhs` with `rhs` by `predicate` (signed or unsigned) and yields
    a single bit.

    An unknown (x or z) operand bit makes an order comparison unknown, and
    an equality (`eq`, `ne`) too unless known bits already differ, as
    Verilog's `==` and `<`. Case equality (`ceq`, `cne`, Verilog's `===` and
    `!==`) compares x and z as values of their own and always yields a known
    bit: `ceq` is 1 exactly when every bit of `lhs` is the same of 0, 1, x
    and z as that of `rhs`. On values without unknown bits it is `eq`.

    ```mlir
    %t = comb.icmp ult %a, %b : i8
    %u = comb.icmp ceq %a, %b : i8
    ```
  }];
  let arguments = (ins ICmpPredicate:$predicate, AnySignlessInteger:$lhs,
                       AnySignlessInteger:$rhs);
  let results = (outs I1:$result);
  let assemblyFormat = [{
    $predicate $lhs `,` $rhs attr-dict `:` qualified(type($lhs))
  }];
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "ICmpPredicate":$predicate, "::mlir::Value":$lhs,
                   "::mlir::Value":$rhs), [{
      $_state.addOperands({lhs, rhs});
      $_state.getOrAddProperties<Properties>().predicate =
          ICmpPredicateAttr::get($_builder.getContext(), predicate);
      $_state.addTypes($_builder.getI1Type());
    }]>,
  ];
}

//===----------------------------------------------------------------------===//
// Bit manipulation
//===----------------------------------------------------------------------===//

def ConcatOp : CombOp<"concat", [Pure,
    DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "concatenate integers";
  let description = [{
    Joins one or more integers; the first operand gives the most significant
    bits. The result is as wide as all operands together; unknown bits stay
    where they are.

    ```mlir
    %u = comb.concat %a, %b : i8, i4   // i12, %a in bits 11 to 4
    ```
  }];
  let arguments = (ins Variadic<AnySignlessInteger>:$inputs);
  let results = (outs AnySignlessInteger:$result);
  let assemblyFormat = "$inputs attr-dict `:` type($inputs)";
  let hasVerifier = 1;
}

def ExtractOp : CombOp<"extract", [Pure]> {
  let summary = "extract a range of bits";
  let description = [{
    Yields the bits of `input` from `lowBit` upwards, as many as the result
    type is wide, unknown bits as they are; they must lie inside the input.

    ```mlir
    %x = comb.extract %a from 2 : (i8) -> i4   // bits 5 to 2
    ```
  }];
  let arguments = (ins AnySignlessInteger:$input, I32Attr:$lowBit);
  let results = (outs AnySignlessInteger:$result);
  let assemblyFormat = [{
    $input `from` $lowBit attr-dict `:` functional-type($input, $result)
  }];
  let hasVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Type":$resultType, "::mlir::Value":$input,
                   "uint32_t":$lowBit), [{
      $_state.addOperands(input);
      $_state.getOrAddProperties<Properties>().lowBit =
          $_builder.getI32IntegerAttr(lowBit);
      $_state.addTypes(resultType);
    }]>,
  ];
}

def ReplicateOp : CombOp<"replicate", [Pure]> {
  let summary = "repeat an integer";
  let description = [{
    Yields `input` repeated as often as the result is wider: the result
    width must be a positive multiple of the input width (an `i0` input
    gives an `i0` result). Unknown bits are repeated like the others.

    ```mlir
    %r = comb.replicate %a : (i4) -> i12   // {3{a}}
    ```
  }];
  let arguments = (ins AnySignlessInteger:$input);
  let results = (outs AnySignlessInteger:$result);
  let assemblyFormat = [{
    $input attr-dict `:` functional-type($input, $result)
  }];
  let hasVerifier = 1;
  let hasFolder = 1;
  let extraClassDeclaration = [{
    /// How many times the input is repeated (0 for an `i0` input).
    unsigned getMultiple();
  }];
}

def ParityOp : CombOp<"parity", [Pure]> {
  let summary = "parity of the bits of an integer";
  let description = [{
    Yields the exclusive or of all bits of `input`: 1 when an odd number of
    them is 1, and 0 for an `i0` input. An unknown (x or z) input bit makes
    the result unknown, as with Verilog's reduction `^`; with `bin` the
    operator is two-state.

    ```mlir
    %p = comb.parity %a : i8
    ```
  }];
  let arguments = (ins AnySignlessInteger:$input, UnitAttr:$twoState);
  let results = (outs I1:$result);
  let assemblyFormat = [{
    (`bin` $twoState^)? $input attr-dict `:` qualified(type($input))
  }];
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input, CArg<"bool", "false">:$twoState), [{
      build($_builder, $_state, $_builder.getI1Type(), input, twoState);
    }]>,
  ];
  let hasFolder = 1;
}

#endif // SVTRANSFORMS_IR_COMB_COMBOPS_TD
