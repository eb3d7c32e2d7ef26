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
  /// of `json`. Gives `inst` a fresh inner symbol when it has none. `id` is
  /// the next placeholder number to hand out.
  void printHierarchy(trelvo::hw::InstanceOp &inst,
                      mlir::SymbolTable &symbolTable, llvm::json::OStream &json,
                      llvm::SmallVectorImpl<mlir::Attribute> &symbols,
                      unsigned &id);

  /// The inner-symbol namespace of each module that has handed out a fresh
  /// inner symbol during the current run.
  llvm::DenseMap<mlir::Operation *, trelvo::hw::InnerSymbolNamespace>
      namespaceCache;

private:
  /// The modules on the instance path being printed, the top included; an
  /// instance of one of them would make the walk endless.
  llvm::SmallPtrSet<mlir::Operation *, 8> pathModules;

  /// The instances already reported as closing a cycle, so that a cycle met
  /// on several paths or in several files is reported once.
  llvm::SmallPtrSet<mlir::Operation *, 4> reportedCycles;

  /// The instances that each module reached so far lists below itself (all
  /// in its body not marked doNotPrint, in body order). A module met on many
  /// instance paths has its body scanned once instead of once per path.
  llvm::DenseMap<mlir::Operation *, llvm::SmallVector<trelvo::hw::InstanceOp>>
      listedInstances;
};

#endif // SVTRANSFORMS_PASSES_HWEXPORTMODULEHIERARCHY_H
