//===- SVTraceIVerilog.cpp - Add Icarus Verilog waveform tracing ----------===//
//
// This file implements the sv-trace-iverilog pass, which makes a simulation
// with Icarus Verilog record waveforms. At the start of the body of each
// traced module it inserts a verbatim initial block that opens a value change
// dump file named after the module and dumps every variable of the module and
// of the hierarchy below it. By default only the design's single top-level
// module, as inferred by the instance graph, is traced; otherwise every
// hw.module of the design, or only the one named by the "module" option.
// Module names that are no simple identifiers are made safe: escaped in the
// dump file name, referred to through the verbatim's symbol list elsewhere.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"

#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/HW/InstanceGraph.h"
#include "SVTransforms/ir/SV/SVOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/StringExtras.h"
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

/// True when `name` can stand in Verilog text as it is: a simple identifier.
static bool isSimpleIdentifier(StringRef name) {
  if (name.empty() || !(llvm::isAlpha(name.front()) || name.front() == '_'))
    return false;
  return llvm::all_of(
      name, [](char c) { return llvm::isAlnum(c) || c == '_' || c == '$'; });
}

/// Writes `text` as the contents of a Verilog string literal. Quotes,
/// backslashes and bytes that are not printable ASCII are escaped, and so is
/// a brace that would open a "{{" the verbatim operation reads as a
/// placeholder; the string's value stays `text`.
static void writeStringContents(llvm::raw_ostream &os, StringRef text) {
  for (size_t i = 0, e = text.size(); i != e; ++i) {
    unsigned char c = text[i];
    if (c == '"' || c == '\\')
      os << '\\' << c;
    else if (c < 0x20 || c >= 0x7f ||
             (c == '{' && i + 1 != e && text[i + 1] == '{'))
      os << '\\' << char('0' + (c >> 6)) << char('0' + ((c >> 3) & 7))
         << char('0' + (c & 7));
    else
      os << c;
  }
}

void SVTraceIVerilogPass::traceModule(hw::HWModuleOp module) {
  StringAttr nameAttr = SymbolTable::getSymbolName(module);
  StringRef name = nameAttr.getValue();

  // The directory text is glued to the file name as given, so that it can
  // also act as a file name prefix. A module name that is no simple
  // identifier is referred to through the symbol list, so that the emitter
  // prints whatever name it gives the module.
  bool byReference = !isSimpleIdentifier(name);
  std::string text;
  llvm::raw_string_ostream os(text);
  os << "initial begin\n  $dumpfile (\"";
  writeStringContents(os, dirName);
  writeStringContents(os, name);
  os << ".vcd\");\n  $dumpvars (0, "
     << (byReference ? StringRef("{{0}}") : name) << ");\n  #1;\nend\n";

  auto builder = OpBuilder::atBlockBegin(module.getBodyBlock());
  if (!byReference) {
    sv::VerbatimOp::create(builder, module.getLoc(), os.str());
    return;
  }
  sv::VerbatimOp::create(
      builder, module.getLoc(), os.str(), ValueRange(),
      builder.getArrayAttr(FlatSymbolRefAttr::get(nameAttr)));
}

void SVTraceIVerilogPass::runOnOperation() {
  if (topOnly && failed(selectTopModule()))
    return signalPassFailure();

  bool traced = false;
  for (auto module : getOperation().getOps<hw::HWModuleOp>()) {
    if (!moduleName.empty() &&
        moduleName != SymbolTable::getSymbolName(module).getValue())
      continue;
    traceModule(module);
    traced = true;
  }
  // A module name that names no module traces nothing; the user is told.
  if (!traced && !moduleName.empty())
    mlir::emitWarning(getOperation().getLoc())
        << "no hw.module of the design is named '" << moduleName
        << "'; sv-trace-iverilog traces nothing";
}
