//===- svt-translate.cpp - SystemVerilog emission driver ------------------===//
//
// An mlir-translate style driver that prints designs in the hardware dialects
// as SystemVerilog: `--export-verilog` writes the whole design to the output
// (-o, stdout by default), `--export-split-verilog --output-dir=DIR` writes
// one file per module and the design's output files into DIR. The exit
// status is 1 whenever an error was reported, also when the output could
// still be written; under -verify-diagnostics the expected diagnostics decide.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/Dialects.h"
#include "SVTransforms/ir/Verilog/ExportVerilog.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-translate/MlirTranslateMain.h"
#include "mlir/Tools/mlir-translate/Translation.h"
#include "llvm/Support/CommandLine.h"

#include <atomic>

using namespace mlir;

/// Set when an error diagnostic was reported during a translation.
static std::atomic<bool> errorReported{false};

/// Runs `translate` on the design `op` while watching for errors, which are
/// passed on to the driver's own handler.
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
  return translate(design);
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
          return trelvo::verilog::exportVerilog(design, os);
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
  LogicalResult result =
      mlirTranslateMain(argc, argv, "SVTransforms SystemVerilog emitter");
  if (failed(result))
    return 1;
  return errorReported && !verifyingDiagnostics(argc, argv) ? 1 : 0;
}
