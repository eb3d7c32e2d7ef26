//===- PrepareModule.cpp - naming and inlining decisions for a module -----===//
//
// Before a module is printed, its parameters, ports, registers, wires,
// instances and assertion labels get legal names that are unique in the
// module, and every expression is either printed inline at its use or given
// a name of its own. An expression used once, in its own block, is inlined;
// reads of storage, constants and parameter values are inlined at every use.
// A name is needed where Verilog accepts only a signal: the operand of a bit,
// element or field selection (unless it is a selection itself) and, unless
// the emission options allow expressions there, a clock. Inside procedural
// code a read is inlined only when no statement stands between the read and
// the statement it is printed in, since that statement might change the
// storage read. The same walk reports every operation and type the emitter
// cannot print and what the emission options forbid.
//
//===----------------------------------------------------------------------===//

#include "VerilogInternals.h"

#include "SVTransforms/ir/Comb/CombOps.h"
#include "SVTransforms/ir/SV/SVOps.h"

#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace trelvo;
using namespace trelvo::verilog::detail;

namespace {
/// Prepares one module for printing, filling its `ModuleState`.
class ModulePreparer {
public:
  ModulePreparer(DesignContext &design, hw::HWModuleOp module,
                 ModuleState &state)
      : design(design), module(module), state(state) {}

  LogicalResult run();

private:
  /// Names the parameters and ports and the body's arguments.
  LogicalResult nameParametersAndPorts();

  /// Checks `op` and names it when it declares something.
  LogicalResult checkAndNameDeclaration(Operation *op);
  /// Reports what the emitter cannot print about `op` or its results.
  LogicalResult checkOperation(Operation *op);
  /// Names the instance `op` and records its inner symbol.
  LogicalResult nameInstance(hw::InstanceOp op);

  /// Names the results of instances and the expressions that need a name.
  void nameValues(Operation *op);
  /// Names the reads of storage that cannot be inlined.
  void nameRead(sv::ReadInOutOp op);
  /// Names expressions where the text of an inlined one would otherwise
  /// nest deeper than `maxInlineDepth`.
  void limitInlineDepth();
  /// Whether `op` is an expression printed where it is used.
  bool isInlined(Operation *op);

  /// Whether the expression `op` needs a name, reads excepted.
  bool expressionNeedsName(Operation *op);
  /// Whether `use` of a value defined by `def` requires a signal there.
  bool useNeedsSignal(OpOperand &use, Operation *def);
  /// Whether the text of `value`, read from `root` by `read`, reaches only
  /// statements of the read's block that no statement between the read and
  /// them changes `root` for, and that do not change it themselves before
  /// the use.
  bool printedUnchanged(Value value, Operation *read, Value root);
  /// What the statements of `block` may change, computed once per block.
  struct BlockWrites {
    /// The position of every operation of the block.
    DenseMap<Operation *, unsigned> positions;
    /// The positions of the statements that may write each storage, in
    /// order.
    DenseMap<Value, SmallVector<unsigned>> writes;
    /// The positions of the statements that may write anything.
    SmallVector<unsigned> unknown;
  };
  BlockWrites &getWrites(Block *block);

  /// Records `name` (made legal and unique) for `value`.
  StringRef nameValue(Value value, StringRef name);
  /// Names the value of the expression `op` after what the design calls it:
  /// its "sv.wire_name", else the storage it reads, else `_GEN`.
  void nameExpression(Operation *op);
  /// A legal, unique name made from `name`.
  StringRef newName(StringRef name) {
    return state.names.newName(sanitizeName(name));
  }

  DesignContext &design;
  hw::HWModuleOp module;
  ModuleState &state;
  /// What the statements of the procedural blocks whose reads have been
  /// looked at may change.
  DenseMap<Block *, std::unique_ptr<BlockWrites>> blockWrites;
  /// Whether any operation was reported.
  bool failed = false;
};
} // namespace

//===----------------------------------------------------------------------===//
// Operand positions
//===----------------------------------------------------------------------===//

