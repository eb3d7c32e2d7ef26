//===- EmitOps.td - emit dialect operations ----------------*- tablegen -*-===//
//
// Output files: each `emit.file` holds the operations whose text the Verilog
// emitter writes into the named file.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_EMIT_EMITOPS_TD
#define SVTRANSFORMS_IR_EMIT_EMITOPS_TD

include "SVTransforms/ir/Emit/EmitDialect.td"
include "mlir/IR/OpBase.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"

def FileOp : EmitOp<"file", [
    SingleBlock, NoTerminator, NoRegionArguments, HasParent<"::mlir::ModuleOp">,
    DeclareOpInterfaceMethods<Symbol, ["isOptionalSymbol"]>,
    DeclareOpInterfaceMethods<RegionKindInterface>]> {
  let summary = "an output file";
  let description = [{
    The body lists what is written into the file `file_name`, in order. The
    file may be named by a symbol so that other operations can refer to it.
    Output files stand at the top level of the design; the body is a graph
    region without terminator.

    ```mlir
    emit.file "hierarchy.json" {
      sv.verbatim "{}"
    }
    emit.file "other.txt" sym @other attributes {note = "x"} {
    }
    ```
  }];
  let arguments = (ins StrAttr:$file_name,
                       OptionalAttr<SymbolNameAttr>:$sym_name);
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = [{
    $file_name (`sym` $sym_name^)? attr-dict-with-keyword $body
  }];
  let hasVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$fileName,
                   CArg<"const std::function<void()> &", "{}">:$bodyCtor)>,
    OpBuilder<(ins "::llvm::StringRef":$fileName, "::llvm::StringRef":$symName,
                   CArg<"const std::function<void()> &", "{}">:$bodyCtor)>,
  ];
  let extraClassDeclaration = [{
    /// The file's only block.
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
  }];
}

#endif // SVTRANSFORMS_IR_EMIT_EMITOPS_TD
