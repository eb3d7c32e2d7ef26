//===- LoweringOptions.h - emission options ---------------------*- C++ -*-===//
//
// The options that tell which constructs the Verilog output may contain. They
// travel with the design as the string attribute "hw.loweringOptions" of the
// top-level builtin.module: a comma-separated list of option names.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_SUPPORT_LOWERINGOPTIONS_H
#define SVTRANSFORMS_IR_SUPPORT_LOWERINGOPTIONS_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinOps.h"

#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/ADT/Twine.h"

#include <string>

namespace trelvo {

/// The emission options of a design. A plain value: default construction
/// gives the defaults (everything false), copies are independent.
struct LoweringOptions {
  /// Receives one message per problem found while parsing option text.
  using ErrorHandler = llvm::function_ref<void(llvm::Twine)>;

  /// The output must not contain packed arrays ("disallowPackedArrays").
  bool packedArraysForbidden = false;
  /// Assertion-like statements must not carry their own clock
  /// ("disallowClockedAssertions").
  bool clockedAssertionsForbidden = false;
  /// Expressions may stand in event controls and property clocks
  /// ("exprInEventControl").
  bool eventControlExpressionsAllowed = false;

  /// The name of the attribute of the top-level module holding the options.
  static constexpr llvm::StringLiteral attributeName = "hw.loweringOptions";

  LoweringOptions() = default;

  /// Options parsed from `text`; see `parse`.
  LoweringOptions(llvm::StringRef text, ErrorHandler errorHandler);

  /// The options of `module`: the defaults when `module` is null or carries
  /// no options attribute. Problems with the attribute are reported as
  /// errors on `module`; the options that could be read still apply.
  explicit LoweringOptions(mlir::ModuleOp module);

  /// Applies the comma-separated option names in `text` on top of the current
  /// values. Spaces around a name and empty entries are ignored; an unknown
  /// name is reported through `errorHandler` and the others still apply.
  void parse(llvm::StringRef text, ErrorHandler errorHandler);

  /// The option text that `parse` turns back into these options: the names
  /// of the options that are set, in a fixed order, separated by commas.
  std::string toString() const;

  /// Stores these options as the options attribute of `module`.
  void setAsAttribute(mlir::ModuleOp module) const;

  /// The options attribute of `module` if it is a string, else null.
  static mlir::StringAttr getAttributeFrom(mlir::ModuleOp module);

  bool operator==(const LoweringOptions &other) const {
    return packedArraysForbidden == other.packedArraysForbidden &&
           clockedAssertionsForbidden == other.clockedAssertionsForbidden &&
           eventControlExpressionsAllowed ==
               other.eventControlExpressionsAllowed;
  }
  bool operator!=(const LoweringOptions &other) const {
    return !(*this == other);
  }
};

} // namespace trelvo

#endif // SVTRANSFORMS_IR_SUPPORT_LOWERINGOPTIONS_H