/// True when `use` is the operand of a selection: `x[..]` or `x.f`.
static bool isSelectUse(OpOperand &use) {
  if (use.getOperandNumber() != 0)
    return false;
  return isa<comb::ExtractOp, hw::ArrayGetOp, hw::ArraySliceOp,
             hw::StructExtractOp, hw::StructInjectOp>(use.getOwner());
}

/// True when `use` is a clock of an event control or an assertion.
static bool isEventUse(OpOperand &use) {
  Operation *owner = use.getOwner();
  Value value = use.get();
  return TypeSwitch<Operation *, bool>(owner)
      .Case<sv::AlwaysOp>([](auto) { return true; })
      .Case<sv::AlwaysFFOp, sv::AssertPropertyOp, sv::AssumePropertyOp,
            sv::CoverPropertyOp, sv::AssertConcurrentOp, sv::AssumeConcurrentOp,
            sv::CoverConcurrentOp>(
          [&](auto op) { return op.getClock() == value; })
      .Default([](Operation *) { return false; });
}

/// True when `index` is a constant (or has no bits).
static bool isConstantIndex(Value index) {
  return isZeroWidth(index.getType()) || index.getDefiningOp<hw::ConstantOp>();
}

/// True when `get` has a constant index past the array's last element; it is
/// printed as an unknown value.
static bool isIndexPastEnd(hw::ArrayGetOp get) {
  auto constant = get.getIndex().getDefiningOp<hw::ConstantOp>();
  uint64_t count =
      hw::type_cast<hw::ArrayType>(get.getInput().getType()).getNumElements();
  return constant && constant.getValue().uge(count);
}

/// True when `value` designates storage that may be selected from: a port,
/// register or wire, or an element (at a constant index) or field of one.
static bool isSelectableStorage(Value value) {
  Operation *def = value.getDefiningOp();
  if (!def || isa<sv::RegOp, sv::WireOp>(def))
    return true;
  if (auto index = dyn_cast<sv::ArrayIndexInOutOp>(def))
    return isConstantIndex(index.getIndex()) &&
           isSelectableStorage(index.getInput());
  if (isa<sv::StructFieldInOutOp>(def))
    return isSelectableStorage(def->getOperand(0));
  return false;
}

/// True when `def`, printed inline, may be selected from. A selection after
/// an element chosen by a variable index is left to a name: several tools
/// read only constant indices in front of a selection.
static bool isSelectableInline(Operation *def) {
  if (auto read = dyn_cast<sv::ReadInOutOp>(def))
    return isSelectableStorage(read.getInput());
  if (auto get = dyn_cast<hw::ArrayGetOp>(def))
    return isConstantIndex(get.getIndex()) && !isIndexPastEnd(get);
  return isa<hw::StructExtractOp>(def);
}

/// True when `def`, printed inline, is the name of a signal.
static bool isPlainSignal(Operation *def) {
  auto read = dyn_cast<sv::ReadInOutOp>(def);
  if (!read)
    return false;
  Operation *storage = read.getInput().getDefiningOp();
  return !storage || isa<sv::RegOp, sv::WireOp>(storage);
}

/// True for the expressions that are printed inline at every use: reads,
/// accessors of storage, constants and parameter values.
static bool isInlinedAtEveryUse(Operation *op) {
  return isa<hw::ConstantOp, hw::ParamValueOp, sv::ConstantXOp, sv::ConstantZOp,
             sv::ReadInOutOp, sv::ArrayIndexInOutOp, sv::StructFieldInOutOp,
             sv::IndexedPartSelectInOutOp>(op);
}

//===----------------------------------------------------------------------===//
// Checks
//===----------------------------------------------------------------------===//

/// True for the operations a module body may hold.
static bool isPrintableInModule(Operation *op) {
  if (sv::isExpression(op))
    return true;
  return isa<hw::InstanceOp, hw::OutputOp, sv::RegOp, sv::WireOp, sv::AssignOp,
             sv::PAssignOp, sv::BPAssignOp, sv::AlwaysOp, sv::AlwaysFFOp,
             sv::AlwaysCombOp, sv::InitialOp, sv::IfDefOp,
             sv::IfDefProceduralOp, sv::IfOp, sv::CaseOp, sv::AssertPropertyOp,
             sv::AssumePropertyOp, sv::CoverPropertyOp, sv::AssertConcurrentOp,
             sv::AssumeConcurrentOp, sv::CoverConcurrentOp, sv::VerbatimOp,
             sv::MacroDeclOp>(op);
}

