//===- HWOps.h - hw dialect operations --------------------------*- C++ -*-===//

#ifndef SVTRANSFORMS_IR_HW_HWOPS_H
#define SVTRANSFORMS_IR_HW_HWOPS_H

#include "SVTransforms/ir/HW/HWAttributes.h"
#include "SVTransforms/ir/HW/HWDialect.h"
#include "SVTransforms/ir/HW/HWOpInterfaces.h"
#include "SVTransforms/ir/HW/HWTraits.h"
#include "SVTransforms/ir/HW/HWTypes.h"
#include "SVTransforms/ir/HW/PortInfo.h"
#include "SVTransforms/ir/Support/InstanceGraphInterfaces.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#define GET_OP_CLASSES
#include "SVTransforms/ir/HW/HWOps.h.inc"

namespace trelvo::hw {

/// The width of an index into an array of `numElements` elements:
/// ceil(log2 N) bits, 0 for one element (and for none).
unsigned getArrayIndexWidth(uint64_t numElements);

/// True for the expressions that compute a value from their operands alone:
/// those with the expression trait that neither read storage nor designate
/// it (comb operators, constants, parameter values, array and struct
/// creation and access, unknown values).
bool isCombinational(mlir::Operation *op);

} // namespace trelvo::hw

#endif // SVTRANSFORMS_IR_HW_HWOPS_H
