//===- PrettifyVerilogTest.cpp - prettify-verilog beyond textual IR -------===//
//
// What the textual tests of prettify-verilog cannot observe: whether a run
// declares all analyses preserved (only when no rewrite applied, instance
// gathering aside), and that an expression with memory effects is never sunk,
// which needs an expression operation that none of the hardware dialects has.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"
#include "SVTransforms/ir/Dialects.h"
#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/SV/SVOps.h"
#include "SVTransforms/ir/SV/SVTraits.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/Pass.h"
#include "mlir/Pass/PassManager.h"

#include "llvm/ADT/StringMap.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace trelvo;

namespace {

/// An analysis that only records that it was computed.
struct MarkerAnalysis {
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(MarkerAnalysis)
  explicit MarkerAnalysis(Operation *) {}
};

/// Computes the marker on every module before prettify-verilog runs.
struct ComputeMarkerPass
    : public PassWrapper<ComputeMarkerPass, OperationPass<hw::HWModuleOp>> {
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(ComputeMarkerPass)
  void runOnOperation() override {
    (void)getAnalysis<MarkerAnalysis>();
    markAllAnalysesPreserved();
  }
};

/// Records, per module name, whether the marker survived the passes before.
struct CheckMarkerPass
    : public PassWrapper<CheckMarkerPass, OperationPass<hw::HWModuleOp>> {
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(CheckMarkerPass)
  explicit CheckMarkerPass(llvm::StringMap<bool> &preserved)
      : preserved(preserved) {}
  void runOnOperation() override {
    preserved[getOperation().getSymName()] =
        getCachedAnalysis<MarkerAnalysis>().has_value();
    markAllAnalysesPreserved();
  }
  llvm::StringMap<bool> &preserved;
};

/// An expression operation with unknown memory effects.
class EffectfulExprOp
    : public Op<EffectfulExprOp, OpTrait::ZeroRegions, OpTrait::OneResult,
                OpTrait::OneTypedResult<IntegerType>::Impl,
                OpTrait::ZeroSuccessors, OpTrait::ZeroOperands,
                sv::Expression> {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(EffectfulExprOp)
  using Op::Op;
  static constexpr StringLiteral getOperationName() {
    return StringLiteral("prettifytest.effectful");
  }
  static ArrayRef<StringRef> getAttributeNames() { return {}; }
};

/// The dialect holding `EffectfulExprOp`.
class PrettifyTestDialect : public Dialect {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(PrettifyTestDialect)
  explicit PrettifyTestDialect(MLIRContext *context)
      : Dialect(getDialectNamespace(), context,
                TypeID::get<PrettifyTestDialect>()) {
    addOperations<EffectfulExprOp>();
  }
  static constexpr StringLiteral getDialectNamespace() {
    return StringLiteral("prettifytest");
  }
};

class PrettifyVerilogTest : public ::testing::Test {
protected:
  PrettifyVerilogTest() : context(makeRegistry()) {
    context.loadAllAvailableDialects();
    context.disableMultithreading();
  }

  static DialectRegistry makeRegistry() {
    DialectRegistry registry;
    registerHardwareDialects(registry);
    registry.insert<PrettifyTestDialect>();
    return registry;
  }

  OwningOpRef<ModuleOp> parse(StringRef source) {
    return parseSourceString<ModuleOp>(source, &context);
  }

  /// Runs prettify-verilog alone on every module of `design`.
  LogicalResult runPrettify(ModuleOp design) {
    PassManager pm(&context);
    pm.nest<hw::HWModuleOp>().addPass(sv::createPrettifyVerilog());
    return pm.run(design);
  }