/// True for the assertions that carry a clock of their own: the concurrent
/// ones, and the property ones given a clock.
static bool isClockedAssertion(Operation *op) {
  if (isa<sv::AssertConcurrentOp, sv::AssumeConcurrentOp,
          sv::CoverConcurrentOp>(op))
    return true;
  return TypeSwitch<Operation *, bool>(op)
      .Case<sv::AssertPropertyOp, sv::AssumePropertyOp, sv::CoverPropertyOp>(
          [](auto op) { return static_cast<bool>(op.getClock()); })
      .Default([](Operation *) { return false; });
}

/// True for the types of values the output may hold, storage included.
static bool isPrintableType(Type type) {
  if (auto inout = dyn_cast<hw::InOutType>(type))
    return isValueType(inout.getElementType());
  return isValueType(type);
}

/// The port, wire or register whose storage `dest` designates (or part of).
static Value getStorageRoot(Value dest) {
  while (Operation *def = dest.getDefiningOp()) {
    if (!isa<sv::ArrayIndexInOutOp, sv::StructFieldInOutOp,
             sv::IndexedPartSelectInOutOp>(def))
      break;
    dest = def->getOperand(0);
  }
  return dest;
}

/// Reports a procedural assignment to a net (a port or a wire), which
/// Verilog allows only for variables.
static LogicalResult checkProceduralAssign(Operation *op) {
  if (!isa<sv::PAssignOp, sv::BPAssignOp>(op))
    return success();
  Value root = getStorageRoot(op->getOperand(0));
  Operation *def = root.getDefiningOp();
  if (def && !isa<sv::WireOp>(def))
    return success();
  return op->emitOpError("assigns ")
         << (def ? "a wire" : "an inout port")
         << " in procedural code, where only registers may be assigned";
}

LogicalResult verilog::detail::checkWrittenNames(Operation *op) {
  bool failed = false;
  // Conditional compilation and verbatim text print no attributes.
  auto attrs = op->getAttrOfType<ArrayAttr>(sv::getSVAttributesAttrName());
  if (attrs && !isa<sv::IfDefOp, sv::IfDefProceduralOp, sv::VerbatimOp>(op)) {
    for (auto attr : attrs.getAsRange<sv::SVAttributeAttr>()) {
      if (isLegalName(attr.getName().getValue()))
        continue;
      op->emitOpError("has the Verilog attribute name ")
          << getQuotedName(attr.getName().getValue())
          << ", which cannot be written as a Verilog identifier";
      failed = true;
    }
  }
  return failure(failed);
}

LogicalResult ModulePreparer::checkOperation(Operation *op) {
  if (!isPrintableInModule(op))
    return op->emitOpError("cannot be emitted as Verilog");
  if (mlir::failed(checkWrittenNames(op)))
    return failure();
  if (isa<hw::InstanceOp>(op) && sv::isInProceduralRegion(op))
    return op->emitOpError("cannot be emitted inside procedural code");
  if (mlir::failed(checkProceduralAssign(op)))
    return failure();
  for (Type type : op->getResultTypes()) {
    if (!isPrintableType(type))
      return op->emitOpError("yields a value of type ")
             << type << ", which cannot be emitted as Verilog";
    if (design.options.packedArraysForbidden && containsPackedArray(type))
      return op->emitOpError("yields a packed array (")
             << type
             << "), which the emission options forbid "
                "('disallowPackedArrays')";
  }
  if (design.options.clockedAssertionsForbidden && isClockedAssertion(op))
    return op->emitOpError("is a clocked assertion, which the emission "
                           "options forbid ('disallowClockedAssertions')");
  return success();
}

//===----------------------------------------------------------------------===//
// Names of declarations
//===----------------------------------------------------------------------===//

StringRef ModulePreparer::nameValue(Value value, StringRef name) {
  StringRef legal = newName(name);
  state.valueNames[value] = legal;
  return legal;
}

