//===- SVDialect.td - sv dialect definition ----------------*- tablegen -*-===//
//
// The sv dialect: SystemVerilog declarations, procedural blocks, statements,
// conditional compilation, assertions and verbatim text.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_SV_SVDIALECT_TD
#define SVTRANSFORMS_IR_SV_SVDIALECT_TD

include "SVTransforms/ir/HW/HWTraits.td"
include "mlir/IR/OpBase.td"

def SVDialect : Dialect {
  let name = "sv";
  let cppNamespace = "::trelvo::sv";
  let summary = "SystemVerilog statements and declarations";
  let description = [{
    SystemVerilog constructs: registers and wires with the accessors of the
    storage they designate, assignments, procedural blocks and statements,
    conditional compilation on macros, assertions and verbatim text.

    The regions of operations with the `ProceduralRegion` trait hold
    statements that run in order; `ProceduralOp` statements stand only in
    such regions and `NonProceduralOp` ones only outside them. The
    discardable attribute "sv.attributes", a list of `#sv.attribute`, is
    verified on every operation that carries it.

    The discardable attribute "sv.wire_name", a non-empty string on an
    operation with one result, is the design's name for that value: where
    the Verilog output prints the value through a wire, the wire takes this
    name (made legal and unique in its module). Without it the wire is named
    after what the value reads (a read of `count` gives `count`, an output
    `count` of instance `counter` gives `counter_count`), else `_GEN`.
    Passes that replace an operation by another that computes the same value
    carry the name over, as MLIR's own passes keep attributes.

    ```mlir
    %sum = comb.add %a, %b {sv.wire_name = "sum"} : i8
    ```
  }];
  let dependentDialects = ["::trelvo::hw::HWDialect"];
  let useDefaultAttributePrinterParser = 1;
  let hasOperationAttrVerify = 1;
  let extraClassDeclaration = [{
    void registerAttributes();
  }];
}

class SVOp<string mnemonic, list<Trait> traits = []>
    : Op<SVDialect, mnemonic, traits>;

//===----------------------------------------------------------------------===//
// Traits
//===----------------------------------------------------------------------===//

class SVNativeOpTrait<string name> : NativeOpTrait<name> {
  let cppNamespace = "::trelvo::sv";
}

/// The regions of the operation hold procedural statements that run in order.
def ProceduralRegion : SVNativeOpTrait<"ProceduralRegion">;
/// The operation is a statement that may only stand in a procedural region.
def ProceduralOp : SVNativeOpTrait<"ProceduralOp">;
/// The operation may only stand in a graph region (outside procedural code).
def NonProceduralOp : SVNativeOpTrait<"NonProceduralOp">;
/// The operation is an sv expression (a value usable inside other code).
// The sv expressions carry the trait shared by all hardware dialects.
defvar SVExpression = HWExpression;

#endif // SVTRANSFORMS_IR_SV_SVDIALECT_TD
