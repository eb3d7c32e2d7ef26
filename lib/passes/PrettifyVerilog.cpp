//===- PrettifyVerilog.cpp - reshape module bodies for readable Verilog ---===//
//
// Rearranges the body of an hw.module so that the Verilog printed from it
// needs fewer temporaries and keeps expressions next to their uses, without
// changing behaviour. One bottom-up walk over every block splits non-blocking
// assignments of struct and array values into per-field and per-element
// assignments, gives every user of a multi-use bitwise not its own copy,
// clones constants, parameter values and inout accessors into the nested
// blocks that use them, sinks combinational expressions into the nested block
// holding all of their users, and gathers instances at the end of their
// block. Operations that may have lost their last use are collected during
// the walk and erased once at the end.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"

#include "RunStatistics.h"
#include "SVTransforms/ir/Comb/CombOps.h"
#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/SV/SVDialect.h"
#include "SVTransforms/ir/SV/SVOps.h"
#include "SVTransforms/ir/Support/LoweringOptions.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#include "llvm/ADT/APInt.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"

#include <optional>

namespace trelvo::sv {
#define GEN_PASS_DEF_PRETTIFYVERILOG
#include "SVTransforms/Passes.h.inc"
} // namespace trelvo::sv

using namespace mlir;
using namespace trelvo;

//===----------------------------------------------------------------------===//
// Helpers
//===----------------------------------------------------------------------===//

/// The value of the `hw.constant` defining `value`, if it is one.
static std::optional<APInt> getInt(Value value) {
  if (auto constant = value.getDefiningOp<hw::ConstantOp>())
    return constant.getValue();
  return std::nullopt;
}

/// True when `src` is exactly the current contents of the storage `dest`
/// designates, so that assigning `src` to `dest` changes nothing.
static bool isSelfWrite(Value dest, Value src) {
  if (dest == src)
    return true;

  Operation *srcOp = src.getDefiningOp();
  Operation *destOp = dest.getDefiningOp();
  if (!srcOp || !destOp)
    return false;

  if (auto read = dyn_cast<sv::ReadInOutOp>(srcOp))
    return read.getInput() == dest;

  // A field read back from a struct into that same field of its storage.
  if (auto extract = dyn_cast<hw::StructExtractOp>(srcOp)) {
    auto field = dyn_cast<sv::StructFieldInOutOp>(destOp);
    if (!field)
      return false;
    auto structType =
        hw::type_cast<hw::StructType>(extract.getInput().getType());
    if (field.getFieldAttr() !=
        structType.getElements()[extract.getFieldIndex()].name)
      return false;
    return isSelfWrite(field.getInput(), extract.getInput());
  }

  // An element read back into the same element; only constant indices can
  // be proven equal.
  if (auto get = dyn_cast<hw::ArrayGetOp>(srcOp)) {
    auto element = dyn_cast<sv::ArrayIndexInOutOp>(destOp);
    if (!element)
      return false;
    if (element.getIndex().getType() != get.getIndex().getType())
      return false;
    std::optional<APInt> destIndex = getInt(element.getIndex());
    std::optional<APInt> srcIndex = getInt(get.getIndex());
    if (!destIndex || !srcIndex || *destIndex != *srcIndex)
      return false;
    return isSelfWrite(element.getInput(), get.getInput());
  }

  return false;
}

/// The block holding the parent operation of `block`, or null at the top.
static Block *getParentBlock(Block *block) {
  Operation *parent = block->getParentOp();
  return parent ? parent->getBlock() : nullptr;
}

/// The number of steps from `block` up to `root`, or nothing when `block`
/// does not lie below `root`.
static std::optional<unsigned> getDepthBelow(Block *block, Block *root) {
  unsigned depth = 0;
  for (; block != root; ++depth) {
    block = getParentBlock(block);
    if (!block)
      return std::nullopt;
  }
  return depth;
}

