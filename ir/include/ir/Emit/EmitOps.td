//===- EmitOps.td - emit dialect operations ----------------*- tablegen -*-===//

#ifndef IR_EMIT_EMITOPS_TD
#define IR_EMIT_EMITOPS_TD

include "ir/Emit/EmitDialect.td"
include "mlir/IR/OpBase.td"

#endif // IR_EMIT_EMITOPS_TD
