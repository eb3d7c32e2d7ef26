//===- PortConverter.cpp - rewrite a module's ports -----------------------===//
//
// Runs the port conversions of one module: picks a conversion per port,
// checks all of them and every instance before changing anything, lets the
// conversions build their new ports inside the module, applies the new port
// list to the module and its output terminator, and finally replaces each
// instance by one with the new port list, keeping the instance graph in step.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/HW/PortConverter.h"

#include "SVTransforms/ir/HW/HWOps.h"

#include "mlir/IR/BuiltinOps.h"
#include "llvm/ADT/BitVector.h"

using namespace mlir;
using namespace trelvo;
using namespace trelvo::hw;

//===----------------------------------------------------------------------===//
// Backedge
//===----------------------------------------------------------------------===//

Backedge Backedge::create(OpBuilder &builder, Location loc, Type type) {
  // A cast without operands can be created before the real value exists, yet gives a result of the
  // right type that other operations can use meanwhile.
  auto placeholder = UnrealizedConversionCastOp::create(
      builder, loc, TypeRange(type), ValueRange());
  return Backedge(placeholder.getResult(0));
}

void Backedge::resolve(Value replacement) {
  assert(value && "resolving an empty backedge");
  Operation *placeholder = value.getDefiningOp();
  // The uses must move before the erase, since an operation whose results are still used cannot be
  // erased. Clearing `value` afterwards makes a second resolve of this backedge hit the assertion.
  value.replaceAllUsesWith(replacement);
  placeholder->erase();
  value = {};
}

//===----------------------------------------------------------------------===//
// PortConversion and PortConversionBuilder
//===----------------------------------------------------------------------===//

PortConversion::PortConversion(PortConverterImpl &converter, PortInfo origPort)
    : converter(converter), body(converter.getBody()), origPort(origPort) {}

PortConversion::~PortConversion() = default;

PortConversionBuilder::~PortConversionBuilder() = default;

// The default builder keeps every port as it is. A derived builder may return a failure, which
// ends the run, or a conversion of its own, but not a null pointer, which buildConversions reports
// as an error.
FailureOr<std::unique_ptr<PortConversion>>
PortConversionBuilder::build(PortInfo port) {
  return std::unique_ptr<PortConversion>(
      std::make_unique<UntouchedPortConversion>(converter, port));
}

//===----------------------------------------------------------------------===//
// PortConverterImpl
//===----------------------------------------------------------------------===//

PortConverterImpl::PortConverterImpl(igraph::InstanceGraphNode *moduleNode)
    : moduleNode(moduleNode),
      builder(std::make_unique<PortConversionBuilder>(*this)) {
  // With a null node all members stay empty, and run then succeeds without doing anything.
  if (!moduleNode)
    return;
  module = moduleNode->getModule<HWMutableModuleLike>();
  // Only an HWModuleOp has a body to rewrite. For other modules `body` stays null, and the later
  // steps change just the port list and the instances.
  if (auto definition = moduleNode->getModule<HWModuleOp>())
    body = definition.getBodyBlock();
}

PortConverterImpl::~PortConverterImpl() = default;

void PortConverterImpl::setBuilder(
    std::unique_ptr<PortConversionBuilder> newBuilder) {
  // A null builder brings back the default one, so `builder` is never null.
  builder = newBuilder ? std::move(newBuilder)
                       : std::make_unique<PortConversionBuilder>(*this);
}

// Registers a new input and returns the value that stands for it in the body, or an empty one if
// there is no body. That value is a placeholder which updateModule erases, so a conversion must
// not hold on to it after building its signals.
Value PortConverterImpl::createNewInput(PortInfo origPort, const Twine &suffix,
                                        Type type, PortInfo &newPort) {
  MLIRContext *context = type.getContext();
  newPort = PortInfo();
  newPort.name = StringAttr::get(context, origPort.getName() + suffix);
  newPort.type = type;
  newPort.dir = PortDirection::Input;
  // The position in the final list, where new inputs follow the kept ones: with two kept inputs
  // the first new one gets 2 and the next 3. This needs numberKeptPorts to have run. Conversions
  // can use the number to find their entry in newOperands.
  newPort.argNum = numKeptInputs + newInputs.size();
  newPort.loc = origPort.loc;

  // The block argument appears only when the port list is updated; until
  // then a placeholder stands for it.
  Backedge argument;
  if (body) {
    // At the start of the block the placeholder comes before every operation that may use it, as a
    // block argument would.
    auto bodyBuilder = OpBuilder::atBlockBegin(body);
    Location loc = origPort.loc ? Location(origPort.loc) : module.getLoc();
    argument = Backedge::create(bodyBuilder, loc, type);
  }
  newInputs.push_back({newPort, argument, {}});
  return argument;
}

