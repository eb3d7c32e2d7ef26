//===- HWOps.h - hw dialect operations --------------------------*- C++ -*-===//

#ifndef IR_HW_HWOPS_H
#define IR_HW_HWOPS_H

#include "ir/HW/HWAttributes.h"
#include "ir/HW/HWDialect.h"
#include "ir/HW/HWTypes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#define GET_OP_CLASSES
#include "ir/HW/HWOps.h.inc"

#endif // IR_HW_HWOPS_H
