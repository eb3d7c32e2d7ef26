//===- HWExportModuleHierarchy.cpp - hierarchy export -----------------------===//
//
// Not built yet: the pass reports that on its anchor and fails, so that a
// pipeline never silently skips it.
//
//===----------------------------------------------------------------------===//

#include "HWExportModuleHierarchy.h"

void HWExportModuleHierarchyPass::runOnOperation() {
  getOperation()->emitError()
      << "pass '" << getArgument() << "' is not implemented yet";
  signalPassFailure();
}
