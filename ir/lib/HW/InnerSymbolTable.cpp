//===- InnerSymbolTable.cpp - inner symbols of a module -------------------===//
//
// Walks the inner symbols that operations define through their "inner_sym"
// attribute.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/HW/InnerSymbolTable.h"
#include "SVTransforms/ir/HW/HWAttributes.h"

using namespace mlir;
using namespace trelvo::hw;

// Visits `op` itself and then everything nested in it, parents before their children. The first
// callback failure ends the walk and becomes the result.
LogicalResult InnerSymbolTable::walkSymbols(
    Operation *op,
    function_ref<LogicalResult(StringAttr, const InnerSymTarget &)> callback) {
  WalkResult result = op->walk<WalkOrder::PreOrder>([&](Operation *nested) {
    auto sym = nested->getAttrOfType<InnerSymAttr>("inner_sym");
    // An operation without a symbol is passed over, but its regions are still walked.
    if (!sym)
      return WalkResult::advance();
    if (failed(callback(sym.getSymName(), InnerSymTarget{nested, 0})))
      return WalkResult::interrupt();
    return WalkResult::advance();
  });
  return failure(result.wasInterrupted());
}

void InnerSymbolNamespace::add(Operation *module) {
  (void)InnerSymbolTable::walkSymbols(
      module, [&](StringAttr name, const InnerSymTarget &) {
        // The callback always succeeds, so the walk covers the whole module and its result can be
        // dropped.
        record(name.getValue());
        return success();
      });
}
