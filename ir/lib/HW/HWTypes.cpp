//===- HWTypes.cpp - hw dialect types ------------------------------------===//
//
// Custom syntax and verifiers of the hw types:
//   !hw.array<4xi8>, !hw.uarray<3x!hw.array<2xi1>>, !hw.struct<a: i8, b: i1>.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/HW/HWTypes.h"
#include "SVTransforms/ir/HW/HWDialect.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/ScopeExit.h"
#include "llvm/ADT/SmallSet.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace trelvo::hw;

//===----------------------------------------------------------------------===//
// Custom directives of the generated parsers and printers
//===----------------------------------------------------------------------===//

/// Parses the body `N x T` of an array type; the `x` is lexed as part of
/// the dimension list.
static ParseResult parseArrayBody(AsmParser &parser, uint64_t &numElements,
                                  Type &elementType) {
  // Taken before any token is consumed, so that the dimension count error points at the start of
  // the body and not at the element type behind it.
  SMLoc loc = parser.getCurrentLocation();
  SmallVector<int64_t, 1> dims;
  // For `4xi8` the dimension list takes `4x` and leaves `i8` for parseType. Dynamic sizes are
  // refused because a hardware array has a fixed length.
  if (parser.parseDimensionList(dims, /*allowDynamic=*/false,
                                /*withTrailingX=*/true) ||
      parser.parseType(elementType))
    return failure();
  // The list parser accepts other counts too: `2x3xi8` yields two dimensions and is refused here.
  // Such an array is written as nested types instead, `2x!hw.array<3xi8>`.
  if (dims.size() != 1)
    return parser.emitError(loc, "expected exactly one array dimension");
  // Without dynamic sizes the dimension is never negative, so the conversion to unsigned keeps its
  // value.
  numElements = dims.front();
  return success();
}

// Writes what parseArrayBody reads back. The `x` must follow the number without a space, as in
// `4xi8`, because the parser takes it as part of the dimension list.
static void printArrayBody(AsmPrinter &printer, uint64_t numElements,
                           Type elementType) {
  printer << numElements << 'x' << elementType;
}

#define GET_TYPEDEF_CLASSES
#include "SVTransforms/ir/HW/HWTypes.cpp.inc"

void HWDialect::registerTypes() {
  // With GET_TYPEDEF_LIST defined, the include expands to the comma-separated type classes, which
  // become the template arguments.
  addTypes<
#define GET_TYPEDEF_LIST
#include "SVTransforms/ir/HW/HWTypes.cpp.inc"
      >();
}

/// The deepest nesting of hw types the parser accepts. Parsing recurses a few
/// frames per level, and some thousands of levels exhaust the stack; designs
/// nest a handful of levels.
static constexpr unsigned maxTypeNesting = 256;

// Guards the recursion depth and then leaves the choice of type to the generated parser. Every hw
// type nested in another comes back through here, so one counter covers arrays, structs, inouts
// and aliases in any mix. A null type means failure, with the error already reported.
Type HWDialect::parseType(DialectAsmParser &parser) const {
  // Counts the hw types being parsed on this thread, each inside the last.
  static thread_local unsigned nesting = 0;
  SMLoc loc = parser.getCurrentLocation();
  // Checked before the increment: the outermost type sees 0, the 256th level sees 255 and still
  // parses, and the 257th sees 256 and is refused.
  if (nesting >= maxTypeNesting) {
    parser.emitError(loc) << "hw types nested more than " << maxTypeNesting
                          << " levels deep are not supported";
    return {};
  }
  ++nesting;
  // Runs on every way out, failed parses included. A count left raised would eat into the limit of
  // later parses on this thread.
  llvm::scope_exit leave([] { --nesting; });

  StringRef mnemonic;
  Type type;
  // The optional only tells whether the mnemonic was known. A known type whose body failed to
  // parse also has a value; `type` is then null and its error is already out, so no second message
  // is added.
  if (generatedTypeParser(parser, &mnemonic, type).has_value())
    return type;
  parser.emitError(loc) << "unknown type '" << mnemonic << "' in dialect '"
                        << getNamespace() << "'";
  return {};
}

void HWDialect::printType(Type type, DialectAsmPrinter &printer) const {
  (void)generatedTypePrinter(type, printer);
}

