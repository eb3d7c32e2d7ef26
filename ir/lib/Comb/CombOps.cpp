//===- CombOps.cpp - comb dialect operations ------------------------------===//
//
// The comb dialect's registration, verifiers, folders and result type
// inference. The declarative assembly formats and most constraints come from
// CombOps.td; what is written here are the invariants ODS cannot state (the
// width of a concatenation, the bounds of an extraction, the multiple of a
// replication), the bitwise-not test and the folders.
//
// The folders compute constants of constant operands and remove operands
// that change nothing (x - 0, x * 1, a shift by 0). A division or remainder
// by zero is never folded: its value is unknown, which no constant states.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/Comb/CombOps.h"
#include "SVTransforms/ir/HW/HWDialect.h"

using namespace mlir;
using namespace trelvo::comb;

#include "SVTransforms/ir/Comb/CombDialect.cpp.inc"
#include "SVTransforms/ir/Comb/CombEnums.cpp.inc"

void CombDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "SVTransforms/ir/Comb/CombOps.cpp.inc"
      >();
}

Operation *CombDialect::materializeConstant(OpBuilder &builder, Attribute value,
                                            Type type, Location loc) {
  // The constants of every dialect here are hw's.
  return builder.getContext()
      ->getLoadedDialect<trelvo::hw::HWDialect>()
      ->materializeConstant(builder, value, type, loc);
}

//===----------------------------------------------------------------------===//
// Folding helpers
//===----------------------------------------------------------------------===//

/// The value of a constant operand, or nothing.
static std::optional<APInt> getConstant(Attribute attr) {
  if (auto integer = dyn_cast_or_null<IntegerAttr>(attr))
    return integer.getValue();
  return std::nullopt;
}

/// Folds a binary operator: `compute` gives the value of two constant
/// operands, or nothing where it has none (division by zero).
template <typename Op>
static OpFoldResult foldConstants(
    Op op, ArrayRef<Attribute> operands,
    function_ref<std::optional<APInt>(const APInt &, const APInt &)> compute) {
  std::optional<APInt> lhs = getConstant(operands[0]);
  std::optional<APInt> rhs = getConstant(operands[1]);
  if (!lhs || !rhs)
    return {};
  std::optional<APInt> result = compute(*lhs, *rhs);
  if (!result)
    return {};
  return IntegerAttr::get(op.getType(), *result);
}

/// True when the constant `attr` is `value`.
static bool isConstantValue(Attribute attr, uint64_t value) {
  std::optional<APInt> constant = getConstant(attr);
  return constant && constant->getBitWidth() > 0 &&
         constant->getActiveBits() <= 64 && constant->getZExtValue() == value;
}

//===----------------------------------------------------------------------===//
// XorOp
//===----------------------------------------------------------------------===//

bool XorOp::isBinaryNot() {
  if (getNumOperands() != 2)
    return false;
  // The constant is recognised by name so that comb needs no hw op classes;
  // an hw.constant keeps its value in the inherent attribute "value".
  Operation *def = getOperand(1).getDefiningOp();
  if (!def || def->getName().getStringRef() != "hw.constant")
    return false;
  auto value = dyn_cast_or_null<IntegerAttr>(def->getAttr("value"));
  return value && value.getType() == getType() && value.getValue().isAllOnes();
}

//===----------------------------------------------------------------------===//
// MulOp
//===----------------------------------------------------------------------===//

OpFoldResult MulOp::fold(FoldAdaptor adaptor) {
  ArrayRef<Attribute> operands = adaptor.getInputs();
  if (getNumOperands() == 1)
    return getOperand(0);
  // The product of constants.
  if (llvm::all_of(operands, [](Attribute a) { return getConstant(a); })) {
    APInt product(getType().getIntOrFloatBitWidth(), 1);
    for (Attribute operand : operands)
      product *= *getConstant(operand);
    return IntegerAttr::get(getType(), product);
  }
  // Factors of one change nothing; at least one operand stays.
  SmallVector<Value> kept;
  for (auto [value, attr] : llvm::zip(getOperands(), operands))
    if (!isConstantValue(attr, 1))
      kept.push_back(value);
  if (kept.size() == getNumOperands())
    return {};
  if (kept.size() == 1)
    return kept.front();
  getOperation()->setOperands(kept);
  return getResult();
}

//===----------------------------------------------------------------------===//
// Binary operators
//===----------------------------------------------------------------------===//

OpFoldResult SubOp::fold(FoldAdaptor adaptor) {
  if (isConstantValue(adaptor.getRhs(), 0))
    return getLhs();
  return foldConstants(
      *this, adaptor.getOperands(),
      [](const APInt &a, const APInt &b) -> std::optional<APInt> {
        return a - b;
      });
}

OpFoldResult DivUOp::fold(FoldAdaptor adaptor) {
  if (isConstantValue(adaptor.getRhs(), 1))
    return getLhs();
  return foldConstants(
      *this, adaptor.getOperands(),
      [](const APInt &a, const APInt &b) -> std::optional<APInt> {
        if (b.isZero())
          return std::nullopt;
        return a.udiv(b);
      });
}

