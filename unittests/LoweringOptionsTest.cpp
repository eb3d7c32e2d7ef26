//===- LoweringOptionsTest.cpp - emission options -------------------------===//
//
// Parsing the option text (known names, spacing, unknown names and their
// messages), reading the options attribute of a top-level module and writing
// it back, the round trip through the text form, and where and how often
// problems are reported.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/Support/LoweringOptions.h"
#include "SVTransforms/ir/HW/HWDialect.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OwningOpRef.h"

#include "gtest/gtest.h"

#include <string>
#include <vector>

using namespace mlir;
using trelvo::LoweringOptions;
using trelvo::LoweringOptionsCache;

namespace {

/// Parses `text` and collects the messages it produces.
LoweringOptions parseCollecting(StringRef text,
                                std::vector<std::string> &messages) {
  // A Twine only refers to the pieces it was built from, which may be temporaries of the reporting
  // call, so the text is copied into a std::string before the callback returns. The callback
  // appends and nothing here clears the vector, so a caller that reuses one sees older messages
  // first.
  return LoweringOptions(text, [&](const llvm::Twine &message) {
    messages.push_back(message.str());
  });
}

TEST(LoweringOptionsTest, DefaultsAreAllOff) {
  LoweringOptions options;
  EXPECT_FALSE(options.packedArraysForbidden);
  EXPECT_FALSE(options.clockedAssertionsForbidden);
  EXPECT_FALSE(options.eventControlExpressionsAllowed);
  EXPECT_EQ(options.locationInfoStyle,
            LoweringOptions::LocationInfoStyle::Comments);
  EXPECT_EQ(options.maxLineLength, 100u);
  // Values equal to the defaults are left out of the text, so neither locationInfoStyle=comments
  // nor maxLineLength=100 is printed here.
  EXPECT_EQ(options.toString(), "");
}

TEST(LoweringOptionsTest, ParsesKnownNames) {
  struct Case {
    const char *text;
    bool packed, clocked, eventControl;
  };
  // The later rows cover the list syntax. Blanks around a name or comma are ignored, the empty
  // items in ",,disallowClockedAssertions,," are skipped without a message, and naming an option
  // twice is the same as naming it once.
  const Case cases[] = {
      {"", false, false, false},
      {"disallowPackedArrays", true, false, false},
      {"disallowClockedAssertions", false, true, false},
      {"exprInEventControl", false, false, true},
      {"disallowPackedArrays,disallowClockedAssertions", true, true, false},
      {" exprInEventControl , disallowPackedArrays ", true, false, true},
      {",,disallowClockedAssertions,,", false, true, false},
      {"disallowPackedArrays,disallowPackedArrays", true, false, false},
  };
  for (const Case &c : cases) {
    // A fresh vector for each row keeps a message from one row out of the checks of the next.
    std::vector<std::string> messages;
    LoweringOptions options = parseCollecting(c.text, messages);
    EXPECT_TRUE(messages.empty()) << c.text;
    EXPECT_EQ(options.packedArraysForbidden, c.packed) << c.text;
    EXPECT_EQ(options.clockedAssertionsForbidden, c.clocked) << c.text;
    EXPECT_EQ(options.eventControlExpressionsAllowed, c.eventControl) << c.text;
  }
}

TEST(LoweringOptionsTest, UnknownNamesAreReportedAndTheRestApplies) {
  std::vector<std::string> messages;
  LoweringOptions options = parseCollecting(
      "bogus, "
      "disallowPackedArrays,DisallowClockedAssertions,exprInEventControl",
      messages);
  // The count is asserted, not just expected, because the next two lines index into the vector.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "unknown lowering option 'bogus'");
  // Names are matched case-sensitively: the capital D makes this one unknown, so its flag stays
  // off below, while the names before and after it still take effect.
  EXPECT_EQ(messages[1], "unknown lowering option 'DisallowClockedAssertions'");
  EXPECT_TRUE(options.packedArraysForbidden);
  EXPECT_FALSE(options.clockedAssertionsForbidden);
  EXPECT_TRUE(options.eventControlExpressionsAllowed);
}

TEST(LoweringOptionsTest, ParseAddsToCurrentValues) {
  std::vector<std::string> messages;
  LoweringOptions options = parseCollecting("disallowPackedArrays", messages);
  // parse touches only the options named in its text. If it first went back to the defaults, the
  // flag set by the constructor's text would be lost and the packed array check below would fail.
  options.parse("exprInEventControl",
                [&](const llvm::Twine &m) { messages.push_back(m.str()); });
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(options.packedArraysForbidden);
  EXPECT_TRUE(options.eventControlExpressionsAllowed);
}

TEST(LoweringOptionsTest, PrintsNamesInFixedOrder) {
  LoweringOptions options;
  // The flags are set in the opposite order to the one expected in the text, which shows that
  // printing follows a fixed order of names.
  options.eventControlExpressionsAllowed = true;
  options.packedArraysForbidden = true;
  EXPECT_EQ(options.toString(), "disallowPackedArrays,exprInEventControl");
}

/// A context with a fresh top-level module and the diagnostics it reports.
class LoweringOptionsModuleTest : public ::testing::Test {
protected:
  // Members are initialized in declaration order, so the handler is registered before errors and
  // locations exist. That works because the lambda only stores `this`, and the first step that
  // could report anything is in the constructor body, when both vectors are ready.
  LoweringOptionsModuleTest()
      : module(ModuleOp::create(UnknownLoc::get(&context))),
        handler(&context, [this](Diagnostic &diag) {
          // The callback returns nothing, which MLIR takes as "handled", so no diagnostic reaches
          // the default printer. Warnings and remarks are dropped here and do not count in the
          // tests.
          if (diag.getSeverity() == DiagnosticSeverity::Error) {
            errors.push_back(diag.str());
            // Both vectors grow together, so locations[i] is where errors[i] was reported.
            locations.push_back(diag.getLocation());
          }
        }) {
    context.loadDialect<trelvo::hw::HWDialect>();
  }
  // ModuleOp is a plain handle that owns nothing, so the operation has to be erased by hand. The
  // destructor body runs before the members are destroyed, while the context that the module lives
  // in is still there.
  ~LoweringOptionsModuleTest() override { module->erase(); }

