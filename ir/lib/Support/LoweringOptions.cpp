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

LoweringOptions::LoweringOptions(ModuleOp module) {
  if (!module)
    return;
  Attribute attr = module->getAttr(attributeName);
  if (!attr)
    return;
  auto text = dyn_cast<StringAttr>(attr);
  if (!text) {
    module.emitError("'") << attributeName
                          << "' must be a string attribute, but got " << attr;
    return;
  }
  parse(text.getValue(),
        [&](const Twine &message) { module.emitError(message); });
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