void PortConverterImpl::createNewOutput(PortInfo origPort, const Twine &suffix,
                                        Type type, Value output,
                                        PortInfo &newPort) {
  MLIRContext *context = type.getContext();
  newPort = PortInfo();
  newPort.name = StringAttr::get(context, origPort.getName() + suffix);
  newPort.type = type;
  newPort.dir = PortDirection::Output;
  // Numbered like new inputs, but among the outputs: kept outputs first, then new ones in order of
  // creation.
  newPort.argNum = numKeptOutputs + newOutputs.size();
  newPort.loc = origPort.loc;
  newOutputs.push_back({newPort, {}, output});

  // Another conversion may still replace `output`, for example a read of a
  // port that becomes a new input. As an operand of the terminator the value
  // follows such replacements; a plain copy would dangle once the operation
  // defining it is erased.
  if (!body || !output || body->empty())
    return;
  if (auto outputOp = dyn_cast<OutputOp>(body->back())) {
    // Appended behind the old outputs in the order of newOutputs. takeHeldOutputs relies on that
    // order to match operands with ports.
    outputOp->insertOperands(outputOp->getNumOperands(), output);
    newOutputs.back().heldByTerminator = true;
  }
}

// Checks everything that later steps index by port number. It runs before buildNewSignals, so a
// mismatch is reported before any new port is built.
LogicalResult PortConverterImpl::checkInstances() {
  size_t numInputs = 0, numOutputs = 0;
  for (const PortInfo &port : origPorts)
    ++(port.isOutput() ? numOutputs : numInputs);

  if (body) {
    auto outputOp =
        dyn_cast_or_null<OutputOp>(body->empty() ? nullptr : &body->back());
    // updateModule reads the operand of each kept output by its port number, so a shorter
    // terminator would be read out of range.
    if (!outputOp || outputOp.getNumOperands() != numOutputs)
      return module.emitOpError()
             << "cannot convert its ports: its body does not end in an "
                "hw.output returning one value per output port";
  }

  for (igraph::InstanceRecord *record : moduleNode->uses()) {
    Operation *instance = record->getInstance();
    // A record may have no operation, and then the error has to be placed on the module instead.
    auto instanceOp = dyn_cast_or_null<InstanceOp>(instance);
    if (!instanceOp) {
      if (instance)
        return instance->emitOpError()
               << "cannot be rewritten for the new ports of '"
               << module.getModuleName() << "'; only hw.instance can";
      return module.emitOpError()
             << "cannot convert its ports: an instance is missing";
    }
    if (instanceOp->getNumOperands() != numInputs ||
        instanceOp->getNumResults() != numOutputs)
      return instanceOp.emitOpError() << "does not match the ports of '"
                                      << module.getModuleName() << "'";
  }
  return success();
}