  // Declared first so that it is built before, and destroyed after, the module and the handler
  // that depend on it.
  MLIRContext context;
  ModuleOp module;
  ScopedDiagnosticHandler handler;
  std::vector<std::string> errors;
  std::vector<Location> locations;
  // The shared tail of the unknown-name messages. The test for a non-string attribute spells out
  // the same list in its own wording, so a new option changes both places.
  const std::string validNames =
      "the valid names are disallowPackedArrays, disallowClockedAssertions, "
      "exprInEventControl, locationInfoStyle=..., maxLineLength=...";
};

TEST_F(LoweringOptionsModuleTest, NullAndBareModulesGiveDefaults) {
  // A null operation is a valid argument: it gives the defaults and reports nothing, just like a
  // module without the attribute.
  EXPECT_EQ(LoweringOptions::readFor(nullptr), LoweringOptions());
  EXPECT_EQ(LoweringOptions::readFor(module), LoweringOptions());
  EXPECT_FALSE(LoweringOptions::getAttributeFrom(module));
  EXPECT_FALSE(LoweringOptions::getAttributeFrom(ModuleOp()));
  EXPECT_TRUE(errors.empty());
}

TEST_F(LoweringOptionsModuleTest, ReadsTheAttribute) {
  module->setAttr("hw.loweringOptions",
                  StringAttr::get(&context, "disallowClockedAssertions"));
  StringAttr attr = LoweringOptions::getAttributeFrom(module);
  ASSERT_TRUE(attr);
  EXPECT_EQ(attr.getValue(), "disallowClockedAssertions");

  LoweringOptions options = LoweringOptions::readFor(module);
  EXPECT_FALSE(options.packedArraysForbidden);
  EXPECT_TRUE(options.clockedAssertionsForbidden);
  EXPECT_FALSE(options.eventControlExpressionsAllowed);
  EXPECT_TRUE(errors.empty());
}

TEST_F(LoweringOptionsModuleTest, ReportsBadTextOnTheModule) {
  module->setAttr("hw.loweringOptions",
                  StringAttr::get(&context, "nope,disallowPackedArrays"));
  LoweringOptions options = LoweringOptions::readFor(module);
  EXPECT_TRUE(options.packedArraysForbidden);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "unknown lowering option 'nope' in 'hw.loweringOptions'; " +
                validNames);
}