/// If `concat` replaces a single element of an array of its own type, gives
/// the base array, the element's index and the new element value.
static std::optional<std::tuple<Value, APInt, Value>>
matchElementUpdate(hw::ArrayConcatOp concat) {
  // A create of exactly one element gives that element.
  auto getSingleElement = [](Value value) -> Value {
    auto create = value.getDefiningOp<hw::ArrayCreateOp>();
    if (!create || create.getInputs().size() != 1)
      return {};
    return create.getInputs()[0];
  };

  Type concatType = concat.getType();
  uint64_t numElements =
      hw::type_cast<hw::ArrayType>(concatType).getNumElements();
  auto inputs = concat.getInputs();

  if (inputs.size() == 2) {
    // The highest element replaced: {X, B[N-2:0]}.
    if (Value element = getSingleElement(inputs[0])) {
      auto slice = inputs[1].getDefiningOp<hw::ArraySliceOp>();
      if (!slice)
        return std::nullopt;
      std::optional<APInt> low = getInt(slice.getLowIndex());
      // The base must have the concat's type: otherwise the slice is not the
      // rest of one array being updated, and its index width would not fit
      // the destination.
      if (!low || !low->isZero() || slice.getInput().getType() != concatType)
        return std::nullopt;
      return std::make_tuple(slice.getInput(),
                             APInt(low->getBitWidth(), numElements - 1),
                             element);
    }
    // The lowest element replaced: {B[N-1:1], X}.
    if (Value element = getSingleElement(inputs[1])) {
      auto slice = inputs[0].getDefiningOp<hw::ArraySliceOp>();
      if (!slice)
        return std::nullopt;
      std::optional<APInt> low = getInt(slice.getLowIndex());
      if (!low || !low->isOne() || slice.getInput().getType() != concatType)
        return std::nullopt;
      return std::make_tuple(slice.getInput(), APInt(low->getBitWidth(), 0),
                             element);
    }
    return std::nullopt;
  }

  if (inputs.size() == 3) {
    // An inner element M replaced: {B[N-1:M+1], X, B[M-1:0]}.
    auto high = inputs[0].getDefiningOp<hw::ArraySliceOp>();
    Value element = getSingleElement(inputs[1]);
    auto low = inputs[2].getDefiningOp<hw::ArraySliceOp>();
    if (!high || !element || !low)
      return std::nullopt;
    Value base = high.getInput();
    if (low.getInput() != base || base.getType() != concatType)
      return std::nullopt;
    std::optional<APInt> lowIndex = getInt(low.getLowIndex());
    std::optional<APInt> highIndex = getInt(high.getLowIndex());
    if (!lowIndex || !highIndex || !lowIndex->isZero())
      return std::nullopt;
    uint64_t lowCount =
        hw::type_cast<hw::ArrayType>(low.getType()).getNumElements();
    if (highIndex->getActiveBits() > 64 ||
        highIndex->getZExtValue() != lowCount + 1)
      return std::nullopt;
    return std::make_tuple(base, *highIndex - 1, element);
  }

  return std::nullopt;
}

//===----------------------------------------------------------------------===//
// Pass
//===----------------------------------------------------------------------===//

namespace {
struct PrettifyVerilogPass
    : public sv::impl::PrettifyVerilogBase<PrettifyVerilogPass> {
  using Base::Base;

  void runOnOperation() override;

private:
  /// Prettifies `block` and everything nested in it, bottom-up.
  void processPostOrder(Block &block);

  /// Gives each user of the bitwise not `op` its own copy of it. Returns true
  /// when it rewrote `op`.
  bool prettifyUnaryOperator(Operation *op);

  /// Clones `op` into every other block that uses it, at the block's front.
  void cloneIntoUserBlocks(Operation *op);

  /// Moves the expression `op` into the nested block holding all its users.
  void sinkExpression(Operation *op);

  /// Creates at `builder`'s insertion point the per-field and per-element
  /// assignments that together assign `src` to `dest`. Returns true when
  /// they fully replace that assignment (nothing is needed for a self-write),
  /// false when `src` is not recognised and nothing was created.
  bool splitAssignment(OpBuilder &builder, Value dest, Value src);

  /// The array case of `splitAssignment`.
  bool splitArrayAssignment(OpBuilder &builder, hw::ArrayType arrayType,
                            Value dest, Value src);

  /// Reads the emission options of the design holding the module.
  LoweringOptionsCache optionsCache;

  /// The emission options of the enclosing design.
  LoweringOptions options;

  /// Whether this run changed the IR.
  bool anythingChanged = false;

  /// Operations that may have lost their last use, in insertion order; null
  /// stands for a value without a defining operation.
  llvm::SetVector<Operation *> toDelete;

  /// This run's rewrites, reported as a remark.
  sv::RunStatistics runStatistics{"assignments-split", "nots-duplicated",
                                  "ops-cloned", "ops-sunk", "ops-erased"};
};
} // namespace

