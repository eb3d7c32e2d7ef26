//===- HWCleanupTest.cpp - hw-cleanup analysis preservation ---------------===//
//
// hw-cleanup declares all analyses preserved exactly when it merged nothing
// in a module. A probe pass caches an analysis on each module before the
// cleanup runs, and a second probe after it asks whether the analysis is
// still cached.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"
#include "SVTransforms/ir/Dialects.h"
#include "SVTransforms/ir/HW/HWOps.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/Pass.h"
#include "mlir/Pass/PassManager.h"

#include "llvm/ADT/StringMap.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace trelvo;

namespace {

/// An analysis that only records that it was computed.
struct ProbeAnalysis {
  explicit ProbeAnalysis(Operation *) {}
};

/// Computes `ProbeAnalysis` on the module and declares it preserved.
struct CacheProbePass
    : public PassWrapper<CacheProbePass, OperationPass<hw::HWModuleOp>> {
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(CacheProbePass)
  StringRef getArgument() const final { return "test-cache-probe"; }
  void runOnOperation() override {
    getAnalysis<ProbeAnalysis>();
    markAllAnalysesPreserved();
  }
};

/// Records, per module name, whether `ProbeAnalysis` is still cached.
struct CheckProbePass
    : public PassWrapper<CheckProbePass, OperationPass<hw::HWModuleOp>> {
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(CheckProbePass)
  explicit CheckProbePass(llvm::StringMap<bool> &cached) : cached(cached) {}
  StringRef getArgument() const final { return "test-check-probe"; }
  void runOnOperation() override {
    cached[getOperation().getSymName()] =
        getCachedAnalysis<ProbeAnalysis>().has_value();
  }
  llvm::StringMap<bool> &cached;
};

/// Runs probe, cleanup, probe on every module of `source` and returns
/// whether each module's analysis survived the cleanup.
llvm::StringMap<bool> runProbed(StringRef source,
                                std::unique_ptr<Pass> cleanup) {
  DialectRegistry registry;
  registerHardwareDialects(registry);
  MLIRContext context(registry);
  // The result map is shared by the check pass; one thread keeps it simple.
  context.disableMultithreading();
  context.loadAllAvailableDialects();

  llvm::StringMap<bool> cached;
  OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(source, &context);
  EXPECT_TRUE(module) << source.str();
  if (!module)
    return cached;

  PassManager pm(&context);
  OpPassManager &modulePM = pm.nest<hw::HWModuleOp>();
  modulePM.addPass(std::make_unique<CacheProbePass>());
  modulePM.addPass(std::move(cleanup));
  modulePM.addPass(std::make_unique<CheckProbePass>(cached));
  EXPECT_TRUE(succeeded(pm.run(*module)));
  return cached;
}

/// One case: a design, and per module whether its analysis must survive.
struct PreservationCase {
  const char *design;
  std::vector<std::pair<const char *, bool>> expected;
  bool mergeAlwaysBlocks;
};

const char *const alwaysDesign = R"mlir(
  hw.module @Merges(in %clk : i1) {
    sv.alwaysff(posedge %clk) {
    }
    sv.alwaysff(posedge %clk) {
    }
    hw.output
  }
  hw.module @Distinct(in %clk : i1, in %clk2 : i1) {
    sv.alwaysff(posedge %clk) {
    }
    sv.alwaysff(posedge %clk2) {
    }
    hw.output
  }
)mlir";

const char *const nestedDesign = R"mlir(
  sv.macro.decl @A
  hw.module @NestedInitial() {
    sv.ifdef @A {
      sv.initial {
      }
      sv.initial {
      }
    }
    hw.output
  }
  hw.module @Empty() {
    hw.output
  }
  hw.module @SingleOfEach(in %clk : i1, in %c : i1) {
    %r = sv.reg name "r" : !hw.inout<i1>
    sv.always posedge %clk {
      sv.if %c {
        sv.passign %r, %c : i1
      }
      sv.passign %r, %c : i1
      sv.if %c {
        sv.passign %r, %c : i1
      }
    }
    sv.ifdef @A {
    }
    sv.initial {
    }
    hw.output
  }
  hw.module @ProceduralIf(in %clk : i1, in %c : i1) {
    %r = sv.reg name "r" : !hw.inout<i1>
    sv.always posedge %clk {
      sv.if %c {
        sv.passign %r, %c : i1
      }
      sv.if %c {
        sv.passign %r, %c : i1
      }
    }
    hw.output
  }
)mlir";

TEST(HWCleanupTest, PreservesAnalysesOnlyWhenNothingMerged) {
  const PreservationCase cases[] = {
      {alwaysDesign, {{"Merges", false}, {"Distinct", true}}, true},
      // With always merging off the first module is left alone as well.
      {alwaysDesign, {{"Merges", true}, {"Distinct", true}}, false},
      {nestedDesign,
       {{"NestedInitial", false},
        {"Empty", true},
        {"SingleOfEach", true},
        {"ProceduralIf", false}},
       true},
  };

  for (const PreservationCase &c : cases) {
    sv::HWCleanupOptions options;
    options.mergeAlwaysBlocks = c.mergeAlwaysBlocks;
    llvm::StringMap<bool> cached =
        runProbed(c.design, sv::createHWCleanup(options));
    ASSERT_EQ(cached.size(), c.expected.size());
    for (auto [name, preserved] : c.expected) {
      ASSERT_TRUE(cached.count(name)) << name;
      EXPECT_EQ(cached.lookup(name), preserved)
          << name << " merge-always-blocks=" << c.mergeAlwaysBlocks;
    }
  }
}

} // namespace
