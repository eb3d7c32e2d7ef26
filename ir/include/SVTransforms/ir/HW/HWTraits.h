//===- HWTraits.h - traits shared by the hardware dialects ------*- C++ -*-===//
//
// The expression trait, carried by every operation of the hw, comb and sv
// dialects that the Verilog output prints as an expression: comb operators,
// constants, parameter values, array and struct creation and access, reads of
// storage and the accessors of parts of it. The passes decide what they may
// move or clone by it, and the emitter what it may inline. `sv::isExpression`
// (SV/SVTraits.h) tests for it.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_HW_HWTRAITS_H
#define SVTRANSFORMS_IR_HW_HWTRAITS_H

#include "mlir/IR/OpDefinition.h"

namespace trelvo::hw {

/// The operation is an expression: it yields values computed from its
/// operands (or reads or designates storage) and has no effect of its own on
/// the design.
template <typename ConcreteType>
class Expression : public mlir::OpTrait::TraitBase<ConcreteType, Expression> {};

} // namespace trelvo::hw

#endif // SVTRANSFORMS_IR_HW_HWTRAITS_H