// Erases the converted ports and adds the new ones in one step, then repairs the terminator and
// the uses of the placeholders. Erase lists hold the old port numbers, while newInputs and
// newOutputs hold the final ones.
LogicalResult PortConverterImpl::updateModule() {
  SmallVector<unsigned> eraseInputs, eraseOutputs;
  for (auto [port, conversion] : llvm::zip_equal(origPorts, conversions)) {
    if (conversion->isUntouched())
      continue;
    (port.isOutput() ? eraseOutputs : eraseInputs).push_back(port.argNum);
  }

  if (body) {
    // Comes before the check, which needs the final value of each new output and a terminator that
    // no longer refers to them.
    takeHeldOutputs(numKeptOutputs + eraseOutputs.size());
    if (failed(checkBodyAfterConversions(eraseInputs)))
      return failure();
  }

  SmallVector<std::pair<unsigned, PortInfo>> insertInputs, insertOutputs;
  // The old port counts, so every new port is inserted behind the last old one. For inputs a, b, c
  // with b split in two, both new ports go in at 3 and index 1 is erased, giving a, c and the new
  // ones at 2 and 3, just as createNewInput numbered them.
  size_t numInputs = numKeptInputs + eraseInputs.size();
  size_t numOutputs = numKeptOutputs + eraseOutputs.size();
  for (const NewPort &newPort : newInputs)
    insertInputs.push_back({numInputs, newPort.port});
  for (const NewPort &newPort : newOutputs)
    insertOutputs.push_back({numOutputs, newPort.port});

  // The terminator's operands for the kept outputs, then the new ones; taken
  // before the input placeholders are resolved, since a new output may
  // return one of them.
  SmallVector<Value> outputs;
  OutputOp outputOp;
  if (body) {
    outputOp = cast<OutputOp>(body->back());
    for (auto [port, conversion] : llvm::zip_equal(origPorts, conversions))
      if (port.isOutput() && conversion->isUntouched())
        outputs.push_back(outputOp.getOperand(port.argNum));
    for (const NewPort &newPort : newOutputs)
      outputs.push_back(newPort.output);
  }

  // Also changes the arguments of the body block, which is why the checks on the old arguments
  // come earlier and the placeholders are resolved later.
  module.modifyPorts(insertInputs, insertOutputs, eraseInputs, eraseOutputs);

  if (!body)
    return success();
  // Has to come before the resolves. A new output may be an input placeholder, and only as an
  // operand is it redirected to the real argument.
  outputOp->setOperands(outputs);
  for (NewPort &newPort : newInputs)
    newPort.argument.resolve(body->getArgument(newPort.port.argNum));
  return success();
}

void PortConverterImpl::takeHeldOutputs(unsigned numOldOutputs) {
  // The terminator then returns the old outputs only, as before the
  // conversions.
  auto outputOp = cast<OutputOp>(body->back());
  // Held values start right behind the old outputs. With two old outputs and three new ones of
  // which the second has no value, operands 2 and 3 go to the first and third, and two operands
  // are erased from index 2.
  unsigned next = numOldOutputs;
  for (NewPort &newPort : newOutputs)
    if (newPort.heldByTerminator)
      newPort.output = outputOp->getOperand(next++);
  outputOp->eraseOperands(numOldOutputs, next - numOldOutputs);
}

LogicalResult
PortConverterImpl::checkBodyAfterConversions(ArrayRef<unsigned> eraseInputs) {
  // A removed port's argument that is still used, or a new output without a
  // proper value, would leave the body broken: report it before any change
  // to the port list.
  for (auto [port, conversion] : llvm::zip_equal(origPorts, conversions))
    if (!port.isOutput() && !conversion->isUntouched() &&
        !body->getArgument(port.argNum).use_empty())
      return module.emitOpError() << "port '" << port.getName()
                                  << "' is still used after its conversion";

  // Indexed by the old argument numbers, which still hold because the port list has not been
  // changed yet.
  llvm::BitVector erased(body->getNumArguments());
  for (unsigned argNum : eraseInputs)
    erased.set(argNum);
  for (const NewPort &newPort : newOutputs) {
    Value output = newPort.output;
    if (!output || output.getType() != newPort.port.type)
      return module.emitOpError()
             << "new output port '" << newPort.port.getName()
             << "' is not given a value of type " << newPort.port.type;
    // The use check above cannot see this case, because the new outputs have already been taken
    // off the terminator.
    auto argument = dyn_cast<BlockArgument>(output);
    if (argument && argument.getOwner() == body &&
        erased.test(argument.getArgNumber()))
      return module.emitOpError()
             << "new output port '" << newPort.port.getName()
             << "' returns the argument of a removed port";
  }
  return success();
}

// Runs after updateModule, so the module's port list is already the new one. Names and types are
// gathered in port order, which gives the operand and result order of the new instances.
LogicalResult PortConverterImpl::updateInstances() {
  // Every instance takes the same new port list, built once.
  InstancePorts ports;
  SmallVector<Attribute> argNames, resultNames;
  for (const PortInfo &port : module.getPortList()) {
    if (port.isOutput()) {
      ports.resultTypes.push_back(port.type);
      resultNames.push_back(port.name);
    } else {
      argNames.push_back(port.name);
    }
  }
  MLIRContext *context = module->getContext();
  ports.argNames = ArrayAttr::get(context, argNames);
  ports.resultNames = ArrayAttr::get(context, resultNames);

  // Replacing an instance keeps its record, so the use list can be taken
  // once up front.
  SmallVector<igraph::InstanceRecord *> records(moduleNode->uses());
  for (igraph::InstanceRecord *record : records)
    if (failed(updateInstance(record, ports)))
      return failure();
  return success();
}

