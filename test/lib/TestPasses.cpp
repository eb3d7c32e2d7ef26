//===- TestPasses.cpp - passes with planted faults, for tests -------------===//
//
// A pass plugin for svt-opt (--load-pass-plugin) with passes that fail on
// purpose, so that the tools that chase failures (svt-reduce,
// scripts/reduce-failure) can be tested on a failure that is known. It is
// built for the tests only and never installed; the library of passes knows
// nothing of it.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/Comb/CombOps.h"
#include "SVTransforms/ir/SV/SVOps.h"

#include "mlir/Pass/Pass.h"
#include "mlir/Pass/PassRegistry.h"
#include "mlir/Tools/Plugins/PassPlugin.h"
#include "llvm/Support/ErrorHandling.h"

using namespace mlir;

namespace {
/// Crashes on a comb.xor that reads an sv.read_inout: a fault that needs two
/// related operations, somewhere in a design, to show.
struct PlantedCrashPass
    : public PassWrapper<PlantedCrashPass, OperationPass<>> {
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(PlantedCrashPass)

  StringRef getArgument() const final { return "svt-test-planted-crash"; }
  StringRef getDescription() const final {
    return "Crash on a comb.xor of an sv.read_inout (a planted fault)";
  }

  void runOnOperation() override {
    getOperation()->walk([](trelvo::comb::XorOp op) {
      for (Value operand : op->getOperands())
        if (operand.getDefiningOp<trelvo::sv::ReadInOutOp>())
          llvm::report_fatal_error(
              "svt-test-planted-crash: comb.xor of an sv.read_inout");
    });
  }
};
/// Turns every two-operand comb.xor into a comb.or: a wrong result that
/// only simulation or proof can see.
struct PlantedWrongPass
    : public PassWrapper<PlantedWrongPass, OperationPass<>> {
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(PlantedWrongPass)

  StringRef getArgument() const final { return "svt-test-planted-wrong"; }
  StringRef getDescription() const final {
    return "Replace comb.xor by comb.or (a planted wrong result)";
  }

  void runOnOperation() override {
    SmallVector<trelvo::comb::XorOp> xors;
    getOperation()->walk([&](trelvo::comb::XorOp op) {
      if (op->getNumOperands() == 2)
        xors.push_back(op);
    });
    for (trelvo::comb::XorOp op : xors) {
      OpBuilder builder(op);
      Value replacement =
          trelvo::comb::OrOp::create(builder, op.getLoc(), op->getResultTypes(),
                                     op->getOperands(), op->getAttrs());
      op->replaceAllUsesWith(ValueRange(replacement));
      op->erase();
    }
  }
};
} // namespace

extern "C" LLVM_ATTRIBUTE_WEAK PassPluginLibraryInfo mlirGetPassPluginInfo() {
  return {MLIR_PLUGIN_API_VERSION, "SVTTestPasses", "0.1", [] {
            PassRegistration<PlantedCrashPass>();
            PassRegistration<PlantedWrongPass>();
          }};
}
