//===- InnerSymbolTable.h - inner symbols of a module -----------*- C++ -*-===//
//
// Inner symbols name operations inside a module (the "inner_sym" attribute,
// an `hw::InnerSymAttr`). `InnerSymbolTable::walkSymbols` visits every inner
// symbol defined in an operation and below it.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_HW_INNERSYMBOLTABLE_H
#define SVTRANSFORMS_IR_HW_INNERSYMBOLTABLE_H

#include "SVTransforms/ir/Support/Namespace.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Operation.h"
#include "llvm/ADT/STLFunctionalExtras.h"

#include <cstdint>

namespace trelvo::hw {

/// What an inner symbol names: a field of an operation's result, 0 for the
/// whole operation.
struct InnerSymTarget {
  mlir::Operation *op = nullptr;
  uint64_t fieldID = 0;
};

class InnerSymbolTable {
public:
  /// Calls `callback` once per inner symbol defined in `op` or in the
  /// operations nested in it, in pre-order. Stops at, and returns, the first
  /// failure of the callback.
  static llvm::LogicalResult
  walkSymbols(mlir::Operation *op,
              llvm::function_ref<llvm::LogicalResult(mlir::StringAttr,
                                                     const InnerSymTarget &)>
                  callback);
};

/// A namespace that knows every inner symbol defined inside one module.
class InnerSymbolNamespace : public Namespace {
public:
  /// Builds the namespace of the inner symbols of `module`.
  explicit InnerSymbolNamespace(mlir::Operation *module) { add(module); }

  /// Records every inner symbol name defined inside `module`.
  void add(mlir::Operation *module);
};

} // namespace trelvo::hw

#endif // SVTRANSFORMS_IR_HW_INNERSYMBOLTABLE_H
