//===- InstanceGraphInterfaces.td - igraph interfaces ------*- tablegen -*-===//
//
// The two interfaces the instance graph is built from: modules (graph nodes)
// and instances (graph edges, naming the module they instantiate).
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_SUPPORT_INSTANCEGRAPHINTERFACES_TD
#define SVTRANSFORMS_IR_SUPPORT_INSTANCEGRAPHINTERFACES_TD

include "mlir/IR/OpBase.td"

def ModuleOpInterface : OpInterface<"ModuleOpInterface"> {
  let cppNamespace = "::trelvo::igraph";
  let description = "A module: a node of the instance graph.";
  let methods = [
    InterfaceMethod<"The module's symbol name.", "mlir::StringAttr",
                    "getModuleNameAttr", (ins), [{}], [{
      return $_op.getSymNameAttr();
    }]>,
  ];
}

def InstanceOpInterface : OpInterface<"InstanceOpInterface"> {
  let cppNamespace = "::trelvo::igraph";
  let description = "An instance of a module: an edge of the instance graph.";
  let methods = [
    InterfaceMethod<"The name of the module it instantiates.",
                    "mlir::StringAttr", "getReferencedModuleNameAttr">,
    InterfaceMethod<"The instance's own name.", "mlir::StringAttr",
                    "getInstanceNameAttr">,
  ];
}

#endif // SVTRANSFORMS_IR_SUPPORT_INSTANCEGRAPHINTERFACES_TD
