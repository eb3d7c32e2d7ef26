//===- PassCatalogueTest.cpp - creation functions and options
//---------------===//
//
// Every creation function yields a pass with the catalogued names, anchor,
// dependent dialects and option defaults; records reach the pass; clones made
// by the pass infrastructure carry the option values of their original.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"
#include "SVTransforms/ir/Dialects.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Pass/PassManager.h"

#include "gtest/gtest.h"

#include <functional>

using namespace mlir;
using namespace trelvo::sv;

namespace {

/// One catalogue row: how to make the pass and what it must report.
struct CatalogueEntry {
  // A function and not a finished pass, because the table is static and shared while each test run
  // needs a pass of its own.
  std::function<std::unique_ptr<Pass>()> create;
  const char *name;
  const char *argument;
  const char *description;
  // The operation the pass runs on. The test compares it with "builtin.module" and treats any
  // other value as "hw.module", so a third kind of anchor would need a change there.
  const char *anchor;
  // The dependent dialects without "builtin", in name order, because they are compared as a
  // sequence with the names from the registry, which keeps them sorted.
  std::vector<std::string> dialects;
  /// The textual pipeline of a default pass: argument and default options.
  const char *defaultPipeline;
};

const std::vector<CatalogueEntry> &catalogue() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. In the pipeline texts the options are sorted by name and an empty default still prints
  // its name, as in "module= "; a pass without options prints no braces.
  static const std::vector<CatalogueEntry> entries = {
      {[] { return createHWGeneratorCalloutPass(); },
       "HWGeneratorCalloutPass",
       "hw-generator-callout",
       "Lower Generator Schema to external module",
       "builtin.module",
       {},
       "hw-generator-callout{generator-executable= "
       "generator-executable-arguments= schema-name=}"},
      {[] { return createHWCleanup(); },
       "HWCleanup",
       "hw-cleanup",
       "Cleanup transformations for operations in hw.module bodies",
       "hw.module",
       {},
       "hw-cleanup{merge-always-blocks=true}"},
      {[] { return createHWStubExternalModules(); },
       "HWStubExternalModules",
       "hw-stub-external-modules",
       "transform external hw modules to empty hw modules",
       "builtin.module",
       {"sv"},
       "hw-stub-external-modules"},
      {[] { return createHWLegalizeModules(); },
       "HWLegalizeModules",
       "hw-legalize-modules",
       "Eliminate features marked unsupported in LoweringOptions",
       "hw.module",
       {"comb", "sv"},
       "hw-legalize-modules"},
      {[] { return createPrettifyVerilog(); },
       "PrettifyVerilog",
       "prettify-verilog",
       "Transformations to improve quality of ExportVerilog output",
       "hw.module",
       {},
       "prettify-verilog"},
      {[] { return createHWExportModuleHierarchy(); },
       "HWExportModuleHierarchy",
       "hw-export-module-hierarchy",
       "Export module and instance hierarchy information",
       "builtin.module",
       {"emit", "sv"},
       "hw-export-module-hierarchy"},
      {[] { return createSVMaskNonSynthesizable(); },
       "SVMaskNonSynthesizable",
       "sv-mask-non-synthesizable",
       "Hide non-synthesizable SV ops from synthesis tools",
       "builtin.module",
       {"sv"},
       "sv-mask-non-synthesizable{macro=SYNTHESIS mode=ifdef}"},
      {[] { return createSVTraceIVerilog(); },
       "SVTraceIVerilog",
       "sv-trace-iverilog",
       "Add tracing to an iverilog simulated module",
       "builtin.module",
       {"sv"},
       "sv-trace-iverilog{dir-name=./ module= top-only=true}"},
      {[] { return createHWEliminateInOutPorts(); },
       "HWEliminateInOutPorts",
       "hw-eliminate-inout-ports",
       "Raises usages of inout ports into explicit input and output ports",
       "builtin.module",
       {"sv"},
       "hw-eliminate-inout-ports{read-suffix=_rd write-suffix=_wr}"},
  };
  return entries;
}

