//===- svt-opt.cpp - SVTransforms driver ----------------------------------===//
//
// An mlir-opt style driver for the hardware IR: it loads the hw, sv, comb and
// emit dialects and registers every SVTransforms pass under its argument, by
// calling the library's creation functions as any host would. Some passes
// report errors and still succeed, so that the rest of the pipeline runs and
// the output is written; the driver then exits with status 1 all the same,
// so that a script sees that something went wrong. An output file that is
// the input file itself is only replaced once the pipeline has succeeded.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"
#include "SVTransforms/Version.h"
#include "SVTransforms/ir/Dialects.h"

#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Pass/PassRegistry.h"
#include "mlir/Support/FileUtilities.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/Passes.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/InitLLVM.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Process.h"
#include "llvm/Support/ToolOutputFile.h"
#include "llvm/Support/raw_ostream.h"

#include <atomic>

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

/// Set when an error diagnostic reached the user during the run. Diagnostics
/// of passes running on worker threads are reported through the context's
/// handlers, possibly from those threads.
static std::atomic<bool> errorReported{false};

/// Runs MLIR's driver on one input and output stream. Every context the
/// driver makes (one per input chunk) gets a diagnostic handler, ahead of the
/// driver's own, that notes errors and passes every diagnostic on. With
/// -verify-diagnostics the expected diagnostics decide alone, as usual.
static mlir::LogicalResult
processInput(llvm::raw_ostream &os, std::unique_ptr<llvm::MemoryBuffer> input,
             mlir::DialectRegistry &registry) {
  mlir::MlirOptMainConfig config =
      mlir::MlirOptMainConfig::createFromCLOptions();
  if (!config.shouldVerifyDiagnostics()) {
    config.setPassPipelineSetupFn(
        [base = config](mlir::PassManager &pm) -> mlir::LogicalResult {
          pm.getContext()->getDiagEngine().registerHandler(
              [](mlir::Diagnostic &diag) {
                if (diag.getSeverity() == mlir::DiagnosticSeverity::Error)
                  errorReported = true;
                return mlir::failure();
              });
          return base.setupPassPipeline(pm);
        });
  }
  return mlir::MlirOptMain(os, std::move(input), registry, config);
}

/// Runs the driver from `input` to `output`. The output file is kept when
/// the pipeline succeeded, even when a pass reported errors on the way.
static mlir::LogicalResult processFile(llvm::StringRef input,
                                       llvm::StringRef output,
                                       mlir::DialectRegistry &registry) {
  // A terminal as input is usually a mistake: the driver seems to hang.
  if (input == "-" && llvm::sys::Process::FileDescriptorIsDisplayed(0))
    llvm::errs() << "(processing input from stdin now, hit ctrl-c/ctrl-d to "
                    "interrupt)\n";
  std::string message;
  std::unique_ptr<llvm::MemoryBuffer> buffer =
      mlir::openInputFile(input, &message);
  if (!buffer) {
    llvm::errs() << message << "\n";
    return mlir::failure();
  }
  std::unique_ptr<llvm::ToolOutputFile> file =
      mlir::openOutputFile(output, &message);
  if (!file) {
    llvm::errs() << message << "\n";
    return mlir::failure();
  }
  if (mlir::failed(processInput(file->os(), std::move(buffer), registry)))
    return mlir::failure();
  file->keep();
  return mlir::success();
}

/// Runs the driver on the given files. The output file is opened, and so
/// emptied, before the input is processed, and removed when the run fails: an
/// output file that is the input file would lose the input either way. The
/// output then goes to a new file beside it, which replaces the input only
/// when the pipeline succeeds.
static mlir::LogicalResult run(int argc, char **argv, llvm::StringRef input,
                               llvm::StringRef output,
                               mlir::DialectRegistry &registry) {
  // Listing dialects or passes processes no input; MLIR's driver does that.
  mlir::MlirOptMainConfig config =
      mlir::MlirOptMainConfig::createFromCLOptions();
  if (config.shouldShowDialects() || config.shouldListPasses())
    return mlir::MlirOptMain(argc, argv, input, output, registry);

  if (input == "-" || output == "-" ||
      !llvm::sys::fs::equivalent(input, output))
    return processFile(input, output, registry);

  llvm::SmallString<128> temporary;
  if (std::error_code error = llvm::sys::fs::createUniqueFile(
          output + ".svt-opt-%%%%%%", temporary)) {
    llvm::errs() << "cannot create a temporary output file beside '" << output
                 << "': " << error.message() << "\n";
    return mlir::failure();
  }
  if (mlir::failed(processFile(input, temporary, registry))) {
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
  llvm::InitLLVM init(argc, argv);
  mlir::DialectRegistry registry;
  trelvo::registerHardwareDialects(registry);
  registerSVTransformsPasses();
  // MLIR's own transformations (canonicalize, cse, symbol-dce, ...), as
  // mlir-opt offers them, to combine with ours.
  mlir::registerTransformsPasses();
  llvm::cl::AddExtraVersionPrinter([](llvm::raw_ostream &os) {
    os << "SVTransforms version " SVTRANSFORMS_VERSION "\n";
  });
  auto [input, output] = mlir::registerAndParseCLIOptions(
      argc, argv, "SVTransforms hardware IR optimizer driver\n", registry);
  if (mlir::failed(run(argc, argv, input, output, registry)) || errorReported)
    return EXIT_FAILURE;
  return EXIT_SUCCESS;
}
