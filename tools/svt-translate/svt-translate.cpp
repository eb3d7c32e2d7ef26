//===- svt-translate.cpp - SystemVerilog emission driver ------------------===//
//
// An mlir-translate style driver that prints designs in the hardware dialects
// as SystemVerilog: `--export-verilog` writes the whole design to the output
// (-o, stdout by default), `--export-split-verilog --output-dir=DIR` writes
// one file per module and the design's output files into DIR. Either may
// first run passes on the design in the same process (`--pass-pipeline=...`
// or `--recommended-pipeline`), so that the Verilog keeps the locations of
// the original file and one exit status covers both steps. The exit status
// is 1 whenever an error was reported, also when the output could still be
// written; under -verify-diagnostics the expected diagnostics decide.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Pipelines.h"
#include "SVTransforms/ir/Dialects.h"
#include "SVTransforms/ir/Import/ImportYosysJSON.h"
#include "SVTransforms/ir/Verilog/ExportVerilog.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/Remarks.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Pass/PassRegistry.h"
#include "mlir/Tools/mlir-translate/MlirTranslateMain.h"
#include "mlir/Tools/mlir-translate/Translation.h"
#include "mlir/Transforms/Passes.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/Path.h"

#include <atomic>

// The passes are registered under their arguments by the generated inline
// registration code, which calls the library's creation functions.
namespace trelvo::sv {
#define GEN_PASS_REGISTRATION
#include "SVTransforms/Passes.h.inc"
} // namespace trelvo::sv

using namespace mlir;

static llvm::cl::opt<std::string> passPipeline(
    "pass-pipeline",
    llvm::cl::desc("Passes to run on the design before it is printed, as "
                   "svt-opt takes them ('builtin.module(...)')"),
    llvm::cl::value_desc("pipeline"));
static llvm::cl::opt<bool> recommendedPipeline(
    "recommended-pipeline",
    llvm::cl::desc("Run the recommended pipeline on the design before it is "
                   "printed"));
static llvm::cl::opt<std::string> remarksFilter(
    "remarks-filter",
    llvm::cl::desc("Show the remarks whose category matches this regular "
                   "expression (passes: their argument; the emitter: "
                   "export-verilog)"),
    llvm::cl::value_desc("regex"));

/// Set when an error diagnostic was reported during a translation.
static std::atomic<bool> errorReported{false};

/// Reports a problem with the driver's own options.
static LogicalResult optionError(const Twine &message) {
  llvm::errs() << "svt-translate: " << message << "\n";
  errorReported = true;
  return failure();
}

/// Runs the passes asked for on `design`. A pass that fails stops the
/// translation; one that reports an error and goes on lets it continue.
static LogicalResult runPasses(ModuleOp design) {
  if (passPipeline.empty() && !recommendedPipeline)
    return success();
  if (!passPipeline.empty() && recommendedPipeline)
    return optionError(
        "--pass-pipeline and --recommended-pipeline exclude each other");
  PassManager pm(design.getContext());
  if (recommendedPipeline) {
    trelvo::sv::addRecommendedPipeline(pm);
  } else {
    std::string message;
    llvm::raw_string_ostream errors(message);
    FailureOr<OpPassManager> parsed = parsePassPipeline(passPipeline, errors);
    if (failed(parsed))
      return optionError("cannot parse --pass-pipeline: " +
                         StringRef(message).rtrim());
    StringRef anchor = parsed->getOpAnchorName();
    if (anchor != OpPassManager::getAnyOpAnchorName() &&
        anchor != ModuleOp::getOperationName())
      return optionError("--pass-pipeline must run on builtin.module, not on " +
                         anchor);
    static_cast<OpPassManager &>(pm) = std::move(*parsed);
  }
  return pm.run(design);
}

