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
// The driver is mlir-translate's, with the command-line checks, the help,
// the output file committed by rename, the signal handling and the input
// checks svt-opt has as well; empty input is an error.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Pipelines.h"
#include "SVTransforms/ir/Dialects.h"
#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/Import/ImportYosysJSON.h"
#include "SVTransforms/ir/Verilog/ExportVerilog.h"

#include "OwnPasses.h"
#include "ToolSupport.h"

#include "mlir/IR/AsmState.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Remarks.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Pass/PassRegistry.h"
#include "mlir/Support/FileUtilities.h"
#include "mlir/Support/Timing.h"
#include "mlir/Support/ToolUtilities.h"
#include "mlir/Tools/mlir-translate/Translation.h"
#include "mlir/Transforms/Passes.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/InitLLVM.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/SourceMgr.h"

#include <atomic>

using namespace mlir;

static llvm::cl::opt<std::string> passPipeline(
    "pass-pipeline",
    llvm::cl::desc("Passes to run on the design before it is printed, as "
                   "svt-opt takes them ('builtin.module(...)')"),
    llvm::cl::value_desc("pipeline"),
    llvm::cl::cat(trelvo::tools::getToolCategory()));
static llvm::cl::opt<bool> recommendedPipeline(
    "recommended-pipeline",
    llvm::cl::desc("Run the recommended pipeline on the design before it is "
                   "printed"),
    llvm::cl::cat(trelvo::tools::getToolCategory()));
static llvm::cl::opt<std::string> remarksFilter(
    "remarks-filter",
    llvm::cl::desc("Show the remarks whose category matches this regular "
                   "expression (passes: their argument; the emitter: "
                   "export-verilog)"),
    llvm::cl::value_desc("regex"),
    llvm::cl::cat(trelvo::tools::getToolCategory()));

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
  categories.all = categories.passed = categories.missed = categories.analysis =
      categories.failed = remarksFilter.getValue();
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
  if (failed(enableRemarks(op->getContext())) || failed(runPasses(design)) ||
      failed(translate(design)))
    return failure();
  if (design.getOps<trelvo::hw::HWModuleOp>().empty())
    emitWarning(design.getLoc(), "the design holds no hw.module to emit");
  return success();
}

/// The directory of the output file (-o) that --export-verilog writes, where
/// it writes the output files that hold no Verilog; empty for stdout.
static std::string getOtherFilesDirectory() {
  auto &options = llvm::cl::getRegisteredOptions();
  auto *output = static_cast<llvm::cl::opt<std::string> *>(options.lookup("o"));
  if (!output || output->getValue().empty() || output->getValue() == "-")
    return "";
  // Output to a device (/dev/null, a terminal) has no place beside it.
  llvm::sys::fs::file_status status;
  if (!llvm::sys::fs::status(output->getValue(), status) &&
      status.type() != llvm::sys::fs::file_type::regular_file)
    return "";
  StringRef parent = llvm::sys::path::parent_path(output->getValue());
  return parent.empty() ? "." : parent.str();
}

