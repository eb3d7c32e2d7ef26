//===- HWLegalizeModules.cpp - Remove constructs the emitter may not print ===//
//
// This pass rewrites one hw.module so that it holds nothing its design's
// emission options forbid. When packed arrays are forbidden, array producers
// (creation, concatenation, aggregate constants, multiplexers and array
// registers) are taken apart into their elements and every constant-index
// read is forwarded to the matching element, dynamic-index reads become a
// `casez` over a temporary register, and whole-array non-blocking assignments
// become one assignment per element; any array expression left over is
// reported. Only the elements that are read are built, the elements of a
// concatenation are read from the arrays it is made of, and the element
// accesses of one block share their index constants, so the rewrite stays
// proportional to what the design reads. When clocked assertions are
// forbidden, each clocked property assertion, assumption or cover is moved
// into an `always` block on its clock.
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
#include "llvm/ADT/DenseMap.h"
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
  bool lowerArrayRegister(sv::RegOp op);
  bool lowerDynamicArrayGet(hw::ArrayGetOp op);
  bool lowerDynamicArrayIndex(sv::ArrayIndexInOutOp op);
  bool lowerArrayAssign(sv::PAssignOp op);

  bool processUsers(Value array, uint64_t numElements,
                    ElementBuilder buildElements, bool buildAll = false);
  void forwardElementRead(Operation *read, ArrayRef<Value> elements);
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

  /// This run's lowerings, reported as a remark.
  sv::RunStatistics runStatistics{"arrays-lowered", "lookups-to-casez",
                                  "assertions-moved"};
};
} // namespace

/// The width of an index into an array of `numElements` elements.
static unsigned getIndexWidth(uint64_t numElements) {
  return llvm::Log2_64_Ceil(numElements);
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

/// True when the array storage `inout` is an array register or a
/// constant-index element of one: the register's lowering takes it apart and
/// reports what it cannot forward.
static bool isArrayRegisterStorage(Value inout) {
  while (true) {
    Operation *def = inout.getDefiningOp();
    if (isa_and_nonnull<sv::RegOp>(def))
      return true;
    auto select = dyn_cast_or_null<sv::ArrayIndexInOutOp>(def);
    if (!select || !isConstantIndex(select.getIndex()))
      return false;
    inout = select.getInput();
  }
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
      user->emitError("unsupported packed array expression");
      signalPassFailure();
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
  for (Operation *user : llvm::make_early_inc_range(array.getUsers()))
    forwardElementRead(user, elements);
  return true;
}

void HWLegalizeModulesPass::forwardElementRead(Operation *read,
                                               ArrayRef<Value> elements) {
  APInt index = getConstantIndex(read);
  Value replacement;
  if (index.uge(elements.size())) {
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
  } else {
    replacement = elements[index.getZExtValue()];
  }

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

bool HWLegalizeModulesPass::lowerArrayRegister(sv::RegOp op) {
  Type storedType = op.getElementType();
  if (!hw::type_isa<hw::ArrayType>(storedType))
    return false;
  Type elementType = hw::type_cast<hw::ArrayType>(storedType).getElementType();
  auto name = dyn_cast_or_null<StringAttr>(op->getAttr("name"));
  return processUsers(
      op.getResult(), getNumElements(storedType),
      [&](ArrayRef<uint64_t>, MutableArrayRef<Value> elements) {
        // The element registers are storage the design declares, so all of
        // them are made, read or not. Each keeps the array register's name,
        // so the printed declarations stay recognisable; its inner symbol
        // and initial value are not carried over.
        OpBuilder builder(op);
        for (Value &element : elements) {
          auto elementReg =
              sv::RegOp::create(builder, op.getLoc(), elementType);
          if (name)
            elementReg.setNameAttr(builder.getStringAttr(name.getValue()));
          element = elementReg.getResult();
        }
      },
      /*buildAll=*/true);
}

bool HWLegalizeModulesPass::lowerDynamicArrayGet(hw::ArrayGetOp op) {
  Value input = op.getInput(), index = op.getIndex();
  if (isConstantIndex(index))
    return false;
  auto arrayType = hw::type_cast<hw::ArrayType>(input.getType());

  OpBuilder builder(op);
  SmallVector<Value, 6u> values;
  for (auto [indexConst, element] : createIndexValuePairs<hw::ArrayGetOp>(
           builder, op.getLoc(), arrayType, input))
    values.push_back(element);
  Value reg =
      lowerLookupToCasez(*op, input, index, arrayType.getElementType(), values);
  Value read = sv::ReadInOutOp::create(builder, op.getLoc(), reg);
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
  // The temporary register only receives the selected element; a write
  // through it would never reach the array. An array register reports the
  // selection when it is taken apart; other storage is reported here.
  if (!isOnlyRead(op.getResult())) {
    if (!isArrayRegisterStorage(input)) {
      op.emitError("unsupported packed array expression");
      signalPassFailure();
    }
    return false;
  }
  auto arrayType = hw::type_cast<hw::ArrayType>(storedType);

  OpBuilder builder(op);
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

bool HWLegalizeModulesPass::lowerArrayAssign(sv::PAssignOp op) {
  Value dest = op.getDest(), src = op.getSrc();
  Type storedType = op.getDest().getType().getElementType();
  if (!hw::type_isa<hw::ArrayType>(storedType))
    return false;
  auto arrayType = hw::type_cast<hw::ArrayType>(storedType);

  OpBuilder builder(op);
  for (auto [index, element] : createIndexValuePairs<hw::ArrayGetOp>(
           builder, op.getLoc(), arrayType, src)) {
    Value destElement =
        sv::ArrayIndexInOutOp::create(builder, op.getLoc(), dest, index);
    sv::PAssignOp::create(builder, op.getLoc(), destElement, element);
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
      .Case([&](sv::PAssignOp op) { return lowerArrayAssign(op); })
      .Case([&](sv::RegOp op) { return lowerArrayRegister(op); })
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
  op.emitError("cannot lower a clocked assertion inside a procedural region");
  signalPassFailure();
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
  Operation *next = op.getPrevNode();

  if (options.packedArraysForbidden) {
    if (tryLoweringPackedArrayOp(op)) {
      // Visit what the lowering inserted before `op`, newest first, so that
      // it is legalized in its turn.
      next = op.getPrevNode();
      if (isa<hw::ArrayGetOp, sv::ArrayIndexInOutOp>(op))
        runStatistics.add(numLookupsToCasez);
      else
        runStatistics.add(numArraysLowered);
      op.erase();
      anythingChanged = true;
      return next;
    }
    for (Value result : op.getResults()) {
      if (hw::type_isa<hw::ArrayType>(result.getType())) {
        op.emitError("unsupported packed array expression");
        signalPassFailure();
      }
    }
  }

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
}

void HWLegalizeModulesPass::runOnOperation() {
  thisHWModule = getOperation();

  options = optionsCache.get(thisHWModule);

  anythingChanged = false;
  processPostOrder(*thisHWModule.getBodyBlock());
  eraseUnusedIndexConstants();
  runStatistics.report(*this, thisHWModule);

  if (!anythingChanged)
    markAllAnalysesPreserved();
}
