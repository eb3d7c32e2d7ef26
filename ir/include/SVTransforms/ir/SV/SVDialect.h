//===- SVDialect.h - sv dialect ---------------------------------*- C++ -*-===//
//
// The sv dialect: SystemVerilog declarations, procedural blocks, statements,
// conditional compilation, assertions and verbatim text.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_SV_SVDIALECT_H
#define SVTRANSFORMS_IR_SV_SVDIALECT_H

#include "SVTransforms/ir/HW/HWDialect.h"
#include "mlir/IR/Dialect.h"

#include "SVTransforms/ir/SV/SVDialect.h.inc"

#endif // SVTRANSFORMS_IR_SV_SVDIALECT_H
