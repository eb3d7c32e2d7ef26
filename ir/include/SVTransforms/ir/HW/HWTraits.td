//===- HWTraits.td - traits shared by the hardware dialects -*- tablegen -*-===//
//
// Traits that the operations of every hardware dialect may carry.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_HW_HWTRAITS_TD
#define SVTRANSFORMS_IR_HW_HWTRAITS_TD

include "mlir/IR/OpBase.td"

// The operation is an expression: it yields values computed from its
// operands (or reads or designates storage) and has no effect of its own.
def HWExpression : NativeOpTrait<"Expression"> {
  let cppNamespace = "::trelvo::hw";
}

#endif // SVTRANSFORMS_IR_HW_HWTRAITS_TD
