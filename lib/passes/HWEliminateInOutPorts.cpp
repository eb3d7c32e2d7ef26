//===- HWEliminateInOutPorts.cpp - inout port elimination -----------------===//
//
// Replaces the inout ports of module definitions by ordinary ports. An inout
// port that its module only reads through `sv.read_inout` and writes through
// at most one `sv.assign` becomes an input carrying the value read (named
// after the port with the read suffix) and an output carrying the value
// written (with the write suffix); at each instance the signal connected to
// the old port is read into the new input and assigned from the new output.
// Modules are converted from the leaves of the instance hierarchy upwards, so
// that a parent's inout port that only reached a child is, once the child is
// converted, used by plain reads and assignments and is eliminated in turn.
// External modules keep their inout ports: what they do with them is unknown.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"

#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/HW/InstanceGraph.h"
#include "SVTransforms/ir/HW/PortConverter.h"
#include "SVTransforms/ir/SV/SVDialect.h"
#include "SVTransforms/ir/SV/SVOps.h"
#include "SVTransforms/ir/SV/SVTraits.h"

#include "llvm/ADT/PostOrderIterator.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/StringSet.h"

namespace trelvo::sv {
#define GEN_PASS_DEF_HWELIMINATEINOUTPORTS
#include "SVTransforms/Passes.h.inc"
} // namespace trelvo::sv

using namespace mlir;
using namespace trelvo;

namespace {

/// What every inout port conversion of one module checks against, gathered
/// once per module so that converting a module stays linear in its ports.
struct ModuleFacts {
  /// The names of the ports the conversion keeps (all but the inout ones).
  llvm::StringSet<> keptPortNames;
  /// An instance of the module that stands in a procedural region, if any.
  Operation *proceduralInstance = nullptr;
};

/// Replaces one inout port by an input for its reads and an output for its
/// single write.
class HWInOutPortConversion : public hw::PortConversion {
public:
  HWInOutPortConversion(hw::PortConverterImpl &converter, hw::PortInfo port,
                        const ModuleFacts &facts, StringRef readSuffix,
                        StringRef writeSuffix)
      : PortConversion(converter, std::move(port)), facts(facts),
        readSuffix(readSuffix), writeSuffix(writeSuffix) {}

  LogicalResult init() override;
  void mapInputSignals(OpBuilder &builder, Operation *instance,
                       Value instanceValue, SmallVectorImpl<Value> &newOperands,
                       ArrayRef<hw::Backedge> newResults) override;
  void mapOutputSignals(OpBuilder &builder, Operation *instance,
                        Value instanceValue,
                        SmallVectorImpl<Value> &newOperands,
                        ArrayRef<hw::Backedge> newResults) override {}
  void buildInputSignals() override;
  void buildOutputSignals() override;

private:
  /// The port's block argument in the module body.
  Value getArgument() const { return body->getArgument(origPort.argNum); }

  /// The `sv.read_inout` users of the port.
  SmallVector<Operation *, 4> readers;
  /// The `sv.assign` users that write the port.
  SmallVector<Operation *, 4> writers;
  /// The new input, filled once it is created.
  hw::PortInfo readPort;
  /// The new output, filled once it is created.
  hw::PortInfo writePort;
  const ModuleFacts &facts;
  StringRef readSuffix;
  StringRef writeSuffix;
};

/// Gives inout ports of module definitions an `HWInOutPortConversion` and
/// keeps every other port.
class HWInoutPortConversionBuilder : public hw::PortConversionBuilder {
public:
  HWInoutPortConversionBuilder(hw::PortConverterImpl &converter,
                               StringRef readSuffix, StringRef writeSuffix)
      : PortConversionBuilder(converter), readSuffix(readSuffix),
        writeSuffix(writeSuffix) {}

  FailureOr<std::unique_ptr<hw::PortConversion>>
  build(hw::PortInfo port) override {
    // A module without a body shows neither reads nor writes of its inout
    // ports, yet its implementation may use them: removing them would cut the
    // connection, so they stay.
    if (!port.isInOut() || !converter.getBody())
      return PortConversionBuilder::build(std::move(port));
    if (!facts)
      facts = gatherFacts();
    return std::unique_ptr<hw::PortConversion>(
        std::make_unique<HWInOutPortConversion>(
            converter, std::move(port), *facts, readSuffix, writeSuffix));
  }

private:
  std::unique_ptr<ModuleFacts> gatherFacts() const {
    auto facts = std::make_unique<ModuleFacts>();
    for (const hw::PortInfo &port : converter.getOriginalPorts())
      if (!port.isInOut())
        facts->keptPortNames.insert(port.getName());
    for (igraph::InstanceRecord *record : converter.getModuleNode()->uses()) {
      Operation *instance = record->getInstance();
      if (instance && sv::isInProceduralRegion(instance)) {
        facts->proceduralInstance = instance;
        break;
      }
    }
    return facts;
  }

  /// Gathered when the first inout port is met; the conversions refer to it.
  std::unique_ptr<ModuleFacts> facts;
  StringRef readSuffix;
  StringRef writeSuffix;
};

struct HWEliminateInOutPortsPass
    : public sv::impl::HWEliminateInOutPortsBase<HWEliminateInOutPortsPass> {
  using Base::Base;

  void runOnOperation() override;
};

} // namespace

