//===- svt-reduce.cpp - test case reducer for the hardware IR -------------===//
//
// MLIR's reducer (mlirReduceMain) with the hw, sv, comb and emit dialects, the
// SVTransforms passes and MLIR's own transformations. It is handed a design
// and an interestingness test: a program that gets a candidate file as its
// last argument and exits with status 1 while the candidate still shows the
// failure. The reduced design goes to -o.
//
// `hw-reduce` is the reducer for designs: it erases top-level operations,
// empties module bodies and replaces operations inside modules by constants
// of their types, on ever smaller chunks, keeping every change that leaves
// the design valid, interesting and smaller, until a round changes nothing.
// MLIR's `reduction-tree` gets the same rewrites as the hw dialect's
// reduction patterns; in MLIR 22.1 it crashes (ReductionNode::initialize
// clones the released module of a rejected variant) as soon as it reduces a
// region nested in an operation, such as a module body, with any dialect.
// `opt-reduction-pass` tries a pass pipeline and keeps its result when it is
// interesting and smaller.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"
#include "SVTransforms/ir/Dialects.h"
#include "SVTransforms/ir/HW/HWDialect.h"
#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/HW/HWTypes.h"
#include "SVTransforms/ir/SV/SVDialect.h"
#include "SVTransforms/ir/SV/SVOps.h"

#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Matchers.h"
#include "mlir/IR/PatternMatch.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "mlir/Pass/Pass.h"
#include "mlir/Pass/PassRegistry.h"
#include "mlir/Reducer/ReductionPatternInterface.h"
#include "mlir/Reducer/Tester.h"
#include "mlir/Tools/mlir-reduce/MlirReduceMain.h"
#include "mlir/Transforms/Passes.h"
#include "mlir/Transforms/RegionUtils.h"

using namespace mlir;
using namespace trelvo;

/// A value of `type` that depends on nothing: zero for an integer, all X for
/// another hardware type with bits (see hasStandIn).
static Value createStandIn(OpBuilder &builder, Location loc, Type type) {
  if (auto integer = dyn_cast<IntegerType>(type))
    return hw::ConstantOp::create(builder, loc,
                                  APInt::getZero(integer.getWidth()));
  return sv::ConstantXOp::create(builder, loc, type);
}

/// True when createStandIn builds a value of `type`.
static bool hasStandIn(Type type) {
  return isa<IntegerType>(type) ||
         (hw::isHWValueType(type) && hw::getBitWidth(type) > 0);
}

/// True for what createStandIn builds.
static bool isStandIn(Operation &op) {
  return isa<hw::ConstantOp, sv::ConstantXOp>(op);
}

/// Stand-ins for every result of `op`, built before it; false when a result
/// has a type without one.
static bool createStandIns(PatternRewriter &rewriter, Operation *op,
                           SmallVectorImpl<Value> &standIns) {
  if (!llvm::all_of(op->getResultTypes(), hasStandIn))
    return false;
  for (Value result : op->getResults())
    standIns.push_back(createStandIn(rewriter, op->getLoc(), result.getType()));
  return true;
}

namespace {

/// Empties a module body: its outputs become stand-ins and every other
/// operation goes.
struct HollowModule : public OpRewritePattern<hw::HWModuleOp> {
  using OpRewritePattern::OpRewritePattern;

  LogicalResult matchAndRewrite(hw::HWModuleOp module,
                                PatternRewriter &rewriter) const override {
    Block *body = module.getBodyBlock();
    Operation *output = body->getTerminator();
    if (llvm::all_of(body->without_terminator(), isStandIn) ||
        !llvm::all_of(output->getOperandTypes(), hasStandIn))
      return failure();
    SmallVector<Operation *> doomed;
    for (Operation &op : body->without_terminator())
      doomed.push_back(&op);
    rewriter.setInsertionPoint(output);
    SmallVector<Value> standIns;
    for (Value operand : output->getOperands())
      standIns.push_back(
          createStandIn(rewriter, output->getLoc(), operand.getType()));
    rewriter.modifyOpInPlace(output, [&] { output->setOperands(standIns); });
    // The body may be a graph region: uses go first, then the operations.
    for (Operation *op : doomed)
      op->dropAllDefinedValueUses();
    for (Operation *op : llvm::reverse(doomed))
      rewriter.eraseOp(op);
    return success();
  }
};

/// Replaces an operation whose results all have stand-ins by them: an
/// instance, an expression, a read. Constants stay.
struct ReplaceByStandIns : public RewritePattern {
  ReplaceByStandIns(MLIRContext *context)
      : RewritePattern(MatchAnyOpTypeTag(), /*benefit=*/1, context) {}