/// The value connected to `port` at `instance`: its operand for an input or
/// inout port, its result for an output port.
static Value getInstanceValue(InstanceOp instance, const PortInfo &port) {
  return port.isOutput() ? instance.getResult(port.argNum)
                         : instance.getOperand(port.argNum);
}

// Fills the operands of the new instance and moves the users of the old one to it. Kept inputs are
// copied first, so conversions find them in newOperands. Kept outputs are left to updateInstance,
// which has the real new results.
void PortConverterImpl::mapInstanceSignals(OpBuilder &builder,
                                           Operation *instanceOp,
                                           SmallVectorImpl<Value> &newOperands,
                                           ArrayRef<Backedge> newResults) {
  auto instance = cast<InstanceOp>(instanceOp);
  for (auto [port, conversion, keptArgNum] :
       llvm::zip_equal(origPorts, conversions, keptArgNums))
    if (conversion->isUntouched() && !port.isOutput())
      newOperands[keptArgNum] = getInstanceValue(instance, port);
  for (auto [port, conversion] : llvm::zip_equal(origPorts, conversions)) {
    // Set again for every conversion, because the one before may have moved it.
    builder.setInsertionPoint(instance);
    conversion->mapInputSignals(builder, instance,
                                getInstanceValue(instance, port), newOperands,
                                newResults);
  }
  // A second pass, so that all input conversions are done before the first output conversion looks
  // at the operands.
  for (auto [port, conversion] : llvm::zip_equal(origPorts, conversions)) {
    builder.setInsertionPoint(instance);
    conversion->mapOutputSignals(builder, instance,
                                 getInstanceValue(instance, port), newOperands,
                                 newResults);
  }
}

LogicalResult
PortConverterImpl::checkInstanceConnections(Operation *instanceOp,
                                            const InstancePorts &ports,
                                            ArrayRef<Value> newOperands) {
  // The placeholders stay valid operations when this fails; the error tells
  // why they are left.
  auto instance = cast<InstanceOp>(instanceOp);
  // Entries start out null, so a null one belongs to a new input that no conversion has connected.
  for (auto [index, operand] : llvm::enumerate(newOperands))
    if (!operand)
      return instance.emitOpError()
             << "leaves input '"
             << cast<StringAttr>(ports.argNames[index]).getValue()
             << "' unconnected after converting the ports of '"
             << module.getModuleName() << "'";
  // The old instance is about to be erased, so its converted results must have no users left. Kept
  // outputs are exempt, as their users move over only once the new instance exists.
  for (auto [port, conversion] : llvm::zip_equal(origPorts, conversions))
    if (port.isOutput() && !conversion->isUntouched() &&
        !instance.getResult(port.argNum).use_empty())
      return instance.emitOpError()
             << "result '" << port.getName()
             << "' is still used after its port was converted";
  return success();
}

// Conversions need the new results before the new instance can be created, as its operands come
// from them. Placeholders break this circle: they are made first, handed to the conversions, and
// resolved once the instance is there.
LogicalResult PortConverterImpl::updateInstance(igraph::InstanceRecord *record,
                                                const InstancePorts &ports) {
  auto instance = record->getInstance<InstanceOp>();
  OpBuilder instanceBuilder(instance);
  Location loc = instance.getLoc();

  SmallVector<Value> newOperands(ports.argNames.size());
  SmallVector<Backedge> newResults;
  for (Type type : ports.resultTypes)
    newResults.push_back(Backedge::create(instanceBuilder, loc, type));
  mapInstanceSignals(instanceBuilder, instance, newOperands, newResults);
  if (failed(checkInstanceConnections(instance, ports, newOperands)))
    return failure();

  // Moves back from wherever the conversions left the builder, placing the new instance behind the
  // operations they inserted before the old one.
  instanceBuilder.setInsertionPoint(instance);
  auto newInstance = InstanceOp::create(
      instanceBuilder, loc, ports.resultTypes, instance.getInstanceNameAttr(),
      instance.getModuleNameAttr(), newOperands, ports.argNames,
      ports.resultNames, instance.getParametersAttr(),
      instance.getInnerSymAttr());
  // Neither this flag nor the discardable attributes are among the arguments of create, so both
  // are carried over by hand.
  newInstance.setDoNotPrint(instance.getDoNotPrint());
  newInstance->setDiscardableAttrs(instance->getDiscardableAttrDictionary());

  // Result numbers shift when an earlier output is converted: of outputs p, q, r with p converted,
  // q moves from result 1 to result 0. The old number reads the old instance and keptArgNum the
  // new one.
  for (auto [port, conversion, keptArgNum] :
       llvm::zip_equal(origPorts, conversions, keptArgNums))
    if (conversion->isUntouched() && port.isOutput())
      instance.getResult(port.argNum)
          .replaceAllUsesWith(newInstance.getResult(keptArgNum));
  for (auto [result, backedge] :
       llvm::zip_equal(newInstance.getResults(), newResults))
    backedge.resolve(result);

  // Done before the erase, so that the graph does not refer to an erased operation.
  moduleNode->getGraph()->replaceInstance(
      record, cast<igraph::InstanceOpInterface>(newInstance.getOperation()));
  instance.erase();
  return success();
}

