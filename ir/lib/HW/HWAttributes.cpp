//===- HWAttributes.cpp - hw dialect attributes ---------------------------===//
//
// Custom syntax of the hw attributes: inner symbols `#hw<innerSym@name>`,
// inner references `#hw.innerNameRef<@Mod::@name>` and parameter
// declarations `#hw.param.decl<"W": i32 = 8>`.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/HW/HWAttributes.h"
#include "SVTransforms/ir/HW/HWDialect.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace trelvo::hw;

#define GET_ATTRDEF_CLASSES
#include "SVTransforms/ir/HW/HWAttributes.cpp.inc"

// Registers the generated attribute classes and defines the text form of three of them. A parser
// returns a null attribute on failure, once a diagnostic has been emitted. Parameter declarations
// keep their syntax in a body of its own, with the angle brackets added around it, so that module
// parameter lists can reuse the body.
void HWDialect::registerAttributes() {
  addAttributes<
#define GET_ATTRDEF_LIST
#include "SVTransforms/ir/HW/HWAttributes.cpp.inc"
      >();
}

//===----------------------------------------------------------------------===//
// InnerSymAttr
//===----------------------------------------------------------------------===//

Attribute InnerSymAttr::parse(AsmParser &parser, Type) {
  StringAttr name;
  if (parser.parseSymbolName(name))
    return {};
  // `getChecked` runs `verify` first and turns its failure into a parse error and a null
  // attribute, where plain `get` would assert.
  return getChecked([&] { return parser.emitError(parser.getNameLoc()); },
                    parser.getContext(), name);
}

void InnerSymAttr::print(AsmPrinter &printer) const {
  printer.printSymbolName(getSymName().getValue());
}

LogicalResult InnerSymAttr::verify(function_ref<InFlightDiagnostic()> emitError,
                                   StringAttr symName) {
  if (!symName || symName.getValue().empty())
    return emitError() << "inner symbol name must not be empty";
  return success();
}

//===----------------------------------------------------------------------===//
// InnerRefAttr
//===----------------------------------------------------------------------===//

Attribute InnerRefAttr::parse(AsmParser &parser, Type) {
  SymbolRefAttr ref;
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseLess() || parser.parseAttribute(ref) || parser.parseGreater())
    return {};
  // `@M::@x` has exactly one nested reference. A bare `@M` has none and `@M::@a::@b` has two; both
  // are rejected, as only a module and a name are stored.
  if (ref.getNestedReferences().size() != 1) {
    parser.emitError(loc, "expected a reference of the form @module::@name");
    return {};
  }
  return get(ref.getRootReference(), ref.getLeafReference());
}

void InnerRefAttr::print(AsmPrinter &printer) const {
  printer << '<';
  printer.printSymbolName(getModule().getValue());
  printer << "::";
  printer.printSymbolName(getName().getValue());
  printer << '>';
}

//===----------------------------------------------------------------------===//
// ParamDeclAttr
//===----------------------------------------------------------------------===//

void ParamDeclAttr::printBody(AsmPrinter &printer) const {
  printer.printKeywordOrString(getName().getValue());
  printer << ": " << getType();
  if (Attribute value = getValue()) {
    printer << " = ";
    // The declared type is already on the page, so a value of that type is written bare, as in `W:
    // i32 = 8`.
    auto typed = dyn_cast<TypedAttr>(value);
    if (typed && typed.getType() == getType())
      printer.printAttributeWithoutType(value);
    else
      printer.printAttribute(value);
  }
}

ParamDeclAttr ParamDeclAttr::parseBody(AsmParser &parser) {
  std::string name;
  Type type;
  Attribute value;
  if (parser.parseKeywordOrString(&name) || parser.parseColonType(type))
    return {};
  // Without `=` the value stays null, which stands for a parameter without a default. Handing over
  // the declared type lets a bare `8` be read as an `i32`.
  if (succeeded(parser.parseOptionalEqual()) &&
      parser.parseAttribute(value, type))
    return {};
  return get(StringAttr::get(parser.getContext(), name), type, value);
}

Attribute ParamDeclAttr::parse(AsmParser &parser, Type) {
  if (parser.parseLess())
    return {};
  ParamDeclAttr result = parseBody(parser);
  if (!result || parser.parseGreater())
    return {};
  return result;
}

void ParamDeclAttr::print(AsmPrinter &printer) const {
  printer << '<';
  printBody(printer);
  printer << '>';
}
