//===- HWLegalizeModules.cpp - Remove constructs the emitter may not print ===//
//
// This pass rewrites one hw.module so that it holds nothing its design's
// emission options forbid. When packed arrays are forbidden, array producers
// (creation, concatenation, aggregate constants, multiplexers and array
// slices) are taken apart into their elements and every constant-index read
// is forwarded to the matching element, dynamic-index reads become a `casez`
// over a temporary register, and whole-array assignments become one
// assignment per element. Array registers and wires become one register or
// wire per element: a write through a dynamic index becomes a `case` on the
// index that writes the selected element alone (none for an index past the
// end), a read through one a `casez` where the read stands, a whole read an
// array creation of the element reads. Storage without elements becomes
// none: every index is past its end. Arrays of arrays and arrays behind
// type aliases go the same way, a level at a time, so the walk is repeated
// until a round changes nothing; only that last round reports what is left,
// naming what cannot be lowered and what to write instead. Only the elements
// that are read are built, the elements of a concatenation are read from the
// arrays it is made of, and the element accesses of one block share their
// index constants, so the rewrite stays proportional to what the design reads
// and writes. When clocked assertions are forbidden, each clocked property
// assertion, assumption or cover is moved into an `always` block on its
// clock.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"

#include "RunStatistics.h"
#include "SVTransforms/ir/Comb/CombOps.h"
#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/SV/SVOps.h"
#include "SVTransforms/ir/Support/LoweringOptions.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/IRMapping.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/TypeSwitch.h"
#include "llvm/Support/MathExtras.h"

namespace trelvo::sv {
#define GEN_PASS_DEF_HWLEGALIZEMODULES
#include "SVTransforms/Passes.h.inc"
} // namespace trelvo::sv

using namespace mlir;
using namespace trelvo;

/// Index constants paired with the element read at that index, in element
/// order.
using IndexValuePairs = SmallVector<std::pair<Value, Value>, 3u>;

/// Builds the elements of an array that are read, at `indices` (ascending,
/// each once), into `elements`, which holds a null value per element (none
/// when nothing is read, unless every element is to be built).
using ElementBuilder = function_ref<void(ArrayRef<uint64_t> indices,
                                         MutableArrayRef<Value> elements)>;

/// Gives the operation defining `replacement` the Verilog wire name of `op`,
/// which it replaces with the same value, unless it has a name of its own.
static void carryWireName(Operation *op, Value replacement) {
  StringAttr name = sv::getWireName(op);
  Operation *def = replacement.getDefiningOp();
  if (!name || !def || def->getNumResults() != 1 || sv::getWireName(def))
    return;
  def->setAttr(sv::getWireNameAttrName(), name);
}

namespace {
struct HWLegalizeModulesPass
    : public sv::impl::HWLegalizeModulesBase<HWLegalizeModulesPass> {
  using Base::Base;

  void runOnOperation() override;

private:
  void processPostOrder(Block &block);
  Operation *legalize(Operation &op);
  bool tryLoweringPackedArrayOp(Operation &op);
  bool tryLoweringClockedAssertion(Operation &op);
  /// Reports a clock that cannot be lowered because `op` stands in a
  /// procedural region, failing the pass; returns whether it did.
  bool reportClockInProcedure(Operation &op);

  bool lowerAggregateConstant(hw::AggregateConstantOp op);
  bool lowerArrayConcat(hw::ArrayConcatOp op);
  bool lowerArrayCreate(hw::ArrayCreateOp op);
  bool lowerArrayMux(comb::MuxOp op);
  bool lowerArraySlice(hw::ArraySliceOp op);
  bool lowerArrayConstantX(sv::ConstantXOp op);
  bool lowerArrayStorage(Operation *decl);
  bool lowerDynamicArrayGet(hw::ArrayGetOp op);
  bool lowerDynamicArrayIndex(sv::ArrayIndexInOutOp op);
  bool lowerArrayAssign(Operation *op);

  void rewriteStorageUser(Operation *user, ArrayRef<Value> elements);
  void rewriteDynamicSelection(sv::ArrayIndexInOutOp select, Value selected,
                               ArrayRef<Value> elements,
                               SmallVectorImpl<Operation *> &path);
  Value createPositionedIndexConstant(OpBuilder &builder, Location loc,
                                      unsigned width, uint64_t value);

  /// Records a problem: reported as an error on `op`, failing the pass, in
  /// the reporting round; earlier rounds only note that one was met.
  void reportProblem(Operation *op, const Twine &message);

  bool processUsers(Value array, uint64_t numElements,
                    ElementBuilder buildElements, bool buildAll = false);
  /// Replaces the constant-index read `read` by its element of `elements`,
  /// or by an unknown value past their end.
  void forwardElementRead(Operation *read, ArrayRef<Value> elements);
  /// Replaces `read` by `replacement`, or by an unknown value when null.
  void forwardElementRead(Operation *read, Value replacement);
  Value getIndexConstant(OpBuilder &builder, Location loc, unsigned width,
                         uint64_t value);
  template <typename OpTy>
  Value createElementAccess(OpBuilder &builder, Location loc, Value array,
                            uint64_t index);
  template <typename OpTy>
  IndexValuePairs createIndexValuePairs(OpBuilder &builder, LocationAttr loc,
                                        hw::ArrayType arrayType, Value array);
  Value lowerLookupToCasez(Operation &op, Value array, Value index,
                           Type elementType, SmallVector<Value, 6u> values);
  void eraseUnusedIndexConstants();

  /// The module being legalized; option-parse errors are reported on it.
  hw::HWModuleOp thisHWModule;

  /// Set whenever the traversal erases the operation it is handling.
  bool anythingChanged = false;

  /// Set whenever the current round of the walk lowers something.
  bool changedThisRound = false;

  /// Whether problems are reported as errors in this round.
  bool reportingRound = false;

  /// Set when the current round met something it could not lower.
  bool problemSeen = false;

  /// The emission options in force for this run.
  LoweringOptions options;

  /// Reads the emission options of the design holding the module.
  LoweringOptionsCache optionsCache;

  /// The index constants this run made, by block, width and value: the
  /// element accesses of one block share them.
  DenseMap<std::tuple<Block *, unsigned, uint64_t>, Operation *> indexConstants;

  /// Every index constant this run made, and whether the walk has visited it
  /// since it was last placed. The walk goes from the back of a block to the
  /// front, so a constant it has passed stands after the operation being
  /// handled and must move ahead of a new use there.
  DenseMap<Operation *, bool> indexConstantPassed;

  /// Index constants made for storage rewrites in graph regions, by block,
  /// width and value, standing at the start of their block: the order of a
  /// graph region does not matter, so they are shared wherever they are used.
  DenseMap<std::tuple<Block *, unsigned, uint64_t>, Operation *>
      graphIndexConstants;

  /// This run's lowerings, reported as a remark.
  sv::RunStatistics runStatistics{"arrays-lowered", "lookups-to-casez",
                                  "assertions-moved"};
};
} // namespace

