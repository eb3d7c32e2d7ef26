//===- HWDialect.cpp - hw dialect
//-------------------------------------------===//

#include "SVTransforms/ir/HW/HWDialect.h"
#include "SVTransforms/ir/HW/HWOps.h"

using namespace mlir;
using namespace trelvo::hw;

#include "SVTransforms/ir/HW/HWDialect.cpp.inc"

void HWDialect::initialize() {
  registerTypes();
  registerAttributes();
  addOperations<
#define GET_OP_LIST
#include "SVTransforms/ir/HW/HWOps.cpp.inc"
      >();
}

// The key is the pair, so the same design with other options counts as new. Under the lock,
// `insert` makes one caller per pair get true.
bool HWDialect::markOptionsReported(Operation *design, Attribute options) {
  std::lock_guard<std::mutex> lock(reportedOptionsMutex);
  return reportedOptions.insert({design, options}).second;
}
