//===- svt-lsp-server.cpp - language server for the hardware IR -----------===//
//
// MLIR's language server with the hw, sv, comb and emit dialects loaded: an
// editor that starts it gets the diagnostics of the parser and verifiers as
// it types, hover on values, operations and symbols, go-to-definition and
// references, and the document outline of .mlir files holding designs. It
// speaks the Language Server Protocol over stdin and stdout.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/Dialects.h"

#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-lsp-server/MlirLspServerMain.h"

int main(int argc, char **argv) {
  mlir::DialectRegistry registry;
  trelvo::registerHardwareDialects(registry);
  return mlir::failed(mlir::MlirLspServerMain(argc, argv, registry)) ? 1 : 0;
}