/// The width of an index into an array of `numElements` elements: none for
/// one element or none at all, as the IR's index checks want.
static unsigned getIndexWidth(uint64_t numElements) {
  return hw::getArrayIndexWidth(numElements);
}

/// The number of elements of an array type, seen through aliases.
static uint64_t getNumElements(Type arrayType) {
  return hw::type_cast<hw::ArrayType>(arrayType).getNumElements();
}

/// True when `value` is produced by an `hw.constant`.
static bool isConstantIndex(Value value) {
  return isa_and_nonnull<hw::ConstantOp>(value.getDefiningOp());
}

/// The index of a constant-index element read.
static APInt getConstantIndex(Operation *read) {
  return cast<hw::ConstantOp>(read->getOperand(1).getDefiningOp()).getValue();
}

/// True when the storage designated by `inout` is only read, directly or
/// through further selections of a part of it.
static bool isOnlyRead(Value inout) {
  return llvm::all_of(inout.getUsers(), [](Operation *user) {
    if (isa<sv::ReadInOutOp>(user))
      return true;
    if (isa<sv::ArrayIndexInOutOp, sv::StructFieldInOutOp,
            sv::IndexedPartSelectInOutOp>(user) &&
        user->getNumResults() == 1)
      return isOnlyRead(user->getResult(0));
    return false;
  });
}

/// True when `type` is a packed array type, seen through aliases.
static bool isPackedArray(Type type) {
  return hw::type_isa<hw::ArrayType>(type);
}

/// The type of what `inout` designates.
static Type getStoredType(Value inout) {
  return cast<hw::InOutType>(inout.getType()).getElementType();
}

/// True when `op` declares storage of a packed array type that the storage
/// lowering takes apart: a register or a wire.
static bool isArrayStorageDecl(Operation *op) {
  return isa_and_nonnull<sv::RegOp, sv::WireOp>(op) &&
         isPackedArray(getStoredType(op->getResult(0)));
}

/// True when the array storage `inout` is an array register or wire, or an
/// element of one, through any array selections: the lowering of the
/// declaration takes those apart and reports what it cannot rewrite.
static bool isArrayRegisterStorage(Value inout) {
  while (true) {
    Operation *def = inout.getDefiningOp();
    if (isArrayStorageDecl(def))
      return true;
    auto select = dyn_cast_or_null<sv::ArrayIndexInOutOp>(def);
    if (!select)
      return false;
    inout = select.getInput();
  }
}

/// The name of the pass, which every message about what it cannot lower
/// starts with.
static constexpr StringLiteral kCannotLower =
    "hw-legalize-modules cannot lower ";

/// Says why the array `value` cannot be handed to `user`, and what to write
/// instead.
static std::string describeArrayUse(Operation *user, Value value) {
  std::string construct, wayOut;
  if (isa<hw::OutputOp>(user)) {
    construct = "a packed array module output";
    wayOut = "use an unpacked array or flatten the port";
  } else if (auto instance = dyn_cast<hw::InstanceOp>(user)) {
    Operation *target = instance.getReferencedModule();
    construct = isa_and_nonnull<hw::HWModuleExternOp>(target)
                    ? "a packed array passed to an external module port"
                    : "a packed array passed to an instance port";
    wayOut = "use an unpacked array or flatten the port";
  } else if (isa<hw::StructCreateOp, hw::StructInjectOp>(user)) {
    construct = "a packed array inside a struct";
    wayOut = "use an unpacked array field or flatten the field";
  } else if (isa<sv::ReadInOutOp>(user) ||
             isa<hw::InOutType>(value.getType())) {
    construct = "packed array storage used by '" +
                user->getName().getStringRef().str() + "'";
    wayOut = "declare it as a register or wire and read, write and select "
             "its elements";
  } else {
    construct =
        "a packed array used by '" + user->getName().getStringRef().str() + "'";
    wayOut = "read its elements, or use an unpacked array";
  }
  return (kCannotLower + construct + "; " + wayOut).str();
}

/// Says why the array result of `op` is left over, and what to write
/// instead.
static std::string describeArrayResult(Operation *op) {
  std::string construct, wayOut;
  if (isa<hw::StructExtractOp>(op)) {
    construct = "a packed array inside a struct";
    wayOut = "use an unpacked array field or flatten the field";
  } else if (isa<hw::InstanceOp>(op)) {
    construct = "a packed array instance output";
    wayOut = "use an unpacked array or flatten the port";
  } else if (isa<hw::ArrayGetOp, hw::ArraySliceOp>(op) &&
             isa<BlockArgument>(op->getOperand(0))) {
    construct = "a packed array read from a module port";
    wayOut = "use an unpacked array or flatten the port";
  } else if (isa<hw::AggregateConstantOp>(op) &&
             isa<hw::TypeAliasType>(
                 hw::type_cast<hw::ArrayType>(op->getResult(0).getType())
                     .getElementType())) {
    construct = "a packed array constant of alias-typed elements";
    wayOut = "give the elements their plain type";
  } else {
    construct =
        "the packed array made by '" + op->getName().getStringRef().str() + "'";
    wayOut = "build the value from its elements, or use an unpacked array";
  }
  return (kCannotLower + construct + "; " + wayOut).str();
}

void HWLegalizeModulesPass::reportProblem(Operation *op, const Twine &message) {
  problemSeen = true;
  if (!reportingRound)
    return;
  op->emitError(message);
  signalPassFailure();
}

