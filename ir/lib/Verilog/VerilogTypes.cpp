//===- VerilogTypes.cpp - SystemVerilog spelling of hardware types --------===//
//
// Integers print as `logic [W-1:0]` (a single bit without a range), packed
// arrays as ranges in front of their element's (`[3:0][7:0]`, element 0 the
// lowest), structs inline as `struct packed {...}` and unpacked arrays as
// ranges after the declared name (`[0:N-1]`). Type aliases print as the type
// they stand for. Zero-width types have no spelling: values of them are left
// out of the output.
//
//===----------------------------------------------------------------------===//

#include "VerilogInternals.h"

#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace trelvo;
using namespace trelvo::verilog::detail;

bool verilog::detail::isZeroWidth(Type type) {
  return hw::getBitWidth(type) == 0;
}

bool verilog::detail::containsPackedArray(Type type) {
  type = hw::getCanonicalType(type);
  if (auto inout = dyn_cast<hw::InOutType>(type))
    return containsPackedArray(inout.getElementType());
  if (isa<hw::ArrayType>(type))
    return true;
  if (auto array = dyn_cast<hw::UnpackedArrayType>(type))
    return containsPackedArray(array.getElementType());
  if (auto structType = dyn_cast<hw::StructType>(type))
    return llvm::any_of(structType.getElements(), [](const auto &field) {
      return containsPackedArray(field.type);
    });
  return false;
}

/// True for the types that may stand inside a packed type.
bool verilog::detail::isPackedType(Type type) {
  type = hw::getCanonicalType(type);
  if (auto intType = dyn_cast<IntegerType>(type))
    return intType.isSignless();
  if (auto array = dyn_cast<hw::ArrayType>(type))
    return isPackedType(array.getElementType());
  if (auto structType = dyn_cast<hw::StructType>(type))
    return llvm::all_of(structType.getElements(), [](const auto &field) {
      return isPackedType(field.type);
    });
  return false;
}

bool verilog::detail::isValueType(Type type) {
  type = hw::getCanonicalType(type);
  if (auto array = dyn_cast<hw::UnpackedArrayType>(type))
    return isValueType(array.getElementType());
  // A struct with an unpacked field is an unpacked struct.
  if (auto structType = dyn_cast<hw::StructType>(type))
    return llvm::all_of(structType.getElements(), [](const auto &field) {
      return isValueType(field.type);
    });
  return isPackedType(type);
}

/// The identifier a field called `name` is printed under before it is made
/// unique among its struct's fields.
static std::string getLegalFieldName(StringRef name) {
  if (isLegalName(name))
    return name.str();
  std::string legal = sanitizeName(name);
  if (isReservedWord(legal))
    legal += '_';
  return legal;
}

SmallVector<std::string>
verilog::detail::getFieldNames(hw::StructType structType) {
  // Fields whose names are identifiers keep them; the others get their
  // legalized form, renamed where it meets a name already taken, so that
  // `a b` and `a_b` stay two fields. Fields without bits are never printed
  // and take no name from the others.
  ArrayRef<hw::StructType::FieldInfo> fields = structType.getElements();
  SmallVector<std::string> names(fields.size());
  Namespace taken;
  for (auto [name, field] : llvm::zip_equal(names, fields))
    if (!isZeroWidth(field.type) && isLegalName(field.name.getValue()))
      name = taken.newName(field.name.getValue()).str();
  for (auto [name, field] : llvm::zip_equal(names, fields)) {
    if (!name.empty())
      continue;
    std::string legal = getLegalFieldName(field.name.getValue());
    name = isZeroWidth(field.type) ? legal : taken.newName(legal).str();
  }
  return names;
}

std::string verilog::detail::getFieldName(Type structType, StringAttr name) {
  auto type = hw::type_cast<hw::StructType>(structType);
  std::optional<unsigned> index = type.getFieldIndex(name);
  if (!index)
    return getLegalFieldName(name.getValue());
  return std::move(getFieldNames(type)[*index]);
}

/// Appends the packed spelling of `type` to `base` (a struct, or nothing for
/// integers) and `dims` (the ranges, outermost first).
static void appendPacked(Type type, std::string &base, std::string &dims) {
  type = hw::getCanonicalType(type);
  if (auto intType = dyn_cast<IntegerType>(type)) {
    if (intType.getWidth() > 1)
      dims += "[" + std::to_string(intType.getWidth() - 1) + ":0]";
    return;
  }
  if (auto array = dyn_cast<hw::ArrayType>(type)) {
    dims += "[" + std::to_string(array.getNumElements() - 1) + ":0]";
    appendPacked(array.getElementType(), base, dims);
    return;
  }
  // The fields fill the lines of a long declaration.
  auto structType = cast<hw::StructType>(type);
  base = isPackedType(structType) ? "struct packed {" : "struct {";
  base += mark::fill;
  bool first = true;
  for (auto [field, name] :
       llvm::zip_equal(structType.getElements(), getFieldNames(structType))) {
    if (isZeroWidth(field.type))
      continue;
    if (!first)
      base += mark::breakHere;
    first = false;
    base += getTypeText(field.type).withName(name) + ";";
  }
  base += mark::end;
  base += '}';
}

TypeText verilog::detail::getTypeText(Type type) {
  TypeText text;
  type = hw::getCanonicalType(type);
  while (auto array = dyn_cast<hw::UnpackedArrayType>(type)) {
    text.unpacked += " [0:" + std::to_string(array.getNumElements() - 1) + "]";
    type = hw::getCanonicalType(array.getElementType());
  }
  appendPacked(type, text.base, text.dims);
  return text;
}

std::string TypeText::withName(StringRef name, StringRef keyword) const {
  std::string text = keyword.str();
  if (!base.empty()) {
    // A struct is a data type of its own and replaces `logic`.
    if (keyword.consume_back("logic"))
      text = keyword.rtrim().str();
    text += (text.empty() ? "" : " ") + base;
  }
  if (!dims.empty())
    text += (text.empty() ? "" : " ") + dims;
  if (!text.empty())
    text += ' ';
  return text + name.str() + unpacked;
}