/// Reaches `Pass::canScheduleOn`, which the pass infrastructure keeps
/// protected: naming it through a derived class yields a plain member pointer.
struct ScheduleQuery : Pass {
  using Pass::canScheduleOn;
  // Shares its name with the inherited member but takes the pass as an extra argument, so the two
  // are overloads. No ScheduleQuery object is ever created; the struct exists only to give access.
  static bool canScheduleOn(const Pass &pass, RegisteredOperationName name) {
    // The declared pointer type selects the inherited one-argument overload. Its class is Pass and
    // not ScheduleQuery, which is why it can be applied to a pass of any type.
    bool (Pass::*query)(RegisteredOperationName) const =
        &ScheduleQuery::canScheduleOn;
    // A call through a member pointer is still virtual, so the answer comes from the actual pass
    // class.
    return (pass.*query)(name);
  }
};

// The printed pipeline holds the argument and the current value of every option, defaults
// included. Comparing this text lets the tests check option values without knowing the concrete
// pass classes.
std::string pipelineText(Pass &pass) {
  std::string text;
  llvm::raw_string_ostream os(text);
  pass.printAsTextualPipeline(os);
  return text;
}

class PassCatalogueTest : public ::testing::Test {
protected:
  PassCatalogueTest() {
    DialectRegistry registry;
    trelvo::registerHardwareDialects(registry);
    context.appendDialectRegistry(registry);
    // Appending the registry only makes the dialects available. They have to be loaded as well,
    // because the lookup of registered operation names finds only operations of loaded dialects.
    context.loadAllAvailableDialects();
  }

  MLIRContext context;
};

TEST_F(PassCatalogueTest, EveryPassReportsItsCatalogueEntry) {
  auto moduleName = RegisteredOperationName::lookup("builtin.module", &context);
  auto hwModuleName = RegisteredOperationName::lookup("hw.module", &context);
  // Both lookups return optionals that are dereferenced in the loop, so the test stops here if
  // either operation is not registered.
  ASSERT_TRUE(moduleName && hwModuleName);

  for (const CatalogueEntry &entry : catalogue()) {
    // Adds the pass argument to any failure message in this round, since the checks are the same
    // for every row.
    SCOPED_TRACE(entry.argument);
    std::unique_ptr<Pass> pass = entry.create();
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->getName(), entry.name);
    EXPECT_EQ(pass->getArgument(), entry.argument);
    EXPECT_EQ(pass->getDescription(), entry.description);
    // The name is empty for a pass that can run on any operation, so this has to hold before the
    // next line dereferences it.
    ASSERT_TRUE(pass->getOpName());
    EXPECT_EQ(*pass->getOpName(), entry.anchor);

    bool onModule = StringRef(entry.anchor) == "builtin.module";
    // A pass must accept its own anchor and refuse the other one, so exactly one of these two
    // queries is true for each row.
    EXPECT_EQ(ScheduleQuery::canScheduleOn(*pass, *moduleName), onModule);
    EXPECT_EQ(ScheduleQuery::canScheduleOn(*pass, *hwModuleName), !onModule);

    // A new registry for each pass, since names only accumulate in it and a shared one would show
    // the dialects of earlier rows too.
    DialectRegistry registry;
    pass->getDependentDialects(registry);
    std::vector<std::string> dialects;
    // The registry always holds the builtin dialect besides the pass's own.
    for (StringRef dialect : registry.getDialectNames())
      if (dialect != "builtin")
        dialects.push_back(dialect.str());
    EXPECT_EQ(dialects, entry.dialects);

    EXPECT_EQ(pipelineText(*pass), entry.defaultPipeline);
  }
}