/// Turns on the remarks that --remarks-filter asks for in `context`.
static LogicalResult enableRemarks(MLIRContext *context) {
  if (remarksFilter.empty())
    return success();
  remark::RemarkCategories categories;
  categories.all = remarksFilter;
  return remark::enableOptimizationRemarks(
      *context, /*streamer=*/nullptr,
      std::make_unique<remark::RemarkEmittingPolicyAll>(), categories,
      /*printAsEmitRemarks=*/true);
}

/// Runs the passes and then `translate` on the design `op` while watching
/// for errors, which are passed on to the driver's own handler.
static LogicalResult
watchErrors(Operation *op,
            llvm::function_ref<LogicalResult(ModuleOp design)> translate) {
  ScopedDiagnosticHandler watcher(op->getContext(), [](Diagnostic &diag) {
    if (diag.getSeverity() == DiagnosticSeverity::Error)
      errorReported = true;
    return failure();
  });
  auto design = dyn_cast<ModuleOp>(op);
  if (!design)
    return op->emitError("expected a builtin.module holding the design");
  if (failed(enableRemarks(op->getContext())) || failed(runPasses(design)))
    return failure();
  return translate(design);
}

/// The directory of the output file (-o) that --export-verilog writes, where
/// it writes the output files that hold no Verilog; empty for stdout.
static std::string getOtherFilesDirectory() {
  auto &options = llvm::cl::getRegisteredOptions();
  auto *output = static_cast<llvm::cl::opt<std::string> *>(options.lookup("o"));
  if (!output || output->getValue().empty() || output->getValue() == "-")
    return "";
  StringRef parent = llvm::sys::path::parent_path(output->getValue());
  return parent.empty() ? "." : parent.str();
}

/// Registers --export-verilog and --export-split-verilog.
static void registerTranslations() {
  static llvm::cl::opt<std::string> outputDirectory(
      "output-dir",
      llvm::cl::desc("Directory that --export-split-verilog writes into"),
      llvm::cl::value_desc("directory"), llvm::cl::init("."));

  auto registerDialects = [](DialectRegistry &registry) {
    trelvo::registerHardwareDialects(registry);
  };
  static TranslateFromMLIRRegistration single(
      "export-verilog", "Print the design as SystemVerilog",
      [](Operation *op, raw_ostream &os) {
        return watchErrors(op, [&](ModuleOp design) {
          return trelvo::verilog::exportVerilog(design, os,
                                                getOtherFilesDirectory());
        });
      },
      registerDialects);
  static TranslateFromMLIRRegistration split(
      "export-split-verilog",
      "Write the design as SystemVerilog files into --output-dir",
      [](Operation *op, raw_ostream &) {
        return watchErrors(op, [&](ModuleOp design) {
          return trelvo::verilog::exportSplitVerilog(design, outputDirectory);
        });
      },
      registerDialects);
  static TranslateToMLIRRegistration importYosys(
      "import-yosys-json",
      "Read a Yosys JSON netlist (write_json) into the hardware dialects",
      [](const llvm::SourceMgr &sourceMgr, MLIRContext *context) {
        return OwningOpRef<Operation *>(
            trelvo::yosys::importYosysJSON(sourceMgr, context).release());
      },
      registerDialects);
}

/// True when -verify-diagnostics is among the arguments.
static bool verifyingDiagnostics(int argc, char **argv) {
  for (int i = 1; i < argc; ++i) {
    llvm::StringRef arg = llvm::StringRef(argv[i]).ltrim('-');
    if (arg == "verify-diagnostics" || arg.starts_with("verify-diagnostics="))
      return true;
  }
  return false;
}

int main(int argc, char **argv) {
  registerTranslations();
  trelvo::sv::registerSVTransformsPasses();
  registerTransformsPasses();
  LogicalResult result =
      mlirTranslateMain(argc, argv, "SVTransforms SystemVerilog emitter");
  if (failed(result))
    return 1;
  return errorReported && !verifyingDiagnostics(argc, argv) ? 1 : 0;
}