  LogicalResult matchAndRewrite(Operation *op,
                                PatternRewriter &rewriter) const override {
    if (op->getNumResults() == 0 || op->getNumRegions() != 0 ||
        matchPattern(op, m_Constant()) || isStandIn(*op))
      return failure();
    StringRef dialect =
        op->getDialect() ? op->getDialect()->getNamespace() : StringRef();
    if (dialect != "hw" && dialect != "comb" && dialect != "sv")
      return failure();
    SmallVector<Value> standIns;
    if (!createStandIns(rewriter, op, standIns))
      return failure();
    rewriter.replaceOp(op, standIns);
    return success();
  }
};

/// The patterns of the hw dialect, which cover the operations of all four.
struct HWReductionPatterns : public DialectReductionPatternInterface {
  HWReductionPatterns(Dialect *dialect)
      : DialectReductionPatternInterface(dialect) {}

  void populateReductionPatterns(RewritePatternSet &patterns) const override {
    patterns.add<HollowModule, ReplaceByStandIns>(patterns.getContext());
  }
};

} // namespace

/// What one step of `hw-reduce` does to each operation it picks.
enum class Step {
  /// Top-level operations (modules, declarations) are erased.
  Erase,
  /// Module bodies are emptied (HollowModule).
  Hollow,
  /// Operations inside modules are replaced by stand-ins or erased.
  Simplify,
};

/// The operations a step may act on, in the order of a pre-order walk, which
/// is the same in a clone of the design.
static SmallVector<Operation *> collectSites(ModuleOp design, Step step) {
  SmallVector<Operation *> sites;
  if (step != Step::Simplify) {
    for (Operation &op : *design.getBody())
      if (step == Step::Erase || isa<hw::HWModuleOp>(op))
        sites.push_back(&op);
    return sites;
  }
  design.walk<WalkOrder::PreOrder>([&](Operation *op) {
    if (op == design || op->getParentOp() == design ||
        op->hasTrait<OpTrait::IsTerminator>() || isStandIn(*op))
      return;
    sites.push_back(op);
  });
  return sites;
}

/// Erases operations whose results are unused and that have no effect, until
/// none is left.
static void eraseDeadOperations(ModuleOp design) {
  bool erased = true;
  while (erased) {
    erased = false;
    SmallVector<Operation *> dead;
    // A dead operation goes with what it holds.
    design.walk<WalkOrder::PreOrder>([&](Operation *op) {
      if (op == design || !isOpTriviallyDead(op))
        return WalkResult::advance();
      dead.push_back(op);
      return WalkResult::skip();
    });
    for (Operation *op : llvm::reverse(dead)) {
      op->erase();
      erased = true;
    }
  }
}

/// Applies `step` to `op`; false when it does not apply.
static bool applyStep(Operation *op, Step step) {
  PatternRewriter rewriter(op->getContext());
  rewriter.setInsertionPoint(op);
  switch (step) {
  case Step::Erase:
    op->dropAllDefinedValueUses();
    op->erase();
    return true;
  case Step::Hollow:
    return succeeded(HollowModule(op->getContext())
                         .matchAndRewrite(cast<hw::HWModuleOp>(op), rewriter));
  case Step::Simplify:
    // Declarations nothing reads go, and statements.
    if (op->use_empty()) {
      op->erase();
      return true;
    }
    return succeeded(
        ReplaceByStandIns(op->getContext()).matchAndRewrite(op, rewriter));
  }
  return false;
}

