//===- HWDialect.cpp - hw dialect -------------------------------------------===//

#include "ir/HW/HWDialect.h"
#include "ir/HW/HWOps.h"

using namespace mlir;
using namespace trelvo::hw;

#include "ir/HW/HWDialect.cpp.inc"

void HWDialect::initialize() {
  registerTypes();
  registerAttributes();
  addOperations<
#define GET_OP_LIST
#include "ir/HW/HWOps.cpp.inc"
      >();
}
