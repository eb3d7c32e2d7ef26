//===- Dialects.cpp - the hardware IR dialects ------------------------------===//

#include "ir/Dialects.h"
#include "ir/Comb/CombOps.h"
#include "ir/Emit/EmitOps.h"
#include "ir/HW/HWDialect.h"
#include "ir/SV/SVDialect.h"

#include "mlir/IR/DialectRegistry.h"

// Makes the HW, SV, Comb and Emit dialects available through `registry`, which only records their
// constructors; a context loads each one later.
void trelvo::registerHardwareDialects(mlir::DialectRegistry &registry) {
  registry.insert<hw::HWDialect, sv::SVDialect, comb::CombDialect,
                  emit::EmitDialect>();
}
