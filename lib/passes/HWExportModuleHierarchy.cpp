//===- HWExportModuleHierarchy.cpp - hierarchy export ---------------------===//
//
// This pass writes, for every module carrying "firrtl.moduleHierarchyFile",
// the tree of instance paths below it as JSON into one new output file per
// listed file, appended at the end of the design. The text spells out no
// name: every instance and module name is a "{{N}}" placeholder for entry N of
// the symbol list of the verbatim operation holding the text, so that the
// Verilog emitter later prints the names it actually emits. Listed instances
// that lack an inner symbol get a fresh one, unique in their module, so that
// the symbol list can refer to them.
//
//===----------------------------------------------------------------------===//

#include "HWExportModuleHierarchy.h"

#include "SVTransforms/ir/HW/HWAttributes.h"
#include "SVTransforms/ir/SV/SVOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "llvm/ADT/Twine.h"

#include <string>

using namespace mlir;
using namespace trelvo;

/// The text of placeholder `n`.
static std::string placeholder(unsigned n) {
  return ("{{" + Twine(n) + "}}").str();
}

void HWExportModuleHierarchyPass::printHierarchy(
    hw::InstanceOp &inst, SymbolTable &symbolTable, llvm::json::OStream &json,
    SmallVectorImpl<Attribute> &symbols, unsigned &id) {
  auto parent = inst->getParentOfType<hw::HWModuleOp>();

  // Name the instance so that the symbol list can refer to it. The namespace
  // remembers every name it hands out, so instances of one module never
  // receive the same symbol.
  if (!inst.getInnerSymAttr()) {
    hw::InnerSymbolNamespace &ns =
        namespaceCache.try_emplace(parent.getOperation(), parent.getOperation())
            .first->second;
    StringRef name = ns.newName(inst.getInstanceName());
    inst.setInnerSymAttr(
        hw::InnerSymAttr::get(StringAttr::get(inst.getContext(), name)));
  }

  json.objectBegin();
  json.attribute("instance_name", placeholder(id++));
  symbols.push_back(hw::InnerRefAttr::get(
      parent.getSymNameAttr(), inst.getInnerSymAttr().getSymIfExists(0)));
  json.attribute("module_name", placeholder(id++));
  symbols.push_back(inst.getModuleNameAttr());

  json.attributeBegin("instances");
  json.arrayBegin();
  auto module = dyn_cast_if_present<hw::HWModuleOp>(
      symbolTable.lookup(inst.getModuleNameAttr().getRootReference()));
  if (module && pathModules.contains(module.getOperation())) {
    // The module is already being printed further up this path: descending
    // would never end. Its node stays without children.
    if (reportedCycles.insert(inst.getOperation()).second)
      inst.emitError() << "instance '" << inst.getInstanceName()
                       << "' of module '@" << module.getSymName()
                       << "' closes a cycle in the instance hierarchy";
    signalPassFailure();
    module = {};
  }
  if (module) {
    auto [entry, inserted] = listedInstances.try_emplace(module.getOperation());
    if (inserted)
      for (Block &block : module.getBody())
        for (hw::InstanceOp child : block.getOps<hw::InstanceOp>())
          if (!child.getDoNotPrint())
            entry->second.push_back(child);
    // Copied: the recursion below may grow the map and move its entries.
    SmallVector<hw::InstanceOp> children = entry->second;
    pathModules.insert(module.getOperation());
    for (hw::InstanceOp child : children)
      printHierarchy(child, symbolTable, json, symbols, id);
    pathModules.erase(module.getOperation());
  }
  json.arrayEnd();
  json.attributeEnd();
  json.objectEnd();
}

void HWExportModuleHierarchyPass::extractHierarchyFromTop(
    hw::HWModuleOp top, SymbolTable &symbolTable, llvm::raw_ostream &os,
    SmallVectorImpl<Attribute> &symbols) {
  llvm::json::OStream json(os, /*IndentSize=*/2);
  json.objectBegin();
  json.attribute("instance_name", placeholder(0));
  json.attribute("module_name", placeholder(0));
  symbols.push_back(FlatSymbolRefAttr::get(top.getSymNameAttr()));

  json.attributeBegin("instances");
  json.arrayBegin();
  unsigned id = 1;
  pathModules.insert(top.getOperation());
  // Every direct instance of the top is listed, even one marked doNotPrint.
  for (Block &block : top.getBody())
    for (hw::InstanceOp inst : block.getOps<hw::InstanceOp>())
      printHierarchy(inst, symbolTable, json, symbols, id);
  pathModules.clear();
  json.arrayEnd();
  json.attributeEnd();
  json.objectEnd();
}

void HWExportModuleHierarchyPass::runOnOperation() {
  // Entries of an earlier run may belong to modules that no longer exist.
  namespaceCache.clear();
  pathModules.clear();
  reportedCycles.clear();
  listedInstances.clear();

  ModuleOp design = getOperation();
  constexpr StringLiteral hierarchyAttr = "firrtl.moduleHierarchyFile";
  SymbolTable *symbolTable = nullptr;

  for (auto module : design.getBody()->getOps<hw::HWModuleOp>()) {
    Attribute attr;
    if (std::optional<Attribute> inherent =
            module->getInherentAttr(hierarchyAttr))
      attr = *inherent;
    if (!attr)
      attr = module->getDiscardableAttr(hierarchyAttr);
    auto files = dyn_cast_if_present<ArrayAttr>(attr);
    if (!files)
      continue;

    for (Attribute element : files) {
      auto file = dyn_cast<hw::OutputFileAttr>(element);
      if (!file) {
        module.emitError() << "element " << element << " of \"" << hierarchyAttr
                           << "\" is not an output file; it is skipped";
        signalPassFailure();
        continue;
      }

      // Built only when some module asks for a hierarchy, and only once.
      if (!symbolTable)
        symbolTable = &getAnalysis<SymbolTable>();

      std::string text;
      llvm::raw_string_ostream os(text);
      SmallVector<Attribute, 6> symbols;
      extractHierarchyFromTop(module, *symbolTable, os, symbols);

      auto builder = ImplicitLocOpBuilder::atBlockEnd(
          UnknownLoc::get(&getContext()), design.getBody());
      emit::FileOp::create(builder, file.getFilename().getValue(), [&] {
        sv::VerbatimOp::create(builder, StringRef(text), ValueRange(),
                               builder.getArrayAttr(symbols));
      });
    }
  }

  markAllAnalysesPreserved();
}
