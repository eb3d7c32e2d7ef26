//===- HWCleanup.cpp - Merge equivalent blocks in hw.module bodies --------===//
//
// This pass merges `sv` blocks that can be combined without changing
// behaviour, so that the emitted Verilog holds fewer `always`, `initial` and
// `ifdef` blocks. In graph regions, where the order of operations carries no
// meaning, equivalent `sv.always` / `sv.alwaysff` operations, `sv.ifdef`
// operations on the same macro and all `sv.initial` operations of a block are
// merged into the last one of their kind. In procedural regions only
// neighbouring `sv.ifdef.procedural` / `sv.if` statements with the same
// condition merge, and only across operations free of memory effects. Merges
// move operation lists and blocks and never clone; the earlier statements end
// up ahead of the later ones, so the order of execution is kept.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"

#include "RunStatistics.h"
#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/SV/SVOps.h"

#include "mlir/IR/OperationSupport.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"

namespace trelvo::sv {
#define GEN_PASS_DEF_HWCLEANUP
#include "SVTransforms/Passes.h.inc"
} // namespace trelvo::sv

using namespace mlir;
using namespace trelvo;

namespace {

/// Hashing and equality of always-like operations: two of them are
/// equivalent when they have the same name, the same attributes and the same
/// operands. Bodies, results and locations do not count.
struct AlwaysLikeOpInfo : public llvm::DenseMapInfo<Operation *> {
  static unsigned getHashValue(const Operation *opC) {
    return OperationEquivalence::computeHash(
        const_cast<Operation *>(opC),
        /*hashOperands=*/OperationEquivalence::directHashValue,
        /*hashResults=*/OperationEquivalence::ignoreHashValue,
        OperationEquivalence::IgnoreLocations);
  }

  static bool isEqual(const Operation *lhsC, const Operation *rhsC) {
    auto *lhs = const_cast<Operation *>(lhsC);
    auto *rhs = const_cast<Operation *>(rhsC);
    if (lhs == rhs)
      return true;
    // The sentinel keys are no operations and equal nothing but themselves.
    if (lhs == getEmptyKey() || lhs == getTombstoneKey() ||
        rhs == getEmptyKey() || rhs == getTombstoneKey())
      return false;
    if (!lhs || !rhs)
      return false;

    if (lhs->getName() != rhs->getName() ||
        lhs->getNumOperands() != rhs->getNumOperands() ||
        !llvm::equal(lhs->getOperands(), rhs->getOperands()))
      return false;
    // The attribute dictionary of an operation is its discardable
    // attributes (uniqued, so identity is equality) together with the
    // inherent ones kept in its properties. Comparing the two parts compares
    // the dictionaries without building them: building one uniques a new
    // attribute in the context, which the probes of the set would do for
    // every colliding entry, under the context's lock when threads run.
    return lhs->getRawDictionaryAttrs() == rhs->getRawDictionaryAttrs() &&
           lhs->getName().compareOpProperties(lhs->getPropertiesStorage(),
                                              rhs->getPropertiesStorage());
  }
};

struct HWCleanupPass : public sv::impl::HWCleanupBase<HWCleanupPass> {
  using Base::Base;

  void runOnOperation() override;

  /// Merges the blocks of one graph region, then cleans the regions nested
  /// in its operations.
  void runOnGraphRegion(Region &region);

  /// Cleans the regions of `op`: procedural merging when `op` holds
  /// statements, graph-region handling otherwise.
  void runOnRegionsInOp(Operation &op);

  /// Moves the contents of `from` into `into`, ahead of `into`'s own, and
  /// erases `from`. `into` is the later of the two operations. Declines, and
  /// returns false, when either operation carries SV attributes.
  bool mergeOperationsIntoFrom(Operation *into, Operation *from);

  /// Set by every merge of the current run.
  bool anythingChanged = false;

  /// This run's merges, reported as a remark.
  sv::RunStatistics runStatistics{"always-merged", "ifdef-merged",
                                  "initial-merged", "procedural-merged"};
};

} // namespace

void HWCleanupPass::runOnOperation() {
  anythingChanged = false;
  runOnGraphRegion(getOperation()->getRegion(0));
  runStatistics.report(*this, getOperation());
  if (!anythingChanged)
    markAllAnalysesPreserved();
}

