//===- Passes.h - C API of the SVTransforms passes ----------------*- C -*-===//
//
// Creates each pass, with its default options, as an MlirPass for
// mlirPassManagerAddOwnedPass or mlirOpPassManagerAddOwnedPass, and
// registers the passes under their arguments for textual pipelines
// (mlirOpPassManagerAddPipeline, mlirParsePassPipeline), where options are
// given in the text.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_C_PASSES_H
#define SVTRANSFORMS_C_PASSES_H

#include "mlir-c/Pass.h"

#ifdef __cplusplus
extern "C" {
#endif

/// Registers every pass under its argument ("hw-cleanup", ...) and MLIR's
/// core transformations ("canonicalize", "cse", ...), so that textual
/// pipelines can name them. Registering twice does no harm.
MLIR_CAPI_EXPORTED void svtRegisterPasses(void);

/// hw-cleanup, on hw.module.
MLIR_CAPI_EXPORTED MlirPass svtCreateHWCleanup(void);
/// prettify-verilog, on hw.module.
MLIR_CAPI_EXPORTED MlirPass svtCreatePrettifyVerilog(void);
/// hw-legalize-modules, on hw.module.
MLIR_CAPI_EXPORTED MlirPass svtCreateHWLegalizeModules(void);
/// hw-eliminate-inout-ports, on builtin.module.
MLIR_CAPI_EXPORTED MlirPass svtCreateHWEliminateInOutPorts(void);
/// hw-stub-external-modules, on builtin.module.
MLIR_CAPI_EXPORTED MlirPass svtCreateHWStubExternalModules(void);
/// sv-mask-non-synthesizable, on builtin.module.
MLIR_CAPI_EXPORTED MlirPass svtCreateSVMaskNonSynthesizable(void);
/// hw-generator-callout, on builtin.module.
MLIR_CAPI_EXPORTED MlirPass svtCreateHWGeneratorCallout(void);
/// hw-export-module-hierarchy, on builtin.module.
MLIR_CAPI_EXPORTED MlirPass svtCreateHWExportModuleHierarchy(void);
/// sv-trace-iverilog, on builtin.module.
MLIR_CAPI_EXPORTED MlirPass svtCreateSVTraceIVerilog(void);

#ifdef __cplusplus
}
#endif

#endif // SVTRANSFORMS_C_PASSES_H
