//===- Dialects.cpp - C API of the hardware dialects ----------------------===//
//
// The registration handles of the four dialects, made by MLIR's own macro so
// that they behave as those of MLIR's dialects do.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms-c/Dialects.h"
#include "SVTransforms/ir/Comb/CombOps.h"
#include "SVTransforms/ir/Dialects.h"
#include "SVTransforms/ir/Emit/EmitOps.h"
#include "SVTransforms/ir/HW/HWDialect.h"
#include "SVTransforms/ir/SV/SVDialect.h"

#include "mlir/CAPI/Registration.h"

MLIR_DEFINE_CAPI_DIALECT_REGISTRATION(HW, hw, trelvo::hw::HWDialect)
MLIR_DEFINE_CAPI_DIALECT_REGISTRATION(SV, sv, trelvo::sv::SVDialect)
MLIR_DEFINE_CAPI_DIALECT_REGISTRATION(Comb, comb, trelvo::comb::CombDialect)
MLIR_DEFINE_CAPI_DIALECT_REGISTRATION(Emit, emit, trelvo::emit::EmitDialect)

void svtRegisterHardwareDialects(MlirDialectRegistry registry) {
  trelvo::registerHardwareDialects(*unwrap(registry));
}
