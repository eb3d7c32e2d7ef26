//===- Dialects.h - the hardware IR dialects --------------------*- C++ -*-===//
//
// Registers the hw, sv, comb and emit dialects with a registry.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_DIALECTS_H
#define SVTRANSFORMS_IR_DIALECTS_H

namespace mlir {
class DialectRegistry;
} // namespace mlir

namespace trelvo {
/// Adds the hw, sv, comb and emit dialects to `registry`.
void registerHardwareDialects(mlir::DialectRegistry &registry);
} // namespace trelvo

#endif // SVTRANSFORMS_IR_DIALECTS_H