TEST_F(LoweringOptionsModuleTest, ReportsANonStringAttribute) {
  Builder builder(&context);
  module->setAttr("hw.loweringOptions", builder.getI32IntegerAttr(3));
  // An attribute of the wrong type comes back as null and without a diagnostic. The single error
  // counted below therefore comes from readFor, which then falls back to the defaults.
  EXPECT_FALSE(LoweringOptions::getAttributeFrom(module));
  EXPECT_EQ(LoweringOptions::readFor(module), LoweringOptions());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "'hw.loweringOptions' must be a string attribute, but got 3 : "
            "i32; it holds comma-separated names among disallowPackedArrays, "
            "disallowClockedAssertions, exprInEventControl, "
            "locationInfoStyle=..., maxLineLength=...");
}

TEST_F(LoweringOptionsModuleTest, ReportsABadValueByItsOwnMessage) {
  module->setAttr(
      "hw.loweringOptions",
      StringAttr::get(&context, "nope,maxLineLength=5,locationInfoStyle=x"));
  LoweringOptions options = LoweringOptions::readFor(module);
  EXPECT_EQ(options.maxLineLength, 100u);
  // Three bad items in one attribute give one diagnostic, with the parts joined by "; ". The
  // rejected length 5 leaves the default of 100 in place.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "unknown lowering option 'nope' in 'hw.loweringOptions'; " +
                validNames +
                "; lowering option 'maxLineLength' takes a number of at least "
                "20, not '5'; lowering option 'locationInfoStyle' takes "
                "comments, none or attributes, not 'x'");
}

TEST(LoweringOptionsTest, ParsesValuedOptions) {
  using Style = LoweringOptions::LocationInfoStyle;
  struct Case {
    const char *text;
    Style style;
    unsigned length;
    // Null when the text is valid; otherwise the whole text of the one expected message.
    const char *error;
  };
  // These rows fix the edges of valued options: blanks around "=" are ignored, the last of two
  // settings wins, and the lower bound is inclusive, so 20 is accepted and 19 is not. A bare
  // maxLineLength without "=" is reported as having the empty value ''.
  const Case cases[] = {
      {"locationInfoStyle=none", Style::None, 100, nullptr},
      {"locationInfoStyle = attributes", Style::Attributes, 100, nullptr},
      {"locationInfoStyle=attributes,locationInfoStyle=comments",
       Style::Comments, 100, nullptr},
      {"maxLineLength=80", Style::Comments, 80, nullptr},
      {"maxLineLength=20,locationInfoStyle=none", Style::None, 20, nullptr},
      {"locationInfoStyle=yosys", Style::Comments, 100,
       "lowering option 'locationInfoStyle' takes comments, none or "
       "attributes, not 'yosys'"},
      {"maxLineLength=19", Style::Comments, 100,
       "lowering option 'maxLineLength' takes a number of at least 20, not "
       "'19'"},
      {"maxLineLength=wide", Style::Comments, 100,
       "lowering option 'maxLineLength' takes a number of at least 20, not "
       "'wide'"},
      {"maxLineLength", Style::Comments, 100,
       "lowering option 'maxLineLength' takes a number of at least 20, not "
       "''"},
  };
  for (const Case &c : cases) {
    std::vector<std::string> messages;
    LoweringOptions options = parseCollecting(c.text, messages);
    // The rows with an error expect the default style and length, since a rejected value changes
    // nothing.
    EXPECT_EQ(options.locationInfoStyle, c.style) << c.text;
    EXPECT_EQ(options.maxLineLength, c.length) << c.text;
    if (c.error) {
      ASSERT_EQ(messages.size(), 1u) << c.text;
      EXPECT_EQ(messages[0], c.error) << c.text;
    } else {
      EXPECT_TRUE(messages.empty()) << c.text;
    }
  }
}

TEST_F(LoweringOptionsModuleTest, RoundTripsThroughTheAttribute) {
  // Every combination of the three flags and of the valued options survives
  // toString, the attribute and parsing back.
  for (unsigned bits = 0; bits < 32; ++bits) {
    // The low three bits are the flags. For example, bits = 13 is 8 + 4 + 1: packed arrays
    // forbidden, event control expressions allowed, style Attributes and length 100.
    LoweringOptions options;
    options.packedArraysForbidden = bits & 1;
    options.clockedAssertionsForbidden = bits & 2;
    options.eventControlExpressionsAllowed = bits & 4;
    // Bit 16 is used twice, for the style when bit 8 is set and for the length below. So 8 gives
    // Attributes with length 100, 16 gives Comments with 72, and 24 gives None with 72.
    if (bits & 8)
      options.locationInfoStyle =
          bits & 16 ? LoweringOptions::LocationInfoStyle::None
                    : LoweringOptions::LocationInfoStyle::Attributes;
    if (bits & 16)
      options.maxLineLength = 72;

    std::vector<std::string> messages;
    // The text form is checked without the module first, so a failure here points at printing or
    // parsing and not at the attribute.
    EXPECT_EQ(parseCollecting(options.toString(), messages), options) << bits;
    EXPECT_TRUE(messages.empty()) << bits;

    options.setAsAttribute(module);
    StringAttr attr = LoweringOptions::getAttributeFrom(module);
    // The attribute has to be present even for bits = 0, where every option has its default value.
    ASSERT_TRUE(attr) << bits;
    EXPECT_EQ(attr.getValue(), options.toString()) << bits;
    // The same module is read again after each change of its attribute, so a result remembered
    // from an earlier round would fail here.
    EXPECT_EQ(LoweringOptions::readFor(module), options) << bits;
  }
  EXPECT_TRUE(errors.empty());
}

