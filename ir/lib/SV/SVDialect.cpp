//===- SVDialect.cpp - sv dialect -------------------------------------------===//

#include "ir/SV/SVDialect.h"
#include "ir/SV/SVOps.h"

using namespace mlir;
using namespace trelvo::sv;

#include "ir/SV/SVDialect.cpp.inc"

void SVDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "ir/SV/SVOps.cpp.inc"
      >();
}