void PrettifyVerilogPass::runOnOperation() {
  options = optionsCache.get(getOperation());
  anythingChanged = false;

  Region &body = getOperation()->getRegion(0);
  if (!body.empty())
    processPostOrder(body.front());

  // Erase what became dead, last candidate first; erasing an operation may
  // make the operations defining its operands dead in turn.
  while (!toDelete.empty()) {
    Operation *op = toDelete.pop_back_val();
    if (!op || !isOpTriviallyDead(op))
      continue;
    for (Value operand : op->getOperands())
      toDelete.insert(operand.getDefiningOp());
    // Candidates nested inside the operation are erased with it.
    if (op->getNumRegions() != 0)
      op->walk([&](Operation *nested) {
        if (nested != op)
          toDelete.remove(nested);
      });
    op->erase();
    runStatistics.add(numOpsErased);
  }
  runStatistics.report(*this, getOperation());

  if (!anythingChanged)
    markAllAnalysesPreserved();
}

void PrettifyVerilogPass::processPostOrder(Block &block) {
  SmallVector<hw::InstanceOp, 6> instances;

  // Bottom-up; the operation in front is taken first so that the current one
  // may be moved or erased, and operations a step creates between the two are
  // not visited.
  Operation *next = block.empty() ? nullptr : &block.back();
  while (Operation *op = next) {
    next = op->getPrevNode();

    for (Region &region : op->getRegions())
      for (Block &nested : region)
        processPostOrder(nested);

    if (auto assign = dyn_cast<sv::PAssignOp>(op)) {
      Value dest = assign.getDest();
      Value src = assign.getSrc();
      if (isSelfWrite(dest, src))
        continue;
      OpBuilder builder(assign);
      if (!splitAssignment(builder, dest, src))
        continue;
      anythingChanged = true;
      runStatistics.add(numAssignmentsSplit);
      toDelete.insert(src.getDefiningOp());
      toDelete.insert(dest.getDefiningOp());
      assign.erase();
      continue;
    }

    if (auto xorOp = dyn_cast<comb::XorOp>(op))
      if (xorOp.isBinaryNot() && prettifyUnaryOperator(op))
        continue;

    if (op->hasTrait<OpTrait::ConstantLike>() ||
        isa<hw::ParamValueOp, sv::IndexedPartSelectInOutOp,
            sv::StructFieldInOutOp, sv::ReadInOutOp, sv::ArrayIndexInOutOp>(
            op)) {
      cloneIntoUserBlocks(op);
      continue;
    }

    if (sv::isExpression(op)) {
      sinkExpression(op);
      continue;
    }

    if (auto instance = dyn_cast<hw::InstanceOp>(op))
      instances.push_back(instance);
  }

  // Gather the instances just before the block's last operation (a module
  // body's terminator), keeping their order. They were recorded bottom-up, so
  // the topmost one goes first. Such moves alone do not count as a change.
  for (hw::InstanceOp instance : llvm::reverse(instances)) {
    Operation *last = &block.back();
    if (instance.getOperation() != last)
      instance->moveBefore(last);
  }
}

