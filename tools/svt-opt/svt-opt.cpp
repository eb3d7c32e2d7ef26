//===- svt-opt.cpp - SVTransforms driver
//------------------------------------===//
//
// An mlir-opt style driver for the hardware IR: it loads the hw, sv, comb and
// emit dialects and registers every SVTransforms pass under its argument, by
// calling the library's creation functions as any host would. An output file
// that is the input file itself is only replaced once the run has succeeded.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"
#include "SVTransforms/Version.h"
#include "SVTransforms/ir/Dialects.h"

#include "mlir/IR/DialectRegistry.h"
#include "mlir/Pass/PassRegistry.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/raw_ostream.h"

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

/// Runs the driver on the given files. The output file is opened, and so
/// emptied, before the input is processed, and removed when the run fails: an
/// output file that is the input file would lose the input either way. The
/// output then goes to a new file beside it, which replaces the input only
/// when the run succeeds.
static mlir::LogicalResult run(int argc, char **argv, llvm::StringRef input,
                               llvm::StringRef output,
                               mlir::DialectRegistry &registry) {
  if (input == "-" || output == "-" ||
      !llvm::sys::fs::equivalent(input, output))
    return mlir::MlirOptMain(argc, argv, input, output, registry);

  llvm::SmallString<128> temporary;
  if (std::error_code error = llvm::sys::fs::createUniqueFile(
          output + ".svt-opt-%%%%%%", temporary)) {
    llvm::errs() << "cannot create a temporary output file beside '" << output
                 << "': " << error.message() << "\n";
    return mlir::failure();
  }
  if (mlir::failed(mlir::MlirOptMain(argc, argv, input, temporary, registry))) {
    llvm::sys::fs::remove(temporary);
    return mlir::failure();
  }
  if (std::error_code error = llvm::sys::fs::rename(temporary, output)) {
    llvm::errs() << "cannot replace '" << output << "': " << error.message()
                 << "\n";
    llvm::sys::fs::remove(temporary);
    return mlir::failure();
  }
  return mlir::success();
}

int main(int argc, char **argv) {
  mlir::DialectRegistry registry;
  trelvo::registerHardwareDialects(registry);
  registerSVTransformsPasses();
  llvm::cl::AddExtraVersionPrinter([](llvm::raw_ostream &os) {
    os << "SVTransforms version " SVTRANSFORMS_VERSION "\n";
  });
  auto [input, output] = mlir::registerAndParseCLIOptions(
      argc, argv, "SVTransforms hardware IR optimizer driver\n", registry);
  return mlir::asMainReturnCode(run(argc, argv, input, output, registry));
}
