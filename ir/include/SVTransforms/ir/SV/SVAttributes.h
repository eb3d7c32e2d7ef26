//===- SVAttributes.h - sv enums and attributes -----------------*- C++ -*-===//
//
// Event control edges, case statement styles, macro identifiers and the
// Verilog attribute annotations that operations carry in "sv.attributes".
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_SV_SVATTRIBUTES_H
#define SVTRANSFORMS_IR_SV_SVATTRIBUTES_H

#include "mlir/IR/Attributes.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Operation.h"
#include "llvm/ADT/StringRef.h"

#include <optional>

#include "SVTransforms/ir/SV/SVEnums.h.inc"

#define GET_ATTRDEF_CLASSES
#include "SVTransforms/ir/SV/SVAttributes.h.inc"

namespace trelvo::sv {

/// The discardable attribute that holds an operation's Verilog attribute
/// annotations: an array of `#sv.attribute`.
inline llvm::StringRef getSVAttributesAttrName() { return "sv.attributes"; }

/// The discardable attribute that names the value of an expression in the
/// Verilog output, where it is printed through a wire: a non-empty string.
inline llvm::StringRef getWireNameAttrName() { return "sv.wire_name"; }

/// The "sv.wire_name" of `op`, or null.
inline mlir::StringAttr getWireName(mlir::Operation *op) {
  return op->getAttrOfType<mlir::StringAttr>(getWireNameAttrName());
}

/// True when `op` carries a non-empty "sv.attributes" array.
bool hasSVAttributes(mlir::Operation *op);

/// Sets the Verilog attribute annotations of `op`; an empty list removes them.
void setSVAttributes(mlir::Operation *op,
                     llvm::ArrayRef<SVAttributeAttr> attributes);

} // namespace trelvo::sv

#endif // SVTRANSFORMS_IR_SV_SVATTRIBUTES_H
