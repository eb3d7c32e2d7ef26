//===- EmitOps.h - emit dialect operations ----------------------*- C++ -*-===//

#ifndef IR_EMIT_EMITOPS_H
#define IR_EMIT_EMITOPS_H

#include "mlir/IR/Builders.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"

#include "ir/Emit/EmitDialect.h.inc"

#define GET_OP_CLASSES
#include "ir/Emit/EmitOps.h.inc"

#endif // IR_EMIT_EMITOPS_H
