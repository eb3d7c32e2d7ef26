//===- SVAttributes.td - sv enums and attributes -----------*- tablegen -*-===//
//
// Event control edges, case statement styles, macro identifiers and Verilog
// attribute annotations.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_SV_SVATTRIBUTES_TD
#define SVTRANSFORMS_IR_SV_SVATTRIBUTES_TD

include "SVTransforms/ir/SV/SVDialect.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/IR/EnumAttr.td"

//===----------------------------------------------------------------------===//
// Enums
//===----------------------------------------------------------------------===//

def EventControlAtPosEdge : I32EnumAttrCase<"AtPosEdge", 0, "posedge">;
def EventControlAtNegEdge : I32EnumAttrCase<"AtNegEdge", 1, "negedge">;
def EventControlAtEdge : I32EnumAttrCase<"AtEdge", 2, "edge">;

def EventControl : I32EnumAttr<"EventControl", "edge of an event control",
    [EventControlAtPosEdge, EventControlAtNegEdge, EventControlAtEdge]> {
  let cppNamespace = "::trelvo::sv";
  let genSpecializedAttr = 0;
}

def EventControlAttr : EnumAttr<SVDialect, EventControl, "event"> {
  let description = [{
    The edge an event control waits for: `posedge`, `negedge` or `edge` (any
    change). Operations write the bare keyword.

    ```mlir
    sv.always posedge %clk {
    }
    // as an attribute: #sv<event posedge>
    ```
  }];
}

def EventControlArrayAttr
    : TypedArrayAttrBase<EventControlAttr, "array of event control edges">;

def CaseStmt : I32EnumAttrCase<"CaseStmt", 0, "case">;
def CaseXStmt : I32EnumAttrCase<"CaseXStmt", 1, "casex">;
def CaseZStmt : I32EnumAttrCase<"CaseZStmt", 2, "casez">;

def CaseStmtType : I32EnumAttr<"CaseStmtType", "style of a case statement",
    [CaseStmt, CaseXStmt, CaseZStmt]> {
  let cppNamespace = "::trelvo::sv";
  let genSpecializedAttr = 0;
}

def CaseStmtTypeAttr : EnumAttr<SVDialect, CaseStmtType, "case_style"> {
  let description = [{
    The style of an `sv.case`: `case`, `casex` (x and z bits of the condition
    and the patterns match anything) or `casez` (z bits match anything).

    ```mlir
    // as an attribute: #sv<case_style casez>
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Attributes
//===----------------------------------------------------------------------===//

class SVAttr<string name, string attrMnemonic, list<Trait> traits = []>
    : AttrDef<SVDialect, name, traits> {
  let mnemonic = attrMnemonic;
}

def MacroIdentAttr : SVAttr<"MacroIdent", "macro_ident"> {
  let summary = "a reference to a macro declared by sv.macro.decl";
  let description = [{
    Names the `sv.macro.decl` of a macro; conditional compilation operations
    write only the symbol.

    ```mlir
    sv.ifdef @SYNTHESIS {     // "cond" = #sv.macro_ident<@SYNTHESIS>
    }
    ```
  }];
  let parameters = (ins "mlir::FlatSymbolRefAttr":$ident);
  let assemblyFormat = "`<` $ident `>`";
  let builders = [
    AttrBuilder<(ins "llvm::StringRef":$name), [{
      return $_get($_ctxt, mlir::FlatSymbolRefAttr::get($_ctxt, name));
    }]>
  ];
  let extraClassDeclaration = [{
    /// The symbol name of the macro declaration.
    llvm::StringRef getName() const { return getIdent().getValue(); }
  }];
}

def SVAttributeAttr : SVAttr<"SVAttribute", "attribute"> {
  let summary = "a Verilog attribute annotation: (* name *) or (* name = expr *)";
  let description = [{
    A SystemVerilog attribute, `(* name *)` or `(* name = expression *)`, with
    which the emitter annotates an operation; operations carry a list of them
    in "sv.attributes". The name is not empty; the emitter prints it as it
    is and refuses a name that is no simple identifier or is a reserved word.

    ```mlir
    sv.initial attributes {sv.attributes = [#sv.attribute<"keep">,
                                            #sv.attribute<"mark" = "debug">]} {
    }
    ```
  }];
  let parameters = (ins "mlir::StringAttr":$name,
                        OptionalParameter<"mlir::StringAttr">:$expression);
  let assemblyFormat = "`<` $name (`=` $expression^)? `>`";
  let genVerifyDecl = 1;
}

#endif // SVTRANSFORMS_IR_SV_SVATTRIBUTES_TD
