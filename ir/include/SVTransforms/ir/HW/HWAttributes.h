//===- HWAttributes.h - hw dialect attributes -------------------*- C++ -*-===//

#ifndef SVTRANSFORMS_IR_HW_HWATTRIBUTES_H
#define SVTRANSFORMS_IR_HW_HWATTRIBUTES_H

#include "mlir/IR/Attributes.h"
#include "mlir/IR/BuiltinAttributes.h"

#define GET_ATTRDEF_CLASSES
#include "SVTransforms/ir/HW/HWAttributes.h.inc"

#endif // SVTRANSFORMS_IR_HW_HWATTRIBUTES_H
