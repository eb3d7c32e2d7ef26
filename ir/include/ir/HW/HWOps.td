//===- HWOps.td - hw dialect operations --------------------*- tablegen -*-===//
//
// Modules (definitions, external and generated), generator schemas,
// instances, the output terminator, constants, arrays and structs.
//
//===----------------------------------------------------------------------===//

#ifndef IR_HW_HWOPS_TD
#define IR_HW_HWOPS_TD

include "ir/HW/HWDialect.td"
include "ir/HW/HWTypes.td"
include "ir/HW/HWAttributes.td"
include "ir/HW/HWOpInterfaces.td"
include "mlir/IR/OpBase.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

// Placeholder module definition; the full port model replaces it.
def HWModuleOp : HWOp<"module", [IsolatedFromAbove, Symbol, SingleBlock,
                                 NoTerminator,
                                 DeclareOpInterfaceMethods<RegionKindInterface>]> {
  let summary = "a hardware module definition";
  let arguments = (ins SymbolNameAttr:$sym_name);
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = "$sym_name attr-dict-with-keyword $body";
}

#endif // IR_HW_HWOPS_TD
