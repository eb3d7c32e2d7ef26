//===- EmitDialect.td - emit dialect definition ------------*- tablegen -*-===//
//
// The emit dialect: output files that the Verilog emitter writes.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_EMIT_EMITDIALECT_TD
#define SVTRANSFORMS_IR_EMIT_EMITDIALECT_TD

include "mlir/IR/OpBase.td"

def EmitDialect : Dialect {
  let name = "emit";
  let cppNamespace = "::trelvo::emit";
  let summary = "Output files";
  let description = [{
    Output files: each `emit.file` holds the operations whose text goes into
    one file of the output.
  }];
}

class EmitOp<string mnemonic, list<Trait> traits = []>
    : Op<EmitDialect, mnemonic, traits>;

#endif // SVTRANSFORMS_IR_EMIT_EMITDIALECT_TD
