//===- HWExportModuleHierarchy.cpp - hierarchy export ---------------------===//
//
// This pass writes, for every module carrying "firrtl.moduleHierarchyFile",
// the tree of instance paths below it as JSON into one new output file per
// listed file, appended at the end of the design. The text spells out no
// name: every instance and module name is a "{{N}}" placeholder for entry N of
// the symbol list of the verbatim operation holding the text, so that the
// Verilog emitter later prints the names it actually emits. Listed instances
// that lack an inner symbol get a fresh one, unique in their module, so that
// the symbol list can refer to them. Every listed path gets one output file,
// as the emitter writes only one per path: a path listed again is warned about
// and skipped.
//
// A module reached on many paths appears once per path, so the text can be
// far larger than the design. Each document is therefore walked twice: once
// to measure it, then to write it into a buffer of exactly that size, which
// the verbatim operation copies; memory stays proportional to the output.
// Both walks keep their own stack, so the depth of the hierarchy is bounded
// by memory rather than by the call stack. Problems are reported and the
// element concerned is skipped; the pass itself never fails.
//
//===----------------------------------------------------------------------===//

#include "HWExportModuleHierarchy.h"

#include "SVTransforms/ir/HW/HWAttributes.h"
#include "SVTransforms/ir/SV/SVOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/ADT/Twine.h"
#include "llvm/Support/Path.h"

#include <limits>
#include <string>

using namespace mlir;
using namespace trelvo;

namespace {
/// A stream that only counts the bytes written to it.
class CountingStream : public llvm::raw_ostream {
public:
  uint64_t size() {
    flush();
    return count;
  }

private:
  void write_impl(const char *, size_t size) override { count += size; }
  uint64_t current_pos() const override { return count; }

  uint64_t count = 0;
};

/// A module whose node is open on the walk's stack, with the instances it
/// lists and the position of the next one to write.
struct OpenModule {
  Operation *module;
  ArrayRef<hw::InstanceOp> children;
  size_t next;
};
} // namespace

/// The text of placeholder `n`.
static std::string placeholder(uint64_t n) {
  return ("{{" + Twine(n) + "}}").str();
}

/// Placeholder numbers are unsigned 32-bit values, so a symbol list holds at
/// most this many entries.
static constexpr uint64_t maxSymbolListSize =
    uint64_t(std::numeric_limits<uint32_t>::max()) + 1;

void HWExportModuleHierarchyPass::nameInstance(hw::InstanceOp inst,
                                               Operation *parent) {
  if (inst.getInnerSymAttr())
    return;
  // The namespace remembers every name it hands out, so instances of one
  // module never receive the same symbol.
  hw::InnerSymbolNamespace &ns =
      namespaceCache.try_emplace(parent, parent).first->second;
  StringRef name = ns.newName(inst.getInstanceName());
  inst.setInnerSymAttr(
      hw::InnerSymAttr::get(StringAttr::get(inst.getContext(), name)));
}

ArrayRef<hw::InstanceOp>
HWExportModuleHierarchyPass::getListedInstances(hw::HWModuleOp module) {
  auto [it, inserted] =
      listIndex.try_emplace(module.getOperation(), instanceLists.size());
  if (!inserted)
    return instanceLists[it->second];
  auto &list = instanceLists.emplace_back();
  for (Block &block : module.getBody())
    for (hw::InstanceOp child : block.getOps<hw::InstanceOp>())
      if (!child.getDoNotPrint())
        list.push_back(child);
  return list;
}

LogicalResult HWExportModuleHierarchyPass::writeInstanceTree(
    hw::InstanceOp root, SymbolTable &symbolTable, llvm::json::OStream &json,
    SmallVectorImpl<Attribute> *symbols, uint64_t &id, uint64_t maxSymbols) {
  SmallVector<OpenModule> stack;
  bool exhausted = false;

  // Opens the node of `inst` and, when its module lists instances, pushes
  // the module; otherwise closes the node again at once.
  auto enter = [&](hw::InstanceOp inst) {
    auto parent = inst->getParentOfType<hw::HWModuleOp>();
    if (symbols)
      nameInstance(inst, parent);

    json.objectBegin();
    json.attribute("instance_name", placeholder(id++));
    json.attribute("module_name", placeholder(id++));
    if (symbols) {
      symbols->push_back(hw::InnerRefAttr::get(
          parent.getSymNameAttr(), inst.getInnerSymAttr().getSymIfExists(0)));
      symbols->push_back(inst.getModuleNameAttr());
    }
    json.attributeBegin("instances");
    json.arrayBegin();

    auto module = dyn_cast_if_present<hw::HWModuleOp>(
        symbolTable.lookup(inst.getModuleNameAttr().getRootReference()));
    if (module && pathModules.contains(module.getOperation())) {
      // The module is already open further up this path: descending would
      // never end. Its node stays without children.
      if (reportedCycles.insert(inst.getOperation()).second)
        inst.emitError() << "instance '" << inst.getInstanceName()
                         << "' of module '@" << module.getSymName()
                         << "' closes a cycle in the instance hierarchy";
      module = {};
    }
    if (!module) {
      json.arrayEnd();
      json.attributeEnd();
      json.objectEnd();
      return;
    }
    pathModules.insert(module.getOperation());
    stack.push_back({module.getOperation(), getListedInstances(module), 0});
  };

  enter(root);
  while (!stack.empty()) {
    exhausted |= id > maxSymbols;
    OpenModule &top = stack.back();
    if (!exhausted && top.next < top.children.size()) {
      enter(top.children[top.next++]);
      continue;
    }
    pathModules.erase(top.module);
    stack.pop_back();
    json.arrayEnd();
    json.attributeEnd();
    json.objectEnd();
  }
  return failure(exhausted || id > maxSymbols);
}