// Strips the aliases around a type but not those inside it: an alias of an alias of i8 gives i8,
// while an array of aliased elements comes back unchanged. The recursive queries below therefore
// call this again at each level. The type must not be null, since dyn_cast does not accept null.
Type trelvo::hw::getCanonicalType(Type type) {
  while (auto alias = dyn_cast<TypeAliasType>(type))
    type = alias.getInnerType();
  return type;
}

Type TypeAliasType::getCanonicalType() const {
  return trelvo::hw::getCanonicalType(getInnerType());
}

// Gives both array kinds one form, so that callers need not tell packed from unpacked. The element
// type is returned as written and may itself be an alias.
std::optional<ArrayShape> trelvo::hw::getArrayShape(Type type) {
  type = getCanonicalType(type);
  if (auto array = dyn_cast<ArrayType>(type))
    return ArrayShape{array.getElementType(), array.getNumElements()};
  if (auto array = dyn_cast<UnpackedArrayType>(type))
    return ArrayShape{array.getElementType(), array.getNumElements()};
  return std::nullopt;
}

// Recurses through arrays and structs down to their integers. Signed and unsigned integers are
// refused, and so is anything else that falls through, such as an inout. A struct without fields
// counts as a value type, because all_of holds for an empty list.
bool trelvo::hw::isHWValueType(Type type) {
  type = getCanonicalType(type);
  if (auto intType = dyn_cast<IntegerType>(type))
    return intType.isSignless();
  if (std::optional<ArrayShape> array = getArrayShape(type))
    return isHWValueType(array->elementType);
  if (auto structType = dyn_cast<StructType>(type))
    return llvm::all_of(structType.getElements(),
                        [](auto field) { return isHWValueType(field.type); });
  return false;
}

// Adds up widths recursively, with -1 for a type that has none. For example, `!hw.struct<a: i8, b:
// !hw.array<3xi4>>` gives 8 + 3 * 4 = 20. Signedness plays no part here, unlike in isHWValueType.
int64_t trelvo::hw::getBitWidth(Type type) {
  type = getCanonicalType(type);
  if (auto intType = dyn_cast<IntegerType>(type))
    return intType.getWidth();
  if (std::optional<ArrayShape> array = getArrayShape(type)) {
    int64_t width = getBitWidth(array->elementType);
    // The unknown width is passed on before multiplying; with zero elements, -1 * 0 would
    // otherwise pass for a known width of 0.
    return width < 0 ? -1 : width * static_cast<int64_t>(array->numElements);
  }
  if (auto structType = dyn_cast<StructType>(type)) {
    int64_t total = 0;
    for (auto field : structType.getElements()) {
      int64_t width = getBitWidth(field.type);
      // One field of unknown width makes the whole struct unknown. Added in, -1 and 8 would give a
      // plausible 7.
      if (width < 0)
        return -1;
      total += width;
    }
    return total;
  }
  return -1;
}

//===----------------------------------------------------------------------===//
// Inouts and aliases
//===----------------------------------------------------------------------===//

// Written by hand so that a nested type that fails to parse is reported once,
// not again by every enclosing level.

Type InOutType::parse(AsmParser &parser) {
  Type elementType;
  // Whichever step fails has already reported its error, so the null type is returned without
  // another message.
  if (parser.parseLess() || parser.parseType(elementType) ||
      parser.parseGreater())
    return {};
  return get(parser.getContext(), elementType);
}

void InOutType::print(AsmPrinter &printer) const {
  printer << '<' << getElementType() << '>';
}

Type TypeAliasType::parse(AsmParser &parser) {
  SymbolRefAttr ref;
  Type innerType;
  if (parser.parseLess() || parser.parseAttribute(ref) || parser.parseComma() ||
      parser.parseType(innerType) || parser.parseGreater())
    return {};
  return get(parser.getContext(), ref, innerType);
}

void TypeAliasType::print(AsmPrinter &printer) const {
  printer << '<';
  // Together with the comma below this gives the `<@ref, type>` form that parse expects.
  printer.printAttributeWithoutType(getRef());
  printer << ", " << getInnerType() << '>';
}

//===----------------------------------------------------------------------===//
// Arrays
//===----------------------------------------------------------------------===//

