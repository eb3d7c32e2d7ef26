//===- SVOps.h - sv dialect operations --------------------------*- C++ -*-===//

#ifndef IR_SV_SVOPS_H
#define IR_SV_SVOPS_H

#include "ir/HW/HWTypes.h"
#include "ir/SV/SVDialect.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#define GET_OP_CLASSES
#include "ir/SV/SVOps.h.inc"

#endif // IR_SV_SVOPS_H