/// Appends an operation named `name` to `block` and returns it.
static Operation *append(Block *block, StringRef name) {
  // The context comes from the operation around the block, so the block must already be attached
  // to one.
  OperationState state(UnknownLoc::get(block->getParentOp()->getContext()),
                       name);
  // One empty region is added so that a caller can nest a block in the new operation.
  state.addRegion();
  Operation *op = Operation::create(state);
  // The block takes ownership, so the operation goes away together with the module.
  block->push_back(op);
  return op;
}

TEST_F(LoweringOptionsModuleTest, ReportsOncePerDesign) {
  // The "test" operations belong to no registered dialect, so the context has to permit them
  // before the first one is created.
  context.allowUnregisteredDialects();
  module->setAttr("hw.loweringOptions",
                  StringAttr::get(&context, "nope,disallowPackedArrays"));
  Operation *other = append(module.getBody(), "test.other");
  Operation *first = append(module.getBody(), "test.unit");
  Operation *second = append(module.getBody(), "test.unit");
  Block *inner = new Block;
  // The region takes ownership of the block. This has to come before the next append, which looks
  // up the block's parent operation.
  first->getRegion(0).push_back(inner);
  Operation *nested = append(inner, "test.nested");

  // Every operation reads the options; whichever reads them first reports,
  // at the design's location, and the others stay quiet.
  for (Operation *op : {second, first, nested, other, module.getOperation()})
    EXPECT_TRUE(LoweringOptions::readFor(op).packedArraysForbidden);
  // Five reads, the first from an operation inside the module and the last from the module itself,
  // add up to one error.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "unknown lowering option 'nope' in "
                       "'hw.loweringOptions'; " +
                           validNames);
  EXPECT_EQ(locations[0], module.getLoc());

  // Another design of the same context reports its own problems.
  OwningOpRef<ModuleOp> another = ModuleOp::create(UnknownLoc::get(&context));
  another.get()->setAttr("hw.loweringOptions",
                         StringAttr::get(&context, "nope"));
  // The returned options are not needed; the call is made for the diagnostic it emits.
  LoweringOptions::readFor(*another);
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(LoweringOptionsModuleTest, CacheReadsOncePerAttribute) {
  context.allowUnregisteredDialects();
  module->setAttr("hw.loweringOptions", StringAttr::get(&context, "nope"));
  Operation *first = append(module.getBody(), "test.unit");
  Operation *second = append(module.getBody(), "test.unit");

  LoweringOptionsCache cache;
  // The first lookup reads the attribute and reports 'nope'. The two after it find the same
  // attribute on the same module and add no error.
  cache.get(second);
  cache.get(first);
  cache.get(first);
  EXPECT_EQ(errors.size(), 1u);

  // A copy keeps what was read; a new attribute is read and reported again.
  LoweringOptionsCache copy = cache;
  copy.get(first);
  EXPECT_EQ(errors.size(), 1u);
  module->setAttr("hw.loweringOptions",
                  StringAttr::get(&context, "disallowPackedArrays,odd,even"));
  // The copy already holds a result for the old attribute. Getting the flag from the new text
  // shows that an entry is used only while the attribute is unchanged.
  EXPECT_TRUE(copy.get(first).packedArraysForbidden);
  ASSERT_EQ(errors.size(), 2u);
  // Several unknown names share one message, which uses the plural and quotes them in the order of
  // the text.
  EXPECT_EQ(errors[1], "unknown lowering options 'odd', 'even' in "
                       "'hw.loweringOptions'; " +
                           validNames);
}

} // namespace