/// The element type of either array kind must be a hardware value type;
/// `kind` names the array kind in the message.
static LogicalResult
verifyArrayElement(function_ref<InFlightDiagnostic()> emitError, StringRef kind,
                   Type elementType) {
  // Aliases are looked through, so an alias of i8 is a valid element, while an inout is not. The
  // message prints the type as written, alias included.
  if (!isHWValueType(elementType))
    return emitError() << kind << " element type must be a hardware value "
                       << "type, got " << elementType;
  return success();
}

// The unnamed element count is not checked, so an array of length zero passes.
LogicalResult ArrayType::verify(function_ref<InFlightDiagnostic()> emitError,
                                Type elementType, uint64_t) {
  return verifyArrayElement(emitError, "array", elementType);
}

LogicalResult
UnpackedArrayType::verify(function_ref<InFlightDiagnostic()> emitError,
                          Type elementType, uint64_t) {
  return verifyArrayElement(emitError, "unpacked array", elementType);
}

//===----------------------------------------------------------------------===//
// Structs
//===----------------------------------------------------------------------===//

Type StructType::parse(AsmParser &parser) {
  SmallVector<FieldInfo, 4> fields;
  auto parseField = [&]() -> ParseResult {
    std::string name;
    Type type;
    // A name that is not a plain keyword can be given as a quoted string; the std::string owns the
    // unescaped text until the attribute is made.
    if (parser.parseKeywordOrString(&name) || parser.parseColon() ||
        parser.parseType(type))
      return failure();
    fields.push_back({StringAttr::get(parser.getContext(), name), type});
    return success();
  };
  // The delimiter covers both angle brackets and also accepts `<>`, which gives a struct without
  // fields.
  if (parser.parseCommaSeparatedList(AsmParser::Delimiter::LessGreater,
                                     parseField))
    return {};
  // getChecked runs verify and turns a bad field list, such as `<a: i8, a: i1>`, into a parse
  // error and a null type; plain get would assert instead.
  return getChecked([&] { return parser.emitError(parser.getNameLoc()); },
                    parser.getContext(), fields);
}

void StructType::print(AsmPrinter &printer) const {
  printer << '<';
  llvm::interleaveComma(getElements(), printer, [&](const FieldInfo &field) {
    // Quotes the name when it is not a valid keyword, so that parseKeywordOrString can read it
    // back.
    printer.printKeywordOrString(field.name.getValue());
    printer << ": " << field.type;
  });
  printer << '>';
}

LogicalResult StructType::verify(function_ref<InFlightDiagnostic()> emitError,
                                 ArrayRef<FieldInfo> elements) {
  // Attributes are uniqued within a context, so comparing the pointers is enough to find equal
  // names.
  llvm::SmallDenseSet<StringAttr, 8> names;
  for (const FieldInfo &field : elements) {
    // The null test comes first because getValue needs a real attribute.
    if (!field.name || field.name.getValue().empty())
      return emitError() << "struct field names must not be empty";
    if (!names.insert(field.name).second)
      return emitError() << "duplicate struct field '" << field.name.getValue()
                         << "'";
    if (!isHWValueType(field.type))
      return emitError() << "struct field '" << field.name.getValue()
                         << "' must have a hardware value type, got "
                         << field.type;
  }
  return success();
}

// Compares the text of the names, in a linear search. Names are unique by verify, so the first
// match is the only one.
std::optional<unsigned> StructType::getFieldIndex(StringRef name) const {
  for (auto [index, field] : llvm::enumerate(getElements()))
    if (field.name.getValue() == name)
      return index;
  return std::nullopt;
}

// Compares uniqued attributes by pointer, which spares the text comparison when the caller already
// holds the name as an attribute.
std::optional<unsigned> StructType::getFieldIndex(StringAttr name) const {
  for (auto [index, field] : llvm::enumerate(getElements()))
    if (field.name == name)
      return index;
  return std::nullopt;
}

Type StructType::getFieldType(StringRef name) const {
  // Tests whether an index is present, not its value, so field 0 is found as well. An unknown name
  // gives a null type, which the caller has to check.
  if (auto index = getFieldIndex(name))
    return getElements()[*index].type;
  return {};
}