void ModulePreparer::nameExpression(Operation *op) {
  if (StringAttr name = sv::getWireName(op)) {
    nameValue(op->getResult(0), name.getValue());
    return;
  }
  // A read takes the design's name of the port, register or wire it reads.
  if (auto read = dyn_cast<sv::ReadInOutOp>(op)) {
    Value root = getStorageRoot(read.getInput());
    StringRef storage;
    if (auto arg = dyn_cast<BlockArgument>(root)) {
      for (const hw::PortInfo &port : module.getPortList())
        if (!port.isOutput() && port.argNum == arg.getArgNumber())
          storage = port.getName();
    } else if (auto reg = root.getDefiningOp<sv::RegOp>())
      storage = reg.getName().value_or("");
    else if (auto wire = root.getDefiningOp<sv::WireOp>())
      storage = wire.getName().value_or("");
    if (!storage.empty()) {
      nameValue(op->getResult(0), storage);
      return;
    }
  }
  nameValue(op->getResult(0), "_GEN");
}

LogicalResult ModulePreparer::nameParametersAndPorts() {
  ModuleNames &names = state.public_;
  for (Attribute attr : module.getParameters()) {
    auto param = cast<hw::ParamDeclAttr>(attr);
    StringRef name = newName(param.getName());
    names.parameterNames[param.getName()] = name;
    if (name != param.getName().getValue())
      reportRename(module.getLoc(), names.verilogName, "parameter",
                   param.getName(), name);
  }

  Block *body = module.getBodyBlock();
  for (const hw::PortInfo &port : module.getPortList()) {
    if (!isValueType(port.type))
      return module.emitOpError("has port '")
             << port.getName() << "' of type " << port.type
             << ", which cannot be emitted as Verilog";
    if (design.options.packedArraysForbidden && containsPackedArray(port.type))
      return module.emitOpError("has port '")
             << port.getName() << "' of packed array type " << port.type
             << ", which the emission options forbid "
                "('disallowPackedArrays')";
    if (isZeroWidth(port.type)) {
      names.portNames.push_back({});
      continue;
    }
    StringRef name = newName(port.getName());
    names.portNames.push_back(name);
    if (name != port.getName())
      reportRename(!port.loc || isa<UnknownLoc>(port.loc) ? module.getLoc()
                                                          : Location(port.loc),
                   names.verilogName, "port", port.getName(), name);
    if (!port.isOutput())
      state.valueNames[body->getArgument(port.argNum)] = name;
  }
  return success();
}

LogicalResult ModulePreparer::nameInstance(hw::InstanceOp op) {
  Operation *target = design.modules.lookup(op.getReferencedModuleNameAttr());
  if (!target)
    return op.emitOpError("instantiates unknown module @")
           << op.getReferencedModuleNameAttr().getValue();
  if (isa<hw::HWModuleGeneratedOp>(target))
    return op.emitOpError("instantiates the generated module @")
           << op.getReferencedModuleNameAttr().getValue()
           << ", which must be replaced before emission";
  StringRef name = newName(op.getInstanceName());
  state.opNames[op] = name;
  if (name != op.getInstanceName())
    reportRename(op.getLoc(), state.public_.verilogName, "instance",
                 op.getInstanceName(), name);
  if (auto sym = op.getInnerSymAttr())
    if (StringAttr symName = sym.getSymIfExists(0))
      state.public_.innerSymbolNames[symName] = name;
  return success();
}

LogicalResult ModulePreparer::checkAndNameDeclaration(Operation *op) {
  if (mlir::failed(checkOperation(op)))
    return failure();
  if (auto reg = dyn_cast<sv::RegOp>(op)) {
    if (isZeroWidth(reg.getElementType()))
      return success();
    StringRef name = nameValue(reg, reg.getName().value_or("_GEN"));
    if (auto sym = reg.getInnerSymAttr())
      if (StringAttr symName = sym.getSymIfExists(0))
        state.public_.innerSymbolNames[symName] = name;
    return success();
  }
  if (auto wire = dyn_cast<sv::WireOp>(op)) {
    if (!isZeroWidth(wire.getElementType()))
      nameValue(wire, wire.getName().value_or("_GEN"));
    return success();
  }
  if (auto instance = dyn_cast<hw::InstanceOp>(op))
    return nameInstance(instance);
  if (auto label = op->getAttrOfType<StringAttr>("label"))
    if (isa<sv::AssertPropertyOp, sv::AssumePropertyOp, sv::CoverPropertyOp,
            sv::AssertConcurrentOp, sv::AssumeConcurrentOp,
            sv::CoverConcurrentOp>(op))
      state.opNames[op] = newName(label.getValue());
  return success();
}

