//===- InstanceGraph.cpp - the instance graph -----------------------------===//
//
// Builds the instance graph in one walk over the design: a node per module at
// the top level, then a record per instance found anywhere inside each
// module, linked into the parent's children and the target's uses. The
// top-level nodes are found with an iterative depth-first search that also
// detects cycles, so deep hierarchies need no deep native stack.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/Support/InstanceGraph.h"

#include "llvm/Support/raw_ostream.h"

using namespace mlir;
using namespace trelvo::igraph;

#include "SVTransforms/ir/Support/InstanceGraphInterfaces.cpp.inc"

//===----------------------------------------------------------------------===//
// InstanceGraphNode
//===----------------------------------------------------------------------===//

void InstanceGraphNode::appendChild(InstanceRecord *record) {
  record->prevChild = lastChild;
  record->nextChild = nullptr;
  if (lastChild)
    lastChild->nextChild = record;
  else
    firstChild = record;
  lastChild = record;
}

void InstanceGraphNode::appendUse(InstanceRecord *record) {
  record->prevUse = lastUse;
  record->nextUse = nullptr;
  if (lastUse)
    lastUse->nextUse = record;
  else
    firstUse = record;
  lastUse = record;
}

void InstanceGraphNode::removeChild(InstanceRecord *record) {
  (record->prevChild ? record->prevChild->nextChild : firstChild) =
      record->nextChild;
  (record->nextChild ? record->nextChild->prevChild : lastChild) =
      record->prevChild;
  record->prevChild = record->nextChild = nullptr;
}

void InstanceGraphNode::removeUse(InstanceRecord *record) {
  (record->prevUse ? record->prevUse->nextUse : firstUse) = record->nextUse;
  (record->nextUse ? record->nextUse->prevUse : lastUse) = record->prevUse;
  record->prevUse = record->nextUse = nullptr;
}

//===----------------------------------------------------------------------===//
// InstanceGraph
//===----------------------------------------------------------------------===//

/// The name a node is reported under.
static StringRef nameOf(InstanceGraphNode *node) {
  StringAttr name = node->getModuleName();
  return name ? name.getValue() : StringRef("<unnamed>");
}

void InstanceGraph::invalidateTopLevelNodes() {
  topLevelNodes.reset();
  cycleMessage.clear();
}

InstanceGraph::InstanceGraph(Operation *topLevel) : topLevelOp(topLevel) {
  entry.graph = this;
  if (!topLevel || topLevel->getNumRegions() == 0 ||
      topLevel->getRegion(0).empty())
    return;
  Block &body = topLevel->getRegion(0).front();

  // All modules first, so that instances find their targets' nodes whatever
  // the order of the modules.
  SmallVector<InstanceGraphNode *> moduleNodes;
  for (Operation &op : body)
    if (auto module = dyn_cast<ModuleOpInterface>(&op))
      moduleNodes.push_back(addModule(module));

  for (InstanceGraphNode *node : moduleNodes) {
    for (Region &region : node->module->getRegions())
      region.walk(
          [&](InstanceOpInterface instance) { addInstance(node, instance); });
  }
}

InstanceGraphNode *InstanceGraph::createNode(Operation *module,
                                             StringAttr name) {
  auto *node = new (allocator.Allocate<InstanceGraphNode>())
      InstanceGraphNode(module, name);
  node->graph = this;
  // The entry node's records are not uses of the nodes they lead to.
  node->entryRecord = createRecord(nullptr, &entry, node);
  entry.appendChild(node->entryRecord);
  ++numNodes;
  return node;
}

InstanceGraphNode *InstanceGraph::getOrCreateNode(StringAttr name) {
  InstanceGraphNode *&slot = nodes[name];
  if (!slot)
    slot = createNode(nullptr, name);
  return slot;
}

InstanceRecord *InstanceGraph::createRecord(Operation *instance,
                                            InstanceGraphNode *parent,
                                            InstanceGraphNode *target) {
  void *memory = freeRecords;
  if (freeRecords)
    freeRecords = freeRecords->nextChild;
  else
    memory = allocator.Allocate<InstanceRecord>();
  return new (memory) InstanceRecord(instance, parent, target);
}

void InstanceGraph::releaseRecord(InstanceRecord *record) {
  record->instance = nullptr;
  record->parent = record->target = nullptr;
  record->nextChild = freeRecords;
  freeRecords = record;
}

