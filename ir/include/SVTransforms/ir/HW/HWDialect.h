//===- HWDialect.h - hw dialect ---------------------------------*- C++ -*-===//

#ifndef SVTRANSFORMS_IR_HW_HWDIALECT_H
#define SVTRANSFORMS_IR_HW_HWDIALECT_H

#include "mlir/IR/Dialect.h"
#include "llvm/ADT/DenseSet.h"

#include <mutex>

#include "SVTransforms/ir/HW/HWDialect.h.inc"

#endif // SVTRANSFORMS_IR_HW_HWDIALECT_H
