//===- main.cpp - A host tool running SVTransforms passes -----------------===//
//
// A minimal host of the SVTransforms library: it loads the hardware dialects
// into a context, parses the design named on its command line, runs a
// pipeline on it and prints the result. Without a second argument it runs the
// recommended pipeline, which SVTransforms/Pipelines.h builds inline from the
// library's creation functions; with one, the
// argument is parsed as the textual list of passes to run on the design
// ("hw-stub-external-modules,hw.module(hw-cleanup)"), for which the passes are
// first registered under their arguments by the generated registration code.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"
#include "SVTransforms/Pipelines.h"
#include "SVTransforms/Version.h"
#include "SVTransforms/ir/Dialects.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Pass/PassRegistry.h"
#include "llvm/Support/raw_ostream.h"

// The registration functions are generated inline into the host: the library
// itself registers nothing and exports only the creation functions.
namespace trelvo::sv {
#define GEN_PASS_REGISTRATION
#include "SVTransforms/Passes.h.inc"
} // namespace trelvo::sv

using namespace trelvo::sv;

int main(int argc, char **argv) {
  if (argc < 2 || argc > 3) {
    llvm::errs()
        << "svt-host (SVTransforms " SVTRANSFORMS_VERSION ")\n"
        << "usage: svt-host <design.mlir> [<pass>,<anchor>(<pass>,...),...]\n";
    return 2;
  }

  mlir::DialectRegistry registry;
  trelvo::registerHardwareDialects(registry);
  mlir::MLIRContext context(registry);

  mlir::OwningOpRef<mlir::ModuleOp> design =
      mlir::parseSourceFile<mlir::ModuleOp>(argv[1], &context);
  if (!design)
    return 1;

  mlir::PassManager pm(&context);
  if (argc == 3) {
    registerSVTransformsPasses();
    if (mlir::failed(mlir::parsePassPipeline(argv[2], pm, llvm::errs())))
      return 1;
  } else {
    trelvo::sv::addRecommendedPipeline(pm);
  }
  if (mlir::failed(pm.run(*design)))
    return 1;

  design->print(llvm::outs());
  return 0;
}
