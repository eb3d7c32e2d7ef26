//===- HWAttributes.td - hw dialect attributes -------------*- tablegen -*-===//
//
// Inner symbols, references to them, output files and parameter declarations.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_HW_HWATTRIBUTES_TD
#define SVTRANSFORMS_IR_HW_HWATTRIBUTES_TD

include "SVTransforms/ir/HW/HWDialect.td"
include "mlir/IR/AttrTypeBase.td"

class HWAttr<string name, string attrMnemonic, list<Trait> traits = []>
    : AttrDef<HWDialect, name, traits> {
  let mnemonic = attrMnemonic;
}

def InnerSymAttr : HWAttr<"InnerSym", "innerSym"> {
  let summary = "a symbol naming an operation inside a module: #hw<innerSym@name>";
  let description = [{
    An inner symbol names a whole operation (field 0) within the symbol
    namespace of the module that contains it; it is unique in that module.
    Inside operations it is written `sym @name`.

    ```mlir
    %r = sv.reg sym @r : !hw.inout<i8>   // "inner_sym" = #hw<innerSym@r>
    ```
  }];
  let parameters = (ins "mlir::StringAttr":$symName);
  let hasCustomAssemblyFormat = 1;
  let builders = [
    AttrBuilderWithInferredContext<(ins "mlir::StringAttr":$symName), [{
      return $_get(symName.getContext(), symName);
    }]>
  ];
  let extraClassDeclaration = [{
    /// The name given to the field `fieldID`: the symbol for field 0 (the
    /// whole operation), null for any other field.
    mlir::StringAttr getSymIfExists(uint64_t fieldID) const {
      return fieldID == 0 ? getSymName() : mlir::StringAttr();
    }
  }];
  let genVerifyDecl = 1;
}

def InnerRefAttr : HWAttr<"InnerRef", "innerNameRef"> {
  let summary = "a reference to an inner symbol: #hw.innerNameRef<@Mod::@sym>";
  let description = [{
    Names the inner symbol `name` of the module `module`, for operations that
    refer to an operation inside a module from elsewhere (for example the
    symbol list of `sv.verbatim`).

    ```mlir
    sv.verbatim "{{0}}" {symbols = [#hw.innerNameRef<@Top::@u0>]}
    ```
  }];
  let parameters = (ins "mlir::StringAttr":$module, "mlir::StringAttr":$name);
  let hasCustomAssemblyFormat = 1;
  let builders = [
    AttrBuilderWithInferredContext<(ins "mlir::StringAttr":$module,
                                        "mlir::StringAttr":$name), [{
      return $_get(module.getContext(), module, name);
    }]>
  ];
}

def OutputFileAttr : HWAttr<"OutputFile", "output_file"> {
  let summary = "an output file of the design: #hw.output_file<\"path\">";
  let description = [{
    The path of a file the design's output goes to.

    ```mlir
    hw.module @Top() attributes {
        firrtl.moduleHierarchyFile = [#hw.output_file<"hierarchy.json">]} {
    }
    ```
  }];
  let parameters = (ins "mlir::StringAttr":$filename);
  let assemblyFormat = "`<` $filename `>`";
}

def ParamDeclAttr : HWAttr<"ParamDecl", "param.decl"> {
  let summary = "a module parameter: #hw.param.decl<\"W\": i32 = 8>";
  let description = [{
    A parameter's name, its type and, optionally, its value (a default on a
    module, the value given on an instance): an integer or a string, which
    the verifiers of modules and instances hold to. An integer value is written
    without its type, which is the parameter's; a name that is an identifier
    is written without quotes. Module and instance parameter lists hold these
    without the `#hw.param.decl` wrapper.

    ```mlir
    hw.module.extern @Fifo<DEPTH: i32 = 8>(in clk : i1)
    #hw.param.decl<DEPTH: i32 = 8>
    ```
  }];
  let parameters = (ins "mlir::StringAttr":$name, "mlir::Type":$type,
                        OptionalParameter<"mlir::Attribute">:$value);
  let hasCustomAssemblyFormat = 1;
  let builders = [
    AttrBuilderWithInferredContext<(ins "mlir::StringAttr":$name,
                                        "mlir::Type":$type,
                                        CArg<"mlir::Attribute", "{}">:$value), [{
      return $_get(name.getContext(), name, type, value);
    }]>
  ];
  let extraClassDeclaration = [{
    /// Prints the body `name: type = value` (no brackets).
    void printBody(mlir::AsmPrinter &printer) const;
    /// Parses a body as printed by `printBody`.
    static ParamDeclAttr parseBody(mlir::AsmParser &parser);
  }];
}

#endif // SVTRANSFORMS_IR_HW_HWATTRIBUTES_TD
