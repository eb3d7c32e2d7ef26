//===- Dialects.h - C API of the hardware dialects ----------------*- C -*-===//
//
// The registration handles of the hw, sv, comb and emit dialects, in MLIR's
// convention: insert them into an MlirDialectRegistry with
// mlirDialectHandleInsertDialect, or load them into a context with
// mlirDialectHandleLoadDialect. Part of libSVTransformsCAPI.so, which also
// carries MLIR's own C API (mlir-c/IR.h, mlir-c/Pass.h, ...).
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_C_DIALECTS_H
#define SVTRANSFORMS_C_DIALECTS_H

#include "mlir-c/IR.h"

#ifdef __cplusplus
extern "C" {
#endif

MLIR_DECLARE_CAPI_DIALECT_REGISTRATION(HW, hw);
MLIR_DECLARE_CAPI_DIALECT_REGISTRATION(SV, sv);
MLIR_DECLARE_CAPI_DIALECT_REGISTRATION(Comb, comb);
MLIR_DECLARE_CAPI_DIALECT_REGISTRATION(Emit, emit);

/// Inserts all four hardware dialects into `registry`.
MLIR_CAPI_EXPORTED void
svtRegisterHardwareDialects(MlirDialectRegistry registry);

#ifdef __cplusplus
}
#endif

#endif // SVTRANSFORMS_C_DIALECTS_H
