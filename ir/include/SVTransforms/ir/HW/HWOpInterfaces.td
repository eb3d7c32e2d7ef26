//===- HWOpInterfaces.td - hw module interfaces ------------*- tablegen -*-===//
//
// HWModuleLike: anything that declares a module interface (ports).
// HWMutableModuleLike: a module whose ports may be rewritten.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_HW_HWOPINTERFACES_TD
#define SVTRANSFORMS_IR_HW_HWOPINTERFACES_TD

include "mlir/IR/OpBase.td"

def HWModuleLike : OpInterface<"HWModuleLike"> {
  let cppNamespace = "::trelvo::hw";
  let description = [{
    An operation that declares a module interface: a symbol with an ordered
    list of ports and a list of parameters. Instances are checked against the
    ports it reports.
  }];
  let methods = [
    InterfaceMethod<"All ports, inputs, outputs and inouts, in declaration "
                    "order; an inout port carries its element type.",
                    "::trelvo::hw::ModulePortInfo", "getPortList">,
    InterfaceMethod<"The parameter declarations (an array of "
                    "#hw.param.decl, never null).",
                    "mlir::ArrayAttr", "getParameters">,
    InterfaceMethod<"The number of ports.", "size_t", "getNumPorts", (ins),
                    [{}], [{
      return $_op.getPortList().size();
    }]>,
    InterfaceMethod<"The number of input and inout ports.", "size_t",
                    "getNumInputPorts", (ins), [{}], [{
      return $_op.getPortList().sizeInputs();
    }]>,
    InterfaceMethod<"The number of output ports.", "size_t",
                    "getNumOutputPorts", (ins), [{}], [{
      return $_op.getPortList().sizeOutputs();
    }]>,
    InterfaceMethod<"The port at `index` in declaration order.",
                    "::trelvo::hw::PortInfo", "getPort",
                    (ins "size_t":$index), [{}], [{
      return $_op.getPortList().at(index);
    }]>,
  ];
  let extraClassDeclaration = [{
    /// The module's symbol name.
    mlir::StringAttr getModuleNameAttr() {
      return (*this)->template getAttrOfType<mlir::StringAttr>(
          mlir::SymbolTable::getSymbolAttrName());
    }
    llvm::StringRef getModuleName() { return getModuleNameAttr().getValue(); }
  }];
}

def HWMutableModuleLike : OpInterface<"HWMutableModuleLike", [HWModuleLike]> {
  let cppNamespace = "::trelvo::hw";
  let description = [{
    A module whose port list may be rewritten in place.

    `modifyPorts(insertInputs, insertOutputs, eraseInputs, eraseOutputs)`
    changes the port list in one step:

    - Input indices count the input and inout ports together, in
      block-argument order; output indices count the output ports. All
      indices refer to the port list *before* the call.
    - `insertInputs` holds (index, port) pairs sorted by index: each port is
      inserted before the old input at that index (an index equal to the
      number of inputs appends it at the end of the port list). Ports
      inserted at one index keep their order. Their direction must be input
      or inout; `insertOutputs` likewise with output ports.
    - `eraseInputs` and `eraseOutputs` hold sorted old indices of ports to
      remove.
    - The `argNum` of the given ports is ignored; `getPortList()` afterwards
      reports the new numbering.
    - On a module with a body, the block arguments follow: arguments of
      inserted inputs are added (type `!hw.inout<T>` for an inout port, the
      port's location) and arguments of erased inputs are removed, which
      requires them to have no uses. The operands of the module's output
      terminator are not changed: the caller makes them match the new
      outputs.
    - Instances of the module are not changed.
  }];
  let methods = [
    InterfaceMethod<"Inserts and erases ports; see the interface description.",
      "void", "modifyPorts",
      (ins "llvm::ArrayRef<std::pair<unsigned, ::trelvo::hw::PortInfo>>":$insertInputs,
           "llvm::ArrayRef<std::pair<unsigned, ::trelvo::hw::PortInfo>>":$insertOutputs,
           "llvm::ArrayRef<unsigned>":$eraseInputs,
           "llvm::ArrayRef<unsigned>":$eraseOutputs)>,
  ];
}

#endif // SVTRANSFORMS_IR_HW_HWOPINTERFACES_TD
