//===- CombOps.td - comb dialect operations ----------------*- tablegen -*-===//

#ifndef IR_COMB_COMBOPS_TD
#define IR_COMB_COMBOPS_TD

include "ir/Comb/CombDialect.td"
include "mlir/IR/OpBase.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

#endif // IR_COMB_COMBOPS_TD
