//===- statistics-probe.cpp - passes under LLVM's statistics --------------===//
//
// Runs the passes that have statistics on the design named on the command
// line with LLVM's statistics turned on, as a host may, and prints them. The
// library built with the host's flags must keep its statistics usable by
// libMLIR, which was built with LLVM's.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"
#include "SVTransforms/ir/Dialects.h"
#include "SVTransforms/ir/HW/HWOps.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"
#include "llvm/ADT/Statistic.h"
#include "llvm/Support/raw_ostream.h"

int main(int argc, char **argv) {
  if (argc != 2)
    return 2;
  llvm::EnableStatistics(/*DoPrintOnExit=*/false);

  mlir::DialectRegistry registry;
  trelvo::registerHardwareDialects(registry);
  mlir::MLIRContext context(registry);
  mlir::OwningOpRef<mlir::ModuleOp> design =
      mlir::parseSourceFile<mlir::ModuleOp>(argv[1], &context);
  if (!design)
    return 1;

  mlir::PassManager pm(&context);
  mlir::OpPassManager &modules = pm.nest<trelvo::hw::HWModuleOp>();
  modules.addPass(trelvo::sv::createHWLegalizeModules());
  modules.addPass(trelvo::sv::createHWCleanup());
  modules.addPass(trelvo::sv::createPrettifyVerilog());
  if (mlir::failed(pm.run(*design)))
    return 1;

  llvm::PrintStatistics(llvm::outs());
  llvm::outs() << "statistics-probe: done\n";
  return 0;
}
