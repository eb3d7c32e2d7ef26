//===- HWTypes.h - hw dialect types -----------------------------*- C++ -*-===//
//
// The hw types, and the alias-transparent type tests `type_isa`, `type_cast`
// and `type_dyn_cast`, which look through `!hw.typealias` at every level.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_HW_HWTYPES_H
#define SVTRANSFORMS_IR_HW_HWTYPES_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/Types.h"

#include "llvm/ADT/Hashing.h"

#include <optional>

namespace trelvo::hw {
class StructType;
namespace detail {
struct StructTypeStorage;
} // namespace detail
} // namespace trelvo::hw

#define GET_TYPEDEF_CLASSES
#include "SVTransforms/ir/HW/HWTypes.h.inc"

namespace trelvo::hw {

inline llvm::hash_code hash_value(const StructType::FieldInfo &field) {
  return llvm::hash_combine(field.name, field.type);
}

/// Strips every level of type aliasing from `type`.
mlir::Type getCanonicalType(mlir::Type type);

/// True when `type`, seen through any aliases, is a `BaseTy`.
template <typename BaseTy> bool type_isa(mlir::Type type) {
  if (llvm::isa<BaseTy>(type))
    return true;
  if (auto alias = llvm::dyn_cast<TypeAliasType>(type))
    return type_isa<BaseTy>(alias.getInnerType());
  return false;
}

/// Casts `type`, seen through any aliases, to `BaseTy`; it must qualify.
template <typename BaseTy> BaseTy type_cast(mlir::Type type) {
  assert(type_isa<BaseTy>(type) && "type is not of the requested kind");
  if (auto base = llvm::dyn_cast<BaseTy>(type))
    return base;
  return type_cast<BaseTy>(llvm::cast<TypeAliasType>(type).getInnerType());
}

/// Like `type_cast`, but yields null when `type` does not qualify.
template <typename BaseTy> BaseTy type_dyn_cast(mlir::Type type) {
  if (!type_isa<BaseTy>(type))
    return {};
  return type_cast<BaseTy>(type);
}

/// The element type and element count of an array, packed or unpacked.
struct ArrayShape {
  /// The type of each element.
  mlir::Type elementType;
  /// The number of elements.
  uint64_t numElements;
};

/// The shape of `type` when it is a packed or an unpacked array, seen through
/// any aliases; nothing for other types.
std::optional<ArrayShape> getArrayShape(mlir::Type type);

/// True for the types a hardware value may have: integers (signless), arrays,
/// unpacked arrays, structs and aliases of those.
bool isHWValueType(mlir::Type type);

/// The bit width of a hardware value type, or -1 when it has none.
int64_t getBitWidth(mlir::Type type);

} // namespace trelvo::hw

#endif // SVTRANSFORMS_IR_HW_HWTYPES_H
