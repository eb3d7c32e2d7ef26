//===- CombOps.cpp - comb dialect operations ------------------------------===//
//
// The comb dialect's registration, verifiers and result type inference. The
// declarative assembly formats and most constraints come from CombOps.td;
// what is written here are the invariants ODS cannot state (the width of a
// concatenation, the bounds of an extraction) and the bitwise-not test.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/Comb/CombOps.h"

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

#define GET_OP_CLASSES
#include "SVTransforms/ir/Comb/CombOps.cpp.inc"