LogicalResult HWInOutPortConversion::init() {
  for (OpOperand &use : getArgument().getUses()) {
    Operation *user = use.getOwner();
    if (isa<sv::ReadInOutOp>(user)) {
      readers.push_back(user);
      continue;
    }
    // Only a continuous assignment in the body itself drives the port
    // unconditionally; its source then becomes the new output's value, which
    // the terminator must be able to see.
    if (isa<sv::AssignOp>(user) && use.getOperandNumber() == 0 &&
        user->getBlock() == body) {
      writers.push_back(user);
      continue;
    }
    return user->emitOpError() << "uses hw.inout port " << origPort.getName()
                               << " but the operation itself is unsupported.";
  }

  if (writers.size() > 1)
    return converter.getModule().emitOpError()
           << "multiple writers of inout port " << origPort.getName()
           << " is unsupported.";

  // The assignment made at each instance must stand in a graph region.
  if (!writers.empty() && facts.proceduralInstance)
    return facts.proceduralInstance->emitOpError()
           << "connects inout port " << origPort.getName()
           << ", which its module writes, from a procedural region; the "
              "assignment that replaces it cannot stand there";

  // The assignment made at each instance must not meet a procedural write of
  // the same register, which Verilog forbids beside a continuous one.
  if (!writers.empty())
    for (igraph::InstanceRecord *record : converter.getModuleNode()->uses()) {
      Operation *instance = record->getInstance();
      if (!instance)
        continue;
      Value connected = instance->getOperand(origPort.argNum);
      if (Operation *write = sv::findOverlappingProceduralWrite(connected)) {
        InFlightDiagnostic diag =
            instance->emitOpError()
            << "connects inout port " << origPort.getName()
            << ", which its module writes, to a register that is also "
               "written procedurally; the continuous assignment that "
               "replaces the connection cannot stand beside that write";
        diag.attachNote(write->getLoc()) << "the procedural write";
        return diag;
      }
    }

  // The new ports are named after the inout port. A name that a port the
  // conversion keeps (any port but an inout one) already has, or that both
  // new ports would share, would give the module two ports of one name.
  std::string readName = (origPort.getName() + readSuffix).str();
  std::string writeName = (origPort.getName() + writeSuffix).str();
  if (!readers.empty() && !writers.empty() && readName == writeName)
    return converter.getModule().emitOpError()
           << "cannot replace inout port " << origPort.getName()
           << ": its new input and output would both be named " << readName;
  for (auto [used, name] : {std::pair(!readers.empty(), StringRef(readName)),
                            std::pair(!writers.empty(), StringRef(writeName))})
    if (used && facts.keptPortNames.contains(name))
      return converter.getModule().emitOpError()
             << "cannot replace inout port " << origPort.getName()
             << ": the module already has a port named " << name;
  return success();
}

void HWInOutPortConversion::buildInputSignals() {
  if (!readers.empty()) {
    Value readValue =
        converter.createNewInput(origPort, readSuffix, origPort.type, readPort);
    for (Operation *reader : readers) {
      reader->getResult(0).replaceAllUsesWith(readValue);
      reader->erase();
    }
  }
}

void HWInOutPortConversion::buildOutputSignals() {
  // The write is taken up only once every port's reads have been replaced:
  // the written value may be a read of another inout port of the module,
  // which that port's conversion erases.
  if (!writers.empty()) {
    Operation *writer = writers.front();
    converter.createNewOutput(origPort, writeSuffix, origPort.type,
                              writer->getOperand(1), writePort);
    writer->erase();
  }
}

void HWInOutPortConversion::mapInputSignals(OpBuilder &builder,
                                            Operation *instance,
                                            Value instanceValue,
                                            SmallVectorImpl<Value> &newOperands,
                                            ArrayRef<hw::Backedge> newResults) {
  Location loc = instance->getLoc();
  if (!readers.empty())
    newOperands[readPort.argNum] =
        sv::ReadInOutOp::create(builder, loc, instanceValue).getResult();
  if (!writers.empty())
    sv::AssignOp::create(builder, loc, instanceValue,
                         newResults[writePort.argNum]);
}

void HWEliminateInOutPortsPass::runOnOperation() {
  auto &instanceGraph = getAnalysis<hw::InstanceGraph>();
  FailureOr<ArrayRef<igraph::InstanceGraphNode *>> topLevelNodes =
      instanceGraph.getInferredTopLevelNodes();
  if (failed(topLevelNodes))
    return signalPassFailure();
  // The list belongs to the graph, which the conversions update.
  SmallVector<igraph::InstanceGraphNode *> tops(*topLevelNodes);

  for (igraph::InstanceGraphNode *top : tops) {
    // Every walk has its own visited set, so a module below several tops is
    // converted once per top; after the first its inout ports are gone. The
    // order is taken up front since conversions rewrite the parents'
    // instances. (Copies of the iterator share the visited set, hence the
    // loop rather than a range constructor, which would walk twice.)
    llvm::SmallPtrSet<igraph::InstanceGraphNode *, 16> visited;
    SmallVector<igraph::InstanceGraphNode *> order;
    for (igraph::InstanceGraphNode *node : llvm::post_order_ext(top, visited))
      order.push_back(node);

    for (igraph::InstanceGraphNode *node : order) {
      auto module = node->getModule<hw::HWMutableModuleLike>();
      if (!module)
        continue;
      igraph::InstanceGraphNode *moduleNode =
          instanceGraph.lookupOrNull(module.getModuleNameAttr());
      if (!moduleNode)
        continue;

      hw::PortConverterImpl converter(moduleNode);
      converter.setBuilder(std::make_unique<HWInoutPortConversionBuilder>(
          converter, readSuffix, writeSuffix));
      if (failed(converter.run()))
        return signalPassFailure();
    }
  }
}
