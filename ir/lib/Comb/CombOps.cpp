//===- CombOps.cpp - comb dialect operations --------------------------------===//

#include "ir/Comb/CombOps.h"

using namespace mlir;
using namespace trelvo::comb;

#include "ir/Comb/CombDialect.cpp.inc"

void CombDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "ir/Comb/CombOps.cpp.inc"
      >();
}

#define GET_OP_CLASSES
#include "ir/Comb/CombOps.cpp.inc"
