//===- HWOpInterfaces.h - hw module interfaces ------------------*- C++ -*-===//

#ifndef IR_HW_HWOPINTERFACES_H
#define IR_HW_HWOPINTERFACES_H

#include "ir/HW/PortInfo.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/SymbolTable.h"

#include "ir/HW/HWOpInterfaces.h.inc"

#endif // IR_HW_HWOPINTERFACES_H
