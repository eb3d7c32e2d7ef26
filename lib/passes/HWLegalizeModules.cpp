//===- HWLegalizeModules.cpp - Remove constructs the emitter may not print ===//
//
// This pass rewrites one hw.module so that it holds nothing its design's
// emission options forbid. When packed arrays are forbidden, array producers
// (creation, concatenation, aggregate constants, multiplexers and array
// registers) are taken apart into their elements and every constant-index
// read is forwarded to the matching element, dynamic-index reads become a
// `casez` over a temporary register, and whole-array non-blocking assignments
// become one assignment per element; any array expression left over is
// reported. When clocked assertions are forbidden, each clocked property
// assertion, assumption or cover is moved into an `always` block on its clock.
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

namespace {
struct HWLegalizeModulesPass
    : public sv::impl::HWLegalizeModulesBase<HWLegalizeModulesPass> {
  using Base::Base;

  void runOnOperation() override;

private:
  void processPostOrder(Block &block);
  bool tryLoweringPackedArrayOp(Operation &op);
  bool processUsers(Operation &op, Value value, ArrayRef<Value> elements);
  template <typename OpTy>
  IndexValuePairs createIndexValuePairs(OpBuilder &builder, LocationAttr loc,
                                        hw::ArrayType arrayType, Value array);
  Value lowerLookupToCasez(Operation &op, Value array, Value index,
                           Type elementType, SmallVector<Value, 6u> values);

  /// The module being legalized; option-parse errors are reported on it.
  hw::HWModuleOp thisHWModule;

  /// Set whenever the traversal erases the operation it is handling.
  bool anythingChanged = false;

  /// The emission options in force for this run.
  LoweringOptions options;

  /// The attribute `options` was last parsed from. Attributes are uniqued, so
  /// an identical attribute means the options need not be parsed again.
  StringAttr optionsAttr;

  /// The options attribute last seen when it was not a string, or null.
  Attribute optionsNotText;

  /// The problems the parser found in `optionsAttr`'s text, or the report of
  /// `optionsNotText`, until they are reported.
  SmallVector<std::string, 1> optionsProblems;

  /// The operation the traversal of the current block visits next. Kept as a
  /// member so that erasing a user in `processUsers` can step over it.
  Operation *nextToVisit = nullptr;

  /// This run's lowerings, reported as a remark.
  sv::RunStatistics runStatistics{"arrays-lowered", "lookups-to-casez",
                                  "assertions-moved"};
};
} // namespace

/// The width of an index into an array of `numElements` elements.
static unsigned getIndexWidth(uint64_t numElements) {
  return llvm::Log2_64_Ceil(numElements);
}

