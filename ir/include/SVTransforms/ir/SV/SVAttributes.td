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

def EventControlAttr : EnumAttr<SVDialect, EventControl, "event">;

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

def CaseStmtTypeAttr : EnumAttr<SVDialect, CaseStmtType, "case_style">;

//===----------------------------------------------------------------------===//
// Attributes
//===----------------------------------------------------------------------===//

class SVAttr<string name, string attrMnemonic, list<Trait> traits = []>
    : AttrDef<SVDialect, name, traits> {
  let mnemonic = attrMnemonic;
}

def MacroIdentAttr : SVAttr<"MacroIdent", "macro_ident"> {
  let summary = "a reference to a macro declared by sv.macro.decl";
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
  let parameters = (ins "mlir::StringAttr":$name,
                        OptionalParameter<"mlir::StringAttr">:$expression);
  let assemblyFormat = "`<` $name (`=` $expression^)? `>`";
  let genVerifyDecl = 1;
}

#endif // SVTRANSFORMS_IR_SV_SVATTRIBUTES_TD
