//===- StatisticsRemarksTest.cpp - pass statistics seen by a host ---------===//
//
// A host that enables MLIR's remarks on its context with a streamer of its
// own receives one "statistics" remark per run of a pass with statistics,
// carrying the pass argument as category, the module as function and the
// counts as arguments; a host that enables nothing receives nothing.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"
#include "SVTransforms/ir/Dialects.h"
#include "SVTransforms/ir/HW/HWOps.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Remarks.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"

#include "gtest/gtest.h"

#include <string>
#include <vector>

using namespace mlir;
using namespace trelvo;

namespace {

/// One received remark, reduced to what the test compares.
struct ReceivedRemark {
  std::string name;
  std::string category;
  std::string function;
  std::vector<std::pair<std::string, std::string>> arguments;
};

/// A host's own streamer: it keeps every remark it is handed.
class CollectingStreamer : public remark::detail::MLIRRemarkStreamerBase {
public:
  explicit CollectingStreamer(std::vector<ReceivedRemark> &received)
      : received(received) {}

  void streamOptimizationRemark(const remark::detail::Remark &remark) override {
    ReceivedRemark &copy = received.emplace_back();
    copy.name = remark.getRemarkName().str();
    copy.category = remark.getCombinedCategoryName().str();
    copy.function = remark.getFunction().str();
    for (const remark::detail::Remark::Arg &argument : remark.getArgs())
      copy.arguments.emplace_back(argument.key, argument.val);
  }

private:
  std::vector<ReceivedRemark> &received;
};

/// Two modules: one with three equivalent always blocks, one without any.
constexpr const char *design = R"mlir(
hw.module @Merges(in %clk : i1) {
  %r = sv.reg name "r" : !hw.inout<i8>
  %c1 = hw.constant 1 : i8
  sv.always posedge %clk {
    sv.passign %r, %c1 : i8
  }
  sv.always posedge %clk {
    sv.passign %r, %c1 : i8
  }
  sv.always posedge %clk {
    sv.passign %r, %c1 : i8
  }
}
hw.module @Plain(in %a : i8, out o : i8) {
  hw.output %a : i8
}
)mlir";

/// Runs hw-cleanup and hw-stub-external-modules (which has no statistics) on
/// `design` in `context`, one module at a time so that the remarks arrive in
/// module order.
void runCleanup(MLIRContext &context) {
  OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(design, &context);
  ASSERT_TRUE(module);
  context.disableMultithreading();
  PassManager pm(&context);
  pm.nest<hw::HWModuleOp>().addPass(sv::createHWCleanup());
  pm.addPass(sv::createHWStubExternalModules());
  ASSERT_TRUE(succeeded(pm.run(*module)));
}

TEST(StatisticsRemarksTest, HostStreamerReceivesOneRemarkPerRun) {
  DialectRegistry registry;
  registerHardwareDialects(registry);
  MLIRContext context(registry);
  std::vector<ReceivedRemark> received;
  remark::RemarkCategories categories;
  categories.analysis = "hw-cleanup";
  ASSERT_TRUE(succeeded(remark::enableOptimizationRemarks(
      context, std::make_unique<CollectingStreamer>(received),
      std::make_unique<remark::RemarkEmittingPolicyAll>(), categories)));

  runCleanup(context);

  using Counts = std::vector<std::pair<std::string, std::string>>;
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].name, "statistics");
  EXPECT_EQ(received[0].category, "hw-cleanup");
  EXPECT_EQ(received[0].function, "Merges");
  EXPECT_EQ(received[0].arguments, (Counts{{"always-merged", "2"},
                                           {"ifdef-merged", "0"},
                                           {"initial-merged", "0"},
                                           {"procedural-merged", "0"}}));
  EXPECT_EQ(received[1].function, "Plain");
  EXPECT_EQ(received[1].arguments, (Counts{{"always-merged", "0"},
                                           {"ifdef-merged", "0"},
                                           {"initial-merged", "0"},
                                           {"procedural-merged", "0"}}));
}

TEST(StatisticsRemarksTest, NothingReachesTheHostUnlessEnabled) {
  DialectRegistry registry;
  registerHardwareDialects(registry);
  MLIRContext context(registry);
  unsigned diagnostics = 0;
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &) {
    ++diagnostics;
    return success();
  });

  runCleanup(context);

  EXPECT_EQ(diagnostics, 0u);
}

} // namespace
