//===- InstanceGraph.h - the instance graph ---------------------*- C++ -*-===//
//
// The instance graph of a design: one node per module (an operation that
// implements igraph::ModuleOpInterface at the top level of the design) and one
// record per instance (an igraph::InstanceOpInterface operation anywhere in a
// module's body), leading from the node of the module holding the instance to
// the node of the module it instantiates. It is built in one walk, keeps only
// pointers (nodes and records come from one allocator and link each other
// through intrusive lists) and answers which modules nothing instantiates.
//
// The graph also has an entry node, without a module, whose children are all
// nodes in order; it makes every module reachable for graph walks over the
// whole design and is not a use of any module.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_SUPPORT_INSTANCEGRAPH_H
#define SVTRANSFORMS_IR_SUPPORT_INSTANCEGRAPH_H

#include "SVTransforms/ir/Support/InstanceGraphInterfaces.h"

#include "mlir/IR/Operation.h"
#include "mlir/Support/LLVM.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/GraphTraits.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/iterator.h"
#include "llvm/ADT/iterator_range.h"
#include "llvm/Support/Allocator.h"

#include <optional>
#include <string>

namespace trelvo::igraph {

class InstanceGraph;
class InstanceGraphNode;

/// One instance: an edge from the node of the module that holds it (its
/// parent) to the node of the module it instantiates (its target).
class InstanceRecord {
public:
  /// The instance operation; null only for the entry node's records.
  InstanceOpInterface getInstance() const {
    return llvm::cast_if_present<InstanceOpInterface>(instance);
  }

  /// The instance operation as a `T`, or null when it is not one.
  template <typename T> T getInstance() const {
    return llvm::dyn_cast_if_present<T>(instance);
  }

  /// The node of the module holding the instance.
  InstanceGraphNode *getParent() const { return parent; }

  /// The node of the instantiated module.
  InstanceGraphNode *getTarget() const { return target; }

private:
  friend class InstanceGraph;
  friend class InstanceGraphNode;

  InstanceRecord(mlir::Operation *instance, InstanceGraphNode *parent,
                 InstanceGraphNode *target)
      : instance(instance), parent(parent), target(target) {}

  mlir::Operation *instance;
  InstanceGraphNode *parent;
  InstanceGraphNode *target;
  /// Neighbours in the parent's list of children.
  InstanceRecord *prevChild = nullptr, *nextChild = nullptr;
  /// Neighbours in the target's list of uses.
  InstanceRecord *prevUse = nullptr, *nextUse = nullptr;
};

/// A module of the design and the instances around it.
class InstanceGraphNode {
  /// Forward iteration over an intrusive list of records.
  template <InstanceRecord *InstanceRecord::*Next>
  class RecordIterator
      : public llvm::iterator_facade_base<
            RecordIterator<Next>, std::forward_iterator_tag, InstanceRecord *,
            std::ptrdiff_t, InstanceRecord *, InstanceRecord *> {
  public:
    RecordIterator() = default;
    explicit RecordIterator(InstanceRecord *record) : record(record) {}
    bool operator==(const RecordIterator &other) const {
      return record == other.record;
    }
    InstanceRecord *operator*() const { return record; }
    RecordIterator &operator++() {
      record = record->*Next;
      return *this;
    }

  private:
    InstanceRecord *record = nullptr;
  };

public:
  /// Iterates over the instances inside this module, in body order.
  using iterator = RecordIterator<&InstanceRecord::nextChild>;
  /// Iterates over the instances of this module, in the order they were added.
  using use_iterator = RecordIterator<&InstanceRecord::nextUse>;

  /// The module, or null for a name that no module of the design defines
  /// (and for the entry node).
  ModuleOpInterface getModule() const {
    return llvm::cast_if_present<ModuleOpInterface>(module);
  }

  /// The module as a `T`, or null when it is not one.
  template <typename T> T getModule() const {
    return llvm::dyn_cast_if_present<T>(module);
  }

  /// The module's name, also when no module defines it; null for the entry
  /// node.
  mlir::StringAttr getModuleName() const { return name; }