Value HWLegalizeModulesPass::getIndexConstant(OpBuilder &builder, Location loc,
                                              unsigned width, uint64_t value) {
  Block *block = builder.getInsertionBlock();
  auto [it, inserted] = indexConstants.try_emplace({block, width, value});
  if (inserted) {
    auto constant = hw::ConstantOp::create(builder, loc, APInt(width, value));
    it->second = constant;
    indexConstantPassed[constant] = false;
    return constant;
  }
  // Every use of the constant stands after it; a constant the walk has
  // passed stands after the insertion point, so it moves right before it.
  Operation *constant = it->second;
  bool &passed = indexConstantPassed[constant];
  if (passed) {
    constant->moveBefore(block, builder.getInsertionPoint());
    passed = false;
  }
  return constant->getResult(0);
}

template <typename OpTy>
Value HWLegalizeModulesPass::createElementAccess(OpBuilder &builder,
                                                 Location loc, Value array,
                                                 uint64_t index) {
  Type arrayType = array.getType();
  if (auto inOutType = dyn_cast<hw::InOutType>(arrayType))
    arrayType = inOutType.getElementType();
  unsigned width = getIndexWidth(getNumElements(arrayType));
  Value indexConstant = getIndexConstant(builder, loc, width, index);
  return OpTy::create(builder, loc, array, indexConstant);
}

template <typename OpTy>
IndexValuePairs HWLegalizeModulesPass::createIndexValuePairs(
    OpBuilder &builder, LocationAttr loc, hw::ArrayType arrayType,
    Value array) {
  IndexValuePairs pairs;
  unsigned width = getIndexWidth(arrayType.getNumElements());
  for (uint64_t k = 0, e = arrayType.getNumElements(); k != e; ++k) {
    Value index = getIndexConstant(builder, loc, width, k);
    pairs.emplace_back(index, OpTy::create(builder, loc, array, index));
  }
  return pairs;
}

bool HWLegalizeModulesPass::processUsers(Value array, uint64_t numElements,
                                         ElementBuilder buildElements,
                                         bool buildAll) {
  // Every user must be a constant-index read. The first that is not is
  // reported, and nothing is built or changed.
  SmallVector<uint64_t> indices;
  for (Operation *user : array.getUsers()) {
    if (!isa<hw::ArrayGetOp, sv::ArrayIndexInOutOp>(user) ||
        !isConstantIndex(user->getOperand(1))) {
      // A dynamic read or a whole-array assignment is lowered when the walk
      // meets it, in this round or the next; what is left by the reporting
      // round cannot be.
      reportProblem(user, describeArrayUse(user, array));
      return false;
    }
    APInt index = getConstantIndex(user);
    if (index.ult(numElements))
      indices.push_back(index.getZExtValue());
  }
  llvm::sort(indices);
  indices.erase(llvm::unique(indices), indices.end());

  // An unused link of a long chain must not cost the length of its array.
  SmallVector<Value> elements;
  if (buildAll || !array.use_empty())
    elements.resize(numElements);
  buildElements(indices, elements);

  // An element may be another read of this array (`a[0]` built from
  // `a[1]`); such a read is replaced by what that read resolves to, never by
  // a read that goes away. Reads that only lead back to themselves select
  // nothing but each other: a net driven by nothing but itself, which is
  // reported and left as it is.
  DenseMap<Operation *, Value> resolved;
  for (Operation *user : array.getUsers()) {
    llvm::SmallSetVector<Operation *, 4> chain;
    Value value;
    Operation *read = user;
    while (true) {
      if (auto it = resolved.find(read); it != resolved.end()) {
        value = it->second;
        break;
      }
      if (!chain.insert(read)) {
        reportProblem(read, kCannotLower +
                                "a combinational cycle through the elements "
                                "of a packed array; drive one of them from "
                                "outside the array");
        return false;
      }
      APInt index = getConstantIndex(read);
      value =
          index.ult(elements.size()) ? elements[index.getZExtValue()] : Value();
      Operation *def = value ? value.getDefiningOp() : nullptr;
      if (!def || def->getNumOperands() < 1 || def->getOperand(0) != array)
        break;
      read = def;
    }
    for (Operation *link : chain)
      resolved[link] = value;
  }
  for (Operation *user : llvm::make_early_inc_range(array.getUsers()))
    forwardElementRead(user, resolved.lookup(user));
  return true;
}

void HWLegalizeModulesPass::forwardElementRead(Operation *read,
                                               ArrayRef<Value> elements) {
  APInt index = getConstantIndex(read);
  forwardElementRead(read, index.ult(elements.size())
                               ? elements[index.getZExtValue()]
                               : Value());
}

void HWLegalizeModulesPass::forwardElementRead(Operation *read,
                                               Value replacement) {
  if (!replacement) {
    // The index names no element; the array yields an unknown value there,
    // as the casez lowering does for an index beyond the array. Storage
    // that does not exist becomes a register nothing else drives.
    OpBuilder builder(read);
    Type resultType = read->getResult(0).getType();
    if (auto inOutType = dyn_cast<hw::InOutType>(resultType))
      replacement = sv::RegOp::create(builder, read->getLoc(),
                                      inOutType.getElementType());
    else
      replacement =
          sv::ConstantXOp::create(builder, read->getLoc(), resultType);
  }

  carryWireName(read, replacement);
  read->getResult(0).replaceAllUsesWith(replacement);
  Operation *indexOp = read->getOperand(1).getDefiningOp();
  read->erase();
  // A design's index constant that only this read used goes with it; the
  // ones the lowerings make may be reused and are swept at the end.
  if (indexOp->use_empty() && !indexConstantPassed.contains(indexOp))
    indexOp->erase();
}

bool HWLegalizeModulesPass::lowerAggregateConstant(hw::AggregateConstantOp op) {
  if (!hw::type_isa<hw::ArrayType>(op.getType()))
    return false;
  auto arrayType = hw::type_cast<hw::ArrayType>(op.getType());
  Type elementType = arrayType.getElementType();
  ArrayAttr fields = op.getFields();
  // An integer constant has a plain integer type; elements of an alias type
  // cannot be made from it without changing their readers' types.
  if (fields.size() != arrayType.getNumElements() ||
      llvm::any_of(fields, [&](Attribute field) {
        auto intAttr = dyn_cast<IntegerAttr>(field);
        return intAttr && intAttr.getType() != elementType;
      }))
    return false;

  return processUsers(
      op.getResult(), fields.size(),
      [&](ArrayRef<uint64_t> indices, MutableArrayRef<Value> elements) {
        // The first field is the highest element.
        OpBuilder builder(op);
        for (uint64_t k : indices) {
          Attribute field = fields[fields.size() - 1 - k];
          if (auto intAttr = dyn_cast<IntegerAttr>(field))
            elements[k] = hw::ConstantOp::create(builder, op.getLoc(), intAttr);
          else
            elements[k] = hw::AggregateConstantOp::create(
                builder, op.getLoc(), elementType, cast<ArrayAttr>(field));
        }
      });
}

