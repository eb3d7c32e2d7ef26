//===- SVTraits.h - sv operation traits -------------------------*- C++ -*-===//
//
// The traits that tell procedural code from graph regions, and the
// predicates built on them.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_SV_SVTRAITS_H
#define SVTRANSFORMS_IR_SV_SVTRAITS_H

#include "SVTransforms/ir/HW/HWTraits.h"

#include "mlir/IR/OpDefinition.h"

namespace trelvo::sv {

namespace detail {
mlir::LogicalResult verifyInProceduralRegion(mlir::Operation *op);
mlir::LogicalResult verifyInNonProceduralRegion(mlir::Operation *op);
} // namespace detail

/// The regions of the operation hold procedural statements, which run in the
/// order in which they stand.
template <typename ConcreteType>
class ProceduralRegion
    : public mlir::OpTrait::TraitBase<ConcreteType, ProceduralRegion> {};

/// The operation is a statement that may only stand in a procedural region.
template <typename ConcreteType>
class ProceduralOp
    : public mlir::OpTrait::TraitBase<ConcreteType, ProceduralOp> {
public:
  static mlir::LogicalResult verifyTrait(mlir::Operation *op) {
    return detail::verifyInProceduralRegion(op);
  }
};

/// The operation may only stand outside procedural code.
template <typename ConcreteType>
class NonProceduralOp
    : public mlir::OpTrait::TraitBase<ConcreteType, NonProceduralOp> {
public:
  static mlir::LogicalResult verifyTrait(mlir::Operation *op) {
    return detail::verifyInNonProceduralRegion(op);
  }
};

/// The sv expressions (reads, accessors, unknown values) carry the
/// expression trait shared by all hardware dialects.
using hw::Expression;

/// True when the operation holding `op` has the `ProceduralRegion` trait.
bool isInProceduralRegion(mlir::Operation *op);

/// True for the operations with the expression trait, the sv value
/// operations (reads, accessors, unknown values) among them.
bool isExpression(mlir::Operation *op);

} // namespace trelvo::sv

#endif // SVTRANSFORMS_IR_SV_SVTRAITS_H