  /// The graph this node belongs to.
  InstanceGraph *getGraph() const { return graph; }

  iterator begin() const { return iterator(firstChild); }
  iterator end() const { return iterator(); }
  /// True when the module holds no instance.
  bool noChildren() const { return !firstChild; }

  use_iterator usesBegin() const { return use_iterator(firstUse); }
  use_iterator usesEnd() const { return use_iterator(); }
  /// The records of the instances of this module.
  llvm::iterator_range<use_iterator> uses() const {
    return {usesBegin(), usesEnd()};
  }
  /// True when nothing instantiates this module.
  bool noUses() const { return !firstUse; }
  /// True when exactly one instance instantiates this module.
  bool hasOneUse() const { return firstUse && !firstUse->nextUse; }
  /// The number of instances of this module; walks the use list.
  size_t getNumUses() const { return std::distance(usesBegin(), usesEnd()); }

private:
  friend class InstanceGraph;

  InstanceGraphNode(mlir::Operation *module, mlir::StringAttr name)
      : module(module), name(name) {}

  /// Appends `record` to this node's children.
  void appendChild(InstanceRecord *record);
  /// Appends `record` to this node's uses.
  void appendUse(InstanceRecord *record);
  /// Unlinks `record` from this node's children.
  void removeChild(InstanceRecord *record);
  /// Unlinks `record` from this node's uses.
  void removeUse(InstanceRecord *record);

  mlir::Operation *module;
  mlir::StringAttr name;
  InstanceGraph *graph = nullptr;
  InstanceRecord *firstChild = nullptr, *lastChild = nullptr;
  InstanceRecord *firstUse = nullptr, *lastUse = nullptr;
  /// This node's record in the entry node's children.
  InstanceRecord *entryRecord = nullptr;
};

/// The instance graph of the design held by one top-level operation.
class InstanceGraph {
  static InstanceGraphNode *targetOf(InstanceRecord *record) {
    return record->getTarget();
  }

public:
  /// Iterates over the nodes in body order; nodes made for names that no
  /// module defines follow the modules.
  using iterator =
      llvm::mapped_iterator<InstanceGraphNode::iterator,
                            InstanceGraphNode *(*)(InstanceRecord *)>;

  /// Builds the graph of the modules directly in the first block of
  /// `topLevel`'s first region. A null operation gives an empty graph.
  explicit InstanceGraph(mlir::Operation *topLevel);
  InstanceGraph(const InstanceGraph &) = delete;
  InstanceGraph &operator=(const InstanceGraph &) = delete;

  /// The operation the graph was built from.
  mlir::Operation *getTopLevelOp() const { return topLevelOp; }

  /// The entry node: no module, one child per node.
  InstanceGraphNode *getTopLevelNode() { return &entry; }

  /// The node of the module named `name`, or null.
  InstanceGraphNode *lookupOrNull(mlir::StringAttr name) const {
    return nodes.lookup(name);
  }
  /// The node of the module named `name`, which must exist.
  InstanceGraphNode *lookup(mlir::StringAttr name) const {
    InstanceGraphNode *node = lookupOrNull(name);
    assert(node && "no node for this module name");
    return node;
  }
  /// The node of `module`, which must be in the graph.
  InstanceGraphNode *lookup(ModuleOpInterface module) const {
    return lookup(module.getModuleNameAttr());
  }

  iterator begin() const { return iterator(entry.begin(), &targetOf); }
  iterator end() const { return iterator(entry.end(), &targetOf); }
  /// The number of nodes, the entry node not counted.
  size_t size() const { return numNodes; }

  /// The nodes that nothing instantiates, in body order. Fails, after
  /// reporting the modules on the cycle as an error on the top-level
  /// operation, when the instances form a cycle. The answer is computed once
  /// and kept until the graph changes; a kept failure is reported again.
  llvm::FailureOr<llvm::ArrayRef<InstanceGraphNode *>>
  getInferredTopLevelNodes();

  /// Adds a node for `module`, or gives the node already made for its name
  /// when no module had it yet.
  InstanceGraphNode *addModule(ModuleOpInterface module);

