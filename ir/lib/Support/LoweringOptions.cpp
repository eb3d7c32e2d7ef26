//===- LoweringOptions.cpp - emission options -----------------------------===//
//
// Parsing and printing of the emission options. The text is a comma-separated
// list of option names; each name sets one flag, or, as `name=value`, gives
// a valued option its value. The options are read from the
// "hw.loweringOptions" attribute of the top-level module; problems in it are
// reported once per design, at the module's location.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/Support/LoweringOptions.h"
#include "SVTransforms/ir/HW/HWDialect.h"

#include "mlir/IR/Diagnostics.h"
#include "llvm/ADT/StringExtras.h"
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

/// The options that take a value, as `name=value`.
static const llvm::StringLiteral valuedOptionNames[] = {"locationInfoStyle",
                                                        "maxLineLength"};

/// The valid option names, for messages.
static std::string listOptionNames() {
  std::string text;
  for (const OptionName &option : optionNames) {
    if (!text.empty())
      text += ", ";
    text += option.name;
  }
  for (StringRef name : valuedOptionNames)
    text += (", " + name + "=...").str();
  return text;
}

/// Options read from the options attribute `attr` (null: the defaults); the
/// problems found go to `problems`, as one message.
static LoweringOptions readAttribute(Attribute attr, std::string &problems) {
  if (!attr)
    return {};
  llvm::raw_string_ostream os(problems);
  auto text = dyn_cast<StringAttr>(attr);
  if (!text) {
    os << "'" << LoweringOptions::attributeName
       << "' must be a string attribute, but got " << attr
       << "; it holds comma-separated names among " << listOptionNames();
    return {};
  }
  SmallVector<std::string> unknown, badValues;
  LoweringOptions options;
  for (StringRef piece : llvm::split(text.getValue(), ',')) {
    StringRef name = piece.trim();
    // A valued option with a bad value has its own message; any other
    // problem is an unknown name.
    bool valued =
        llvm::is_contained(valuedOptionNames, name.split('=').first.rtrim());
    options.parse(name, [&](const Twine &message) {
      if (valued)
        badValues.push_back(message.str());
      else
        unknown.push_back(("'" + name + "'").str());
    });
  }
  if (!unknown.empty())
    os << "unknown lowering option" << (unknown.size() > 1 ? "s " : " ")
       << llvm::join(unknown, ", ") << " in '" << LoweringOptions::attributeName
       << "'; the valid names are " << listOptionNames();
  for (const std::string &message : badValues)
    os << (problems.empty() ? "" : "; ") << message;
  return options;
}

/// Whether `op` is where its design's option problems are reported: the
/// design itself, or an operation of the first module of its kind. Passes on
/// modules run in parallel and MLIR orders their diagnostics by module; a
/// fixed reporter gives the error the same place among the others in every
/// run.
static bool isReporter(Operation *op) {
  ModuleOp design = getDesign(op);
  if (!design)
    return false;
  if (op == design.getOperation())
    return true;
  Operation *top = design.getBody()->findAncestorOpInBlock(*op);
  for (Operation &candidate : *design.getBody())
    if (candidate.getName() == top->getName())
      return &candidate == top;
  return false;
}

/// Reads the options of `op`'s design and reports their problems, once per
/// design and context, as one error at the design's location: the
/// attribute's place in the text, without the design printed under it.
static LoweringOptions readReporting(Operation *op) {
  ModuleOp design = getDesign(op);
  Attribute attr = LoweringOptions::getDesignAttribute(op);
  std::string problems;
  LoweringOptions options = readAttribute(attr, problems);
  if (problems.empty() || !isReporter(op))
    return options;
  auto *dialect = design->getContext()->getLoadedDialect<hw::HWDialect>();
  if (!dialect || dialect->markOptionsReported(design, attr))
    mlir::emitError(design.getLoc(), problems);
  return options;
}

Attribute LoweringOptions::getDesignAttribute(Operation *op) {
  ModuleOp design = getDesign(op);
  return design ? design->getAttr(attributeName) : Attribute();
}

LoweringOptions LoweringOptions::readFor(Operation *op) {
  if (!getDesign(op))
    return {};
  return readReporting(op);
}

const LoweringOptions &LoweringOptionsCache::get(Operation *op) {
  Attribute current = LoweringOptions::getDesignAttribute(op);
  // Read again where the problems are reported, if this cache has not
  // been there yet, so that a run that begins at another module still
  // reports them.
  if (valid && current == attr && (reporterSeen || !isReporter(op)))
    return options;
  options = LoweringOptions::readFor(op);
  reporterSeen = reporterSeen && current == attr;
  reporterSeen |= getDesign(op) && isReporter(op);
  attr = current;
  valid = true;
  return options;
}

void LoweringOptions::parse(StringRef text, ErrorHandler errorHandler) {
  while (!text.empty()) {
    auto [piece, rest] = text.split(',');
    text = rest;
    StringRef name = piece.trim();
    if (name.empty())
      continue;
    auto [key, value] = name.split('=');
    key = key.rtrim();
    value = value.ltrim();
    if (key == "locationInfoStyle") {
      if (value == "comments")
        locationInfoStyle = LocationInfoStyle::Comments;
      else if (value == "none")
        locationInfoStyle = LocationInfoStyle::None;
      else if (value == "attributes")
        locationInfoStyle = LocationInfoStyle::Attributes;
      else
        errorHandler("lowering option 'locationInfoStyle' takes comments, "
                     "none or attributes, not '" +
                     value + "'");
      continue;
    }
    if (key == "maxLineLength") {
      unsigned length;
      if (value.getAsInteger(10, length) || length < 20)
        errorHandler("lowering option 'maxLineLength' takes a number of at "
                     "least 20, not '" +
                     value + "'");
      else
        maxLineLength = length;
      continue;
    }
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
  auto add = [&](const Twine &option) {
    text += (text.empty() ? "" : ",") + option.str();
  };
  if (locationInfoStyle == LocationInfoStyle::None)
    add("locationInfoStyle=none");
  else if (locationInfoStyle == LocationInfoStyle::Attributes)
    add("locationInfoStyle=attributes");
  if (maxLineLength != LoweringOptions().maxLineLength)
    add("maxLineLength=" + Twine(maxLineLength));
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
