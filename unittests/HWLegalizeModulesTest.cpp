//===- HWLegalizeModulesTest.cpp - hw-legalize-modules run behaviour ------===//
//
// What textual tests cannot see of hw-legalize-modules: whether a run keeps
// the analyses of its module, and that the emission options are parsed again
// only when the top-level module's options attribute changes, so that a pass
// object reports problems in the options text once.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"
#include "SVTransforms/ir/Dialects.h"
#include "SVTransforms/ir/HW/HWTypes.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/Pass.h"
#include "mlir/Pass/PassManager.h"

#include "gtest/gtest.h"

#include <string>
#include <vector>

using namespace mlir;

namespace {

/// An analysis that counts how often it is built.
struct ProbeAnalysis {
  static inline int numBuilt = 0;
  explicit ProbeAnalysis(Operation *) { ++numBuilt; }
};

/// Asks for the probe analysis and keeps every analysis.
struct ProbePass : PassWrapper<ProbePass, OperationPass<>> {
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(ProbePass)
  StringRef getArgument() const override { return "probe"; }
  void runOnOperation() override {
    (void)getAnalysis<ProbeAnalysis>();
    markAllAnalysesPreserved();
  }
};

class HWLegalizeModulesTest : public ::testing::Test {
protected:
  HWLegalizeModulesTest() {
    DialectRegistry registry;
    trelvo::registerHardwareDialects(registry);
    context.appendDialectRegistry(registry);
    context.loadAllAvailableDialects();
    context.disableMultithreading();
  }

  OwningOpRef<ModuleOp> parse(StringRef text) {
    return parseSourceString<ModuleOp>(text, &context);
  }

  /// Counts the probe analyses built by probe, legalize, probe on each module.
  int countProbesAroundRun(ModuleOp module) {
    PassManager pm(&context);
    OpPassManager &nested = pm.nest("hw.module");
    nested.addPass(std::make_unique<ProbePass>());
    nested.addPass(trelvo::sv::createHWLegalizeModules());
    nested.addPass(std::make_unique<ProbePass>());
    ProbeAnalysis::numBuilt = 0;
    EXPECT_TRUE(succeeded(pm.run(module)));
    return ProbeAnalysis::numBuilt;
  }

  MLIRContext context;
};

TEST_F(HWLegalizeModulesTest, UnchangedModuleKeepsAnalyses) {
  // Packed arrays are allowed, so the array survives and nothing changes.
  OwningOpRef<ModuleOp> module = parse(R"mlir(
    module {
      hw.module @M(in %a : i8, in %b : i8, out o : i8) {
        %0 = hw.array_create %a, %b : i8
        %c0 = hw.constant 0 : i1
        %1 = hw.array_get %0[%c0] : !hw.array<2xi8>, i1
        hw.output %1 : i8
      }
    })mlir");
  ASSERT_TRUE(module);
  EXPECT_EQ(countProbesAroundRun(*module), 1);
}

TEST_F(HWLegalizeModulesTest, ChangedModuleDropsAnalyses) {
  OwningOpRef<ModuleOp> module = parse(R"mlir(
    module attributes {hw.loweringOptions = "disallowPackedArrays"} {
      hw.module @M(in %a : i8, in %b : i8, out o : i8) {
        %0 = hw.array_create %a, %b : i8
        %c0 = hw.constant 0 : i1
        %1 = hw.array_get %0[%c0] : !hw.array<2xi8>, i1
        hw.output %1 : i8
      }
    })mlir");
  ASSERT_TRUE(module);
  EXPECT_EQ(countProbesAroundRun(*module), 2);
}

TEST_F(HWLegalizeModulesTest, OptionsParsedOncePerAttribute) {
  OwningOpRef<ModuleOp> module = parse(R"mlir(
    module attributes {hw.loweringOptions = "disallowPackedArrays,bogus"} {
      hw.module @A() {
        hw.output
      }
      hw.module @B() {
        hw.output
      }
    })mlir");
  ASSERT_TRUE(module);

  std::vector<std::string> errors;
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    if (diag.getSeverity() == DiagnosticSeverity::Error)
      errors.push_back(diag.str());
    return success();
  });

  // One pass object over two modules, run twice: one parse, one report.
  PassManager pm(&context);
  pm.nest("hw.module").addPass(trelvo::sv::createHWLegalizeModules());
  ASSERT_TRUE(succeeded(pm.run(*module)));
  ASSERT_TRUE(succeeded(pm.run(*module)));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find("bogus"), std::string::npos);

  // A different attribute is parsed again, by the same pass object.
  (*module)->setAttr(
      "hw.loweringOptions",
      StringAttr::get(&context, "disallowClockedAssertions,odd"));
  ASSERT_TRUE(succeeded(pm.run(*module)));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors.back().find("odd"), std::string::npos);
}

TEST_F(HWLegalizeModulesTest, ClonesKeepParsedOptions) {
  // Enough modules for the pass manager to run clones on several threads.
  std::string text = "module attributes {hw.loweringOptions = "
                     "\"disallowPackedArrays,bogus\"} {";
  for (int i = 0; i != 16; ++i)
    text += "hw.module @M" + std::to_string(i) +
            "(in %a : i8, out o : i8) {"
            "  %0 = hw.array_create %a : i8"
            "  %c0 = hw.constant 0 : i0"
            "  %1 = hw.array_get %0[%c0] : !hw.array<1xi8>, i0"
            "  hw.output %1 : i8"
            "}";
  text += "}";
  OwningOpRef<ModuleOp> module = parse(text);
  ASSERT_TRUE(module);

  int numErrors = 0;
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    if (diag.getSeverity() == DiagnosticSeverity::Error)
      ++numErrors;
    return success();
  });

  // The first, single-threaded run parses the options once. The clones made
  // for the multi-threaded run copy what was parsed and do not parse again.
  PassManager pm(&context);
  pm.nest("hw.module").addPass(trelvo::sv::createHWLegalizeModules());
  ASSERT_TRUE(succeeded(pm.run(*module)));
  EXPECT_EQ(numErrors, 1);

  OwningOpRef<ModuleOp> second = parse(text);
  ASSERT_TRUE(second);
  context.enableMultithreading();
  ASSERT_TRUE(succeeded(pm.run(*second)));
  EXPECT_EQ(numErrors, 1);
  // The clones lowered the arrays all the same.
  second->walk([](Operation *op) {
    for (Type type : op->getResultTypes())
      EXPECT_FALSE(isa<trelvo::hw::ArrayType>(type));
  });
}

} // namespace
