//===- CombOps.td - comb dialect operations ----------------*- tablegen -*-===//
//
// The combinational operators: multiplexer, variadic bitwise and arithmetic
// operators, integer comparison, concatenation and bit extraction. All of
// them are pure.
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
    may be of any hardware value type. With `bin` the multiplexer is two-state:
    an unknown condition need not propagate.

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

class VariadicOp<string mnemonic, string summaryText>
    : CombOp<mnemonic, [Pure, SameOperandsAndResultType]> {
  let summary = summaryText;
  let description = [{
    Combines one or more operands of one integer type. With `bin` the
    operator is two-state.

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

def XorOp : VariadicOp<"xor", "bitwise exclusive or"> {
  let extraClassDeclaration = [{
    /// True when this xor is a bitwise not: exactly two operands, the second
    /// an `hw.constant` whose bits are all ones.
    bool isBinaryNot();
  }];
}
def AndOp : VariadicOp<"and", "bitwise and">;
def OrOp : VariadicOp<"or", "bitwise or">;
def AddOp : VariadicOp<"add", "addition, modulo the bit width">;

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
  I64EnumAttrCase<"uge", 9>
]> {
  let description = [{
    Equality (`eq`, `ne`), signed order (`slt`, `sle`, `sgt`, `sge`) and
    unsigned order (`ult`, `ule`, `ugt`, `uge`).
  }];
  let cppNamespace = "::trelvo::comb";
}

def ICmpOp : CombOp<"icmp", [Pure, AllTypesMatch<["lhs", "rhs"]>]> {
  let summary = "compare two integers";
  let description = [{
    Compares `lhs` with `rhs` by `predicate` (signed or unsigned) and yields
    a single bit.

    ```mlir
    %t = comb.icmp ult %a, %b : i8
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
    bits. The result is as wide as all operands together.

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
    type is wide; they must lie inside the input.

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

#endif // SVTRANSFORMS_IR_COMB_COMBOPS_TD