namespace {
/// Where an element of a concatenation comes from: a value already at hand
/// (an operand of an array creation), or element `index` of `array`.
struct ElementSource {
  Value known;
  Value array;
  uint64_t index = 0;
};
} // namespace

/// Lists where the elements of `concat` come from, element 0 first, looking
/// through the concatenations and creations it is made of: their elements are
/// read from those directly instead of from arrays that would be taken apart
/// again in their turn, which made a chain of concatenations quadratic.
static SmallVector<ElementSource>
getConcatElementSources(hw::ArrayConcatOp concat) {
  SmallVector<ElementSource> sources;
  // The inputs still to expand, the last input on top since it holds the
  // lowest elements; a null value closes the innermost open concatenation.
  SmallVector<Value> worklist;
  // The concatenations being expanded: a graph region may hold a cycle.
  SmallVector<Operation *> openStack;
  SmallPtrSet<Operation *, 8> open;
  auto expand = [&](hw::ArrayConcatOp op) {
    openStack.push_back(op);
    open.insert(op);
    worklist.push_back(Value());
    llvm::append_range(worklist, op.getInputs());
  };

  expand(concat);
  while (!worklist.empty()) {
    Value input = worklist.pop_back_val();
    if (!input) {
      open.erase(openStack.pop_back_val());
      continue;
    }
    Operation *def = input.getDefiningOp();
    if (auto inner = dyn_cast_or_null<hw::ArrayConcatOp>(def)) {
      if (!open.contains(inner)) {
        expand(inner);
        continue;
      }
    }
    if (auto create = dyn_cast_or_null<hw::ArrayCreateOp>(def)) {
      // The first operand is the highest element.
      for (Value operand : llvm::reverse(create.getInputs()))
        sources.push_back({operand, Value(), 0});
      continue;
    }
    for (uint64_t k = 0, e = getNumElements(input.getType()); k != e; ++k)
      sources.push_back({Value(), input, k});
  }
  return sources;
}

bool HWLegalizeModulesPass::lowerArrayConcat(hw::ArrayConcatOp op) {
  return processUsers(
      op.getResult(), getNumElements(op.getType()),
      [&](ArrayRef<uint64_t> indices, MutableArrayRef<Value> elements) {
        if (indices.empty())
          return;
        SmallVector<ElementSource> sources = getConcatElementSources(op);
        assert(sources.size() == elements.size() && "inconsistent types");
        OpBuilder builder(op);
        for (uint64_t k : indices) {
          const ElementSource &source = sources[k];
          elements[k] = source.known ? source.known
                                     : createElementAccess<hw::ArrayGetOp>(
                                           builder, op.getLoc(), source.array,
                                           source.index);
        }
      });
}

bool HWLegalizeModulesPass::lowerArrayCreate(hw::ArrayCreateOp op) {
  OperandRange inputs = op.getInputs();
  return processUsers(
      op.getResult(), inputs.size(),
      [&](ArrayRef<uint64_t> indices, MutableArrayRef<Value> elements) {
        // The first operand is the highest element.
        for (uint64_t k : indices)
          elements[k] = inputs[inputs.size() - 1 - k];
      });
}

bool HWLegalizeModulesPass::lowerArrayMux(comb::MuxOp op) {
  if (!hw::type_isa<hw::ArrayType>(op.getType()))
    return false;
  return processUsers(
      op.getResult(), getNumElements(op.getType()),
      [&](ArrayRef<uint64_t> indices, MutableArrayRef<Value> elements) {
        OpBuilder builder(op);
        Location loc = op.getLoc();
        SmallVector<Value> trueReads, falseReads;
        for (uint64_t k : indices)
          trueReads.push_back(createElementAccess<hw::ArrayGetOp>(
              builder, loc, op.getTrueValue(), k));
        for (uint64_t k : indices)
          falseReads.push_back(createElementAccess<hw::ArrayGetOp>(
              builder, loc, op.getFalseValue(), k));
        for (auto [k, trueRead, falseRead] :
             llvm::zip_equal(indices, trueReads, falseReads))
          elements[k] =
              comb::MuxOp::create(builder, loc, op.getCond(), trueRead,
                                  falseRead, op.getTwoState());
      });
}

bool HWLegalizeModulesPass::lowerArraySlice(hw::ArraySliceOp op) {
  Value input = op.getInput(), low = op.getLowIndex();
  uint64_t numInputs = getNumElements(input.getType());
  return processUsers(
      op.getResult(), getNumElements(op.getType()),
      [&](ArrayRef<uint64_t> indices, MutableArrayRef<Value> elements) {
        OpBuilder builder(op);
        Location loc = op.getLoc();
        Type elementType =
            hw::type_cast<hw::ArrayType>(op.getType()).getElementType();
        for (uint64_t k : indices) {
          if (auto constant = low.getDefiningOp<hw::ConstantOp>()) {
            // An element past the end of the input is unknown.
            uint64_t at = constant.getValue().getZExtValue() + k;
            elements[k] =
                at < numInputs
                    ? createElementAccess<hw::ArrayGetOp>(builder, loc, input,
                                                          at)
                    : sv::ConstantXOp::create(builder, loc, elementType)
                          .getResult();
            continue;
          }
          // Element k of the slice is element low + k of the input: a casez
          // on the low index over the input's elements from k up, unknown
          // past the end.
          SmallVector<Value, 6u> values;
          for (uint64_t at = k; at < numInputs + k; ++at)
            values.push_back(
                at < numInputs
                    ? createElementAccess<hw::ArrayGetOp>(builder, loc, input,
                                                          at)
                    : sv::ConstantXOp::create(builder, loc, elementType)
                          .getResult());
          Value reg = lowerLookupToCasez(*op, input, low, elementType, values);
          builder.setInsertionPoint(op);
          elements[k] = sv::ReadInOutOp::create(builder, loc, reg);
        }
      });
}