//===----------------------------------------------------------------------===//
// Names of values
//===----------------------------------------------------------------------===//

/// True when `use` is the array of an element chosen by a variable index:
/// several tools read such an index only right after a name.
static bool isVariableIndexUse(OpOperand &use) {
  auto get = dyn_cast<hw::ArrayGetOp>(use.getOwner());
  return get && use.getOperandNumber() == 0 && !isConstantIndex(get.getIndex());
}

bool ModulePreparer::useNeedsSignal(OpOperand &use, Operation *def) {
  if (isSelectUse(use) && !isSelectableInline(def))
    return true;
  if (isVariableIndexUse(use) && !isPlainSignal(def))
    return true;
  return isEventUse(use) && !design.options.eventControlExpressionsAllowed &&
         !isPlainSignal(def);
}

bool ModulePreparer::expressionNeedsName(Operation *op) {
  Value value = op->getResult(0);
  if (isZeroWidth(value.getType()) || value.use_empty())
    return false;
  if (isInlinedAtEveryUse(op))
    return llvm::any_of(value.getUses(), [&](OpOperand &use) {
      return useNeedsSignal(use, op);
    });
  if (!value.hasOneUse())
    return true;
  OpOperand &use = *value.use_begin();
  return use.getOwner()->getBlock() != op->getBlock() ||
         useNeedsSignal(use, op);
}

void ModulePreparer::nameValues(Operation *op) {
  if (auto instance = dyn_cast<hw::InstanceOp>(op)) {
    StringRef instanceName = state.opNames.lookup(op);
    for (auto [result, portName] :
         llvm::zip(instance.getResults(), instance.getResultNames())) {
      if (isZeroWidth(result.getType()) || result.use_empty())
        continue;
      nameValue(
          result,
          (instanceName + "_" + cast<StringAttr>(portName).getValue()).str());
    }
    return;
  }
  if (!sv::isExpression(op) || isa<sv::ReadInOutOp>(op) ||
      op->getNumResults() != 1 || isa<hw::InOutType>(op->getResultTypes()[0]))
    return;
  if (expressionNeedsName(op))
    nameExpression(op);
}

ModulePreparer::BlockWrites &ModulePreparer::getWrites(Block *block) {
  std::unique_ptr<BlockWrites> &writes = blockWrites[block];
  if (writes)
    return *writes;
  writes = std::make_unique<BlockWrites>();
  unsigned position = 0;
  for (Operation &member : *block) {
    writes->positions[&member] = position;
    // Non-blocking assignments change nothing that the block reads later;
    // verbatim text may change anything.
    member.walk([&](Operation *nested) {
      if (isa<sv::VerbatimOp>(nested)) {
        if (writes->unknown.empty() || writes->unknown.back() != position)
          writes->unknown.push_back(position);
        return;
      }
      if (!isa<sv::BPAssignOp>(nested))
        return;
      SmallVector<unsigned> &list =
          writes->writes[getStorageRoot(nested->getOperand(0))];
      if (list.empty() || list.back() != position)
        list.push_back(position);
    });
    ++position;
  }
  return *writes;
}

/// True when `positions`, in order, holds one in (first, last), or `last`
/// itself when `inclusive`.
static bool hasPositionBetween(ArrayRef<unsigned> positions, unsigned first,
                               unsigned last, bool inclusive) {
  const unsigned *next = llvm::upper_bound(positions, first);
  return next != positions.end() &&
         (*next < last || (inclusive && *next == last));
}

