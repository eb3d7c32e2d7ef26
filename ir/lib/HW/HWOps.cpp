//===- HWOps.cpp - hw dialect operations ------------------------------------===//

#include "ir/HW/HWOps.h"

using namespace mlir;
using namespace trelvo::hw;

RegionKind HWModuleOp::getRegionKind(unsigned) { return RegionKind::Graph; }

#define GET_OP_CLASSES
#include "ir/HW/HWOps.cpp.inc"
