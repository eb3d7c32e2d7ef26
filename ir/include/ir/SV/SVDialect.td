//===- SVDialect.td - sv dialect definition ----------------*- tablegen -*-===//
//
// The sv dialect: SystemVerilog declarations, procedural blocks, statements,
// conditional compilation, assertions and verbatim text.
//
//===----------------------------------------------------------------------===//

#ifndef IR_SV_SVDIALECT_TD
#define IR_SV_SVDIALECT_TD

include "mlir/IR/OpBase.td"

def SVDialect : Dialect {
  let name = "sv";
  let cppNamespace = "::trelvo::sv";
  let summary = "SystemVerilog statements and declarations";
  let dependentDialects = ["::trelvo::hw::HWDialect"];
}

class SVOp<string mnemonic, list<Trait> traits = []>
    : Op<SVDialect, mnemonic, traits>;

#endif // IR_SV_SVDIALECT_TD
