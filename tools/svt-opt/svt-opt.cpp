//===- svt-opt.cpp - SVTransforms driver ------------------------------------===//
//
// An mlir-opt style driver for the hardware IR: it loads the hw, sv, comb and
// emit dialects and registers every SVTransforms pass under its argument, by
// calling the library's creation functions as any host would.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"
#include "ir/Dialects.h"

#include "mlir/IR/DialectRegistry.h"
#include "mlir/Pass/PassRegistry.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"

using namespace trelvo::sv;

/// Registers the library's passes under their arguments.
static void registerSVTransformsPasses() {
  mlir::registerPass([] { return createHWCleanup(); });
  mlir::registerPass([] { return createPrettifyVerilog(); });
  mlir::registerPass([] { return createHWLegalizeModules(); });
  mlir::registerPass([] { return createHWEliminateInOutPorts(); });
  mlir::registerPass([] { return createHWStubExternalModules(); });
  mlir::registerPass([] { return createSVMaskNonSynthesizable(); });
  mlir::registerPass([] { return createHWGeneratorCalloutPass(); });
  mlir::registerPass([] { return createHWExportModuleHierarchy(); });
  mlir::registerPass([] { return createSVTraceIVerilog(); });
}

int main(int argc, char **argv) {
  mlir::DialectRegistry registry;
  trelvo::registerHardwareDialects(registry);
  registerSVTransformsPasses();
  return mlir::asMainReturnCode(mlir::MlirOptMain(
      argc, argv, "SVTransforms hardware IR optimizer driver\n", registry));
}
