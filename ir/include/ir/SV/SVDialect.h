//===- SVDialect.h - sv dialect ---------------------------------*- C++ -*-===//
//
// The sv dialect: SystemVerilog declarations, procedural blocks, statements,
// conditional compilation, assertions and verbatim text.
//
//===----------------------------------------------------------------------===//

#ifndef IR_SV_SVDIALECT_H
#define IR_SV_SVDIALECT_H

#include "ir/HW/HWDialect.h"
#include "mlir/IR/Dialect.h"

#include "ir/SV/SVDialect.h.inc"

#endif // IR_SV_SVDIALECT_H