LogicalResult PortConverterImpl::buildConversions() {
  ModulePortInfo ports = module.getPortList();
  // A copy of the old port list. The module's own list changes in updateModule, but the old
  // instances still have to be read by the old numbers.
  origPorts.assign(ports.begin(), ports.end());
  // Clears what an earlier run left, so that conversions again line up one to one with origPorts,
  // as the zip_equal loops require.
  conversions.clear();
  newInputs.clear();
  newOutputs.clear();
  for (const PortInfo &port : origPorts) {
    FailureOr<std::unique_ptr<PortConversion>> conversion =
        builder->build(port);
    if (failed(conversion))
      return failure();
    if (!*conversion)
      return module.emitOpError()
             << "got no conversion for port '" << port.getName() << "'";
    conversions.push_back(std::move(*conversion));
  }
  return success();
}

// Numbers inputs and outputs separately. For inputs a, b, c with b converted, a gets 0, c gets 1
// and b gets the all-ones value, which is no valid index. It has to run before any new port is
// created, since new ports are numbered from these counts.
void PortConverterImpl::numberKeptPorts() {
  // Kept ports keep their relative order; new ports are numbered after them.
  keptArgNums.clear();
  numKeptInputs = numKeptOutputs = 0;
  for (auto [port, conversion] : llvm::zip_equal(origPorts, conversions)) {
    size_t &counter = port.isOutput() ? numKeptOutputs : numKeptInputs;
    keptArgNums.push_back(conversion->isUntouched() ? counter++ : ~size_t(0));
  }
}

// Stops at the first failing init. isUntouched has to answer the same before and after init,
// because numberKeptPorts has already used it.
LogicalResult PortConverterImpl::initConversions(bool &allUntouched) {
  allUntouched = true;
  for (std::unique_ptr<PortConversion> &conversion : conversions) {
    if (failed(conversion->init()))
      return failure();
    allUntouched &= conversion->isUntouched();
  }
  return success();
}

// All inputs are built before the first output, so that output conversions work on a body where
// the input conversions have already made their replacements.
void PortConverterImpl::buildNewSignals() {
  for (std::unique_ptr<PortConversion> &conversion : conversions)
    conversion->buildInputSignals();
  for (std::unique_ptr<PortConversion> &conversion : conversions)
    conversion->buildOutputSignals();
}

LogicalResult PortConverterImpl::run() {
  // Without a module there are no ports to convert, which counts as success.
  if (!moduleNode || !moduleNode->getModule())
    return success();
  // The module exists but does not offer the interface for changing ports, so asking to convert it
  // is an error.
  if (!module)
    return moduleNode->getModule()->emitOpError()
           << "cannot have its ports converted";

  if (failed(buildConversions()))
    return failure();
  numberKeptPorts();
  bool allUntouched;
  if (failed(initConversions(allUntouched)))
    return failure();
  // Nothing to convert, so the instances are not checked or rebuilt.
  if (allUntouched)
    return success();
  if (failed(checkInstances()))
    return failure();

  // From here on the IR changes and nothing is rolled back, so a later failure leaves the module
  // partly converted. The module goes before its instances, because they take their new port list
  // from it.
  buildNewSignals();
  if (failed(updateModule()))
    return failure();
  return updateInstances();
}