bool HWLegalizeModulesPass::lowerArrayConstantX(sv::ConstantXOp op) {
  if (!isPackedArray(op.getType()))
    return false;
  // An unknown array, as a read past the end of an array of arrays gives:
  // each element read is unknown.
  Type elementType =
      hw::type_cast<hw::ArrayType>(op.getType()).getElementType();
  return processUsers(
      op.getResult(), getNumElements(op.getType()),
      [&](ArrayRef<uint64_t> indices, MutableArrayRef<Value> elements) {
        OpBuilder builder(op);
        for (uint64_t k : indices)
          elements[k] =
              sv::ConstantXOp::create(builder, op.getLoc(), elementType);
      });
}

/// True when every use of the storage `inout` (an array register or wire,
/// or a selection below one) can be rewritten onto its elements; otherwise
/// `offender` is the first user that cannot. Below constant selections
/// alone any use can (an element takes the selection's place), elsewhere
/// only reads, writes and further selections. Counts in `numWrites` the
/// assignments to the storage and collects in `dynamicAssigns` the
/// continuous ones through a dynamic selection.
static bool checkStorageUses(Value inout, bool dynamic, bool anyUse,
                             Operation *&offender, unsigned &numWrites,
                             SmallVectorImpl<Operation *> &dynamicAssigns) {
  for (Operation *user : inout.getUsers()) {
    if (auto read = dyn_cast<sv::ReadInOutOp>(user)) {
      // A whole read of an array behind an alias becomes a plain array,
      // which only element reads take in its place.
      if (dynamic || anyUse || !isa<hw::TypeAliasType>(read.getType()) ||
          llvm::all_of(read->getUsers(), [](Operation *op) {
            return isa<hw::ArrayGetOp, hw::ArraySliceOp>(op);
          }))
        continue;
      offender = user;
      return false;
    }
    if (isa<sv::PAssignOp, sv::BPAssignOp, sv::AssignOp>(user) &&
        user->getOperand(0) == inout && user->getOperand(1) != inout) {
      ++numWrites;
      if (dynamic && isa<sv::AssignOp>(user))
        dynamicAssigns.push_back(user);
      continue;
    }
    if (isa<sv::ArrayIndexInOutOp, sv::StructFieldInOutOp,
            sv::IndexedPartSelectInOutOp>(user) &&
        user->getOperand(0) == inout) {
      bool below = dynamic;
      if (auto select = dyn_cast<sv::ArrayIndexInOutOp>(user))
        below = dynamic || !isConstantIndex(select.getIndex());
      if (checkStorageUses(user->getResult(0), below, anyUse || !below,
                           offender, numWrites, dynamicAssigns))
        continue;
      return false;
    }
    if (anyUse)
      continue;
    offender = user;
    return false;
  }
  return true;
}

Value HWLegalizeModulesPass::createPositionedIndexConstant(OpBuilder &builder,
                                                           Location loc,
                                                           unsigned width,
                                                           uint64_t value) {
  // Among procedural statements a constant must stand before its use: it is
  // made right there. In a graph region one per block does.
  Block *block = builder.getInsertionBlock();
  if (block->getParentOp()->hasTrait<sv::ProceduralRegion>())
    return hw::ConstantOp::create(builder, loc, APInt(width, value));
  auto [it, inserted] = graphIndexConstants.try_emplace({block, width, value});
  if (inserted) {
    OpBuilder atStart = OpBuilder::atBlockBegin(block);
    it->second = hw::ConstantOp::create(atStart, loc, APInt(width, value));
    // Swept at the end when nothing uses it, like the walk's constants.
    indexConstantPassed[it->second] = true;
  }
  return it->second->getResult(0);
}

bool HWLegalizeModulesPass::lowerArrayStorage(Operation *decl) {
  if (!isArrayStorageDecl(decl))
    return false;
  Value storage = decl->getResult(0);
  auto arrayType = hw::type_cast<hw::ArrayType>(getStoredType(storage));
  Type elementType = arrayType.getElementType();

  // Every use must be one the elements can take; nothing is changed
  // otherwise. A continuous assignment through a dynamic index drives the
  // selected element and leaves the others undriven; that holds only while
  // nothing else drives them.
  Operation *offender = nullptr;
  unsigned numWrites = 0;
  SmallVector<Operation *> dynamicAssigns;
  if (!checkStorageUses(storage, /*dynamic=*/false, /*anyUse=*/false, offender,
                        numWrites, dynamicAssigns)) {
    reportProblem(offender, describeArrayUse(offender, storage));
    return false;
  }
  if (!dynamicAssigns.empty() && numWrites > 1) {
    reportProblem(dynamicAssigns.front(),
                  kCannotLower +
                      "a continuous assignment to a dynamically selected "
                      "element of packed array storage that is also driven "
                      "elsewhere; write the elements in one procedural block "
                      "instead");
    return false;
  }

  // One register or wire per element, all keeping the declaration's name,
  // so that the printed declarations stay recognisable. An element register
  // starts from the matching element of the initial value; the inner symbol
  // names one declaration and is not carried over.
  OpBuilder builder(decl);
  Location loc = decl->getLoc();
  auto name = dyn_cast_or_null<StringAttr>(decl->getAttr("name"));
  Value init;
  if (auto reg = dyn_cast<sv::RegOp>(decl))
    init = reg.getInit();
  SmallVector<Value> elements;
  for (uint64_t k = 0, e = arrayType.getNumElements(); k != e; ++k) {
    Value element;
    if (isa<sv::RegOp>(decl)) {
      Value elementInit;
      if (init)
        elementInit =
            createElementAccess<hw::ArrayGetOp>(builder, loc, init, k);
      element = sv::RegOp::create(builder, loc, elementType, name,
                                  hw::InnerSymAttr(), elementInit);
    } else {
      element = sv::WireOp::create(builder, loc, elementType, name);
    }
    elements.push_back(element);
  }

  for (Operation *user : llvm::make_early_inc_range(storage.getUsers()))
    rewriteStorageUser(user, elements);
  return true;
}

