//===- EmitOps.h - emit dialect operations ----------------------*- C++ -*-===//
//
// The emit dialect: output files whose contents the Verilog emitter writes.
//
//===----------------------------------------------------------------------===//

#ifndef IR_EMIT_EMITOPS_H
#define IR_EMIT_EMITOPS_H

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"

#include <functional>

#include "ir/Emit/EmitDialect.h.inc"

#define GET_OP_CLASSES
#include "ir/Emit/EmitOps.h.inc"

#endif // IR_EMIT_EMITOPS_H
