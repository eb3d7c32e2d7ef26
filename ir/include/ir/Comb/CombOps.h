//===- CombOps.h - comb dialect operations ----------------------*- C++ -*-===//

#ifndef IR_COMB_COMBOPS_H
#define IR_COMB_COMBOPS_H

#include "mlir/IR/Builders.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#include "ir/Comb/CombDialect.h.inc"

#define GET_OP_CLASSES
#include "ir/Comb/CombOps.h.inc"

#endif // IR_COMB_COMBOPS_H