void HWLegalizeModulesPass::rewriteStorageUser(Operation *user,
                                               ArrayRef<Value> elements) {
  if (auto select = dyn_cast<sv::ArrayIndexInOutOp>(user)) {
    if (isConstantIndex(select.getIndex())) {
      forwardElementRead(user, elements);
      return;
    }
    SmallVector<Operation *> path;
    rewriteDynamicSelection(select, select.getResult(), elements, path);
    select.erase();
    return;
  }

  OpBuilder builder(user);
  Location loc = user->getLoc();
  if (auto read = dyn_cast<sv::ReadInOutOp>(user)) {
    // A whole read is the array of the element reads, made where the read
    // stands; the first operand of a creation is the highest element.
    // Storage without elements holds the one value of its type, a constant
    // with no fields: a creation needs at least one operand.
    Value array;
    if (elements.empty()) {
      array = hw::AggregateConstantOp::create(builder, loc, read.getType(),
                                              builder.getArrayAttr({}));
    } else {
      SmallVector<Value> reads;
      for (Value element : llvm::reverse(elements))
        reads.push_back(sv::ReadInOutOp::create(builder, loc, element));
      array = hw::ArrayCreateOp::create(builder, loc, reads);
    }
    // An array behind an alias is read by element reads and slices alone
    // (the storage check makes sure), which take the plain array as well.
    read.getResult().replaceAllUsesWith(array);
    read.erase();
    return;
  }

  // A whole write: one assignment of the same kind per element, in element
  // order, each from the source's element at the same index.
  Value src = user->getOperand(1);
  unsigned width = getIndexWidth(elements.size());
  for (auto [k, element] : llvm::enumerate(elements)) {
    Value index = createPositionedIndexConstant(builder, loc, width, k);
    Value value = hw::ArrayGetOp::create(builder, loc, src, index);
    Operation *write = builder.clone(*user);
    write->setOperands({element, value});
  }
  user->erase();
}

/// Makes, at the builder's insertion point, the selections of `path` again
/// from `base` in place of the dynamic selection `selected` they start from,
/// and returns the last one (`base` itself for an empty path).
static Value rebuildPath(OpBuilder &builder, Value selected, Value base,
                         ArrayRef<Operation *> path) {
  IRMapping mapping;
  mapping.map(selected, base);
  Value last = base;
  for (Operation *op : path)
    last = builder.clone(*op, mapping)->getResult(0);
  return last;
}

void HWLegalizeModulesPass::rewriteDynamicSelection(
    sv::ArrayIndexInOutOp select, Value selected, ArrayRef<Value> elements,
    SmallVectorImpl<Operation *> &path) {
  Value index = select.getIndex();
  unsigned width = index.getType().getIntOrFloatBitWidth();
  Value at = path.empty() ? selected : path.back()->getResult(0);
  for (Operation *user : llvm::make_early_inc_range(at.getUsers())) {
    if (isa<sv::ArrayIndexInOutOp, sv::StructFieldInOutOp,
            sv::IndexedPartSelectInOutOp>(user)) {
      path.push_back(user);
      rewriteDynamicSelection(select, selected, elements, path);
      path.pop_back();
      user->erase();
      continue;
    }

    OpBuilder builder(user);
    Location loc = user->getLoc();
    if (elements.empty() || hw::getBitWidth(getStoredType(selected)) == 0 ||
        hw::getBitWidth(getStoredType(at)) == 0) {
      // Every index is past the end of storage without elements: a read
      // yields an unknown value and a write writes nothing, as they do in
      // simulation for an index past the end. Elements of no bits hold
      // nothing to read or write either.
      if (auto read = dyn_cast<sv::ReadInOutOp>(user))
        read.getResult().replaceAllUsesWith(
            sv::ConstantXOp::create(builder, loc, read.getType()));
      user->erase();
      continue;
    }
    if (auto read = dyn_cast<sv::ReadInOutOp>(user)) {
      // Read where the read stands, so that a blocking write between the
      // selection and the read is seen: a casez over the element reads.
      SmallVector<Value, 6u> values;
      for (Value element : elements)
        values.push_back(sv::ReadInOutOp::create(
            builder, loc, rebuildPath(builder, selected, element, path)));
      Value reg = lowerLookupToCasez(*user, select.getInput(), index,
                                     read.getType(), values);
      builder.setInsertionPoint(user);
      read.getResult().replaceAllUsesWith(
          sv::ReadInOutOp::create(builder, loc, reg));
      read.erase();
      continue;
    }

    Value src = user->getOperand(1);
    if (isa<sv::AssignOp>(user)) {
      // A continuous assignment drives the selected element with the value
      // and leaves the others undriven: unknown once they are nets of their
      // own.
      Value unknown = sv::ConstantXOp::create(builder, loc, src.getType());
      for (auto [k, element] : llvm::enumerate(elements)) {
        Value isSelected = comb::ICmpOp::create(
            builder, loc, comb::ICmpPredicate::eq, index,
            createPositionedIndexConstant(builder, loc, width, k));
        Value value =
            comb::MuxOp::create(builder, loc, isSelected, src, unknown);
        sv::AssignOp::create(
            builder, loc, rebuildPath(builder, selected, element, path), value);
      }
      user->erase();
      continue;
    }

    // A procedural write goes to the selected element alone, as the same
    // kind of assignment: a case on the index with one item per element. No
    // item matches an index past the end or one with unknown bits, so no
    // element is written then, as with the selection; where the items do not
    // cover every index value an empty default says so.
    auto writeTo = [&](Value element) {
      Operation *write = builder.clone(*user);
      write->setOperands({rebuildPath(builder, selected, element, path), src});
    };
    if (elements.size() == 1) {
      writeTo(elements.front());
    } else {
      size_t numItems = elements.size();
      bool covered = width < 64 && (uint64_t(1) << width) == numItems;
      sv::CaseOp::create(builder, select.getLoc(), sv::CaseStmtType::CaseStmt,
                         index, covered ? numItems : numItems + 1,
                         [&](size_t k) -> std::unique_ptr<sv::CasePattern> {
                           if (k == numItems)
                             return std::make_unique<sv::CaseDefaultPattern>(
                                 builder.getContext());
                           writeTo(elements[k]);
                           return std::make_unique<sv::CaseBitPattern>(
                               APInt(width, k), builder.getContext());
                         });
    }
    user->erase();
  }
}

bool HWLegalizeModulesPass::lowerDynamicArrayGet(hw::ArrayGetOp op) {
  Value input = op.getInput(), index = op.getIndex();
  if (isConstantIndex(index))
    return false;
  auto arrayType = hw::type_cast<hw::ArrayType>(input.getType());

  OpBuilder builder(op);
  // Every index is past the end of an array without elements; an element
  // of no bits has only one value.
  if (arrayType.getNumElements() == 0 ||
      hw::getBitWidth(arrayType.getElementType()) == 0) {
    op.getResult().replaceAllUsesWith(
        sv::ConstantXOp::create(builder, op.getLoc(), op.getType()));
    return true;
  }
  SmallVector<Value, 6u> values;
  for (auto [indexConst, element] : createIndexValuePairs<hw::ArrayGetOp>(
           builder, op.getLoc(), arrayType, input))
    values.push_back(element);
  Value reg =
      lowerLookupToCasez(*op, input, index, arrayType.getElementType(), values);
  Value read = sv::ReadInOutOp::create(builder, op.getLoc(), reg);
  carryWireName(op, read);
  op.getResult().replaceAllUsesWith(read);
  return true;
}