InstanceGraphNode *InstanceGraph::addModule(ModuleOpInterface module) {
  invalidateTopLevelNodes();
  StringAttr name = module.getModuleNameAttr();
  if (!name)
    return createNode(module, name);
  InstanceGraphNode *&slot = nodes[name];
  if (!slot) {
    slot = createNode(module, name);
    return slot;
  }
  if (!slot->module) {
    slot->module = module;
    return slot;
  }
  // A second module of the same name: the design is invalid, but the module
  // still gets its own node so that its instances are accounted for.
  return createNode(module, name);
}

InstanceRecord *InstanceGraph::addInstance(InstanceGraphNode *parent,
                                           InstanceOpInterface instance) {
  invalidateTopLevelNodes();
  StringAttr targetName = instance.getReferencedModuleNameAttr();
  InstanceGraphNode *target =
      targetName ? getOrCreateNode(targetName) : nullptr;
  if (!target)
    return nullptr;
  InstanceRecord *record = createRecord(instance, parent, target);
  parent->appendChild(record);
  target->appendUse(record);
  return record;
}

void InstanceGraph::replaceInstance(InstanceRecord *record,
                                    InstanceOpInterface instance) {
  record->instance = instance;
  StringAttr targetName = instance.getReferencedModuleNameAttr();
  if (!targetName || targetName == record->target->getModuleName())
    return;
  invalidateTopLevelNodes();
  record->target->removeUse(record);
  record->target = getOrCreateNode(targetName);
  record->target->appendUse(record);
}

void InstanceGraph::erase(InstanceRecord *record) {
  invalidateTopLevelNodes();
  record->parent->removeChild(record);
  record->target->removeUse(record);
  releaseRecord(record);
}

void InstanceGraph::erase(InstanceGraphNode *node) {
  assert(node->noUses() && "erasing a module that is still instantiated");
  invalidateTopLevelNodes();
  while (node->firstChild)
    erase(node->firstChild);
  entry.removeChild(node->entryRecord);
  releaseRecord(node->entryRecord);
  auto it = nodes.find(node->name);
  if (it != nodes.end() && it->second == node)
    nodes.erase(it);
  --numNodes;
  // The node's memory stays with the allocator until the graph goes away.
}

void InstanceGraph::computeTopLevelNodes() {
  topLevelNodes.emplace();
  cycleMessage.clear();

  // Colours of the depth-first search: absent = not reached yet, Open = on
  // the current path, Done = it and everything below it is finished.
  enum class Colour : uint8_t { Open, Done };
  llvm::DenseMap<InstanceGraphNode *, Colour> colours;
  colours.reserve(numNodes);

  struct Frame {
    InstanceGraphNode *node;
    InstanceGraphNode::iterator next;
  };
  SmallVector<Frame> stack;

  for (InstanceGraphNode *root : *this) {
    if (root->noUses())
      topLevelNodes->push_back(root);
    if (!colours.try_emplace(root, Colour::Open).second)
      continue;
    stack.push_back({root, root->begin()});
    while (!stack.empty()) {
      Frame &frame = stack.back();
      if (frame.next == frame.node->end()) {
        colours[frame.node] = Colour::Done;
        stack.pop_back();
        continue;
      }
      InstanceGraphNode *child = (*frame.next)->getTarget();
      ++frame.next;
      auto [it, inserted] = colours.try_emplace(child, Colour::Open);
      if (inserted) {
        stack.push_back({child, child->begin()});
        continue;
      }
      if (it->second == Colour::Done)
        continue;

      // `child` is on the current path: the path from it to here, and back
      // to it, is a cycle.
      llvm::raw_string_ostream os(cycleMessage);
      os << "cycle detected in instance graph: ";
      auto first = llvm::find_if(
          stack, [&](const Frame &entry) { return entry.node == child; });
      for (const Frame &entry : llvm::make_range(first, stack.end()))
        os << nameOf(entry.node) << " -> ";
      os << nameOf(child);
      topLevelNodes.reset();
      return;
    }
  }
}

llvm::FailureOr<llvm::ArrayRef<InstanceGraphNode *>>
InstanceGraph::getInferredTopLevelNodes() {
  if (!topLevelNodes && cycleMessage.empty())
    computeTopLevelNodes();
  if (!topLevelNodes) {
    if (topLevelOp)
      topLevelOp->emitError(cycleMessage);
    return failure();
  }
  return llvm::ArrayRef<InstanceGraphNode *>(*topLevelNodes);
}
