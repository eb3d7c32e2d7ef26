//===- HWAttributes.td - hw dialect attributes -------------*- tablegen -*-===//
//
// Inner symbols, references to them, output files and parameter declarations.
//
//===----------------------------------------------------------------------===//

#ifndef IR_HW_HWATTRIBUTES_TD
#define IR_HW_HWATTRIBUTES_TD

include "ir/HW/HWDialect.td"
include "mlir/IR/AttrTypeBase.td"

class HWAttr<string name, string attrMnemonic, list<Trait> traits = []>
    : AttrDef<HWDialect, name, traits> {
  let mnemonic = attrMnemonic;
}

def OutputFileAttr : HWAttr<"OutputFile", "output_file"> {
  let summary = "an output file of the design: #hw.output_file<\"path\">";
  let parameters = (ins "mlir::StringAttr":$filename);
  let assemblyFormat = "`<` $filename `>`";
}

#endif // IR_HW_HWATTRIBUTES_TD
