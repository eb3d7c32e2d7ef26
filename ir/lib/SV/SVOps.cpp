//===- SVOps.cpp - sv dialect operations ------------------------------------===//

#include "ir/SV/SVOps.h"
#include "ir/HW/HWTypes.h"

using namespace mlir;
using namespace trelvo;
using namespace trelvo::sv;

LogicalResult ConstantXOp::verify() {
  if (!hw::isHWValueType(getType()) || hw::getBitWidth(getType()) < 0)
    return emitOpError("requires a hardware value type, got ") << getType();
  return success();
}

#define GET_OP_CLASSES
#include "ir/SV/SVOps.cpp.inc"
