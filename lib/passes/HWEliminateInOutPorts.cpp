//===- HWEliminateInOutPorts.cpp - inout port elimination ----------------------------------------===//
//
// Not built yet: the pass reports that on its anchor and fails, so that a
// pipeline never silently skips it.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"

#include "ir/HW/HWOps.h"
#include "ir/SV/SVDialect.h"
#include "ir/Emit/EmitOps.h"

namespace trelvo::sv {
#define GEN_PASS_DEF_HWELIMINATEINOUTPORTS
#include "SVTransforms/Passes.h.inc"
} // namespace trelvo::sv

using namespace mlir;
using namespace trelvo;

namespace {
struct HWEliminateInOutPortsPass : public sv::impl::HWEliminateInOutPortsBase<HWEliminateInOutPortsPass> {
  using Base::Base;

  void runOnOperation() override {
    getOperation()->emitError()
        << "pass '" << getArgument() << "' is not implemented yet";
    signalPassFailure();
  }
};
} // namespace
