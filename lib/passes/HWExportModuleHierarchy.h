//===- HWExportModuleHierarchy.h - hierarchy export pass --------*- C++ -*-===//
//
// The hierarchy export pass is declared at global scope so that its methods
// can be reached from outside its source file.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_PASSES_HWEXPORTMODULEHIERARCHY_H
#define SVTRANSFORMS_PASSES_HWEXPORTMODULEHIERARCHY_H

#include "SVTransforms/Passes.h"
#include "SVTransforms/ir/HW/InnerSymbolTable.h"

#include "SVTransforms/ir/Emit/EmitOps.h"
#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/SV/SVDialect.h"

#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/JSON.h"
#include "llvm/Support/raw_ostream.h"

#include <cstdint>
#include <deque>

namespace trelvo::sv {
#define GEN_PASS_DECL_HWEXPORTMODULEHIERARCHY
#define GEN_PASS_DEF_HWEXPORTMODULEHIERARCHY
#include "SVTransforms/Passes.h.inc"
} // namespace trelvo::sv

/// Writes the instance hierarchy below modules carrying
/// "firrtl.moduleHierarchyFile" into output files of the design.
class HWExportModuleHierarchyPass
    : public trelvo::sv::impl::HWExportModuleHierarchyBase<
          HWExportModuleHierarchyPass> {
public:
  using Base::Base;

  void runOnOperation() override;

  /// Writes the JSON document of the hierarchy below `top` to `os` and fills
  /// `symbols` (empty on entry) with the symbol that each placeholder of the
  /// text stands for.
  void extractHierarchyFromTop(trelvo::hw::HWModuleOp top,
                               mlir::SymbolTable &symbolTable,
                               llvm::raw_ostream &os,
                               llvm::SmallVectorImpl<mlir::Attribute> &symbols);

  /// Writes the node of `inst`, with everything below it, as the next value
  /// of `json`. Gives `inst` and the instances below it a fresh inner symbol
  /// when they have none. `id` is the next placeholder number to hand out.
  void printHierarchy(trelvo::hw::InstanceOp &inst,
                      mlir::SymbolTable &symbolTable, llvm::json::OStream &json,
                      llvm::SmallVectorImpl<mlir::Attribute> &symbols,
                      unsigned &id);

  /// The inner-symbol namespace of each module that has handed out a fresh
  /// inner symbol during the current run.
  llvm::DenseMap<mlir::Operation *, trelvo::hw::InnerSymbolNamespace>
      namespaceCache;

private:
  /// Writes the document of the hierarchy below `top` to `json`. With
  /// `symbols` null the walk only measures: it names no instance and stores
  /// no symbol. Sets `numSymbols` to the length of the symbol list; fails
  /// when the list would grow beyond `maxSymbols`.
  mlir::LogicalResult
  writeDocument(trelvo::hw::HWModuleOp top, mlir::SymbolTable &symbolTable,
                llvm::json::OStream &json,
                llvm::SmallVectorImpl<mlir::Attribute> *symbols,
                uint64_t &numSymbols, uint64_t maxSymbols);

  /// Writes the node of `root` and everything below it, with an explicit
  /// stack so that the depth of the hierarchy is bounded by memory only.
  /// `id` is the next placeholder number; stops descending, and fails, once
  /// it passes `maxSymbols`.
  mlir::LogicalResult
  writeInstanceTree(trelvo::hw::InstanceOp root, mlir::SymbolTable &symbolTable,
                    llvm::json::OStream &json,
                    llvm::SmallVectorImpl<mlir::Attribute> *symbols,
                    uint64_t &id, uint64_t maxSymbols);

  /// Gives `inst` a fresh inner symbol, unique in its module, unless it has
  /// one already.
  void nameInstance(trelvo::hw::InstanceOp inst, mlir::Operation *parent);

  /// The instances that `module` lists below itself: all in its body not
  /// marked doNotPrint, in body order. Scanned once per module and run, so
  /// that a module met on many instance paths costs its body once.
  llvm::ArrayRef<trelvo::hw::InstanceOp>
  getListedInstances(trelvo::hw::HWModuleOp module);

  /// The modules on the instance path being written, the top included; an
  /// instance of one of them would make the walk endless.
  llvm::SmallPtrSet<mlir::Operation *, 8> pathModules;

  /// The instances already reported as closing a cycle, so that a cycle met
  /// on several paths, in several files or by both walks of one file is
  /// reported once.
  llvm::SmallPtrSet<mlir::Operation *, 4> reportedCycles;

  /// Index into `instanceLists` of each module whose listed instances are
  /// known. The lists live in a deque so that references to them stay valid
  /// while others are added.
  llvm::DenseMap<mlir::Operation *, unsigned> listIndex;
  std::deque<llvm::SmallVector<trelvo::hw::InstanceOp, 4>> instanceLists;
};

#endif // SVTRANSFORMS_PASSES_HWEXPORTMODULEHIERARCHY_H
