//===- HWAttributes.h - hw dialect attributes -------------------*- C++ -*-===//

#ifndef IR_HW_HWATTRIBUTES_H
#define IR_HW_HWATTRIBUTES_H

#include "mlir/IR/Attributes.h"
#include "mlir/IR/BuiltinAttributes.h"

#define GET_ATTRDEF_CLASSES
#include "ir/HW/HWAttributes.h.inc"

#endif // IR_HW_HWATTRIBUTES_H