  /// Adds a record for `instance` from `parent` to the node of the module it
  /// names (made without a module when there is none yet).
  InstanceRecord *addInstance(InstanceGraphNode *parent,
                              InstanceOpInterface instance);

  /// Lets `record` stand for `instance`, which replaces its old operation;
  /// the record moves to the node of the module `instance` names.
  void replaceInstance(InstanceRecord *record, InstanceOpInterface instance);

  /// Removes `record` from the graph.
  void erase(InstanceRecord *record);

  /// Removes `node`, which nothing may instantiate any more, together with
  /// the records of the instances inside its module.
  void erase(InstanceGraphNode *node);

private:
  /// Makes a node and appends it to the entry node's children.
  InstanceGraphNode *createNode(mlir::Operation *module, mlir::StringAttr name);
  /// The node for `name`, made without a module when there is none.
  InstanceGraphNode *getOrCreateNode(mlir::StringAttr name);
  /// A record from the allocator or from the free list.
  InstanceRecord *createRecord(mlir::Operation *instance,
                               InstanceGraphNode *parent,
                               InstanceGraphNode *target);
  /// Returns `record` to the free list.
  void releaseRecord(InstanceRecord *record);
  /// Finds the top-level nodes, or the message naming a cycle.
  void computeTopLevelNodes();
  /// Forgets the kept answer of `getInferredTopLevelNodes`.
  void invalidateTopLevelNodes();

  mlir::Operation *topLevelOp;
  /// Storage of all nodes and records; they are trivially destructible.
  llvm::BumpPtrAllocator allocator;
  /// Records given back by `erase`, linked through `nextChild`.
  InstanceRecord *freeRecords = nullptr;
  InstanceGraphNode entry{nullptr, mlir::StringAttr()};
  llvm::DenseMap<mlir::StringAttr, InstanceGraphNode *> nodes;
  size_t numNodes = 0;

  /// The kept answer of `getInferredTopLevelNodes`.
  std::optional<llvm::SmallVector<InstanceGraphNode *, 1>> topLevelNodes;
  /// The cycle message, when that answer is a failure.
  std::string cycleMessage;
};

} // namespace trelvo::igraph

namespace llvm {

/// The instance graph seen from one node: the children of a node are the
/// nodes of the modules that its module instantiates, once per instance.
template <> struct GraphTraits<trelvo::igraph::InstanceGraphNode *> {
  using NodeRef = trelvo::igraph::InstanceGraphNode *;

  static NodeRef getTarget(trelvo::igraph::InstanceRecord *record) {
    return record->getTarget();
  }

  using ChildIteratorType =
      mapped_iterator<trelvo::igraph::InstanceGraphNode::iterator,
                      NodeRef (*)(trelvo::igraph::InstanceRecord *)>;

  static NodeRef getEntryNode(NodeRef node) { return node; }
  static ChildIteratorType child_begin(NodeRef node) {
    return {node->begin(), &getTarget};
  }
  static ChildIteratorType child_end(NodeRef node) {
    return {node->end(), &getTarget};
  }
};

/// The whole instance graph, entered through its entry node, so a post-order
/// walk of the graph ends with the entry node.
template <>
struct GraphTraits<trelvo::igraph::InstanceGraph *>
    : public GraphTraits<trelvo::igraph::InstanceGraphNode *> {
  using nodes_iterator = trelvo::igraph::InstanceGraph::iterator;

  static NodeRef getEntryNode(trelvo::igraph::InstanceGraph *graph) {
    return graph->getTopLevelNode();
  }
  static nodes_iterator nodes_begin(trelvo::igraph::InstanceGraph *graph) {
    return graph->begin();
  }
  static nodes_iterator nodes_end(trelvo::igraph::InstanceGraph *graph) {
    return graph->end();
  }
  static unsigned size(trelvo::igraph::InstanceGraph *graph) {
    return graph->size();
  }
};

} // namespace llvm

#endif // SVTRANSFORMS_IR_SUPPORT_INSTANCEGRAPH_H