void HWExportModuleHierarchyPass::printHierarchy(
    hw::InstanceOp &inst, SymbolTable &symbolTable, llvm::json::OStream &json,
    SmallVectorImpl<Attribute> &symbols, unsigned &id) {
  uint64_t next = id;
  (void)writeInstanceTree(inst, symbolTable, json, &symbols, next,
                          maxSymbolListSize);
  id = next;
}

LogicalResult HWExportModuleHierarchyPass::writeDocument(
    hw::HWModuleOp top, SymbolTable &symbolTable, llvm::json::OStream &json,
    SmallVectorImpl<Attribute> *symbols, uint64_t &numSymbols,
    uint64_t maxSymbols) {
  json.objectBegin();
  json.attribute("instance_name", placeholder(0));
  json.attribute("module_name", placeholder(0));
  if (symbols)
    symbols->push_back(FlatSymbolRefAttr::get(top.getSymNameAttr()));

  json.attributeBegin("instances");
  json.arrayBegin();
  uint64_t id = 1;
  bool exhausted = false;
  pathModules.insert(top.getOperation());
  // Every direct instance of the top is listed, even one marked doNotPrint.
  for (Block &block : top.getBody())
    for (hw::InstanceOp inst : block.getOps<hw::InstanceOp>())
      if (!exhausted)
        exhausted = failed(writeInstanceTree(inst, symbolTable, json, symbols,
                                             id, maxSymbols));
  pathModules.clear();
  json.arrayEnd();
  json.attributeEnd();
  json.objectEnd();
  numSymbols = id;
  return failure(exhausted);
}

void HWExportModuleHierarchyPass::extractHierarchyFromTop(
    hw::HWModuleOp top, SymbolTable &symbolTable, llvm::raw_ostream &os,
    SmallVectorImpl<Attribute> &symbols) {
  llvm::json::OStream json(os, /*IndentSize=*/2);
  uint64_t numSymbols;
  (void)writeDocument(top, symbolTable, json, &symbols, numSymbols,
                      maxSymbolListSize);
}

void HWExportModuleHierarchyPass::runOnOperation() {
  // Entries of an earlier run may belong to modules that no longer exist.
  namespaceCache.clear();
  pathModules.clear();
  reportedCycles.clear();
  listIndex.clear();
  instanceLists.clear();

  ModuleOp design = getOperation();
  constexpr StringLiteral hierarchyAttr = "firrtl.moduleHierarchyFile";
  SymbolTable *symbolTable = nullptr;

  // One output file per path, compared as the emitter compares them: each
  // listed file is written at its first listing.
  llvm::StringSet<> hierarchyFiles;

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
        continue;
      }

      SmallString<128> path(file.getFilename().getValue());
      llvm::sys::path::remove_dots(path, /*remove_dot_dot=*/true);
      if (!hierarchyFiles.insert(path).second) {
        module.emitWarning()
            << "output file " << file.getFilename()
            << " is listed again; the hierarchy goes into its first listing "
               "only";
        continue;
      }

      // Built only when some module asks for a hierarchy, and only once.
      if (!symbolTable)
        symbolTable = &getAnalysis<SymbolTable>();

      // Measure first, so that the text is written once into a buffer of its
      // final size and the symbol list never grows by copying.
      CountingStream counter;
      uint64_t numSymbols;
      LogicalResult measured = [&] {
        llvm::json::OStream json(counter, /*IndentSize=*/2);
        return writeDocument(module, *symbolTable, json, /*symbols=*/nullptr,
                             numSymbols, maxSymbolListSize);
      }();
      if (failed(measured)) {
        module.emitError() << "the instance hierarchy for "
                           << file.getFilename() << " needs more than "
                           << maxSymbolListSize
                           << " names; the file is skipped";
        continue;
      }

      std::string text;
      text.reserve(counter.size());
      SmallVector<Attribute, 6> symbols;
      symbols.reserve(numSymbols);
      {
        llvm::raw_string_ostream os(text);
        extractHierarchyFromTop(module, *symbolTable, os, symbols);
      }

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
