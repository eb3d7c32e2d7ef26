//===- EmitOps.cpp - emit dialect operations --------------------------------===//

#include "ir/Emit/EmitOps.h"

using namespace mlir;
using namespace trelvo::emit;

#include "ir/Emit/EmitDialect.cpp.inc"

void EmitDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "ir/Emit/EmitOps.cpp.inc"
      >();
}

#define GET_OP_CLASSES
#include "ir/Emit/EmitOps.cpp.inc"
