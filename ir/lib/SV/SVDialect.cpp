//===- SVDialect.cpp - sv dialect -----------------------------------------===//
//
// Registers the sv operations and attributes, and verifies the discardable
// "sv.attributes" annotations wherever they appear.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/SV/SVDialect.h"
#include "SVTransforms/ir/SV/SVAttributes.h"
#include "SVTransforms/ir/SV/SVOps.h"

using namespace mlir;
using namespace trelvo::sv;

#include "SVTransforms/ir/SV/SVDialect.cpp.inc"

// MLIR runs the registration once, when the dialect is loaded into a context, and its verifier
// later calls the attribute hook for each discardable attribute carrying the dialect's prefix,
// whichever dialect owns the operation. The hook keeps no state and picks its checks by attribute
// name.
void SVDialect::initialize() {
  registerAttributes();
  addOperations<
#define GET_OP_LIST
#include "SVTransforms/ir/SV/SVOps.cpp.inc"
      >();
}

// A returned diagnostic converts to failure, so the first problem found ends the check.
LogicalResult SVDialect::verifyOperationAttribute(Operation *op,
                                                  NamedAttribute attribute) {
  if (attribute.getName() == getWireNameAttrName()) {
    auto name = dyn_cast<StringAttr>(attribute.getValue());
    // The null test must come first: a non-string value leaves name null, and getValue would
    // dereference it.
    if (!name || name.getValue().empty())
      return op->emitOpError("'")
             << getWireNameAttrName() << "' must be a non-empty string, got "
             << attribute.getValue();
    // With zero or several results, one name would have no single value to refer to.
    if (op->getNumResults() != 1)
      return op->emitOpError("'")
             << getWireNameAttrName()
             << "' names the one result of an operation, but the operation "
                "has "
             << op->getNumResults();
    return success();
  }
  // Other names pass without a diagnostic.
  if (attribute.getName() != getSVAttributesAttrName())
    return success();
  auto array = dyn_cast<ArrayAttr>(attribute.getValue());
  if (!array)
    return op->emitOpError("'") << getSVAttributesAttrName()
                                << "' must be an array of #sv.attribute, got "
                                << attribute.getValue();
  // An empty array skips the loop and is valid.
  for (Attribute element : array)
    if (!isa<SVAttributeAttr>(element))
      return op->emitOpError("'")
             << getSVAttributesAttrName()
             << "' must only hold #sv.attribute entries, got " << element;
  return success();
}
