//===- LoweringOptions.cpp - emission options -----------------------------===//
//
// Parsing and printing of the emission options. The text is a comma-separated
// list of option names; each name sets one flag. The options are read from
// the "hw.loweringOptions" attribute of the top-level module, and problems in
// it are reported on that module.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/Support/LoweringOptions.h"

#include "mlir/IR/Diagnostics.h"
#include "llvm/Support/raw_ostream.h"

using namespace mlir;
using namespace trelvo;

namespace {
/// One option name and the flag it sets.
struct OptionName {
  llvm::StringLiteral name;
  bool LoweringOptions::*flag;
};
} // namespace

/// All options, in the order `toString` prints them.
static const OptionName optionNames[] = {
    {"disallowPackedArrays", &LoweringOptions::packedArraysForbidden},
    {"disallowClockedAssertions", &LoweringOptions::clockedAssertionsForbidden},
    {"exprInEventControl", &LoweringOptions::eventControlExpressionsAllowed},
};

LoweringOptions::LoweringOptions(StringRef text, ErrorHandler errorHandler) {
  parse(text, errorHandler);
}

/// The nearest builtin.module holding `op`, `op` itself when it is one.
static ModuleOp getDesign(Operation *op) {
  if (!op)
    return {};
  if (auto design = dyn_cast<ModuleOp>(op))
    return design;
  return op->getParentOfType<ModuleOp>();
}

/// The operation problems with the options of `design` are reported on when
/// `op` reads them, or null when `op` should stay quiet: the design itself,
/// or the first operation in the design's body of the kind of `op`'s
/// ancestor there.
static Operation *getReportingOp(ModuleOp design, Operation *op) {
  if (op == design.getOperation())
    return op;
  Operation *top = design.getBody()->findAncestorOpInBlock(*op);
  if (!top)
    return nullptr;
  for (Operation &candidate : *design.getBody())
    if (candidate.getName() == top->getName())
      return &candidate == top ? top : nullptr;
  return nullptr;
}

/// Options read from the options attribute `attr` (null: the defaults); its
/// problems go to `errorHandler`.
static LoweringOptions
readAttribute(Attribute attr, LoweringOptions::ErrorHandler errorHandler) {
  if (!attr)
    return {};
  auto text = dyn_cast<StringAttr>(attr);
  if (!text) {
    std::string message;
    llvm::raw_string_ostream(message)
        << "'" << LoweringOptions::attributeName
        << "' must be a string attribute, but got " << attr;
    errorHandler(message);
    return {};
  }
  return LoweringOptions(text.getValue(), errorHandler);
}

/// Reads the options of `op`'s design, reporting problems on `reporter`
/// unless it is null. A report on the design itself carries only its
/// location, so that the message does not come with the whole design.
static LoweringOptions readReportingOn(Operation *op, Operation *reporter) {
  Attribute attr = LoweringOptions::getDesignAttribute(op);
  if (!reporter)
    return readAttribute(attr, [](const Twine &) {});
  bool isDesign = isa<ModuleOp>(reporter);
  return readAttribute(attr, [&](const Twine &message) {
    if (isDesign)
      mlir::emitError(reporter->getLoc(), message);
    else
      reporter->emitError(message);
  });
}

Attribute LoweringOptions::getDesignAttribute(Operation *op) {
  ModuleOp design = getDesign(op);
  return design ? design->getAttr(attributeName) : Attribute();
}

LoweringOptions LoweringOptions::readFor(Operation *op) {
  ModuleOp design = getDesign(op);
  if (!design)
    return {};
  return readReportingOn(op, getReportingOp(design, op));
}

const LoweringOptions &LoweringOptionsCache::get(Operation *op) {
  Attribute current = LoweringOptions::getDesignAttribute(op);
  if (!valid || current != attr) {
    options = readReportingOn(op, nullptr);
    attr = current;
    valid = true;
    reported = false;
  }
  if (reported)
    return options;
  ModuleOp design = getDesign(op);
  Operation *reporter = design ? getReportingOp(design, op) : nullptr;
  if (!reporter)
    return options;
  readReportingOn(op, reporter);
  reported = true;
  return options;
}

void LoweringOptions::parse(StringRef text, ErrorHandler errorHandler) {
  while (!text.empty()) {
    auto [piece, rest] = text.split(',');
    text = rest;
    StringRef name = piece.trim();
    if (name.empty())
      continue;
    const OptionName *known =
        llvm::find_if(optionNames, [&](const OptionName &option) {
          return option.name == name;
        });
    if (known == std::end(optionNames)) {
      errorHandler("unknown lowering option '" + name + "'");
      continue;
    }
    this->*known->flag = true;
  }
}

std::string LoweringOptions::toString() const {
  std::string text;
  for (const OptionName &option : optionNames) {
    if (!(this->*option.flag))
      continue;
    if (!text.empty())
      text += ',';
    text += option.name;
  }
  return text;
}

void LoweringOptions::setAsAttribute(ModuleOp module) const {
  module->setAttr(attributeName,
                  StringAttr::get(module.getContext(), toString()));
}

StringAttr LoweringOptions::getAttributeFrom(ModuleOp module) {
  if (!module)
    return {};
  return dyn_cast_or_null<StringAttr>(module->getAttr(attributeName));
}
