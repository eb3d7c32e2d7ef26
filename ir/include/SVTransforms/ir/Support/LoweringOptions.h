//===- LoweringOptions.h - emission options ---------------------*- C++ -*-===//
//
// The options that tell which constructs the Verilog output may contain and
// how it is laid out. They travel with the design as the string attribute
// "hw.loweringOptions" of the top-level builtin.module: a comma-separated
// list of option names, some with a value (`name=value`).
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_SUPPORT_LOWERINGOPTIONS_H
#define SVTRANSFORMS_IR_SUPPORT_LOWERINGOPTIONS_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Operation.h"

#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/ADT/Twine.h"

#include <string>

namespace trelvo {

/// The emission options of a design. A plain value: default construction
/// gives the defaults (every flag false, location comments, lines of 100
/// characters), copies are independent.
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

  /// How the Verilog output shows the location of what it prints
  /// ("locationInfoStyle=comments|none|attributes").
  enum class LocationInfoStyle {
    /// A trailing comment, `// design.mlir:12:5`.
    Comments,
    /// Nothing.
    None,
    /// An attribute in front, `(* src = "design.mlir:12.5" *)`.
    Attributes,
  };
  LocationInfoStyle locationInfoStyle = LocationInfoStyle::Comments;
  /// The length the Verilog output keeps its lines to where it can
  /// ("maxLineLength=N", at least 20).
  unsigned maxLineLength = 100;

  /// The name of the attribute of the top-level module holding the options.
  static constexpr llvm::StringLiteral attributeName = "hw.loweringOptions";

  LoweringOptions() = default;

  /// Options parsed from `text`; see `parse`.
  LoweringOptions(llvm::StringRef text, ErrorHandler errorHandler);

  /// The options in force for `op`: those of the nearest builtin.module
  /// holding it (`op` itself when it is one), the defaults when there is none
  /// or it carries no options attribute. Problems with the attribute (unknown
  /// names, an attribute that is not a string) are reported as one error at
  /// the design's location, naming the valid options, once per design and
  /// context: whichever pass or thread reads the options first reports, the
  /// others stay quiet. The options that could be read still apply.
  static LoweringOptions readFor(mlir::Operation *op);

  /// Applies the comma-separated options in `text` on top of the current
  /// values. Spaces around an entry and empty entries are ignored; an unknown
  /// name or a bad value is reported through `errorHandler` and the others
  /// still apply.
  void parse(llvm::StringRef text, ErrorHandler errorHandler);

  /// The option text that `parse` turns back into these options: the names
  /// of the flags that are set and the valued options that differ from
  /// their defaults, in a fixed order, separated by commas.
  std::string toString() const;

  /// Stores these options as the options attribute of `module`.
  void setAsAttribute(mlir::ModuleOp module) const;

  /// The options attribute of `module` if it is a string, else null.
  static mlir::StringAttr getAttributeFrom(mlir::ModuleOp module);

  /// The options attribute of the design holding `op` (see `readFor`),
  /// whatever its kind, or null.
  static mlir::Attribute getDesignAttribute(mlir::Operation *op);

  bool operator==(const LoweringOptions &other) const {
    return packedArraysForbidden == other.packedArraysForbidden &&
           clockedAssertionsForbidden == other.clockedAssertionsForbidden &&
           eventControlExpressionsAllowed ==
               other.eventControlExpressionsAllowed &&
           locationInfoStyle == other.locationInfoStyle &&
           maxLineLength == other.maxLineLength;
  }
  bool operator!=(const LoweringOptions &other) const {
    return !(*this == other);
  }
};

/// The emission options for a pass that runs on many operations of a design,
/// one object per pass (its clones copy it): `get` parses the options
/// attribute only when it differs from the one seen last; its problems are
/// reported as `LoweringOptions::readFor` reports them.
class LoweringOptionsCache {
public:
  /// The options in force for `op`, as `LoweringOptions::readFor(op)` gives.
  const LoweringOptions &get(mlir::Operation *op);

private:
  /// The attribute `options` was read from; attributes are uniqued, so the
  /// same attribute means the same options.
  mlir::Attribute attr;
  /// Whether `attr` and `options` hold anything yet.
  bool valid = false;
  /// Whether `attr` was read at the operation that reports its problems.
  bool reporterSeen = false;
  /// The options read from `attr`.
  LoweringOptions options;
};

} // namespace trelvo

#endif // SVTRANSFORMS_IR_SUPPORT_LOWERINGOPTIONS_H
