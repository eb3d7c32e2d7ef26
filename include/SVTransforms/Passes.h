//===- Passes.h - SVTransforms public interface -----------------*- C++ -*-===//
//
// The library's whole public surface: one creation function per pass (two
// for passes with options), the options records, and the masking mode. The
// library registers nothing; a host creates passes through these functions
// and registers them under their arguments if it wants textual pipelines.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_PASSES_H
#define SVTRANSFORMS_PASSES_H

#include "mlir/Pass/Pass.h"

#include <cstdint>
#include <memory>
#include <string>

namespace trelvo::sv {

#pragma GCC visibility push(default)

/// How `sv-mask-non-synthesizable` hides the statements it matches.
enum class MaskNonSynthesizableMode : uint32_t {
  /// Erase the statements.
  Delete = 0,
  /// Wrap each statement in an `ifndef` on the macro.
  Ifdef = 1,
};

#define GEN_PASS_DECL
#include "SVTransforms/Passes.h.inc"

#pragma GCC visibility pop

} // namespace trelvo::sv

#endif // SVTRANSFORMS_PASSES_H
