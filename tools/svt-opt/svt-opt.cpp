//===- svt-opt.cpp - SVTransforms driver ----------------------------------===//
//
// An mlir-opt style driver for the hardware IR: it loads the hw, sv, comb and
// emit dialects and registers every SVTransforms pass under its argument, by
// calling the library's creation functions as any host would. Some passes
// report errors and still succeed, so that the rest of the pipeline runs and
// the output is written; the driver then exits with status 1 all the same,
// so that a script sees that something went wrong. The output file is
// written through a temporary beside it and replaced only once the pipeline
// has succeeded; an interrupted run leaves it as it was.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"
#include "SVTransforms/Version.h"
#include "SVTransforms/ir/Dialects.h"

#include "OwnPasses.h"
#include "ToolSupport.h"

#include "mlir/Debug/Counter.h"
#include "mlir/IR/AsmState.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Pass/PassRegistry.h"
#include "mlir/Support/FileUtilities.h"
#include "mlir/Support/Timing.h"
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

/// Runs the driver from `input` to `output`. The output is opened first, so
/// that a signal while the input is read removes its temporary; it replaces
/// the output file when the pipeline succeeded, even when a pass reported
/// errors on the way.
static mlir::LogicalResult processFile(llvm::StringRef input,
                                       llvm::StringRef output,
                                       mlir::DialectRegistry &registry) {
  std::string message;
  std::unique_ptr<trelvo::tools::OutputFile> file =
      trelvo::tools::OutputFile::open(output, message);
  if (!file) {
    llvm::errs() << message << "\n";
    return mlir::failure();
  }
  // A terminal as input is usually a mistake: the driver seems to hang.
  if (input == "-" && llvm::sys::Process::FileDescriptorIsDisplayed(0))
    llvm::errs() << "(processing input from stdin now, hit ctrl-c/ctrl-d to "
                    "interrupt)\n";
  std::unique_ptr<llvm::MemoryBuffer> buffer =
      mlir::openInputFile(input, &message);
  if (!buffer) {
    llvm::errs() << message << "\n";
    return mlir::failure();
  }
  if (std::optional<size_t> start =
          trelvo::tools::findVerilogStart(buffer->getBuffer())) {
    trelvo::tools::reportAt(*buffer, *start, trelvo::tools::verilogHint);
    return mlir::failure();
  }
  if (mlir::failed(processInput(file->os(), std::move(buffer), registry)))
    return mlir::failure();
  if (!file->commit(message)) {
    llvm::errs() << message << "\n";
    return mlir::failure();
  }
  return mlir::success();
}

/// Runs the driver on the given files.
static mlir::LogicalResult run(int argc, char **argv, llvm::StringRef input,
                               llvm::StringRef output,
                               mlir::DialectRegistry &registry) {
  // Listing dialects or passes processes no input; MLIR's driver does that.
  mlir::MlirOptMainConfig config =
      mlir::MlirOptMainConfig::createFromCLOptions();
  if (config.shouldShowDialects() || config.shouldListPasses())
    return mlir::MlirOptMain(argc, argv, input, output, registry);
  return processFile(input, output, registry);
}

int main(int argc, char **argv) {
  llvm::InitLLVM init(argc, argv);
  trelvo::tools::installSignalHandlers();
  llvm::DenseSet<llvm::cl::Option *> llvmOptions =
      trelvo::tools::snapshotOptions();

  mlir::DialectRegistry registry;
  trelvo::registerHardwareDialects(registry);
  trelvo::tools::registerOwnPasses();
  // MLIR's own transformations (canonicalize, cse, symbol-dce, ...), as
  // mlir-opt offers them, to combine with ours.
  mlir::registerTransformsPasses();
  llvm::cl::AddExtraVersionPrinter([](llvm::raw_ostream &os) {
    os << "SVTransforms version " SVTRANSFORMS_VERSION "\n";
  });

  // What mlir::registerAndParseCLIOptions registers, so that the arguments
  // can be checked against every option before LLVM parses them.
  static llvm::cl::opt<std::string> inputFilename(
      llvm::cl::Positional, llvm::cl::desc("<input file>"), llvm::cl::init("-"),
      llvm::cl::cat(trelvo::tools::getToolCategory()));
  static llvm::cl::opt<std::string> outputFilename(
      "o", llvm::cl::desc("Output filename (default: - for stdout)"),
      llvm::cl::value_desc("filename"), llvm::cl::init("-"),
      llvm::cl::cat(trelvo::tools::getToolCategory()));
  mlir::MlirOptMainConfig::registerCLOptions(registry);
  mlir::registerAsmPrinterCLOptions();
  mlir::registerMLIRContextCLOptions();
  mlir::registerPassManagerCLOptions();
  mlir::registerDefaultTimingManagerCLOptions();
  mlir::tracing::DebugCounter::registerCLOptions();
  trelvo::tools::organizeOptions(llvmOptions);
  trelvo::tools::checkFlags(argc, argv);

  std::string overview = trelvo::tools::describeOwnPasses(
      "SVTransforms hardware IR optimizer driver");
  overview += "\nAvailable Dialects: ";
  llvm::raw_string_ostream os(overview);
  llvm::interleaveComma(registry.getDialectNames(), os);
  os << "\n";
  llvm::cl::ParseCommandLineOptions(argc, argv, overview);
  trelvo::tools::checkPipelines(argc, argv);
  if (mlir::failed(run(argc, argv, inputFilename, outputFilename, registry)) ||
      errorReported)
    return EXIT_FAILURE;
  return EXIT_SUCCESS;
}
