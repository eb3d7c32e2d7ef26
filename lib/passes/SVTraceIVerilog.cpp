//===- SVTraceIVerilog.cpp - Add Icarus Verilog waveform tracing ----------===//
//
// This file implements the sv-trace-iverilog pass, which makes a simulation
// with Icarus Verilog record waveforms. At the start of the body of each
// traced module it inserts a verbatim initial block that opens a value change
// dump file named after the module and dumps every variable of the module and
// of the hierarchy below it. By default only the design's single top-level
// module, as inferred by the instance graph, is traced; otherwise every
// hw.module of the design, or only the one named by the "module" option.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"

#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/HW/InstanceGraph.h"
#include "SVTransforms/ir/SV/SVOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/Support/raw_ostream.h"

#include <string>

namespace trelvo::sv {
#define GEN_PASS_DEF_SVTRACEIVERILOG
#include "SVTransforms/Passes.h.inc"
} // namespace trelvo::sv

using namespace mlir;
using namespace trelvo;

namespace {
struct SVTraceIVerilogPass
    : public sv::impl::SVTraceIVerilogBase<SVTraceIVerilogPass> {
  using Base::Base;

  void runOnOperation() override;

private:
  /// Finds the design's one top-level hw.module and makes it the only module
  /// to trace by storing its name in `moduleName`. Reports on the design and
  /// fails when there is no single top-level hw.module.
  LogicalResult selectTopModule();

  /// Inserts the dump block at the start of the body of `module`.
  void traceModule(hw::HWModuleOp module);
};
} // namespace

LogicalResult SVTraceIVerilogPass::selectTopModule() {
  ModuleOp design = getOperation();
  auto &instanceGraph = getAnalysis<hw::InstanceGraph>();
  auto topLevelNodes = instanceGraph.getInferredTopLevelNodes();
  if (failed(topLevelNodes) || topLevelNodes->size() != 1)
    return design.emitError("Expected exactly one top level node");

  igraph::InstanceGraphNode *node = topLevelNodes->front();
  auto top = node ? node->getModule<hw::HWModuleOp>() : hw::HWModuleOp();
  if (!top)
    return design.emitError("top module is not a HWModuleOp");

  // The option keeps the top module's name after the run, whatever it held.
  moduleName = SymbolTable::getSymbolName(top).getValue().str();
  return success();
}

void SVTraceIVerilogPass::traceModule(hw::HWModuleOp module) {
  StringRef name = SymbolTable::getSymbolName(module).getValue();

  // The directory text is glued to the file name as given, so that it can
  // also act as a file name prefix.
  std::string text;
  llvm::raw_string_ostream os(text);
  os << "initial begin\n  $dumpfile (\"" << dirName << name
     << ".vcd\");\n  $dumpvars (0, " << name << ");\n  #1;\nend\n";

  auto builder = OpBuilder::atBlockBegin(module.getBodyBlock());
  sv::VerbatimOp::create(builder, module.getLoc(), os.str());
}

void SVTraceIVerilogPass::runOnOperation() {
  if (topOnly && failed(selectTopModule()))
    return signalPassFailure();

  for (auto module : getOperation().getOps<hw::HWModuleOp>()) {
    if (!moduleName.empty() &&
        moduleName != SymbolTable::getSymbolName(module).getValue())
      continue;
    traceModule(module);
  }
}