  MLIRContext context;
};

/// The operation of `design` named by the "name" attribute `name`.
Operation *findNamed(ModuleOp design, StringRef name) {
  Operation *found = nullptr;
  design->walk([&](Operation *op) {
    auto attr = op->getAttrOfType<StringAttr>("name");
    if (attr && attr.getValue() == name)
      found = op;
  });
  return found;
}

TEST_F(PrettifyVerilogTest, AnalysesPreservedOnlyWithoutRewrites) {
  // One module per case: whether the run leaves all analyses preserved.
  const struct {
    const char *module;
    bool preserved;
  } cases[] = {
      // Nothing applies.
      {"Plain", true},
      // Only instances are gathered before the terminator.
      {"OnlyGathered", true},
      // A self-write is left alone.
      {"SelfWrite", true},
      // An unused constant is erased.
      {"UnusedConstant", false},
      // A constant is cloned into an always block.
      {"Cloned", false},
      // An expression sinks into an always block.
      {"Sunk", false},
      // A not with two users is duplicated.
      {"NotDuplicated", false},
      // A struct assignment is split.
      {"Split", false},
  };

  OwningOpRef<ModuleOp> design = parse(R"mlir(
    hw.module @Leaf() {}
    hw.module @Plain(in %a : i8) {
      %w = sv.wire : !hw.inout<i8>
      sv.assign %w, %a : i8
    }
    hw.module @OnlyGathered(in %a : i8) {
      hw.instance "A" @Leaf() -> ()
      %w = sv.wire name "afterA" : !hw.inout<i8>
      hw.instance "B" @Leaf() -> ()
      sv.assign %w, %a : i8
    }
    hw.module @SelfWrite(in %clk : i1) {
      %r = sv.reg : !hw.inout<i8>
      sv.always posedge %clk {
        %v = sv.read_inout %r : !hw.inout<i8>
        sv.passign %r, %v : i8
      }
    }
    hw.module @UnusedConstant() {
      %c = hw.constant 1 : i8
    }
    hw.module @Cloned(in %clk : i1, inout %r : i8) {
      %c = hw.constant 1 : i8
      sv.always posedge %clk {
        sv.passign %r, %c : i8
      }
    }
    hw.module @Sunk(in %clk : i1, in %a : i8, inout %r : i8) {
      %s = comb.add %a, %a : i8
      sv.always posedge %clk {
        sv.passign %r, %s : i8
      }
    }
    hw.module @NotDuplicated(in %a : i8, out x : i8, out y : i8) {
      %ones = hw.constant -1 : i8
      %n = comb.xor %a, %ones : i8
      %m = comb.and %n, %a : i8
      hw.output %n, %m : i8, i8
    }
    hw.module @Split(in %clk : i1, in %a : i8) {
      %r = sv.reg : !hw.inout<!hw.struct<f: i8, g: i8>>
      sv.always posedge %clk {
        %v = sv.read_inout %r : !hw.inout<!hw.struct<f: i8, g: i8>>
        %u = hw.struct_inject %v["f"], %a : !hw.struct<f: i8, g: i8>
        sv.passign %r, %u : !hw.struct<f: i8, g: i8>
      }
    }
  )mlir");
  ASSERT_TRUE(design);

  llvm::StringMap<bool> preserved;
  PassManager pm(&context);
  OpPassManager &modulePM = pm.nest<hw::HWModuleOp>();
  modulePM.addPass(std::make_unique<ComputeMarkerPass>());
  modulePM.addPass(sv::createPrettifyVerilog());
  modulePM.addPass(std::make_unique<CheckMarkerPass>(preserved));
  ASSERT_TRUE(succeeded(pm.run(*design)));
  EXPECT_TRUE(succeeded(verify(*design)));

  for (const auto &entry : cases) {
    SCOPED_TRACE(entry.module);
    ASSERT_EQ(preserved.count(entry.module), 1u);
    EXPECT_EQ(preserved[entry.module], entry.preserved);
  }

  // The instances were gathered all the same.
  Operation *afterA = findNamed(*design, "afterA");
  ASSERT_TRUE(afterA);
  Operation *terminator = afterA->getBlock()->getTerminator();
  auto second = dyn_cast_or_null<hw::InstanceOp>(terminator->getPrevNode());
  ASSERT_TRUE(second);
  auto first = dyn_cast_or_null<hw::InstanceOp>(second->getPrevNode());
  ASSERT_TRUE(first);
  EXPECT_EQ(first.getInstanceName(), "A");
  EXPECT_EQ(second.getInstanceName(), "B");
  EXPECT_TRUE(isa<sv::AssignOp>(first->getPrevNode()));
}

TEST_F(PrettifyVerilogTest, EffectfulExpressionsStay) {
  OwningOpRef<ModuleOp> design = parse(R"mlir(
    hw.module @M(in %clk : i1, inout %r : i1) {
      %one = "prettifytest.effectful"() : () -> i1
      %two = "prettifytest.effectful"() : () -> i1
      %pure = sv.constantX : i1
      sv.always posedge %clk {
        sv.passign %r, %one : i1
        sv.passign %r, %two : i1
        sv.passign %r, %two : i1
        sv.passign %r, %pure : i1
      }
    }
  )mlir");
  ASSERT_TRUE(design);
  auto module = *design->getOps<hw::HWModuleOp>().begin();
  SmallVector<Operation *> effectful;
  for (Operation &op : *module.getBodyBlock())
    if (isa<EffectfulExprOp>(op))
      effectful.push_back(&op);
  ASSERT_EQ(effectful.size(), 2u);
  Operation *pure = (*module.getBodyBlock()->getOps<sv::ConstantXOp>().begin())
                        .getOperation();

  ASSERT_TRUE(succeeded(runPrettify(*design)));
  EXPECT_TRUE(succeeded(verify(*design)));

  // Neither the one with a single user nor the one with two users in one
  // nested block moves; the pure expression next to them does.
  for (Operation *op : effectful)
    EXPECT_EQ(op->getBlock(), module.getBodyBlock());
  EXPECT_TRUE(isa<sv::AlwaysOp>(pure->getParentOp()));
}

} // namespace
