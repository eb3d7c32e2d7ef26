//===- HWDialect.h - hw dialect ---------------------------------*- C++ -*-===//

#ifndef IR_HW_HWDIALECT_H
#define IR_HW_HWDIALECT_H

#include "mlir/IR/Dialect.h"

#include "ir/HW/HWDialect.h.inc"

#endif // IR_HW_HWDIALECT_H