bool PrettifyVerilogPass::prettifyUnaryOperator(Operation *op) {
  if (op->use_empty() || op->hasOneUse())
    return false;

  for (Operation *user : op->getUsers()) {
    // Verilog cannot select bits of an inline expression.
    if (isa<comb::ExtractOp, hw::ArraySliceOp>(user))
      return false;
    // Event controls and property clocks must name a signal unless the
    // design allows expressions there.
    if (!options.eventControlExpressionsAllowed &&
        isa<sv::AlwaysOp, sv::AlwaysFFOp, sv::AssertConcurrentOp,
            sv::AssumeConcurrentOp, sv::CoverConcurrentOp, sv::AssertPropertyOp,
            sv::AssumePropertyOp, sv::CoverPropertyOp>(user))
      return false;
    // A not feeding itself (a cycle in a graph region) has no place to go.
    if (user == op)
      return false;
  }

  // Gives `target` its own copy of every hw.constant operand from another
  // block, so that the constant is printed inline next to it.
  auto makeConstantsLocal = [&](Operation *target) {
    for (OpOperand &operand : target->getOpOperands()) {
      auto constant = operand.get().getDefiningOp<hw::ConstantOp>();
      if (!constant || constant->getBlock() == target->getBlock())
        continue;
      OpBuilder builder(target);
      operand.set(builder.clone(*constant)->getResult(0));
      runStatistics.add(numOpsCloned);
    }
  };

  while (!op->hasOneUse()) {
    OpOperand &use = *op->use_begin();
    OpBuilder builder(use.getOwner());
    Operation *copy = builder.clone(*op);
    makeConstantsLocal(copy);
    use.set(copy->getResult(0));
    runStatistics.add(numNotsDuplicated);
  }

  op->moveBefore(*op->user_begin());
  makeConstantsLocal(op);
  anythingChanged = true;
  return true;
}

void PrettifyVerilogPass::cloneIntoUserBlocks(Operation *op) {
  llvm::SmallDenseMap<Block *, Operation *, 8> clones;
  Block *ownBlock = op->getBlock();

  for (OpResult result : op->getResults()) {
    for (OpOperand &use : llvm::make_early_inc_range(result.getUses())) {
      Block *userBlock = use.getOwner()->getBlock();
      if (userBlock == ownBlock)
        continue;
      Operation *&clone = clones[userBlock];
      if (!clone) {
        auto builder = OpBuilder::atBlockBegin(userBlock);
        clone = builder.clone(*op);
        runStatistics.add(numOpsCloned);
      }
      use.set(clone->getResult(result.getResultNumber()));
      anythingChanged = true;
    }
  }

  if (op->use_empty()) {
    toDelete.insert(op);
    anythingChanged = true;
  }
}

void PrettifyVerilogPass::sinkExpression(Operation *op) {
  if (op->use_empty())
    return;

  Block *ownBlock = op->getBlock();
  if (op->hasOneUse()) {
    Operation *user = *op->user_begin();
    if (user->getBlock() == ownBlock || !isMemoryEffectFree(op))
      return;
    op->moveBefore(user);
    anythingChanged = true;
    runStatistics.add(numOpsSunk);
    return;
  }

  if (!isMemoryEffectFree(op))
    return;

  // Find the nearest common ancestor of the user blocks below `ownBlock`.
  // A block met again lies below the candidate already and changes nothing.
  Block *candidate = nullptr;
  unsigned candidateDepth = 0;
  SmallPtrSet<Block *, 8> seenBlocks;
  for (Operation *user : op->getUsers()) {
    Block *userBlock = user->getBlock();
    if (userBlock == ownBlock)
      return;
    if (!seenBlocks.insert(userBlock).second)
      continue;
    std::optional<unsigned> depth = getDepthBelow(userBlock, ownBlock);
    if (!depth)
      return;
    if (!candidate) {
      candidate = userBlock;
      candidateDepth = *depth;
      continue;
    }
    unsigned userDepth = *depth;
    for (; userDepth > candidateDepth; --userDepth)
      userBlock = getParentBlock(userBlock);
    for (; candidateDepth > userDepth; --candidateDepth)
      candidate = getParentBlock(candidate);
    while (userBlock != candidate) {
      userBlock = getParentBlock(userBlock);
      candidate = getParentBlock(candidate);
      --candidateDepth;
    }
    if (candidateDepth == 0)
      return;
  }

  op->moveBefore(&candidate->front());
  anythingChanged = true;
  runStatistics.add(numOpsSunk);
}

//===----------------------------------------------------------------------===//
// Assignment splitting
//===----------------------------------------------------------------------===//