namespace {
/// Reduces a design while the interestingness test keeps finding it
/// interesting, by steps that each shrink it: erasing top-level operations,
/// emptying module bodies, and replacing operations inside them by
/// constants of their types (or erasing those without results), each on
/// halves, quarters, ... of the candidates down to single ones, repeated
/// until a round changes nothing. Every candidate is verified before it is
/// tested, and kept only when it is interesting and smaller. It uses the
/// reducer's tester, as `reduction-tree` does.
struct HWReducePass
    : public PassWrapper<HWReducePass, OperationPass<ModuleOp>> {
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(HWReducePass)

  HWReducePass() = default;
  HWReducePass(const HWReducePass &other) : PassWrapper(other) {}

  StringRef getArgument() const final { return "hw-reduce"; }
  StringRef getDescription() const final {
    return "Reduce a hardware design while the interestingness test holds";
  }

  void runOnOperation() override;

  /// Tests `candidate`; true when it is valid, interesting and smaller than
  /// the design so far.
  bool isBetter(ModuleOp candidate);

  /// Tries `step` on chunks of its sites, halving the chunk size down to 1;
  /// true when something was kept.
  bool reduce(Step step);

  Option<std::string> testerName{
      *this, "test",
      llvm::cl::desc("The interestingness test: a program that exits with "
                     "status 1 when the file it gets is interesting")};
  ListOption<std::string> testerArgs{
      *this, "test-arg",
      llvm::cl::desc("Arguments of the test, before the file name")};
  Option<unsigned> maxRounds{*this, "max-rounds",
                             llvm::cl::desc("Rounds at most"),
                             llvm::cl::init(16)};

  /// The tester and the size of the smallest interesting design so far.
  std::optional<Tester> tester;
  size_t size = 0;
  /// Candidates tested, for the summary.
  unsigned tests = 0;
};
} // namespace

bool HWReducePass::isBetter(ModuleOp candidate) {
  {
    // An invalid candidate is dropped without running the test.
    ScopedDiagnosticHandler quiet(candidate.getContext(),
                                  [](Diagnostic &) { return success(); });
    if (failed(verify(candidate)))
      return false;
  }
  ++tests;
  auto [interesting, candidateSize] = tester->isInteresting(candidate);
  if (interesting != Tester::Interestingness::True || candidateSize >= size)
    return false;
  size = candidateSize;
  return true;
}

bool HWReducePass::reduce(Step step) {
  ModuleOp design = getOperation();
  bool changed = false;
  size_t count = collectSites(design, step).size();
  for (size_t chunk = count; chunk >= 1; chunk /= 2) {
    for (size_t start = 0;; start += chunk) {
      // After a kept step the sites are counted anew; the ones before
      // `start` are still those already tried.
      OwningOpRef<ModuleOp> candidate = design.clone();
      SmallVector<Operation *> sites = collectSites(*candidate, step);
      if (start >= sites.size())
        break;
      size_t end = std::min(sites.size(), start + chunk);
      bool applied = false;
      // Inner operations first, so that nothing acted on is already gone.
      for (size_t i = end; i-- > start;)
        applied |= applyStep(sites[i], step);
      if (!applied)
        continue;
      eraseDeadOperations(*candidate);
      if (!isBetter(*candidate))
        continue;
      design.getBody()->getOperations().clear();
      design.getBody()->getOperations().splice(
          design.getBody()->end(), candidate->getBody()->getOperations());
      changed = true;
      start -= chunk;
    }
    if (chunk == 1)
      break;
  }
  return changed;
}

void HWReducePass::runOnOperation() {
  if (testerName.empty()) {
    getOperation().emitError("hw-reduce needs an interestingness test "
                             "(test=...)");
    return signalPassFailure();
  }
  tester.emplace(testerName, testerArgs);
  auto [interesting, initialSize] = tester->isInteresting(getOperation());
  if (interesting != Tester::Interestingness::True) {
    // The reducer's driver prints no warnings; this one must be seen.
    llvm::errs() << "hw-reduce: the design is not interesting: it is left as "
                    "it is\n";
    return;
  }
  size = initialSize;
  for (unsigned round = 0; round < maxRounds; ++round) {
    bool changed = reduce(Step::Erase);
    changed |= reduce(Step::Hollow);
    changed |= reduce(Step::Simplify);
    llvm::errs() << "hw-reduce: round " << round + 1 << ": " << size
                 << " bytes after " << tests << " tests\n";
    if (!changed)
      break;
  }
}

// The library's passes, registered under their arguments so that
// `opt-reduction-pass` can try them; the registration functions are generated
// inline from the creation functions.
namespace trelvo::sv {
#define GEN_PASS_REGISTRATION
#include "SVTransforms/Passes.h.inc"
} // namespace trelvo::sv

int main(int argc, char **argv) {
  DialectRegistry registry;
  registerHardwareDialects(registry);
  registry.addExtension(+[](MLIRContext *, hw::HWDialect *dialect) {
    dialect->addInterfaces<HWReductionPatterns>();
  });
  trelvo::sv::registerSVTransformsPasses();
  registerTransformsPasses();
  PassRegistration<HWReducePass>();
  MLIRContext context(registry);
  // Every dialect a design may use, before the reducer parses it.
  context.loadAllAvailableDialects();
  return failed(mlirReduceMain(argc, argv, context)) ? 1 : 0;
}
