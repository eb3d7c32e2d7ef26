//===- InstanceGraph.h - the instance graph of an hw design -----*- C++ -*-===//
//
// The instance graph of a design held by a top-level builtin.module, in the
// form the pass manager hands out as an analysis:
// `getAnalysis<hw::InstanceGraph>()` on the top-level module.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_HW_INSTANCEGRAPH_H
#define SVTRANSFORMS_IR_HW_INSTANCEGRAPH_H

#include "SVTransforms/ir/Support/InstanceGraph.h"

namespace trelvo::hw {

/// The instance graph of the modules of one top-level module.
class InstanceGraph : public igraph::InstanceGraph {
public:
  /// Builds the graph of the modules in `topLevel`'s body.
  explicit InstanceGraph(mlir::Operation *topLevel)
      : igraph::InstanceGraph(topLevel) {}
};

} // namespace trelvo::hw

#endif // SVTRANSFORMS_IR_HW_INSTANCEGRAPH_H