/// Registers --export-verilog and --export-split-verilog.
static void registerTranslations() {
  static llvm::cl::opt<std::string> outputDirectory(
      "output-dir",
      llvm::cl::desc("Directory that --export-split-verilog writes into "
                     "(default: .)"),
      llvm::cl::value_desc("directory"), llvm::cl::init("."),
      llvm::cl::cat(trelvo::tools::getToolCategory()));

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

namespace {
/// The command line of the driver, as mlir-translate has it.
struct Options {
  llvm::cl::opt<std::string> input{
      llvm::cl::Positional, llvm::cl::desc("<input file>"), llvm::cl::init("-"),
      llvm::cl::cat(trelvo::tools::getToolCategory())};
  llvm::cl::opt<std::string> output{
      "o", llvm::cl::desc("Output filename (default: - for stdout)"),
      llvm::cl::value_desc("filename"), llvm::cl::init("-"),
      llvm::cl::cat(trelvo::tools::getToolCategory())};
  llvm::cl::list<const Translation *, bool, TranslationParser> translations{
      llvm::cl::desc("Translations to perform"), llvm::cl::Required,
      llvm::cl::cat(trelvo::tools::getToolCategory())};
  llvm::cl::opt<bool> allowUnregistered{
      "allow-unregistered-dialect",
      llvm::cl::desc("Allow operation with no registered dialects "
                     "(discouraged: testing only!)"),
      llvm::cl::cat(trelvo::tools::getMLIRCategory())};
  llvm::cl::opt<std::string> splitMarker{
      "split-input-file",
      llvm::cl::ValueOptional,
      llvm::cl::callback([this](const std::string &value) {
        if (value.empty())
          splitMarker = kDefaultSplitMarker;
      }),
      llvm::cl::desc("Split the input file into chunks using the given or "
                     "default marker and process each chunk independently"),
      llvm::cl::init(""),
      llvm::cl::cat(trelvo::tools::getMLIRCategory())};
  llvm::cl::opt<std::string> outputSplitMarker{
      "output-split-marker",
      llvm::cl::desc("Split marker to use for merging the output"),
      llvm::cl::init(""), llvm::cl::cat(trelvo::tools::getMLIRCategory())};
  llvm::cl::opt<SourceMgrDiagnosticVerifierHandler::Level> verifyDiagnostics{
      "verify-diagnostics",
      llvm::cl::ValueOptional,
      llvm::cl::desc("Check that emitted diagnostics match expected-* lines "
                     "on the corresponding line"),
      llvm::cl::values(
          clEnumValN(SourceMgrDiagnosticVerifierHandler::Level::All, "all",
                     "Check all diagnostics (expected, unexpected, "
                     "near-misses)"),
          clEnumValN(SourceMgrDiagnosticVerifierHandler::Level::All, "",
                     "Check all diagnostics (expected, unexpected, "
                     "near-misses)"),
          clEnumValN(SourceMgrDiagnosticVerifierHandler::Level::OnlyExpected,
                     "only-expected", "Check only expected diagnostics")),
      llvm::cl::init(SourceMgrDiagnosticVerifierHandler::Level::None),
      llvm::cl::cat(trelvo::tools::getMLIRCategory())};
  llvm::cl::opt<bool> errorsOnly{
      "error-diagnostics-only",
      llvm::cl::desc("Filter all non-error diagnostics "
                     "(discouraged: testing only!)"),
      llvm::cl::cat(trelvo::tools::getMLIRCategory())};

  bool verifying() const {
    return verifyDiagnostics != SourceMgrDiagnosticVerifierHandler::Level::None;
  }
};
} // namespace

/// Runs the translations on one chunk of the input, each on the output of
/// the one before, the last into `os`.
static LogicalResult translateChunk(const Options &options,
                                    std::unique_ptr<llvm::MemoryBuffer> buffer,
                                    raw_ostream &os) {
  std::string dataIn, dataOut;
  LogicalResult result = success();
  for (auto [i, translation] : llvm::enumerate(options.translations)) {
    bool last = i + 1 == options.translations.size();
    if (i)
      buffer = llvm::MemoryBuffer::getMemBuffer(dataIn);
    dataOut.clear();
    llvm::raw_string_ostream chained(dataOut);
    raw_ostream &stream = last ? os : chained;

    MLIRContext context;
    context.allowUnregisteredDialects(options.allowUnregistered);
    auto sourceMgr = std::make_shared<llvm::SourceMgr>();
    sourceMgr->AddNewSourceBuffer(std::move(buffer), llvm::SMLoc());
    if (options.verifying()) {
      context.printOpOnDiagnostic(false);
      SourceMgrDiagnosticVerifierHandler handler(*sourceMgr, &context,
                                                 options.verifyDiagnostics);
      (void)(*translation)(sourceMgr, stream, &context);
      result = handler.verify();
    } else if (options.errorsOnly) {
      SourceMgrDiagnosticHandler handler(*sourceMgr, &context);
      // Only errors reach the handler above; the others end here.
      ScopedDiagnosticHandler filter(&context, [](Diagnostic &diag) {
        return success(diag.getSeverity() != DiagnosticSeverity::Error);
      });
      result = (*translation)(sourceMgr, stream, &context);
    } else {
      SourceMgrDiagnosticHandler handler(*sourceMgr, &context);
      result = (*translation)(sourceMgr, stream, &context);
    }
    if (failed(result))
      return result;
    std::swap(dataIn, dataOut);
  }
  return result;
}

/// Reads the input, checks it and translates it into the output file.
static LogicalResult run(const Options &options) {
  std::string message;
  std::unique_ptr<trelvo::tools::OutputFile> output =
      trelvo::tools::OutputFile::open(options.output, message);
  if (!output) {
    llvm::errs() << message << "\n";
    return failure();
  }
  std::unique_ptr<llvm::MemoryBuffer> input;
  if (auto alignment = options.translations[0]->getInputAlignment())
    input = openInputFile(options.input, *alignment, &message);
  else
    input = openInputFile(options.input, &message);
  if (!input) {
    llvm::errs() << message << "\n";
    return failure();
  }
  // A failed first stage of a pipe gives no input: no success.
  if (input->getBufferSize() == 0) {
    llvm::errs() << input->getBufferIdentifier()
                 << ": error: empty input: expected an MLIR design\n";
    return failure();
  }
  if (std::optional<size_t> start =
          trelvo::tools::findVerilogStart(input->getBuffer())) {
    trelvo::tools::reportAt(*input, *start, trelvo::tools::verilogHint);
    return failure();
  }
  DefaultTimingManager timingManager;
  applyDefaultTimingManagerCLOptions(timingManager);
  TimingScope timing = timingManager.getRootScope();
  auto translate = [&](std::unique_ptr<llvm::MemoryBuffer> chunk,
                       raw_ostream &os) {
    TimingScope scope = timing.nest("Translate");
    return translateChunk(options, std::move(chunk), os);
  };
  if (failed(splitAndProcessBuffer(std::move(input), translate, output->os(),
                                   options.splitMarker,
                                   options.outputSplitMarker)))
    return failure();
  if (!output->commit(message)) {
    llvm::errs() << message << "\n";
    return failure();
  }
  return success();
}

int main(int argc, char **argv) {
  llvm::InitLLVM init(argc, argv);
  trelvo::tools::installSignalHandlers();
  llvm::DenseSet<llvm::cl::Option *> llvmOptions =
      trelvo::tools::snapshotOptions();
  registerAsmPrinterCLOptions();
  registerMLIRContextCLOptions();
  registerTranslationCLOptions();
  registerDefaultTimingManagerCLOptions();
  registerTranslations();
  trelvo::tools::registerOwnPasses();
  registerTransformsPasses();
  static Options options;
  trelvo::tools::organizeOptions(llvmOptions);
  trelvo::tools::checkFlags(argc, argv);

  // The translations, named at the top of the help.
  std::string overview = "SVTransforms SystemVerilog emitter\n\nTranslations "
                         "(one or more, applied in order):\n";
  llvm::raw_string_ostream os(overview);
  auto &parser = options.translations.getParser();
  for (unsigned i = 0, e = parser.getNumOptions(); i != e; ++i)
    os << "  --" << parser.getOption(i) << "\n      "
       << parser.getDescription(i) << "\n";
  llvm::cl::ParseCommandLineOptions(argc, argv, overview);
  trelvo::tools::checkPipelines(argc, argv);

  if (failed(run(options)))
    return 1;
  return errorReported && !options.verifying() ? 1 : 0;
}