bool HWLegalizeModulesPass::lowerDynamicArrayIndex(sv::ArrayIndexInOutOp op) {
  Value input = op.getInput(), index = op.getIndex();
  if (isConstantIndex(index))
    return false;
  Type storedType = op.getInput().getType().getElementType();
  if (hw::type_isa<hw::UnpackedArrayType>(storedType))
    return false;
  // The elements of an array register or wire are read and written where
  // each read and write stands, when the declaration is taken apart.
  if (isArrayRegisterStorage(input))
    return false;
  // The temporary register only receives the selected element; a write
  // through it would never reach the array.
  if (!isOnlyRead(op.getResult())) {
    reportProblem(op, kCannotLower +
                          "a write through a dynamic index into a packed "
                          "array port; use an unpacked array or flatten the "
                          "port");
    return false;
  }
  auto arrayType = hw::type_cast<hw::ArrayType>(storedType);

  OpBuilder builder(op);
  // Every index is past the end of an array without elements: the element
  // read there is storage nothing drives. So is an element of no bits.
  if (arrayType.getNumElements() == 0 ||
      hw::getBitWidth(arrayType.getElementType()) == 0) {
    op.getResult().replaceAllUsesWith(
        sv::RegOp::create(builder, op.getLoc(), arrayType.getElementType()));
    return true;
  }
  SmallVector<Value, 6u> values;
  for (auto [indexConst, element] :
       createIndexValuePairs<sv::ArrayIndexInOutOp>(builder, op.getLoc(),
                                                    arrayType, input))
    values.push_back(sv::ReadInOutOp::create(builder, op.getLoc(), element));
  Value reg =
      lowerLookupToCasez(*op, input, index, arrayType.getElementType(), values);
  op.getResult().replaceAllUsesWith(reg);
  return true;
}

bool HWLegalizeModulesPass::lowerArrayAssign(Operation *op) {
  Value dest = op->getOperand(0), src = op->getOperand(1);
  Type storedType = getStoredType(dest);
  if (!isPackedArray(storedType))
    return false;
  // The elements of an array register or wire take the assignment when the
  // declaration is taken apart.
  if (isArrayRegisterStorage(dest))
    return false;
  auto arrayType = hw::type_cast<hw::ArrayType>(storedType);

  OpBuilder builder(op);
  Location loc = op->getLoc();
  for (auto [index, element] :
       createIndexValuePairs<hw::ArrayGetOp>(builder, loc, arrayType, src)) {
    Value destElement =
        sv::ArrayIndexInOutOp::create(builder, loc, dest, index);
    Operation *write = builder.clone(*op);
    write->setOperands({destElement, element});
  }
  return true;
}

bool HWLegalizeModulesPass::tryLoweringPackedArrayOp(Operation &op) {
  return TypeSwitch<Operation *, bool>(&op)
      .Case([&](hw::AggregateConstantOp op) {
        return lowerAggregateConstant(op);
      })
      .Case([&](hw::ArrayConcatOp op) { return lowerArrayConcat(op); })
      .Case([&](hw::ArrayCreateOp op) { return lowerArrayCreate(op); })
      .Case([&](hw::ArrayGetOp op) { return lowerDynamicArrayGet(op); })
      .Case(
          [&](sv::ArrayIndexInOutOp op) { return lowerDynamicArrayIndex(op); })
      .Case<sv::PAssignOp, sv::BPAssignOp, sv::AssignOp>(
          [&](Operation *op) { return lowerArrayAssign(op); })
      .Case<sv::RegOp, sv::WireOp>(
          [&](Operation *op) { return lowerArrayStorage(op); })
      .Case([&](hw::ArraySliceOp op) { return lowerArraySlice(op); })
      .Case([&](sv::ConstantXOp op) { return lowerArrayConstantX(op); })
      .Case([&](comb::MuxOp op) { return lowerArrayMux(op); })
      .Default(false);
}

Value HWLegalizeModulesPass::lowerLookupToCasez(Operation &op, Value array,
                                                Value index, Type elementType,
                                                SmallVector<Value, 6u> values) {
  OpBuilder builder(&op);
  auto reg = sv::RegOp::create(builder, op.getLoc(), elementType,
                               builder.getStringAttr("casez_tmp"));

  builder.setInsertionPoint(&op);
  Location loc = array.getLoc();

  // A graph region needs a procedural block to hold the casez; among
  // procedural statements it goes right where the lookup was.
  Operation *parent = op.getBlock()->getParentOp();
  if (!parent->getName().hasTrait<sv::ProceduralRegion>()) {
    auto alwaysComb = sv::AlwaysCombOp::create(builder, loc);
    builder.setInsertionPointToEnd(alwaysComb.getBodyBlock());
  }

  // The last value goes into the default case. Unless the index covers
  // exactly the elements, that is an unknown value, so that every element
  // has its own case and an index past the array yields X.
  unsigned width = index.getType().getIntOrFloatBitWidth();
  if (width >= 64 || (uint64_t(1) << width) != values.size())
    values.push_back(
        sv::ConstantXOp::create(builder, op.getLoc(), elementType));

  APInt caseValue(width, 0);
  size_t numCases = values.size();
  sv::CaseOp::create(
      builder, loc, sv::CaseStmtType::CaseZStmt, index, numCases,
      [&](size_t caseIdx) -> std::unique_ptr<sv::CasePattern> {
        std::unique_ptr<sv::CasePattern> pattern;
        if (caseIdx == numCases - 1)
          pattern =
              std::make_unique<sv::CaseDefaultPattern>(builder.getContext());
        else
          pattern = std::make_unique<sv::CaseBitPattern>(caseValue,
                                                         builder.getContext());
        ++caseValue;
        sv::BPAssignOp::create(builder, loc, reg, values[caseIdx]);
        return pattern;
      });

  return reg;
}

