//===- main.c - a C host of the SVTransforms passes ---------------*- C -*-===//
//
// svt-c-host parses a design, runs passes on it and prints it, through the
// C API alone:
//   svt-c-host design.mlir              the recommended pipeline
//   svt-c-host design.mlir PIPELINE     passes on builtin.module, as text
// It exits with status 1 when the design does not parse or a pass fails.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms-c/Dialects.h"
#include "SVTransforms-c/Passes.h"

#include "mlir-c/Diagnostics.h"
#include "mlir-c/IR.h"
#include "mlir-c/Pass.h"
#include "mlir-c/Support.h"

#include <stdio.h>

/* Writes a piece of printed IR or of a diagnostic to the FILE in userData. */
static void writeTo(MlirStringRef text, void *userData) {
  fwrite(text.data, 1, text.length, (FILE *)userData);
}

/* Prints every diagnostic to stderr as the MLIR tools do:
 * "file:line:column: error: message". */
static MlirLogicalResult printDiagnostic(MlirDiagnostic diagnostic,
                                         void *userData) {
  (void)userData;
  MlirLocation loc = mlirDiagnosticGetLocation(diagnostic);
  if (mlirLocationIsAFileLineColRange(loc)) {
    writeTo(mlirIdentifierStr(mlirLocationFileLineColRangeGetFilename(loc)),
            stderr);
    fprintf(stderr, ":%d:%d: ", mlirLocationFileLineColRangeGetStartLine(loc),
            mlirLocationFileLineColRangeGetStartColumn(loc));
  } else {
    mlirLocationPrint(loc, writeTo, stderr);
    fputs(": ", stderr);
  }
  static const char *const severities[] = {"error", "warning", "note",
                                           "remark"};
  fprintf(stderr, "%s: ", severities[mlirDiagnosticGetSeverity(diagnostic)]);
  mlirDiagnosticPrint(diagnostic, writeTo, stderr);
  fputc('\n', stderr);
  return mlirLogicalResultSuccess();
}

/* The recommended pipeline, built from the creation functions. */
static void addRecommendedPipeline(MlirPassManager pm) {
  mlirPassManagerAddOwnedPass(pm, svtCreateHWStubExternalModules());
  MlirOpPassManager modules = mlirPassManagerGetNestedUnder(
      pm, mlirStringRefCreateFromCString("hw.module"));
  mlirOpPassManagerAddOwnedPass(modules, svtCreateHWLegalizeModules());
  mlirOpPassManagerAddOwnedPass(modules, svtCreateHWCleanup());
  mlirOpPassManagerAddOwnedPass(modules, svtCreatePrettifyVerilog());
  mlirPassManagerAddOwnedPass(pm, svtCreateSVMaskNonSynthesizable());
  mlirPassManagerAddOwnedPass(pm, svtCreateHWExportModuleHierarchy());
}

int main(int argc, char **argv) {
  if (argc < 2 || argc > 3) {
    fprintf(stderr, "usage: %s DESIGN.mlir [PIPELINE]\n", argv[0]);
    return 2;
  }
  MlirDialectRegistry registry = mlirDialectRegistryCreate();
  mlirDialectHandleInsertDialect(mlirGetDialectHandle__hw__(), registry);
  mlirDialectHandleInsertDialect(mlirGetDialectHandle__sv__(), registry);
  mlirDialectHandleInsertDialect(mlirGetDialectHandle__comb__(), registry);
  mlirDialectHandleInsertDialect(mlirGetDialectHandle__emit__(), registry);
  MlirContext context = mlirContextCreateWithRegistry(registry, false);
  mlirDialectRegistryDestroy(registry);
  mlirContextAttachDiagnosticHandler(context, printDiagnostic, NULL, NULL);

  int status = 1;
  MlirModule design = mlirModuleCreateParseFromFile(
      context, mlirStringRefCreateFromCString(argv[1]));
  if (mlirModuleIsNull(design))
    goto done;

  MlirPassManager pm = mlirPassManagerCreate(context);
  if (argc == 3) {
    svtRegisterPasses();
    MlirLogicalResult parsed = mlirOpPassManagerAddPipeline(
        mlirPassManagerGetAsOpPassManager(pm),
        mlirStringRefCreateFromCString(argv[2]), writeTo, stderr);
    if (mlirLogicalResultIsFailure(parsed)) {
      fputc('\n', stderr);
      goto destroyPassManager;
    }
  } else {
    addRecommendedPipeline(pm);
  }
  MlirOperation top = mlirModuleGetOperation(design);
  if (mlirLogicalResultIsSuccess(mlirPassManagerRunOnOp(pm, top))) {
    mlirOperationPrint(top, writeTo, stdout);
    fputc('\n', stdout);
    status = 0;
  }

destroyPassManager:
  mlirPassManagerDestroy(pm);
  mlirModuleDestroy(design);
done:
  mlirContextDestroy(context);
  return status;
}