TEST_F(PassCatalogueTest, RecordsReachThePass) {
  struct Case {
    std::unique_ptr<Pass> pass;
    const char *pipeline;
  };
  // Records are filled by position, in an order that differs from the sorted text. For example,
  // SVTraceIVerilogOptions{false, "Sub", "out/"} sets top-only, module and dir-name, which print
  // as dir-name, module and top-only. Swapping two string fields of a record would still compile,
  // but the text would no longer match.
  Case cases[] = {
      {createHWCleanup(HWCleanupOptions{false}),
       "hw-cleanup{merge-always-blocks=false}"},
      {createHWGeneratorCalloutPass(
           HWGeneratorCalloutPassOptions{"Schema", "gen", "-a;-b"}),
       "hw-generator-callout{generator-executable=gen "
       "generator-executable-arguments=-a;-b schema-name=Schema}"},
      {createSVMaskNonSynthesizable(SVMaskNonSynthesizableOptions{
           MaskNonSynthesizableMode::Delete, "SYN"}),
       "sv-mask-non-synthesizable{macro=SYN mode=delete}"},
      {createSVTraceIVerilog(SVTraceIVerilogOptions{false, "Sub", "out/"}),
       "sv-trace-iverilog{dir-name=out/ module=Sub top-only=false}"},
      {createHWEliminateInOutPorts(HWEliminateInOutPortsOptions{"_in", "_out"}),
       "hw-eliminate-inout-ports{read-suffix=_in write-suffix=_out}"},
      // A record holding the defaults behaves like the default pass.
      {createSVTraceIVerilog(SVTraceIVerilogOptions{true, "", "./"}),
       "sv-trace-iverilog{dir-name=./ module= top-only=true}"},
  };
  // Taken by reference because a Case owns its pass through a unique_ptr and cannot be copied.
  for (Case &c : cases)
    EXPECT_EQ(pipelineText(*c.pass), c.pipeline);
}

TEST_F(PassCatalogueTest, DefaultRecordsEqualDefaultOptions) {
  // An empty record and the call without arguments must lead to the same option values. Comparing
  // the two texts with each other, not with a literal, keeps this test valid when a default
  // changes on both sides.
  EXPECT_EQ(pipelineText(*createHWCleanup(HWCleanupOptions{})),
            pipelineText(*createHWCleanup()));
  EXPECT_EQ(pipelineText(
                *createSVMaskNonSynthesizable(SVMaskNonSynthesizableOptions{})),
            pipelineText(*createSVMaskNonSynthesizable()));
  EXPECT_EQ(pipelineText(*createSVTraceIVerilog(SVTraceIVerilogOptions{})),
            pipelineText(*createSVTraceIVerilog()));
  EXPECT_EQ(pipelineText(
                *createHWEliminateInOutPorts(HWEliminateInOutPortsOptions{})),
            pipelineText(*createHWEliminateInOutPorts()));
}

TEST_F(PassCatalogueTest, ClonesCarryParsedOptionValues) {
  PassManager pm(&context);
  std::unique_ptr<Pass> pass = createHWEliminateInOutPorts();
  // The value is set by parsing and not through a record, and only for one of the two options, so
  // the clone has to show the parsed "_in" next to the default "_wr".
  ASSERT_TRUE(succeeded(pass->initializeOptions(
      "read-suffix=_in", [](const Twine &) { return failure(); })));
  // The pass manager now owns the pass and the local pointer is null, so the result can only be
  // examined through a pass manager.
  pm.addPass(std::move(pass));

  // Copying a pass manager clones each pass through the infrastructure.
  OpPassManager copy(pm);
  // Guards the dereference of begin() below.
  ASSERT_EQ(copy.size(), 1u);
  EXPECT_EQ(pipelineText(*copy.getPasses().begin()),
            "hw-eliminate-inout-ports{read-suffix=_in write-suffix=_wr}");
}

TEST_F(PassCatalogueTest, EnumOptionRejectsUnknownText) {
  std::unique_ptr<Pass> pass = createSVMaskNonSynthesizable();
  std::string errors;
  // Three ways to miss a valid value: wrong letter case, no text at all and an unknown word. Only
  // the lower-case spelling "delete" is accepted further down.
  for (const char *text : {"mode=Delete", "mode=", "mode=erase"}) {
    SCOPED_TRACE(text);
    // The error callback discards the message and returns failure. All three attempts go to the
    // same pass, so the check after the loop covers their combined effect.
    EXPECT_TRUE(failed(pass->initializeOptions(
        text, [](const Twine &) { return failure(); })));
  }
  // A failed parse leaves the previous value in place.
  EXPECT_EQ(pipelineText(*pass),
            "sv-mask-non-synthesizable{macro=SYNTHESIS mode=ifdef}");
  // The same pass still accepts a valid value after the failed attempts, and setting the mode
  // leaves the macro name as it was.
  ASSERT_TRUE(succeeded(pass->initializeOptions(
      "mode=delete", [](const Twine &) { return failure(); })));
  EXPECT_EQ(pipelineText(*pass),
            "sv-mask-non-synthesizable{macro=SYNTHESIS mode=delete}");
}

} // namespace