/// Replaces the assertion `op` by the property statement `PropertyOpTy`
/// without a clock inside an `always` block on `event` of `clock`, which
/// checks the same property at the same edges.
template <typename PropertyOpTy>
static void moveIntoAlways(Operation *op, sv::EventControl event, Value clock,
                           Value property, Value enable, StringAttr label) {
  OpBuilder builder(op);
  Location loc = op->getLoc();
  sv::AlwaysOp::create(
      builder, loc, ArrayRef<sv::EventControl>{event}, ArrayRef<Value>{clock},
      [&] { PropertyOpTy::create(builder, loc, property, enable, label); });
}

/// Moves a clocked property statement into an `always` block on its clock and
/// re-creates it there without a clock. Returns true when `op` has been
/// replaced and must be erased.
template <typename OpTy> static bool tryLoweringClockedAssertLike(OpTy &op) {
  std::optional<sv::EventControl> event = op.getEvent();
  if (!event)
    return false;
  // The verifier pairs an event with a clock; without one there is nothing
  // to put in the always block's sensitivity list.
  Value clock = op.getClock();
  if (!clock)
    return false;
  moveIntoAlways<OpTy>(op, *event, clock, op.getProperty(), op.getEnable(),
                       op.getLabelAttr());
  return true;
}

/// Moves a concurrent assertion into an `always` block on its clock as the
/// property statement `PropertyOpTy` without a clock. Returns true when `op`
/// has been replaced.
template <typename PropertyOpTy, typename OpTy>
static bool lowerConcurrentAssertLike(OpTy &op) {
  moveIntoAlways<PropertyOpTy>(op, op.getEvent(), op.getClock(),
                               op.getProperty(), Value(), op.getLabelAttr());
  return true;
}

bool HWLegalizeModulesPass::reportClockInProcedure(Operation &op) {
  // An always block cannot stand among procedural statements, so a clock met
  // there cannot be moved out of the assertion.
  if (!sv::isInProceduralRegion(&op))
    return false;
  reportProblem(&op,
                "cannot lower a clocked assertion inside a procedural region");
  return true;
}

bool HWLegalizeModulesPass::tryLoweringClockedAssertion(Operation &op) {
  // A concurrent assertion always carries its clock.
  return TypeSwitch<Operation *, bool>(&op)
      .Case<sv::AssertConcurrentOp>([&](auto assertOp) {
        return !reportClockInProcedure(op) &&
               lowerConcurrentAssertLike<sv::AssertPropertyOp>(assertOp);
      })
      .Case<sv::AssumeConcurrentOp>([&](auto assertOp) {
        return !reportClockInProcedure(op) &&
               lowerConcurrentAssertLike<sv::AssumePropertyOp>(assertOp);
      })
      .Case<sv::CoverConcurrentOp>([&](auto assertOp) {
        return !reportClockInProcedure(op) &&
               lowerConcurrentAssertLike<sv::CoverPropertyOp>(assertOp);
      })
      .Case<sv::AssertPropertyOp, sv::AssumePropertyOp, sv::CoverPropertyOp>(
          [&](auto assertOp) {
            if (assertOp.getEvent() && reportClockInProcedure(op))
              return false;
            return tryLoweringClockedAssertLike(assertOp);
          })
      .Default(false);
}

Operation *HWLegalizeModulesPass::legalize(Operation &op) {
  // Unless a packed-array lowering replaced `op`, the walk goes on with what
  // stands before it now: an always block that the assertion lowering
  // inserts ahead of `op` is not visited.
  if (options.packedArraysForbidden) {
    if (tryLoweringPackedArrayOp(op)) {
      // Visit what the lowering inserted before `op`, newest first, so that
      // it is legalized in its turn.
      Operation *next = op.getPrevNode();
      if (isa<hw::ArrayGetOp, sv::ArrayIndexInOutOp>(op))
        runStatistics.add(numLookupsToCasez);
      else
        runStatistics.add(numArraysLowered);
      op.erase();
      anythingChanged = true;
      changedThisRound = true;
      return next;
    }
    for (Value result : op.getResults())
      if (isPackedArray(result.getType()))
        reportProblem(&op, describeArrayResult(&op));
  }

  Operation *next = op.getPrevNode();
  if (options.clockedAssertionsForbidden && tryLoweringClockedAssertion(op)) {
    op.erase();
    anythingChanged = true;
    runStatistics.add(numAssertionsMoved);
  }
  return next;
}

void HWLegalizeModulesPass::processPostOrder(Block &block) {
  Operation *op = block.empty() ? nullptr : &block.back();
  while (op) {
    // Nested bodies first, so the operation that holds them sees them legal.
    for (Region &region : op->getRegions())
      for (Block &nested : region)
        processPostOrder(nested);

    if (auto it = indexConstantPassed.find(op); it != indexConstantPassed.end())
      it->second = true;
    op = legalize(*op);
  }
}

void HWLegalizeModulesPass::eraseUnusedIndexConstants() {
  for (auto [constant, passed] : indexConstantPassed)
    if (constant->use_empty())
      constant->erase();
  indexConstants.clear();
  indexConstantPassed.clear();
  graphIndexConstants.clear();
}

void HWLegalizeModulesPass::runOnOperation() {
  thisHWModule = getOperation();

  options = optionsCache.get(thisHWModule);

  anythingChanged = false;
  // A lowering may leave new arrays where the walk has passed: the elements
  // of an array of arrays, reads of array storage, the selections of a
  // nested array. The walk is repeated until a round lowers nothing, the
  // arrays' nesting depth or so; only then is what is left a problem, and
  // one more round reports it. A bound keeps a lowering that undoes another
  // from running for ever.
  constexpr unsigned kMaxRounds = 64;
  reportingRound = false;
  for (unsigned round = 0;; ++round) {
    changedThisRound = false;
    problemSeen = false;
    if (round + 1 == kMaxRounds)
      reportingRound = true;
    // The walk starts again from the back: no constant has been passed yet.
    for (auto &entry : indexConstantPassed)
      entry.second = false;
    processPostOrder(*thisHWModule.getBodyBlock());
    if (reportingRound || (!changedThisRound && !problemSeen))
      break;
    if (!changedThisRound)
      reportingRound = true;
  }
  eraseUnusedIndexConstants();
  runStatistics.report(*this, thisHWModule);

  if (!anythingChanged)
    markAllAnalysesPreserved();
}
