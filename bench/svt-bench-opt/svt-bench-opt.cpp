//===- svt-bench-opt.cpp - Benchmark driver with a reference pass ---------===//
//
// The benchmark's driver: like svt-opt it loads the hardware dialects and
// registers the library's passes and MLIR's core transformations, and it adds
// `bench-one-walk`, a pass that visits every operation below its anchor once
// and changes nothing. Its time is the least any pass over the design can
// take, so the benchmark states every pass's time as a multiple of it. The
// pass lives here rather than in the library, which exports only its own
// passes.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"
#include "SVTransforms/ir/Dialects.h"

#include "mlir/IR/DialectRegistry.h"
#include "mlir/Pass/Pass.h"
#include "mlir/Pass/PassRegistry.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/Passes.h"

using namespace mlir;

namespace {
/// Visits every operation once, reading its operand count so that the visit
/// cannot be optimised away. It claims to preserve nothing, as a pass that
/// rewrites would, so that the verifier runs after it when it is on.
struct OneWalkPass : public PassWrapper<OneWalkPass, OperationPass<>> {
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(OneWalkPass)

  StringRef getName() const final { return "BenchOneWalk"; }
  StringRef getArgument() const final { return "bench-one-walk"; }
  StringRef getDescription() const final {
    return "Visit every operation once and change nothing (benchmark "
           "reference)";
  }

  void runOnOperation() override {
    uint64_t operands = 0;
    getOperation()->walk(
        [&](Operation *op) { operands += op->getNumOperands(); });
    numOperandsSeen += operands;
  }

  /// Keeps the walk's result observable.
  Statistic numOperandsSeen{this, "operands", "Operands seen by the walk"};
};
} // namespace

int main(int argc, char **argv) {
  DialectRegistry registry;
  trelvo::registerHardwareDialects(registry);
  registerPass([] { return trelvo::sv::createHWCleanup(); });
  registerPass([] { return trelvo::sv::createPrettifyVerilog(); });
  registerPass([] { return trelvo::sv::createHWLegalizeModules(); });
  registerPass([] { return trelvo::sv::createHWEliminateInOutPorts(); });
  registerPass([] { return trelvo::sv::createHWStubExternalModules(); });
  registerPass([] { return trelvo::sv::createSVMaskNonSynthesizable(); });
  registerPass([] { return trelvo::sv::createHWGeneratorCalloutPass(); });
  registerPass([] { return trelvo::sv::createHWExportModuleHierarchy(); });
  registerPass([] { return trelvo::sv::createSVTraceIVerilog(); });
  registerTransformsPasses();
  PassRegistration<OneWalkPass>();
  return asMainReturnCode(
      MlirOptMain(argc, argv, "SVTransforms benchmark driver\n", registry));
}
