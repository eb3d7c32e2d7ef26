//===- HWExportModuleHierarchyTest.cpp - export across runs ---------------===//
//
// One hierarchy export pass object run twice: the second run must see the
// inner symbols that the design gained in between, so nothing of the first
// run's per-module namespaces may survive into it. Textual pipelines create a
// fresh pass object per run and cannot show this. Also counts the symbol
// table analyses that a run computes, which textual IR cannot observe.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"
#include "SVTransforms/ir/Dialects.h"
#include "SVTransforms/ir/Emit/EmitOps.h"
#include "SVTransforms/ir/HW/HWAttributes.h"
#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/SV/SVOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassInstrumentation.h"
#include "mlir/Pass/PassManager.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace trelvo;

namespace {

class HWExportModuleHierarchyTest : public ::testing::Test {
protected:
  HWExportModuleHierarchyTest() : context(makeRegistry()) {
    context.loadAllAvailableDialects();
  }

  static DialectRegistry makeRegistry() {
    DialectRegistry registry;
    registerHardwareDialects(registry);
    return registry;
  }

  /// The inner symbol name of the instance named `name` in `module`, or the
  /// empty text when it has none.
  static std::string innerSymOf(hw::HWModuleOp module, StringRef name) {
    for (auto inst : module.getBodyBlock()->getOps<hw::InstanceOp>())
      if (inst.getInstanceName() == name && inst.getInnerSymAttr())
        return inst.getInnerSymAttr().getSymName().str();
    return "";
  }

  MLIRContext context;
};

/// Counts the symbol table analyses computed while it is installed.
struct SymbolTableCounter : public PassInstrumentation {
  explicit SymbolTableCounter(unsigned &count) : count(count) {}
  void runBeforeAnalysis(StringRef, TypeID id, Operation *) override {
    if (id == TypeID::get<SymbolTable>())
      ++count;
  }
  unsigned &count;
};

/// The number of symbol table analyses one run on `source` computes.
static unsigned countSymbolTables(MLIRContext &context, StringRef source) {
  OwningOpRef<ModuleOp> design = parseSourceString<ModuleOp>(source, &context);
  EXPECT_TRUE(design);
  if (!design)
    return ~0u;
  unsigned count = 0;
  PassManager pm(&context);
  pm.addInstrumentation(std::make_unique<SymbolTableCounter>(count));
  pm.addPass(sv::createHWExportModuleHierarchy());
  EXPECT_TRUE(succeeded(pm.run(*design)));
  return count;
}

TEST_F(HWExportModuleHierarchyTest, SymbolTableIsBuiltOnlyWhenNeeded) {
  // No module asks for a hierarchy: no symbol table.
  EXPECT_EQ(countSymbolTables(context, R"mlir(
    hw.module @Leaf() {
      hw.output
    }
    hw.module @Top() attributes {
        firrtl.moduleHierarchyFile = #hw.output_file<"x.json">} {
      hw.instance "u" @Leaf() -> ()
      hw.output
    }
  )mlir"),
            0u);
  // Three files from two modules share one symbol table.
  EXPECT_EQ(countSymbolTables(context, R"mlir(
    hw.module @Leaf() {
      hw.output
    }
    hw.module @A() attributes {firrtl.moduleHierarchyFile = [
        #hw.output_file<"a.json">, #hw.output_file<"b.json">]} {
      hw.instance "u" @Leaf() -> ()
      hw.output
    }
    hw.module @B() attributes {
        firrtl.moduleHierarchyFile = [#hw.output_file<"c.json">]} {
      hw.instance "a" @A() -> ()
      hw.output
    }
  )mlir"),
            1u);
}

TEST_F(HWExportModuleHierarchyTest, SecondRunSeesSymbolsAddedInBetween) {
  OwningOpRef<ModuleOp> design = parseSourceString<ModuleOp>(R"mlir(
    hw.module @Leaf() {
      hw.output
    }
    hw.module @Top() attributes {
        firrtl.moduleHierarchyFile = [#hw.output_file<"hier.json">]} {
      hw.instance "u" @Leaf() -> ()
      hw.output
    }
  )mlir",
                                                             &context);
  ASSERT_TRUE(design);
  PassManager pm(&context);
  pm.addPass(sv::createHWExportModuleHierarchy());
  ASSERT_TRUE(succeeded(pm.run(*design)));

  SymbolTable symbols(*design);
  auto top = symbols.lookup<hw::HWModuleOp>("Top");
  auto leaf = symbols.lookup<hw::HWModuleOp>("Leaf");
  EXPECT_EQ(innerSymOf(top, "u"), "u");

  // Between the runs Top gains a register holding the inner symbol w and an
  // instance w without one. A namespace left over from the first run would
  // not know w and hand it out again, which the verifier after the pass
  // refuses.
  OpBuilder builder(top.getBodyBlock()->getTerminator());
  Location loc = builder.getUnknownLoc();
  sv::RegOp::create(builder, loc, builder.getI1Type(), StringAttr(),
                    hw::InnerSymAttr::get(builder.getStringAttr("w")));
  hw::InstanceOp::create(builder, loc, leaf.getOperation(), "w", ValueRange());

  ASSERT_TRUE(succeeded(pm.run(*design)));
  EXPECT_EQ(innerSymOf(top, "u"), "u");
  EXPECT_EQ(innerSymOf(top, "w"), "w_0");
  EXPECT_EQ(llvm::range_size(design->getBody()->getOps<emit::FileOp>()), 2u);
}

} // namespace