bool ModulePreparer::printedUnchanged(Value value, Operation *read,
                                      Value root) {
  Block *block = read->getBlock();
  for (OpOperand &use : value.getUses()) {
    Operation *user = use.getOwner();
    bool inlined = sv::isExpression(user) && user->getNumResults() == 1 &&
                   !state.valueNames.count(user->getResult(0));
    if (inlined) {
      if (!printedUnchanged(user->getResult(0), read, root))
        return false;
      continue;
    }
    Operation *site = block->findAncestorOpInBlock(*user);
    if (!site)
      return false;
    BlockWrites &writes = getWrites(block);
    unsigned from = writes.positions.lookup(read);
    unsigned to = writes.positions.lookup(site);
    if (to < from)
      return false;
    // A statement that uses the value directly reads it before it writes
    // anything; one that holds the use deeper may write first.
    bool nested = site != user;
    if (hasPositionBetween(writes.unknown, from, to, nested))
      return false;
    auto it = writes.writes.find(root);
    if (it != writes.writes.end() &&
        hasPositionBetween(it->second, from, to, nested))
      return false;
  }
  return true;
}

void ModulePreparer::nameRead(sv::ReadInOutOp op) {
  Value value = op.getResult();
  if (isZeroWidth(value.getType()) || value.use_empty())
    return;
  bool needsName = expressionNeedsName(op);
  if (!needsName && sv::isInProceduralRegion(op))
    needsName = !printedUnchanged(value, op, getStorageRoot(op.getInput()));
  if (needsName)
    nameExpression(op);
}

/// How deep the text of an inlined expression may nest: deeper text is no
/// longer readable, and printing it would take stack in proportion.
static constexpr unsigned maxInlineDepth = 64;

bool ModulePreparer::isInlined(Operation *op) {
  return sv::isExpression(op) && op->getNumResults() == 1 &&
         !isZeroWidth(op->getResult(0).getType()) &&
         !state.valueNames.count(op->getResult(0));
}

void ModulePreparer::limitInlineDepth() {
  // Depth first over the inlined operands, without recursion: a chain of
  // single-use expressions may be as long as the module.
  DenseMap<Operation *, unsigned> depths;
  SmallVector<std::pair<Operation *, unsigned>> stack;
  module.getBodyBlock()->walk([&](Operation *root) {
    if (!isInlined(root) || depths.count(root))
      return;
    depths[root] = 0;
    stack.push_back({root, 0});
    while (!stack.empty()) {
      Operation *op = stack.back().first;
      unsigned next = stack.back().second++;
      if (next < op->getNumOperands()) {
        Operation *def = op->getOperand(next).getDefiningOp();
        if (def && isInlined(def) && depths.try_emplace(def, 0).second)
          stack.push_back({def, 0});
        continue;
      }
      stack.pop_back();
      unsigned depth = 1;
      for (Value operand : op->getOperands())
        if (Operation *def = operand.getDefiningOp())
          if (isInlined(def))
            depth = std::max(depth, depths.lookup(def) + 1);
      if (depth > maxInlineDepth &&
          !isa<hw::InOutType>(op->getResult(0).getType())) {
        nameExpression(op);
        depth = 0;
      }
      depths[op] = depth;
    }
  });
}

LogicalResult ModulePreparer::run() {
  if (mlir::failed(nameParametersAndPorts()))
    return failure();
  module.getBodyBlock()->walk<WalkOrder::PreOrder>([&](Operation *op) {
    if (mlir::failed(checkAndNameDeclaration(op)))
      failed = true;
  });
  if (failed)
    return failure();
  module.getBodyBlock()->walk<WalkOrder::PreOrder>(
      [&](Operation *op) { nameValues(op); });
  module.getBodyBlock()->walk<WalkOrder::PreOrder>(
      [&](sv::ReadInOutOp op) { nameRead(op); });
  limitInlineDepth();
  return success();
}

const ModuleState *DesignContext::lookupState(Operation *module) const {
  auto it = moduleStates.find(module);
  return it == moduleStates.end() ? nullptr : it->second.get();
}

const ModuleNames *DesignContext::lookupNames(StringAttr name) const {
  const ModuleState *state = lookupState(modules.lookup(name));
  return state ? &state->public_ : nullptr;
}

LogicalResult verilog::detail::prepareModule(DesignContext &design,
                                             hw::HWModuleOp module) {
  ModuleState &state = *design.moduleStates.at(module);
  return ModulePreparer(design, module, state).run();
}
