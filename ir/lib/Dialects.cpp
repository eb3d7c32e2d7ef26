//===- Dialects.cpp - the hardware IR dialects
//------------------------------===//

#include "SVTransforms/ir/Dialects.h"
#include "SVTransforms/ir/Comb/CombOps.h"
#include "SVTransforms/ir/Emit/EmitOps.h"
#include "SVTransforms/ir/HW/HWDialect.h"
#include "SVTransforms/ir/SV/SVDialect.h"

#include "mlir/IR/DialectRegistry.h"

// Adds the hw, sv, comb and emit dialects to `registry`; a context made from it can then load each
// of them when it is needed.
void trelvo::registerHardwareDialects(mlir::DialectRegistry &registry) {
  registry.insert<hw::HWDialect, sv::SVDialect, comb::CombDialect,
                  emit::EmitDialect>();
}
