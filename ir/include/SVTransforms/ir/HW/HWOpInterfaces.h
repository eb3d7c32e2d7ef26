//===- HWOpInterfaces.h - hw module interfaces ------------------*- C++ -*-===//

#ifndef SVTRANSFORMS_IR_HW_HWOPINTERFACES_H
#define SVTRANSFORMS_IR_HW_HWOPINTERFACES_H

#include "SVTransforms/ir/HW/PortInfo.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/SymbolTable.h"

#include "SVTransforms/ir/HW/HWOpInterfaces.h.inc"

#endif // SVTRANSFORMS_IR_HW_HWOPINTERFACES_H
