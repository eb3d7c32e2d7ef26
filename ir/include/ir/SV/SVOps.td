//===- SVOps.td - sv dialect operations --------------------*- tablegen -*-===//

#ifndef IR_SV_SVOPS_TD
#define IR_SV_SVOPS_TD

include "ir/SV/SVDialect.td"
include "ir/HW/HWTypes.td"
include "mlir/IR/OpBase.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

def ConstantXOp : SVOp<"constantX", [Pure]> {
  let summary = "an unknown (all-X) value of a hardware type";
  let results = (outs AnyType:$result);
  let assemblyFormat = "attr-dict `:` qualified(type($result))";
  let hasVerifier = 1;
}

#endif // IR_SV_SVOPS_TD