bool PrettifyVerilogPass::splitAssignment(OpBuilder &builder, Value dest,
                                          Value src) {
  if (isSelfWrite(dest, src))
    return true;

  if (auto arrayType = hw::type_dyn_cast<hw::ArrayType>(src.getType()))
    return splitArrayAssignment(builder, arrayType, dest, src);

  auto structType = hw::type_dyn_cast<hw::StructType>(src.getType());
  if (!structType)
    return false;

  // Walk the inject chain from the outermost update inwards; the first entry
  // made for a field is the update applied last, the one that counts.
  llvm::SmallDenseMap<StringAttr, std::pair<Location, Value>> fields;
  SmallPtrSet<Operation *, 8> visited;
  Value base = src;
  while (auto inject = base.getDefiningOp<hw::StructInjectOp>()) {
    // A cycle of injects (possible in a graph region) ends the chain.
    if (!visited.insert(inject).second)
      break;
    auto injectType =
        hw::type_cast<hw::StructType>(inject.getInput().getType());
    StringAttr name = injectType.getElements()[inject.getFieldIndex()].name;
    fields.try_emplace(name, inject.getLoc(), inject.getNewValue());
    base = inject.getInput();
  }

  // A base other than the destination's own contents must be overwritten in
  // every field.
  if (!isSelfWrite(dest, base) &&
      fields.size() != structType.getElements().size())
    return false;

  for (const hw::StructType::FieldInfo &field : structType.getElements()) {
    auto it = fields.find(field.name);
    if (it == fields.end())
      continue;
    auto [loc, value] = it->second;
    Value fieldDest =
        sv::StructFieldInOutOp::create(builder, loc, dest, field.name);
    if (!splitAssignment(builder, fieldDest, value))
      sv::PAssignOp::create(builder, loc, fieldDest, value);
  }
  return true;
}

bool PrettifyVerilogPass::splitArrayAssignment(OpBuilder &builder,
                                               hw::ArrayType arrayType,
                                               Value dest, Value src) {
  // An array of one element assigns that element.
  if (auto create = src.getDefiningOp<hw::ArrayCreateOp>()) {
    if (arrayType.getNumElements() != 1)
      return false;
    Location loc = create.getLoc();
    // The index of a one-element array is zero bits wide.
    Value index = hw::ConstantOp::create(builder, loc,
                                         APInt(hw::getArrayIndexWidth(1), 0));
    Value elementDest =
        sv::ArrayIndexInOutOp::create(builder, loc, dest, index);
    Value element = create.getInputs()[0];
    if (!splitAssignment(builder, elementDest, element))
      sv::PAssignOp::create(builder, loc, elementDest, element);
    return true;
  }

  /// One element update of the chain.
  struct ElementUpdate {
    APInt index;
    Location loc;
    Value value;
  };
  SmallVector<ElementUpdate, 1> updates;
  SmallPtrSet<Operation *, 8> visited;
  Value base = src;
  while (auto concat = base.getDefiningOp<hw::ArrayConcatOp>()) {
    if (!visited.insert(concat).second)
      break;
    auto update = matchElementUpdate(concat);
    if (!update)
      break;
    auto &[updatedBase, index, value] = *update;
    updates.push_back({index, concat.getLoc(), value});
    base = updatedBase;
  }

  // Elements not updated keep the base's value, which is only right when the
  // base is the destination's own contents.
  if (!isSelfWrite(dest, base))
    return false;

  // Ascending index; among updates of one element the one applied last
  // comes first and is the only one emitted.
  llvm::stable_sort(updates,
                    [](const ElementUpdate &lhs, const ElementUpdate &rhs) {
                      return lhs.index.ult(rhs.index);
                    });

  const APInt *lastIndex = nullptr;
  for (const ElementUpdate &update : updates) {
    if (lastIndex && *lastIndex == update.index)
      continue;
    lastIndex = &update.index;
    Value index = hw::ConstantOp::create(builder, update.loc, update.index);
    Value elementDest =
        sv::ArrayIndexInOutOp::create(builder, update.loc, dest, index);
    if (!splitAssignment(builder, elementDest, update.value))
      sv::PAssignOp::create(builder, update.loc, elementDest, update.value);
  }
  return true;
}
