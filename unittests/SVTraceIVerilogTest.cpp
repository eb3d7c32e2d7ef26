//===- SVTraceIVerilogTest.cpp - sv-trace-iverilog option state -----------===//
//
// In top-only mode the tracing pass stores the inferred top module's name in
// its "module" option; the value stays there after the run and is replaced
// on every run, which only a host holding the pass object can observe.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"
#include "SVTransforms/ir/Dialects.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"

#include "gtest/gtest.h"

#include <string>

using namespace mlir;
using namespace trelvo::sv;

namespace {

std::string pipelineText(Pass &pass) {
  std::string text;
  llvm::raw_string_ostream os(text);
  pass.printAsTextualPipeline(os);
  return text;
}

/// Counts the verbatim blocks at the start of the body of hw.module `name`.
unsigned countLeadingVerbatims(ModuleOp design, StringRef name) {
  Operation *module = SymbolTable::lookupSymbolIn(design, name);
  if (!module || module->getNumRegions() != 1 || module->getRegion(0).empty())
    return 0;
  unsigned count = 0;
  for (Operation &op : module->getRegion(0).front()) {
    if (op.getName().getStringRef() != "sv.verbatim")
      break;
    ++count;
  }
  return count;
}

class SVTraceIVerilogTest : public ::testing::Test {
protected:
  SVTraceIVerilogTest() {
    DialectRegistry registry;
    trelvo::registerHardwareDialects(registry);
    context.appendDialectRegistry(registry);
    context.loadAllAvailableDialects();
  }

  OwningOpRef<ModuleOp> parse(StringRef text) {
    return parseSourceString<ModuleOp>(text, &context);
  }

  MLIRContext context;
};

TEST_F(SVTraceIVerilogTest, TopOnlyRunsStoreTheTopNameInTheOption) {
  auto first = parse(R"mlir(
    hw.module @Sub() {
      hw.output
    }
    hw.module @Top() {
      hw.instance "s0" @Sub() -> ()
      hw.output
    }
  )mlir");
  auto second = parse(R"mlir(
    hw.module @Sub() {
      hw.output
    }
    hw.module @Other() {
      hw.instance "s0" @Sub() -> ()
      hw.output
    }
  )mlir");
  ASSERT_TRUE(first && second);

  PassManager pm(&context);
  std::unique_ptr<Pass> owned =
      createSVTraceIVerilog(SVTraceIVerilogOptions{true, "Sub", "./"});
  Pass *pass = owned.get();
  pm.addPass(std::move(owned));

  ASSERT_TRUE(succeeded(pm.run(*first)));
  EXPECT_EQ(pipelineText(*pass),
            "sv-trace-iverilog{dir-name=./ module=Top top-only=true}");
  EXPECT_EQ(countLeadingVerbatims(*first, "Top"), 1u);
  EXPECT_EQ(countLeadingVerbatims(*first, "Sub"), 0u);

  // The name kept from the first run does not select the module of the next.
  ASSERT_TRUE(succeeded(pm.run(*second)));
  EXPECT_EQ(pipelineText(*pass),
            "sv-trace-iverilog{dir-name=./ module=Other top-only=true}");
  EXPECT_EQ(countLeadingVerbatims(*second, "Other"), 1u);
  EXPECT_EQ(countLeadingVerbatims(*second, "Sub"), 0u);
}

TEST_F(SVTraceIVerilogTest, FailedRunLeavesTheOptionAlone) {
  auto design = parse(R"mlir(
    hw.module @A() {
      hw.output
    }
    hw.module @B() {
      hw.output
    }
  )mlir");
  ASSERT_TRUE(design);

  PassManager pm(&context);
  std::unique_ptr<Pass> owned =
      createSVTraceIVerilog(SVTraceIVerilogOptions{true, "B", "./"});
  Pass *pass = owned.get();
  pm.addPass(std::move(owned));

  ScopedDiagnosticHandler silence(&context,
                                  [](Diagnostic &) { return success(); });
  EXPECT_TRUE(failed(pm.run(*design)));
  EXPECT_EQ(pipelineText(*pass),
            "sv-trace-iverilog{dir-name=./ module=B top-only=true}");
  EXPECT_EQ(countLeadingVerbatims(*design, "A"), 0u);
  EXPECT_EQ(countLeadingVerbatims(*design, "B"), 0u);
}

} // namespace
