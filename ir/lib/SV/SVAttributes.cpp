//===- SVAttributes.cpp - sv enums and attributes -------------------------===//
//
// The generated enum and attribute definitions of the sv dialect, and the
// helpers for the "sv.attributes" annotations.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/SV/SVAttributes.h"
#include "SVTransforms/ir/SV/SVDialect.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace trelvo::sv;

#include "SVTransforms/ir/SV/SVEnums.cpp.inc"

#define GET_ATTRDEF_CLASSES
#include "SVTransforms/ir/SV/SVAttributes.cpp.inc"

// The generated list expands between the angle brackets, so an attribute added to the definitions
// is registered without a change here.
void SVDialect::registerAttributes() {
  addAttributes<
#define GET_ATTRDEF_LIST
#include "SVTransforms/ir/SV/SVAttributes.cpp.inc"
      >();
}

LogicalResult
SVAttributeAttr::verify(function_ref<InFlightDiagnostic()> emitError,
                        StringAttr name, StringAttr expression) {
  // A null name is caught before its value is read. The expression is not checked, so an attribute
  // without one passes.
  if (!name || name.getValue().empty())
    return emitError() << "a Verilog attribute needs a non-empty name";
  return success();
}

// A present but empty array counts as no annotations, just like a missing one or a value that is
// no array.
bool trelvo::sv::hasSVAttributes(Operation *op) {
  auto array = op->getAttrOfType<ArrayAttr>(getSVAttributesAttrName());
  return array && !array.empty();
}

// Replaces the whole list instead of appending, so a caller that adds one entry must pass the
// existing ones too.
void trelvo::sv::setSVAttributes(Operation *op,
                                 ArrayRef<SVAttributeAttr> attributes) {
  if (attributes.empty()) {
    op->removeAttr(getSVAttributesAttrName());
    return;
  }
  SmallVector<Attribute> elements(attributes.begin(), attributes.end());
  op->setAttr(getSVAttributesAttrName(),
              ArrayAttr::get(op->getContext(), elements));
}
