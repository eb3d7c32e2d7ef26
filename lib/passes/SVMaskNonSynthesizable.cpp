//===- SVMaskNonSynthesizable.cpp - mask non-synthesizable ops ------------===//
//
// This pass hides the verification statements of every module (the property
// and concurrent assertions, assumptions and covers) from synthesis tools. In
// "delete" mode it erases them; in "ifdef" mode it wraps each one in its own
// conditional block on a macro, empty when the macro is defined and holding
// the statement otherwise, and declares the macro at the start of the design
// when no declaration with that Verilog name exists yet. The top-level modules
// are independent, so they are processed concurrently when the context allows
// multithreading.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"
#include "SVTransforms/ir/Support/Namespace.h"

#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/SV/SVDialect.h"
#include "SVTransforms/ir/SV/SVOps.h"

#include "mlir/IR/Builders.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/Parallel.h"

#include <functional>

namespace trelvo::sv {
#define GEN_PASS_DEF_SVMASKNONSYNTHESIZABLE
#include "SVTransforms/Passes.h.inc"
} // namespace trelvo::sv

using namespace mlir;
using namespace trelvo;

/// True for the statements that synthesis tools must not see.
static bool isNonSynthesizable(Operation *op) {
  return isa<sv::AssertPropertyOp, sv::AssumePropertyOp, sv::CoverPropertyOp,
             sv::AssertConcurrentOp, sv::AssumeConcurrentOp,
             sv::CoverConcurrentOp>(op);
}

/// Moves `op` into the else branch of a new conditional block on
/// `macroSymbol` that stands where `op` stood, so that `op` is compiled only
/// when the macro is not defined.
static void maskOpByIfdef(Operation *op, StringRef macroSymbol) {
  OpBuilder builder(op);
  Location loc = op->getLoc();
  Operation *ifdef;
  if (sv::isInProceduralRegion(op))
    ifdef = sv::IfDefProceduralOp::create(builder, loc, macroSymbol, {}, [] {});
  else
    ifdef = sv::IfDefOp::create(builder, loc, macroSymbol, {}, [] {});
  Block &elseBlock = ifdef->getRegion(1).front();
  op->moveBefore(&elseBlock, elseBlock.end());
}

/// Wraps every non-synthesizable statement of `block` and of the blocks
/// nested in it. Returns true when at least one statement was wrapped.
static bool processBlockIfdef(Block &block, StringRef macroSymbol) {
  bool masked = false;
  for (Operation &op : llvm::make_early_inc_range(block)) {
    if (isNonSynthesizable(&op)) {
      maskOpByIfdef(&op, macroSymbol);
      masked = true;
      continue;
    }

    // The else branch of a conditional block on the macro is already hidden
    // from synthesis; its then branch is not.
    std::optional<unsigned> hiddenRegion;
    sv::MacroIdentAttr cond;
    if (auto ifdef = dyn_cast<sv::IfDefOp>(op))
      cond = ifdef.getCond();
    else if (auto ifdef = dyn_cast<sv::IfDefProceduralOp>(op))
      cond = ifdef.getCond();
    if (cond && cond.getIdent().getRootReference().getValue() == macroSymbol)
      hiddenRegion = 1;

    for (auto [index, region] : llvm::enumerate(op.getRegions())) {
      if (hiddenRegion && index == *hiddenRegion)
        continue;
      for (Block &nested : region)
        masked |= processBlockIfdef(nested, macroSymbol);
    }
  }
  return masked;
}

/// Erases every non-synthesizable statement of `block` and of the blocks
/// nested in it.
static void processBlockDelete(Block &block) {
  for (Operation &op : llvm::make_early_inc_range(block)) {
    // Post-order visits an operation after everything nested in it, so the
    // visited operation itself may be erased.
    op.walk<WalkOrder::PostOrder>([](Operation *nested) {
      if (isNonSynthesizable(nested))
        nested->erase();
    });
  }
}

/// The first non-synthesizable statement in the bodies of `modules`, or null
/// when there is none.
static Operation *findNonSynthesizable(ArrayRef<hw::HWModuleOp> modules) {
  for (hw::HWModuleOp module : modules) {
    Operation *found = nullptr;
    module.getBody().walk([&](Operation *op) {
      if (!isNonSynthesizable(op))
        return WalkResult::advance();
      found = op;
      return WalkResult::interrupt();
    });
    if (found)
      return found;
  }
  return nullptr;
}

namespace {
struct SVMaskNonSynthesizablePass
    : public sv::impl::SVMaskNonSynthesizableBase<SVMaskNonSynthesizablePass> {
  using Base::Base;

  void runOnOperation() override;
};
} // namespace

void SVMaskNonSynthesizablePass::runOnOperation() {
  ModuleOp design = getOperation();
  Block *designBody = design.getBody();
  bool ifdefMode = mode == sv::MaskNonSynthesizableMode::Ifdef;

  // Find the declaration of the macro by its Verilog name, or choose a fresh
  // top-level symbol for the declaration to add.
  llvm::SmallVector<hw::HWModuleOp, 6> modules(design.getOps<hw::HWModuleOp>());

  StringAttr macroSymbol;
  bool declarationNeeded = false;
  if (ifdefMode) {
    // No macro declaration can carry an empty name, or one that a directive
    // cannot write, so conditional blocks on such a macro would refer to a
    // macro that cannot be declared. That matters only when there is
    // something to mask.
    if (!sv::isSimpleIdentifier(macro)) {
      Operation *first = findNonSynthesizable(modules);
      if (!first)
        return;
      InFlightDiagnostic diag = design.emitError() << "pass '" << getArgument();
      if (macro.empty())
        diag << "' needs a non-empty 'macro' in 'ifdef' mode";
      else
        diag << "' has the macro '" << macro
             << "', which cannot be written as a Verilog identifier";
      diag.attachNote(first->getLoc()) << "this statement would be masked";
      return signalPassFailure();
    }
    for (auto decl : design.getOps<sv::MacroDeclOp>()) {
      if (decl.getMacroIdentifier() == StringRef(macro)) {
        macroSymbol = decl.getSymNameAttr();
        break;
      }
    }
    if (!macroSymbol) {
      Namespace symbols;
      symbols.add(design);
      macroSymbol = StringAttr::get(&getContext(), symbols.newName(macro));
      declarationNeeded = true;
    }
  }
  StringRef macroText = macroSymbol ? macroSymbol.getValue() : StringRef();

  // Each task touches only its own module body; the macro text is shared
  // read-only.
  auto processModule = [&](hw::HWModuleOp module) -> unsigned {
    Region &region = module->getRegion(0);
    if (region.empty())
      return 0;
    Block &body = region.front();
    if (ifdefMode)
      return processBlockIfdef(body, macroText) ? 1 : 0;
    processBlockDelete(body);
    return 0;
  };

  unsigned maskedModules = 0;
  if (!getContext().isMultithreadingEnabled()) {
    for (hw::HWModuleOp module : modules)
      maskedModules += processModule(module);
  } else {
    maskedModules =
        llvm::parallelTransformReduce(modules.begin(), modules.end(), 0u,
                                      std::plus<unsigned>(), processModule);
  }

  if (!declarationNeeded || maskedModules == 0 || !ifdefMode)
    return;
  auto builder = OpBuilder::atBlockBegin(designBody);
  sv::MacroDeclOp::create(builder, design.getLoc(), macroSymbol, ArrayAttr(),
                          builder.getStringAttr(macro));
}