void HWCleanupPass::runOnGraphRegion(Region &region) {
  if (!region.hasOneBlock())
    return;
  Block &body = region.front();

  // The survivor of each equivalence class is the member visited last.
  llvm::DenseSet<Operation *, AlwaysLikeOpInfo> alwaysLikeOps;
  llvm::SmallDenseMap<Attribute, Operation *, 4> ifdefOps;
  Operation *lastInitial = nullptr;

  // Merges erase only operations before the current one, so taking the
  // successor first keeps the walk valid.
  for (Operation &op : llvm::make_early_inc_range(body)) {
    if (mergeAlwaysBlocks && isa<sv::AlwaysOp, sv::AlwaysFFOp>(op)) {
      auto [it, inserted] = alwaysLikeOps.insert(&op);
      if (inserted)
        continue;
      // A set key cannot be replaced in place. Equal operations hash alike,
      // so erasing and inserting puts the current one in the earlier one's
      // stead, before the earlier one is erased.
      Operation *earlier = *it;
      alwaysLikeOps.erase(it);
      alwaysLikeOps.insert(&op);
      if (mergeOperationsIntoFrom(&op, earlier))
        runStatistics.add(numAlwaysMerged);
      continue;
    }

    if (auto ifdef = dyn_cast<sv::IfDefOp>(op)) {
      Operation *&entry = ifdefOps[ifdef.getCondAttr()];
      if (entry && mergeOperationsIntoFrom(&op, entry))
        runStatistics.add(numIfDefMerged);
      entry = &op;
      continue;
    }

    if (isa<sv::InitialOp>(op)) {
      if (lastInitial && mergeOperationsIntoFrom(&op, lastInitial))
        runStatistics.add(numInitialMerged);
      lastInitial = &op;
    }
  }

  // Nested regions are visited after this level's merges, so a merged body
  // is cleaned as a whole.
  for (Operation &op : body)
    if (op.getNumRegions() != 0)
      runOnRegionsInOp(op);
}

void HWCleanupPass::runOnRegionsInOp(Operation &op) {
  if (!op.getName().hasTrait<sv::ProceduralRegion>()) {
    for (Region &region : op.getRegions())
      runOnGraphRegion(region);
    return;
  }

  for (Region &region : op.getRegions()) {
    if (!region.hasOneBlock())
      continue;
    Block &body = region.front();

    // Statements run in order here, so only neighbours merge; expressions
    // may stand between them, any operation with effects may not.
    Operation *lastEffectful = nullptr;
    for (Operation &stmt : llvm::make_early_inc_range(body)) {
      if (auto ifdef = dyn_cast<sv::IfDefProceduralOp>(stmt)) {
        auto last = dyn_cast_or_null<sv::IfDefProceduralOp>(lastEffectful);
        if (last && last.getCondAttr() == ifdef.getCondAttr() &&
            mergeOperationsIntoFrom(&stmt, last))
          runStatistics.add(numProceduralMerged);
      } else if (auto ifOp = dyn_cast<sv::IfOp>(stmt)) {
        auto last = dyn_cast_or_null<sv::IfOp>(lastEffectful);
        if (last && last.getCond() == ifOp.getCond() &&
            mergeOperationsIntoFrom(&stmt, last))
          runStatistics.add(numProceduralMerged);
      }
      // A survivor takes the place of the operation it absorbed, so the walk
      // never refers to an erased operation.
      if (!isMemoryEffectFree(&stmt))
        lastEffectful = &stmt;
    }

    for (Operation &nested : body)
      if (nested.getNumRegions() != 0)
        runOnRegionsInOp(nested);
  }
}

bool HWCleanupPass::mergeOperationsIntoFrom(Operation *into, Operation *from) {
  // Attributes meant for the emitted block would be lost or duplicated.
  if (sv::hasSVAttributes(into) || sv::hasSVAttributes(from))
    return false;

  assert(into->getName() == from->getName() &&
         "only operations of one kind merge");
  for (auto [intoRegion, fromRegion] :
       llvm::zip_equal(into->getRegions(), from->getRegions())) {
    if (fromRegion.empty())
      continue;
    if (intoRegion.empty()) {
      intoRegion.getBlocks().splice(intoRegion.end(), fromRegion.getBlocks());
      continue;
    }
    // The earlier operation's statements run first, as before the merge.
    // Moving an operation to another block costs a pointer update per
    // operation, so the later operation's statements go behind the earlier
    // ones and the earlier block takes the place of the later one's. The
    // later operation holds only its own statements (survivors are always
    // the operation being visited), so a chain of merges moves every
    // statement once instead of moving the accumulated body again each time.
    Block &intoBlock = intoRegion.front();
    Block &fromBlock = fromRegion.front();
    fromBlock.getOperations().splice(fromBlock.end(),
                                     intoBlock.getOperations());
    intoRegion.getBlocks().splice(intoRegion.begin(), fromRegion.getBlocks(),
                                  fromBlock.getIterator());
    intoBlock.erase();
  }

  from->erase();
  anythingChanged = true;
  return true;
}