OpFoldResult DivSOp::fold(FoldAdaptor adaptor) {
  // In one bit, 1 is -1: only wider types have a one to divide by.
  if (getType().getIntOrFloatBitWidth() > 1 &&
      isConstantValue(adaptor.getRhs(), 1))
    return getLhs();
  return foldConstants(
      *this, adaptor.getOperands(),
      [](const APInt &a, const APInt &b) -> std::optional<APInt> {
        if (b.isZero())
          return std::nullopt;
        // The most negative value divided by -1 wraps to itself, as
        // APInt's sdiv computes it.
        return a.sdiv(b);
      });
}

OpFoldResult ModUOp::fold(FoldAdaptor adaptor) {
  return foldConstants(
      *this, adaptor.getOperands(),
      [](const APInt &a, const APInt &b) -> std::optional<APInt> {
        if (b.isZero())
          return std::nullopt;
        return a.urem(b);
      });
}

OpFoldResult ModSOp::fold(FoldAdaptor adaptor) {
  return foldConstants(
      *this, adaptor.getOperands(),
      [](const APInt &a, const APInt &b) -> std::optional<APInt> {
        if (b.isZero())
          return std::nullopt;
        return a.srem(b);
      });
}

OpFoldResult ShlOp::fold(FoldAdaptor adaptor) {
  if (isConstantValue(adaptor.getRhs(), 0))
    return getLhs();
  // The APInt amounts saturate at the width: every bit is shifted out.
  return foldConstants(
      *this, adaptor.getOperands(),
      [](const APInt &a, const APInt &b) -> std::optional<APInt> {
        return a.shl(b);
      });
}

OpFoldResult ShrUOp::fold(FoldAdaptor adaptor) {
  if (isConstantValue(adaptor.getRhs(), 0))
    return getLhs();
  return foldConstants(
      *this, adaptor.getOperands(),
      [](const APInt &a, const APInt &b) -> std::optional<APInt> {
        return a.lshr(b);
      });
}

OpFoldResult ShrSOp::fold(FoldAdaptor adaptor) {
  if (isConstantValue(adaptor.getRhs(), 0))
    return getLhs();
  return foldConstants(
      *this, adaptor.getOperands(),
      [](const APInt &a, const APInt &b) -> std::optional<APInt> {
        return a.ashr(b);
      });
}

//===----------------------------------------------------------------------===//
// ConcatOp
//===----------------------------------------------------------------------===//

LogicalResult ConcatOp::inferReturnTypes(
    MLIRContext *context, std::optional<Location> location, ValueRange operands,
    DictionaryAttr attributes, OpaqueProperties properties, RegionRange regions,
    SmallVectorImpl<Type> &inferredReturnTypes) {
  uint64_t width = 0;
  for (Value operand : operands) {
    auto type = dyn_cast<IntegerType>(operand.getType());
    if (!type)
      return emitOptionalError(location, "operands must be integers");
    width += type.getWidth();
  }
  if (width > IntegerType::kMaxWidth)
    return emitOptionalError(location, "result would be ", width,
                             " bits wide, more than an integer can hold");
  inferredReturnTypes.push_back(
      IntegerType::get(context, static_cast<unsigned>(width)));
  return success();
}

LogicalResult ConcatOp::verify() {
  if (getInputs().empty())
    return emitOpError("requires at least one operand");
  return success();
}

//===----------------------------------------------------------------------===//
// ExtractOp
//===----------------------------------------------------------------------===//

LogicalResult ExtractOp::verify() {
  uint64_t inputWidth = getInput().getType().getIntOrFloatBitWidth();
  uint64_t resultWidth = getType().getIntOrFloatBitWidth();
  uint64_t lowBit = getLowBit();
  if (lowBit + resultWidth > inputWidth)
    return emitOpError("lowBit ")
           << lowBit << " plus result width " << resultWidth
           << " exceeds input width " << inputWidth;
  return success();
}

//===----------------------------------------------------------------------===//
// ReplicateOp
//===----------------------------------------------------------------------===//

unsigned ReplicateOp::getMultiple() {
  unsigned inputWidth = getInput().getType().getIntOrFloatBitWidth();
  if (inputWidth == 0)
    return 0;
  return getType().getIntOrFloatBitWidth() / inputWidth;
}

LogicalResult ReplicateOp::verify() {
  unsigned inputWidth = getInput().getType().getIntOrFloatBitWidth();
  unsigned resultWidth = getType().getIntOrFloatBitWidth();
  if (inputWidth == 0 ? resultWidth != 0
                      : resultWidth == 0 || resultWidth % inputWidth != 0)
    return emitOpError("result width ")
           << resultWidth << " is no positive multiple of the input width "
           << inputWidth;
  return success();
}

OpFoldResult ReplicateOp::fold(FoldAdaptor adaptor) {
  if (getType() == getInput().getType())
    return getInput();
  std::optional<APInt> input = getConstant(adaptor.getInput());
  if (!input)
    return {};
  unsigned width = input->getBitWidth();
  APInt result(getType().getIntOrFloatBitWidth(), 0);
  for (unsigned i = 0, e = getMultiple(); i != e; ++i)
    result.insertBits(*input, i * width);
  return IntegerAttr::get(getType(), result);
}

//===----------------------------------------------------------------------===//
// ParityOp
//===----------------------------------------------------------------------===//

OpFoldResult ParityOp::fold(FoldAdaptor adaptor) {
  std::optional<APInt> input = getConstant(adaptor.getInput());
  if (!input)
    return {};
  return IntegerAttr::get(getType(), APInt(1, input->popcount() & 1));
}

#define GET_OP_CLASSES
#include "SVTransforms/ir/Comb/CombOps.cpp.inc"
