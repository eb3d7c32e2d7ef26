//===- CombDialect.td - comb dialect definition ------------*- tablegen -*-===//
//
// The comb dialect: combinational operators on integers.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_COMB_COMBDIALECT_TD
#define SVTRANSFORMS_IR_COMB_COMBDIALECT_TD

include "SVTransforms/ir/HW/HWTraits.td"
include "mlir/IR/OpBase.td"

def CombDialect : Dialect {
  let name = "comb";
  let cppNamespace = "::trelvo::comb";
  let summary = "Combinational operators";
  let description = [{
    Combinational operators on hardware values: a multiplexer, bitwise,
    arithmetic and shift operators, comparison, concatenation, bit
    extraction, replication and parity. All of them are pure. Folding
    yields constants as `hw.constant`.
  }];
  // Folded constants are hw.constant operations.
  let dependentDialects = ["::trelvo::hw::HWDialect"];
  let hasConstantMaterializer = 1;
}

// Every comb operation is an expression.
class CombOp<string mnemonic, list<Trait> traits = []>
    : Op<CombDialect, mnemonic, !listconcat(traits, [HWExpression])>;

#endif // SVTRANSFORMS_IR_COMB_COMBDIALECT_TD
