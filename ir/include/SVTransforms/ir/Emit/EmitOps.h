//===- EmitOps.h - emit dialect operations ----------------------*- C++ -*-===//
//
// The emit dialect: output files whose contents the Verilog emitter writes.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_EMIT_EMITOPS_H
#define SVTRANSFORMS_IR_EMIT_EMITOPS_H

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"

#include <functional>

#include "SVTransforms/ir/Emit/EmitDialect.h.inc"

#define GET_OP_CLASSES
#include "SVTransforms/ir/Emit/EmitOps.h.inc"

#endif // SVTRANSFORMS_IR_EMIT_EMITOPS_H
