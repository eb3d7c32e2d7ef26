//===- HWOpInterfaces.td - hw module interfaces ------------*- tablegen -*-===//
//
// HWModuleLike: anything that declares a module interface (ports).
// HWMutableModuleLike: a module whose ports may be rewritten.
//
//===----------------------------------------------------------------------===//

#ifndef IR_HW_HWOPINTERFACES_TD
#define IR_HW_HWOPINTERFACES_TD

include "mlir/IR/OpBase.td"

#endif // IR_HW_HWOPINTERFACES_TD
