//===- CombOps.h - comb dialect operations ----------------------*- C++ -*-===//
//
// The comb dialect: multiplexers, bitwise and arithmetic operators,
// comparisons, concatenation and bit extraction on hardware values.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_COMB_COMBOPS_H
#define SVTRANSFORMS_IR_COMB_COMBOPS_H

#include "SVTransforms/ir/HW/HWTraits.h"
#include "SVTransforms/ir/HW/HWTypes.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#include "SVTransforms/ir/Comb/CombDialect.h.inc"
#include "SVTransforms/ir/Comb/CombEnums.h.inc"

#define GET_OP_CLASSES
#include "SVTransforms/ir/Comb/CombOps.h.inc"

#endif // SVTRANSFORMS_IR_COMB_COMBOPS_H