/// True when `value` is produced by an `hw.constant`.
static bool isConstantIndex(Value value) {
  return isa_and_nonnull<hw::ConstantOp>(value.getDefiningOp());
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

template <typename OpTy>
IndexValuePairs HWLegalizeModulesPass::createIndexValuePairs(
    OpBuilder &builder, LocationAttr loc, hw::ArrayType arrayType,
    Value array) {
  IndexValuePairs pairs;
  uint64_t numElements = arrayType.getNumElements();
  unsigned width = getIndexWidth(numElements);
  for (uint64_t k = 0; k != numElements; ++k) {
    Value index = builder.createOrFold<hw::ConstantOp>(loc, APInt(width, k));
    Value element = OpTy::create(builder, loc, array, index);
    pairs.emplace_back(index, element);
  }
  return pairs;
}

bool HWLegalizeModulesPass::processUsers(Operation &op, Value value,
                                         ArrayRef<Value> elements) {
  if (value.use_empty())
    return true;

  for (OpOperand &use : llvm::make_early_inc_range(value.getUses())) {
    Operation *user = use.getOwner();
    if (!isa<hw::ArrayGetOp, sv::ArrayIndexInOutOp>(user) ||
        !isConstantIndex(user->getOperand(1))) {
      user->emitError("unsupported packed array expression");
      signalPassFailure();
      return false;
    }

    APInt index =
        cast<hw::ConstantOp>(user->getOperand(1).getDefiningOp()).getValue();
    Value replacement;
    if (index.uge(elements.size())) {
      // The index names no element; the array yields an unknown value there,
      // as the casez lowering does for an index beyond the array. Storage
      // that does not exist becomes a register nothing else drives.
      OpBuilder builder(user);
      Type resultType = user->getResult(0).getType();
      if (auto inOutType = dyn_cast<hw::InOutType>(resultType))
        replacement = sv::RegOp::create(builder, user->getLoc(),
                                        inOutType.getElementType());
      else
        replacement =
            sv::ConstantXOp::create(builder, user->getLoc(), resultType);
    } else {
      replacement = elements[index.getZExtValue()];
    }

    user->getResult(0).replaceAllUsesWith(replacement);
    // The traversal must not step onto an operation that no longer exists.
    if (user == nextToVisit)
      nextToVisit = user->getPrevNode();
    user->erase();
  }
  return true;
}

bool HWLegalizeModulesPass::tryLoweringPackedArrayOp(Operation &op) {
  return TypeSwitch<Operation *, bool>(&op)
      .Case<hw::AggregateConstantOp>([&](hw::AggregateConstantOp constOp) {
        if (!hw::type_isa<hw::ArrayType>(constOp.getType()))
          return false;
        Type elementType =
            hw::type_cast<hw::ArrayType>(constOp.getType()).getElementType();
        // An integer constant has a plain integer type; elements of an alias
        // type cannot be made from it without changing their readers' types.
        if (llvm::any_of(constOp.getFields(), [&](Attribute field) {
              auto intAttr = dyn_cast<IntegerAttr>(field);
              return intAttr && intAttr.getType() != elementType;
            }))
          return false;

        // The first field is the highest element.
        OpBuilder builder(&op);
        SmallVector<Value> elements;
        for (Attribute field : llvm::reverse(constOp.getFields())) {
          if (auto intAttr = dyn_cast<IntegerAttr>(field))
            elements.push_back(
                hw::ConstantOp::create(builder, op.getLoc(), intAttr));
          else
            elements.push_back(hw::AggregateConstantOp::create(
                builder, op.getLoc(), elementType, cast<ArrayAttr>(field)));
        }
        return processUsers(op, constOp.getResult(), elements);
      })
      .Case<hw::ArrayConcatOp>([&](hw::ArrayConcatOp concatOp) {
        // The last input holds the lowest elements.
        OpBuilder builder(&op);
        SmallVector<Value> elements;
        for (Value input : llvm::reverse(concatOp->getOperands())) {
          auto inputType = hw::type_cast<hw::ArrayType>(input.getType());
          for (auto [index, element] : createIndexValuePairs<hw::ArrayGetOp>(
                   builder, op.getLoc(), inputType, input))
            elements.push_back(element);
        }
        return processUsers(op, concatOp.getResult(), elements);
      })
      .Case<hw::ArrayCreateOp>([&](hw::ArrayCreateOp createOp) {
        // The first operand is the highest element.
        SmallVector<Value> elements(llvm::reverse(createOp->getOperands()));
        return processUsers(op, createOp.getResult(), elements);
      })
      .Case<hw::ArrayGetOp>([&](hw::ArrayGetOp getOp) {
        Value input = getOp.getInput(), index = getOp.getIndex();
        if (isConstantIndex(index))
          return false;
        auto arrayType = hw::type_cast<hw::ArrayType>(input.getType());

        OpBuilder builder(&op);
        SmallVector<Value, 6u> values;
        for (auto [indexConst, element] : createIndexValuePairs<hw::ArrayGetOp>(
                 builder, op.getLoc(), arrayType, input))
          values.push_back(element);
        Value reg = lowerLookupToCasez(op, input, index,
                                       arrayType.getElementType(), values);
        Value read = sv::ReadInOutOp::create(builder, op.getLoc(), reg);
        getOp.getResult().replaceAllUsesWith(read);
        return true;
      })
      .Case<sv::ArrayIndexInOutOp>([&](sv::ArrayIndexInOutOp indexOp) {
        Value input = indexOp.getInput(), index = indexOp.getIndex();
        if (isConstantIndex(index))
          return false;
        Type storedType = indexOp.getInput().getType().getElementType();
        if (hw::type_isa<hw::UnpackedArrayType>(storedType))
          return false;
        // The temporary register only receives the selected element; a
        // write through it would never reach the array.
        if (!isOnlyRead(indexOp.getResult()))
          return false;
        auto arrayType = hw::type_cast<hw::ArrayType>(storedType);

        OpBuilder builder(&op);
        SmallVector<Value, 6u> values;
        for (auto [indexConst, element] :
             createIndexValuePairs<sv::ArrayIndexInOutOp>(builder, op.getLoc(),
                                                          arrayType, input))
          values.push_back(
              sv::ReadInOutOp::create(builder, op.getLoc(), element));
        Value reg = lowerLookupToCasez(op, input, index,
                                       arrayType.getElementType(), values);
        indexOp.getResult().replaceAllUsesWith(reg);
        return true;
      })
      .Case<sv::PAssignOp>([&](sv::PAssignOp assignOp) {
        Value dest = assignOp.getDest(), src = assignOp.getSrc();
        Type storedType = assignOp.getDest().getType().getElementType();
        if (!hw::type_isa<hw::ArrayType>(storedType))
          return false;
        auto arrayType = hw::type_cast<hw::ArrayType>(storedType);

        OpBuilder builder(&op);
        for (auto [index, element] : createIndexValuePairs<hw::ArrayGetOp>(
                 builder, op.getLoc(), arrayType, src)) {
          Value destElement =
              sv::ArrayIndexInOutOp::create(builder, op.getLoc(), dest, index);
          sv::PAssignOp::create(builder, op.getLoc(), destElement, element);
        }
        return true;
      })
      .Case<sv::RegOp>([&](sv::RegOp regOp) {
        Type storedType = regOp.getElementType();
        if (!hw::type_isa<hw::ArrayType>(storedType))
          return false;
        auto arrayType = hw::type_cast<hw::ArrayType>(storedType);

        // Every element register keeps the array register's name, so the
        // printed declarations stay recognisable; its inner symbol and
        // initial value are not carried over.
        auto name = dyn_cast_or_null<StringAttr>(op.getAttr("name"));
        OpBuilder builder(&op);
        SmallVector<Value> elements;
        for (uint64_t k = 0, e = arrayType.getNumElements(); k != e; ++k) {
          auto elementReg = sv::RegOp::create(builder, op.getLoc(),
                                              arrayType.getElementType());
          if (name)
            elementReg.setNameAttr(builder.getStringAttr(name.getValue()));
          elements.push_back(elementReg.getResult());
        }
        return processUsers(op, regOp.getResult(), elements);
      })
      .Case<comb::MuxOp>([&](comb::MuxOp muxOp) {
        if (!hw::type_isa<hw::ArrayType>(muxOp.getType()))
          return false;
        auto arrayType = hw::type_cast<hw::ArrayType>(muxOp.getType());

        OpBuilder builder(&op);
        IndexValuePairs trueReads = createIndexValuePairs<hw::ArrayGetOp>(
            builder, op.getLoc(), arrayType, muxOp.getTrueValue());
        IndexValuePairs falseReads = createIndexValuePairs<hw::ArrayGetOp>(
            builder, op.getLoc(), arrayType, muxOp.getFalseValue());
        SmallVector<Value> elements;
        for (auto [trueRead, falseRead] :
             llvm::zip_equal(trueReads, falseReads))
          elements.push_back(comb::MuxOp::create(
              builder, op.getLoc(), muxOp.getCond(), trueRead.second,
              falseRead.second, muxOp.getTwoState()));
        return processUsers(op, muxOp.getResult(), elements);
      })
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

  OpBuilder builder(op);
  Location loc = op.getLoc();
  Value property = op.getProperty();
  Value enable = op.getEnable();
  StringAttr label = op.getLabelAttr();
  sv::AlwaysOp::create(
      builder, loc, ArrayRef<sv::EventControl>{*event}, ArrayRef<Value>{clock},
      [&] { OpTy::create(builder, loc, property, enable, label); });
  return true;
}

void HWLegalizeModulesPass::processPostOrder(Block &block) {
  if (block.empty())
    return;

  Operation *op = &block.back();
  while (op) {
    // Nested bodies first, so the operation that holds them sees them legal.
    for (Region &region : op->getRegions())
      for (Block &nested : region)
        processPostOrder(nested);

    // What stands before `op` now is visited next; an always block that the
    // assertion lowering inserts ahead of `op` comes after it and is skipped.
    nextToVisit = op->getPrevNode();

    if (options.packedArraysForbidden) {
      if (tryLoweringPackedArrayOp(*op)) {
        // Visit what the lowering inserted before `op`, newest first, so
        // that it is legalized in its turn.
        Operation *next = op->getPrevNode();
        if (isa<hw::ArrayGetOp, sv::ArrayIndexInOutOp>(op))
          runStatistics.add(numLookupsToCasez);
        else
          runStatistics.add(numArraysLowered);
        op->erase();
        anythingChanged = true;
        op = next;
        continue;
      }
      for (Value result : op->getResults()) {
        if (isa<hw::ArrayType>(result.getType())) {
          op->emitError("unsupported packed array expression");
          signalPassFailure();
        }
      }
    }

    if (options.clockedAssertionsForbidden) {
      bool lowered =
          TypeSwitch<Operation *, bool>(op)
              .Case<sv::AssertPropertyOp, sv::AssumePropertyOp,
                    sv::CoverPropertyOp>([&](auto assertOp) {
                // An always block cannot stand among procedural statements,
                // so a clock met there cannot be moved out of the assertion.
                if (assertOp.getEvent() && sv::isInProceduralRegion(op)) {
                  op->emitError("cannot lower a clocked assertion inside a "
                                "procedural region");
                  signalPassFailure();
                  return false;
                }
                return tryLoweringClockedAssertLike(assertOp);
              })
              .Default(false);
      if (lowered) {
        op->erase();
        anythingChanged = true;
        runStatistics.add(numAssertionsMoved);
      }
    }

    op = nextToVisit;
  }
}

void HWLegalizeModulesPass::runOnOperation() {
  thisHWModule = getOperation();

  // The options attribute, and the attribute under that name when it is not
  // a string: it gives the default options, but is reported.
  StringAttr attr;
  Attribute notText;
  Block *parentBlock = thisHWModule->getBlock();
  if (parentBlock)
    if (auto topModule = dyn_cast<ModuleOp>(parentBlock->getParentOp())) {
      attr = LoweringOptions::getAttributeFrom(topModule);
      if (!attr)
        notText = topModule->getAttr(LoweringOptions::attributeName);
    }

  if (attr != optionsAttr || notText != optionsNotText) {
    optionsProblems.clear();
    if (attr) {
      options = LoweringOptions(attr.getValue(), [&](const Twine &message) {
        optionsProblems.push_back(message.str());
      });
    } else {
      options = LoweringOptions();
      if (notText) {
        std::string &message = optionsProblems.emplace_back();
        llvm::raw_string_ostream(message)
            << "'" << LoweringOptions::attributeName
            << "' must be a string attribute, but got " << notText;
      }
    }
    optionsAttr = attr;
    optionsNotText = notText;
  }

  // The problems of a newly parsed text are reported once, by the run on the
  // first module of the design, whichever pass object parsed the text: with
  // several threads, the modules each clone of the pass runs on, and so the
  // first one it meets, vary from run to run.
  if (!optionsProblems.empty() && parentBlock) {
    auto modules = parentBlock->getOps<hw::HWModuleOp>();
    if (!modules.empty() && *modules.begin() == thisHWModule) {
      for (const std::string &message : optionsProblems)
        thisHWModule.emitError(message);
      optionsProblems.clear();
    }
  }

  anythingChanged = false;
  processPostOrder(*thisHWModule.getBodyBlock());
  runStatistics.report(*this, thisHWModule);

  if (!anythingChanged)
    markAllAnalysesPreserved();
}
