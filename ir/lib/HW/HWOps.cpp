//===- HWOps.cpp - hw dialect operations ----------------------------------===//
//
// Builders, verifiers and folders of the hw operations, and the custom
// directives of their declarative syntax (port lists, parameters, instance
// connections, the types of array and struct operations). `hw.module`,
// `hw.constant` and the struct accessors write their syntax by hand, from the
// same pieces, where a declarative format cannot say it. The three module
// kinds share one port representation: parallel arrays of port names, types,
// directions, attribute dictionaries and locations, in declaration order, from
// which `getPortList()` rebuilds the `PortInfo`s.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/HW/InnerSymbolTable.h"

#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/BitVector.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/Sequence.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/Support/MathExtras.h"

using namespace mlir;
using namespace trelvo;
using namespace trelvo::hw;

//===----------------------------------------------------------------------===//
// Helpers
//===----------------------------------------------------------------------===//

unsigned hw::getArrayIndexWidth(uint64_t numElements) {
  // The width is the base-2 logarithm rounded up: 4 elements need 2 bits, 5 need 3. Zero or one
  // element gives 0, so a one-element array is indexed by an `i0`. `verifyIndexWidth` and the
  // `hw.array_slice` parser both take their width from here, which keeps the parsed and the
  // verified index type in step.
  return numElements <= 1 ? 0 : llvm::Log2_64_Ceil(numElements);
}

bool hw::isCombinational(Operation *op) {
  // Both tests are needed: the trait marks an operation as an expression but is not taken as proof
  // that it has no effects, so the effect query is asked as well.
  if (!op->hasTrait<Expression>() || !isMemoryEffectFree(op))
    return false;
  // One inout result is enough to disqualify an operation, even one without memory effects. An
  // operation without results passes this test.
  return llvm::none_of(op->getResultTypes(),
                       [](Type type) { return isa<InOutType>(type); });
}

/// The type of the block argument or instance operand of `port`.
static Type getArgType(const PortInfo &port) {
  // Ports store the element type, so an inout port of `i8` gets its `InOutType` wrapper here. A
  // null type, which `buildPortList` yields for a malformed entry, is passed through as null
  // instead of being wrapped.
  return port.isInOut() && port.type ? InOutType::get(port.type) : port.type;
}

//===----------------------------------------------------------------------===//
// Port lists
//===----------------------------------------------------------------------===//

namespace {
/// The inherent attributes that store a port list: parallel arrays in
/// declaration order.
struct PortAttrs {
  /// "port_names": the names, as strings.
  ArrayAttr names;
  /// "port_types": the types, element types for inout ports.
  ArrayAttr types;
  /// "port_dirs": the `PortDirection` values.
  DenseI32ArrayAttr dirs;
  /// "port_attrs": one dictionary per port, null when all would be empty.
  ArrayAttr attrs;
  /// "port_locs": the locations.
  ArrayAttr locs;
};
} // namespace

/// Rebuilds a port list from its stored attributes. It tolerates malformed
/// attributes (reporting fewer ports or null parts), as the printer and the
/// verifiers of nested operations may ask before the module's own verifier
/// has rejected them.
static ModulePortInfo buildPortList(MLIRContext *context,
                                    const PortAttrs &stored) {
  ModulePortInfo ports;
  // The per-port dictionaries are missing from this test because their absence is a regular state:
  // `getPortAttrs` leaves them out when every one is empty.
  if (!stored.names || !stored.types || !stored.dirs || !stored.locs)
    return ports;
  ArrayRef<int32_t> dirs = stored.dirs.asArrayRef();
  // The shortest array decides the count, so no index below runs past an end. With three names but
  // two types, two ports are reported; the mismatch itself is diagnosed by `verifyPortAttrs`.
  size_t numPorts = std::min({stored.names.size(), stored.types.size(),
                              dirs.size(), stored.locs.size()});
  if (stored.attrs)
    numPorts = std::min<size_t>(numPorts, stored.attrs.size());
  ports.reserve(numPorts);
  // Inputs and outputs are numbered apart, and inout ports count as inputs. For `(in a, out y,
  // inout b)` the `argNum`s are a = 0, y = 0, b = 1, so they index the block arguments for a and b
  // and the `hw.output` operands for y.
  size_t numInputs = 0, numOutputs = 0;
  for (size_t i = 0; i != numPorts; ++i) {
    PortInfo port;
    port.name = dyn_cast<StringAttr>(stored.names[i]);
    if (auto type = dyn_cast<TypeAttr>(stored.types[i]))
      port.type = type.getValue();
    // The range is checked before the cast so that the enum holds one of its declared values. A
    // stored direction outside 0 to 2 reads as an input here and is rejected by `verifyPortAttrs`.
    port.dir = dirs[i] >= 0 && dirs[i] <= 2
                   ? static_cast<PortDirection>(dirs[i])
                   : PortDirection::Input;
    port.argNum = port.isOutput() ? numOutputs++ : numInputs++;
    port.attrs = stored.attrs ? dyn_cast<DictionaryAttr>(stored.attrs[i])
                              : DictionaryAttr();
    // Covers both a port list stored without dictionaries and an entry that is no dictionary:
    // callers get an empty dictionary rather than null.
    if (!port.attrs)
      port.attrs = DictionaryAttr::get(context);
    port.loc = dyn_cast<LocationAttr>(stored.locs[i]);
    ports.push_back(port);
  }
  return ports;
}

// The braces fill `PortAttrs` by position, so the order of the getters must follow the order of
// its fields; names, types, attributes and locations share the type `ArrayAttr`, and the compiler
// would accept them swapped.
template <typename OpTy> static ModulePortInfo buildPortList(OpTy op) {
  return buildPortList(op.getContext(),
                       {op.getPortNamesAttr(), op.getPortTypesAttr(),
                        op.getPortDirsAttr(), op.getPortAttrsAttr(),
                        op.getPortLocsAttr()});
}

/// The attributes describing `ports`. Per-port attribute dictionaries are
/// only stored when one of them is not empty.
static PortAttrs getPortAttrs(Builder &builder, ArrayRef<PortInfo> ports) {
  SmallVector<Attribute> names, types, attrs, locs;
  SmallVector<int32_t> dirs;
  // Set as soon as one port has a non-empty dictionary. The list of dictionaries is built either
  // way, since it must hold one entry per port if it is stored at all.
  bool hasAttrs = false;
  Location unknown = builder.getUnknownLoc();
  for (const PortInfo &port : ports) {
    // A missing name becomes the empty string and a missing location the unknown one, so the
    // arrays hold no null entries. The type has no such fallback: a port must have its type set
    // before it gets here.
    names.push_back(port.name ? port.name : builder.getStringAttr(""));
    types.push_back(TypeAttr::get(port.type));
    dirs.push_back(static_cast<int32_t>(port.dir));
    DictionaryAttr dict =
        port.attrs ? port.attrs : builder.getDictionaryAttr({});
    hasAttrs |= !dict.empty();
    attrs.push_back(dict);
    locs.push_back(port.loc ? port.loc : LocationAttr(unknown));
  }
  // `argNum` is not stored. It follows from order and direction, and `buildPortList` computes it
  // again, so callers may pass ports whose numbers are stale.
  return {builder.getArrayAttr(names), builder.getArrayAttr(types),
          builder.getDenseI32ArrayAttr(dirs),
          hasAttrs ? builder.getArrayAttr(attrs) : ArrayAttr(),
          builder.getArrayAttr(locs)};
}

/// Adds the symbol name, the port attributes and the parameters shared by
/// every module kind to `state`.
template <typename OpTy>
static void addModuleAttrs(Builder &builder, OperationState &state,
                           StringAttr name, ArrayRef<PortInfo> ports,
                           ArrayAttr parameters) {
  // The values go straight into the properties struct of `OpTy`, which therefore needs the same
  // member names in every module kind that uses this helper.
  auto &props = state.getOrAddProperties<typename OpTy::Properties>();
  props.sym_name = name;
  PortAttrs stored = getPortAttrs(builder, ports);
  props.port_names = stored.names;
  props.port_types = stored.types;
  props.port_dirs = stored.dirs;
  props.port_attrs = stored.attrs;
  props.port_locs = stored.locs;
  // A null list is replaced by an empty one, so that the verifiers and printers can iterate over
  // the parameters of a built module without a null check.
  props.parameters = parameters ? parameters : builder.getArrayAttr({});
}

/// Parameter values are integers or strings, the values a Verilog parameter
/// can be given here; anything else has no text to print.
static LogicalResult verifyParameterValue(Operation *op, ParamDeclAttr param) {
  // A null value is accepted: it is a module parameter declared without a default.
  // `InstanceOp::verify` rejects null values itself before it calls this, since an instance has to
  // say what it sets.
  Attribute value = param.getValue();
  if (!value || isa<IntegerAttr, StringAttr>(value))
    return success();
  return op->emitOpError("has parameter '")
         << param.getName().getValue() << "' with the value " << value
         << ", which is neither an integer nor a string";
}

/// Replaces the port attributes of `op` by a description of `ports`.
template <typename OpTy>
static void setPortAttrs(OpTy op, ArrayRef<PortInfo> ports) {
  // The five arrays are parallel, so they are replaced together; updating one alone would shift
  // names against types. When no port has attributes left, `stored.attrs` is null and the optional
  // attribute is removed.
  Builder builder(op.getContext());
  PortAttrs stored = getPortAttrs(builder, ports);
  op.setPortNamesAttr(stored.names);
  op.setPortTypesAttr(stored.types);
  op.setPortDirsAttr(stored.dirs);
  op.setPortAttrsAttr(stored.attrs);
  op.setPortLocsAttr(stored.locs);
}
/// Checks the port and parameter attributes of any module kind.
template <typename OpTy> static LogicalResult verifyPortAttrs(OpTy op) {
  // The name array serves as the reference length. The loop below indexes the other arrays with
  // the same `i`, so their lengths have to be settled first.
  size_t numPorts = op.getPortNames().size();
  if (op.getPortTypes().size() != numPorts ||
      op.getPortDirs().size() != numPorts ||
      op.getPortLocs().size() != numPorts ||
      (op.getPortAttrsAttr() && op.getPortAttrsAttr().size() != numPorts))
    return op.emitOpError("port attributes must all describe ")
           << numPorts << " ports";
  for (size_t i = 0; i != numPorts; ++i) {
    StringRef name = cast<StringAttr>(op.getPortNames()[i]).getValue();
    int32_t dir = op.getPortDirs()[i];
    // The same range that `buildPortList` accepts. That function would quietly read a bad value as
    // an input, so this is where it gets reported.
    if (dir < 0 || dir > 2)
      return op.emitOpError("port '")
             << name << "' has an invalid direction " << dir;
    Type type = cast<TypeAttr>(op.getPortTypes()[i]).getValue();
    // Tested ahead of the general type check to give a more helpful message: the wrapper is added
    // by `getArgType`, and a port whose stored type already has it would end up wrapped twice.
    if (isa<InOutType>(type))
      return op.emitOpError("port '")
             << name << "' has type " << type
             << "; an inout port is declared with direction inout and its "
                "element type";
    // Ports become wires, registers and constants of their type (stubs drive
    // unknown values, inout ports turn into plain ones): only hardware values
    // can be all of those.
    if (!isHWValueType(type))
      return op.emitOpError("port '") << name << "' has type " << type
                                      << ", which is not a hardware value type";
    if (!isa<LocationAttr>(op.getPortLocs()[i]))
      return op.emitOpError("port locations must be locations");
  }
  // Parameter names have to be unique because they are looked up by name:
  // `InstanceOp::verifySymbolUses` and `ParamValueOp::verify` both settle on the first declaration
  // that matches.
  llvm::StringSet<> paramNames;
  for (Attribute attr : op.getParameters()) {
    auto param = dyn_cast<ParamDeclAttr>(attr);
    if (!param)
      return op.emitOpError("parameters must be #hw.param.decl attributes");
    if (!paramNames.insert(param.getName().getValue()).second)
      return op.emitOpError("has two parameters named '")
             << param.getName().getValue() << "'";
    if (failed(verifyParameterValue(op, param)))
      return failure();
  }
  return success();
}

namespace {
/// The new port list of a `modifyPorts` call, with the positions (among the
/// new inputs) of the inputs it inserts.
struct PortEdit {
  /// The ports after the edit, renumbered.
  SmallVector<PortInfo> ports;
  /// The positions, among the new inputs, of the inserted inputs.
  SmallVector<unsigned> insertedInputs;
  /// The old inputs that are erased.
  llvm::BitVector erasedInputs;
};
} // namespace

// Merges the sorted insertions into the old port list in one pass. Every index refers to the old
// list, with inputs and outputs counted apart. From `(in a, in b, out y)`, inserting c at input 1
// and erasing input 0 gives `(in c, in b, out y)` with `insertedInputs` = {0}.
static PortEdit
computePortEdit(const ModulePortInfo &old,
                ArrayRef<std::pair<unsigned, PortInfo>> insertInputs,
                ArrayRef<std::pair<unsigned, PortInfo>> insertOutputs,
                ArrayRef<unsigned> eraseInputs,
                ArrayRef<unsigned> eraseOutputs) {
  size_t numInputs = old.sizeInputs(), numOutputs = old.sizeOutputs();
  PortEdit edit;
  edit.erasedInputs.resize(numInputs);
  llvm::BitVector erasedOutputs(numOutputs);
  // The erasures are collected in bit vectors, so their order is free and an index given twice has
  // the same effect as once.
  for (unsigned index : eraseInputs) {
    assert(index < numInputs && "erased input out of range");
    edit.erasedInputs.set(index);
  }
  for (unsigned index : eraseOutputs) {
    assert(index < numOutputs && "erased output out of range");
    erasedOutputs.set(index);
  }
  // The cursors below move forward and never go back, so an index out of order would be passed
  // over. Equal indexes are fine: such ports are inserted at the same place in the order given.
  assert(llvm::is_sorted(insertInputs, llvm::less_first()) &&
         llvm::is_sorted(insertOutputs, llvm::less_first()) &&
         "insertions must be sorted by index");

  const auto *nextInput = insertInputs.begin();
  const auto *nextOutput = insertOutputs.begin();
  // Counts the inputs and inout ports placed so far, which is the position the next one takes in
  // the new block argument list.
  unsigned newInputs = 0;
  // Emits the insertions that belong in front of old input `index`. The new position is recorded
  // before the counter moves on, so each entry of `insertedInputs` is the final argument number of
  // that port.
  auto flushInputs = [&](unsigned index) {
    for (; nextInput != insertInputs.end() && nextInput->first == index;
         ++nextInput) {
      assert(!nextInput->second.isOutput() && "inserted input is an output");
      edit.insertedInputs.push_back(newInputs++);
      edit.ports.push_back(nextInput->second);
    }
  };
  // The counterpart for outputs. No positions are recorded, because outputs have no block
  // arguments that would need to be created.
  auto flushOutputs = [&](unsigned index) {
    for (; nextOutput != insertOutputs.end() && nextOutput->first == index;
         ++nextOutput) {
      assert(nextOutput->second.isOutput() && "inserted output is an input");
      edit.ports.push_back(nextOutput->second);
    }
  };

  unsigned inputIndex = 0, outputIndex = 0;
  for (const PortInfo &port : old) {
    if (port.isOutput()) {
      // Insertions are flushed before the erasure test, so a port inserted at the index of an
      // erased one takes its place.
      flushOutputs(outputIndex);
      if (!erasedOutputs.test(outputIndex))
        edit.ports.push_back(port);
      // The index also advances past an erased port, since it counts old ports; skipping it would
      // shift all later insertions and erasures.
      ++outputIndex;
      continue;
    }
    flushInputs(inputIndex);
    if (!edit.erasedInputs.test(inputIndex)) {
      edit.ports.push_back(port);
      ++newInputs;
    }
    ++inputIndex;
  }
  // An index equal to the old count means appending. New inputs are placed before new outputs
  // here, and both come after all old ports: appending input c to `(in a, out y)` gives `(in a,
  // out y, in c)`.
  flushInputs(numInputs);
  flushOutputs(numOutputs);
  // A cursor that has not reached its end holds an index beyond the old count, which no flush
  // matched.
  assert(nextInput == insertInputs.end() && nextOutput == insertOutputs.end() &&
         "insertion index out of range");

  // The kept ports still carry their old numbers and the inserted ones whatever the caller set, so
  // all are numbered afresh, by the same counting as in `buildPortList`.
  size_t inputs = 0, outputs = 0;
  for (PortInfo &port : edit.ports)
    port.argNum = port.isOutput() ? outputs++ : inputs++;
  return edit;
}

//===----------------------------------------------------------------------===//
// Module syntax
//===----------------------------------------------------------------------===//

/// Parses `<name: type = value, ...>` if present; an absent list gives an
/// empty array.
static ParseResult parseParameterList(OpAsmParser &parser,
                                      ArrayAttr &parameters) {
  SmallVector<Attribute> list;
  // Without the `<` nothing is consumed and parsing succeeds. Once it is there, at least one
  // parameter must follow, which matches `printParameterList`: it leaves out the brackets of an
  // empty list.
  if (succeeded(parser.parseOptionalLess())) {
    if (parser.parseCommaSeparatedList([&]() -> ParseResult {
          ParamDeclAttr param = ParamDeclAttr::parseBody(parser);
          if (!param)
            return failure();
          list.push_back(param);
          return success();
        }) ||
        parser.parseGreater())
      return failure();
  }
  parameters = parser.getBuilder().getArrayAttr(list);
  return success();
}

/// Prints the parameter list, nothing when it is empty.
static void printParameterList(OpAsmPrinter &printer, Operation *,
                               ArrayAttr parameters) {
  if (!parameters || parameters.empty())
    return;
  printer << '<';
  llvm::interleaveComma(parameters, printer, [&](Attribute attr) {
    // An entry that is no parameter declaration is still printed, in its generic form, so that an
    // operation the verifier is about to reject can be shown.
    if (auto param = dyn_cast<ParamDeclAttr>(attr))
      param.printBody(printer);
    else
      printer.printAttribute(attr);
  });
  printer << '>';
}

/// Parses a port list `(in a : i8 {attrs} loc(..), out y : i8, ...)`. With
/// `args`, input and inout ports are written with their block argument:
/// `in %a : i8`, or `in %x "name" : i8` when the port name differs from the
/// argument's.
static ParseResult parsePorts(OpAsmParser &parser,
                              SmallVectorImpl<PortInfo> &ports,
                              SmallVectorImpl<OpAsmParser::Argument> *args) {
  MLIRContext *context = parser.getContext();
  // Parses one port in the order direction, name, type, attributes, location. The direction has to
  // come first because it decides whether a block argument or a plain name follows.
  auto parsePort = [&]() -> ParseResult {
    SMLoc loc = parser.getCurrentLocation();
    PortInfo port;
    if (succeeded(parser.parseOptionalKeyword("in")))
      port.dir = PortDirection::Input;
    else if (succeeded(parser.parseOptionalKeyword("out")))
      port.dir = PortDirection::Output;
    else if (succeeded(parser.parseOptionalKeyword("inout")))
      port.dir = PortDirection::InOut;
    else
      return parser.emitError(loc, "expected 'in', 'out' or 'inout'");

    std::string name;
    OpAsmParser::Argument arg;
    // Outputs have no block argument, so even in a module with a body they are written by name
    // alone.
    bool hasArg = args && !port.isOutput();
    if (hasArg) {
      if (parser.parseArgument(arg))
        return failure();
      // The quoted name is needed when the port name differs from the argument's printed name.
      // Otherwise the name is the argument's without its leading `%`: `in %a : i8` declares port
      // "a", and `in %0 "a" : i8` does as well.
      std::string explicitName;
      if (succeeded(parser.parseOptionalString(&explicitName)))
        name = explicitName;
      else
        name = arg.ssaName.name.drop_front().str();
    } else if (parser.parseKeywordOrString(&name)) {
      return failure();
    }

    NamedAttrList attrs;
    std::optional<Location> portLoc;
    if (parser.parseColonType(port.type) ||
        parser.parseOptionalAttrDict(attrs) ||
        parser.parseOptionalLocationSpecifier(portLoc))
      return failure();
    port.name = StringAttr::get(context, name);
    port.attrs = attrs.getDictionary(context);
    port.loc = portLoc ? LocationAttr(*portLoc)
                       : LocationAttr(UnknownLoc::get(context));
    // The size is read before the argument is appended, which makes it that argument's index. For
    // outputs and bodiless modules the number stays 0 and carries no meaning; it is lost when the
    // list is turned into attributes.
    port.argNum = hasArg ? args->size() : 0;
    if (hasArg) {
      // The argument gets the wrapped type for an inout port, while `port.type` keeps the element
      // type. `HWModuleOp::verify` compares the two by the same rule.
      arg.type = getArgType(port);
      arg.sourceLoc = Location(port.loc);
      args->push_back(arg);
    }
    ports.push_back(port);
    return success();
  };
  return parser.parseCommaSeparatedList(OpAsmParser::Delimiter::Paren,
                                        parsePort);
}

/// Prints a port list; with `body`, input and inout ports show their block
/// argument.
static void printPorts(OpAsmPrinter &printer, const ModulePortInfo &ports,
                       Block *body) {
  printer << '(';
  llvm::interleaveComma(ports, printer, [&](const PortInfo &port) {
    printer << (port.isInput() ? "in " : port.isOutput() ? "out " : "inout ");
    if (body && !port.isOutput()) {
      // The argument is printed into a string first, to see which name the printer gave it. If
      // port "a" had to be shown as `%a_0` because `%a` was taken, the port name is added in
      // quotes, and `parsePorts` restores it from there.
      std::string ssaName;
      llvm::raw_string_ostream os(ssaName);
      printer.printOperand(body->getArgument(port.argNum), os);
      printer << ssaName;
      if (StringRef(ssaName).drop_front() != port.getName()) {
        printer << ' ';
        printer.printString(port.getName());
      }
    } else {
      printer.printKeywordOrString(port.getName());
    }
    printer << " : ";
    printer.printType(port.type);
    if (port.attrs)
      printer.printOptionalAttrDict(port.attrs.getValue());
    // Unknown locations are left out; the parser fills in the unknown location when none is
    // written, so nothing is lost.
    if (port.loc && !isa<UnknownLoc>(port.loc))
      printer.printOptionalLocationSpecifier(Location(port.loc));
  });
  printer << ')';
}

/// The port list of the module declarations without a body, as stored
/// attributes.
static ParseResult parsePortList(OpAsmParser &parser, ArrayAttr &names,
                                 ArrayAttr &types, DenseI32ArrayAttr &dirs,
                                 ArrayAttr &attrs, ArrayAttr &locs) {
  SmallVector<PortInfo> ports;
  // With null `args` the ports are written by name without `%` values, the form for modules that
  // have no body to declare arguments for.
  if (parsePorts(parser, ports, /*args=*/nullptr))
    return failure();
  PortAttrs stored = getPortAttrs(parser.getBuilder(), ports);
  names = stored.names;
  types = stored.types;
  dirs = stored.dirs;
  attrs = stored.attrs;
  locs = stored.locs;
  return success();
}

static void printPortList(OpAsmPrinter &printer, Operation *op, ArrayAttr names,
                          ArrayAttr types, DenseI32ArrayAttr dirs,
                          ArrayAttr attrs, ArrayAttr locs) {
  // Goes through `buildPortList` rather than reading the arrays directly, so that arrays of uneven
  // length can be printed too.
  printPorts(printer,
             buildPortList(op->getContext(), {names, types, dirs, attrs, locs}),
             /*body=*/nullptr);
}

//===----------------------------------------------------------------------===//
// HWModuleOp
//===----------------------------------------------------------------------===//

void HWModuleOp::build(OpBuilder &builder, OperationState &state,
                       StringAttr name, const ModulePortInfo &ports,
                       ArrayAttr parameters,
                       ArrayRef<NamedAttribute> attributes, StringAttr comment,
                       bool shouldEnsureTerminator) {
  // The name, ports and parameters are set as properties, then the comment, which may be null, and
  // last the caller's further attributes.
  addModuleAttrs<HWModuleOp>(builder, state, name, ports.getPorts(),
                             parameters);
  state.getOrAddProperties<Properties>().comment = comment;
  state.addAttributes(attributes);

  Region *region = state.addRegion();
  auto *body = new Block();
  region->push_back(body);
  // Arguments are added in declaration order with the outputs skipped, the numbering `argNum`
  // uses, so `getArgument(port.argNum)` finds the argument of an input or inout port.
  for (const PortInfo &port : ports)
    if (!port.isOutput())
      body->addArgument(getArgType(port), port.loc ? Location(port.loc)
                                                   : builder.getUnknownLoc());
  // The terminator added here has no operands. For a module with output ports the caller still has
  // to supply them, or `OutputOp::verify` reports the difference in number. Without this step the
  // body has no terminator, and `getOutputOp` must not be called until one is added.
  if (shouldEnsureTerminator)
    HWModuleOp::ensureTerminator(*region, builder, state.location);
}

ModulePortInfo HWModuleOp::getPortList() { return buildPortList(*this); }

OutputOp HWModuleOp::getOutputOp() {
  return cast<OutputOp>(getBodyBlock()->getTerminator());
}

// In a graph region an operation may use a value that is defined further down in the block.
// Hardware needs this: a register's input can depend on its own output.
RegionKind HWModuleOp::getRegionKind(unsigned) { return RegionKind::Graph; }

void HWModuleOp::getAsmBlockArgumentNames(Region &region,
                                          OpAsmSetValueNameFn setNameFn) {
  // Printing also happens for modules that are malformed or still being built, hence the checks
  // for a missing block and for fewer arguments than ports.
  if (region.empty())
    return;
  for (const PortInfo &port : getPortList())
    if (!port.isOutput() && !port.getName().empty() &&
        port.argNum < region.getNumArguments())
      setNameFn(region.getArgument(port.argNum), port.getName());
}

// The port list of a module declares the block arguments of its body, ahead
// of the attribute dictionary, so its syntax is written by hand (from the
// same pieces as the declarative forms of the other module kinds).
ParseResult HWModuleOp::parse(OpAsmParser &parser, OperationState &result) {
  StringAttr name;
  ArrayAttr parameters;
  SmallVector<PortInfo> ports;
  SmallVector<OpAsmParser::Argument> args;
  // The ports are parsed before the body because they declare its arguments: `args` is handed to
  // `parseRegion`, which brings the `%` names into scope.
  if (parser.parseSymbolName(name) || parseParameterList(parser, parameters) ||
      parsePorts(parser, ports, &args) ||
      parser.parseOptionalAttrDictWithKeyword(result.attributes))
    return failure();
  addModuleAttrs<HWModuleOp>(parser.getBuilder(), result, name, ports,
                             parameters);
  Region *body = result.addRegion();
  if (parser.parseRegion(*body, args))
    return failure();
  // An empty body `{}` leaves the region without a block. One is created with the same arguments,
  // since the verifier expects an argument per input and inout port. `sourceLoc` can be
  // dereferenced because `parsePorts` sets it for each argument.
  if (body->empty()) {
    body->push_back(new Block());
    for (const OpAsmParser::Argument &arg : args)
      body->addArgument(arg.type, *arg.sourceLoc);
  }
  // Lets the text leave out the terminator of a module without outputs; a terminator that was
  // parsed is kept.
  HWModuleOp::ensureTerminator(*body, parser.getBuilder(), result.location);
  return success();
}

void HWModuleOp::print(OpAsmPrinter &printer) {
  printer << ' ';
  printer.printSymbolName(getSymName());
  printParameterList(printer, *this, getParameters());
  printPorts(printer, getPortList(), getBodyBlock());
  // The attributes already shown in the header are elided here, or they would be printed twice.
  // Others, such as the module's comment, do appear in the dictionary.
  printer.printOptionalAttrDictWithKeyword(
      (*this)->getAttrs(),
      {getSymNameAttrName(), getPortNamesAttrName(), getPortTypesAttrName(),
       getPortDirsAttrName(), getPortAttrsAttrName(), getPortLocsAttrName(),
       getParametersAttrName()});
  printer << ' ';
  // The entry block arguments are suppressed because the port list has declared them.
  printer.printRegion(getBody(), /*printEntryBlockArgs=*/false,
                      /*printBlockTerminators=*/true);
}

/// Symbol names are printed as `@name`, and nothing printed for an empty
/// name parses back.
static LogicalResult verifySymbolName(Operation *op) {
  // An operation without a symbol name passes; only a name that is present and empty is an error.
  auto name = op->getAttrOfType<StringAttr>(SymbolTable::getSymbolAttrName());
  if (name && name.getValue().empty())
    return op->emitOpError("needs a non-empty symbol name");
  return success();
}

LogicalResult HWModuleOp::verify() {
  // The port attributes must be checked before `getPortList` is used below: that function shortens
  // or patches a malformed list, so comparing the body against it would hide the real error.
  if (failed(verifySymbolName(*this)) || failed(verifyPortAttrs(*this)))
    return failure();
  Block *body = getBodyBlock();
  // Every module, and its terminator, is verified after every pass: the
  // port list is read once, without copies.
  ModulePortInfo ports = getPortList();
  size_t numInputs = ports.sizeInputs();
  // Comparing the counts first keeps `getArgument(port.argNum)` in the loop within range.
  if (body->getNumArguments() != numInputs)
    return emitOpError("has ")
           << body->getNumArguments() << " block arguments but " << numInputs
           << " input and inout ports";
  for (const PortInfo &port : ports) {
    if (port.isOutput())
      continue;
    Type argType = body->getArgument(port.argNum).getType();
    if (argType != getArgType(port))
      return emitOpError("block argument ")
             << port.argNum << " has type " << argType << " but port '"
             << port.getName() << "' needs " << getArgType(port);
  }
  return success();
}

LogicalResult HWModuleOp::verifyRegions() {
  // Maps each inner symbol to the operation that first defined it, so the diagnostic for a
  // duplicate can point to both. `StringAttr`s are uniqued, so equal names are equal keys.
  llvm::DenseMap<StringAttr, Operation *> defined;
  // This is a region verifier, so the operations in the body have passed their own verification by
  // the time their inner symbols are collected. One map serves the whole walk, which makes the
  // names unique within the module.
  return InnerSymbolTable::walkSymbols(
      *this,
      [&](StringAttr name, const InnerSymTarget &target) -> LogicalResult {
        if (name.getValue().empty())
          return target.op->emitOpError("needs a non-empty inner symbol name");
        // `try_emplace` leaves an existing entry alone, so after several duplicates the note still
        // refers to the first definition.
        auto [it, inserted] = defined.try_emplace(name, target.op);
        if (inserted)
          return success();
        InFlightDiagnostic diag =
            target.op->emitOpError("redefines inner symbol '")
            << name.getValue() << "'";
        diag.attachNote(it->second->getLoc()) << "first defined here";
        return failure();
      });
}

void HWModuleOp::modifyPorts(
    ArrayRef<std::pair<unsigned, PortInfo>> insertInputs,
    ArrayRef<std::pair<unsigned, PortInfo>> insertOutputs,
    ArrayRef<unsigned> eraseInputs, ArrayRef<unsigned> eraseOutputs) {
  // Edits the block arguments and the port attributes together. The terminator is left as it is: a
  // caller that inserts or erases outputs must update the operands of `hw.output`, or
  // `OutputOp::verify` rejects the module. Instances of the module have to be brought in line as
  // well.
  PortEdit edit = computePortEdit(getPortList(), insertInputs, insertOutputs,
                                  eraseInputs, eraseOutputs);
  Block *body = getBodyBlock();
  // Erasing comes first because the bits refer to the old argument numbers, which the insertions
  // below would shift. The erased arguments must have no uses left.
  body->eraseArguments(edit.erasedInputs);
  // `insertedInputs` counts positions among inputs and inout ports, while `edit.ports` also holds
  // outputs; this filtered list is what those positions index.
  SmallVector<PortInfo> newInputs;
  for (const PortInfo &port : edit.ports)
    if (!port.isOutput())
      newInputs.push_back(port);
  // The positions are final and ascending, so each argument goes straight to its place, as
  // everything before it is already there. With arguments (a, b), a erased and c inserted at 0,
  // the body goes from (b) to (c, b).
  for (unsigned position : edit.insertedInputs) {
    const PortInfo &port = newInputs[position];
    body->insertArgument(position, getArgType(port),
                         port.loc ? Location(port.loc)
                                  : UnknownLoc::get(getContext()));
  }
  setPortAttrs(*this, edit.ports);
}

//===----------------------------------------------------------------------===//
// HWModuleExternOp and HWModuleGeneratedOp
//===----------------------------------------------------------------------===//

/// Builds the attributes of a module declaration without a body.
template <typename OpTy>
static void buildModuleDecl(OpBuilder &builder, OperationState &state,
                            StringAttr name, const ModulePortInfo &ports,
                            StringRef verilogName, ArrayAttr parameters,
                            ArrayRef<NamedAttribute> attributes) {
  addModuleAttrs<OpTy>(builder, state, name, ports.getPorts(), parameters);
  // An empty Verilog name leaves the property unset rather than storing "", so a reader can tell
  // that none was given and use the symbol name, as
  // `HWModuleGeneratedOp::getVerilogModuleNameAttr` does.
  if (!verilogName.empty())
    state.getOrAddProperties<typename OpTy::Properties>().verilogName =
        builder.getStringAttr(verilogName);
  state.addAttributes(attributes);
}

/// Checks the symbol name, ports and parameters of a module declaration.
template <typename OpTy> static LogicalResult verifyModuleDecl(OpTy op) {
  // The symbol name and the attributes are all there is to check: without a body there are no
  // block arguments to compare with the ports.
  if (failed(verifySymbolName(op)))
    return failure();
  return verifyPortAttrs(op);
}

void HWModuleExternOp::build(OpBuilder &builder, OperationState &state,
                             StringAttr name, const ModulePortInfo &ports,
                             StringRef verilogName, ArrayAttr parameters,
                             ArrayRef<NamedAttribute> attributes) {
  buildModuleDecl<HWModuleExternOp>(builder, state, name, ports, verilogName,
                                    parameters, attributes);
}

ModulePortInfo HWModuleExternOp::getPortList() { return buildPortList(*this); }

LogicalResult HWModuleExternOp::verify() { return verifyModuleDecl(*this); }

void HWModuleExternOp::modifyPorts(
    ArrayRef<std::pair<unsigned, PortInfo>> insertInputs,
    ArrayRef<std::pair<unsigned, PortInfo>> insertOutputs,
    ArrayRef<unsigned> eraseInputs, ArrayRef<unsigned> eraseOutputs) {
  // The port attributes are the whole state here, so `insertedInputs` and `erasedInputs` of the
  // edit go unused.
  PortEdit edit = computePortEdit(getPortList(), insertInputs, insertOutputs,
                                  eraseInputs, eraseOutputs);
  setPortAttrs(*this, edit.ports);
}

void HWModuleGeneratedOp::build(OpBuilder &builder, OperationState &state,
                                StringAttr name,
                                FlatSymbolRefAttr generatorKind,
                                const ModulePortInfo &ports,
                                StringRef verilogName, ArrayAttr parameters,
                                ArrayRef<NamedAttribute> attributes) {
  // The generator kind is the one property beyond those of an extern module; the shared helper
  // then fills the rest of the same properties struct.
  state.getOrAddProperties<Properties>().generatorKind = generatorKind;
  buildModuleDecl<HWModuleGeneratedOp>(builder, state, name, ports, verilogName,
                                       parameters, attributes);
}

ModulePortInfo HWModuleGeneratedOp::getPortList() {
  return buildPortList(*this);
}

LogicalResult HWModuleGeneratedOp::verify() { return verifyModuleDecl(*this); }

Operation *HWModuleGeneratedOp::getGeneratorKindOp() {
  // Gives null when the symbol does not resolve, and any operation of that name otherwise, so
  // callers must check what they get.
  return SymbolTable::lookupNearestSymbolFrom(getOperation(),
                                              getGeneratorKindAttr());
}

StringAttr HWModuleGeneratedOp::getVerilogModuleNameAttr() {
  if (StringAttr name = getVerilogNameAttr())
    return name;
  return getSymNameAttr();
}

LogicalResult HWGeneratorSchemaOp::verify() { return verifySymbolName(*this); }

//===----------------------------------------------------------------------===//
// InstanceOp
//===----------------------------------------------------------------------===//

void InstanceOp::build(OpBuilder &builder, OperationState &state,
                       Operation *module, StringRef name, ValueRange inputs,
                       ArrayAttr parameters, InnerSymAttr innerSym) {
  // `module` must be one of the module kinds, as the cast asserts. The names and result types are
  // copied from its ports, and `inputs` must already be in port order, with inout ports among the
  // inputs.
  auto moduleLike = cast<HWModuleLike>(module);
  SmallVector<Attribute> argNames, resultNames;
  SmallVector<Type> resultTypes;
  // For a module `(in a, out y, inout b)` this yields the argument names [a, b] and the result
  // name [y], the order in which `verifySymbolUses` compares them.
  for (const PortInfo &port : moduleLike.getPortList()) {
    if (port.isOutput()) {
      resultNames.push_back(port.name);
      resultTypes.push_back(port.type);
    } else {
      argNames.push_back(port.name);
    }
  }
  build(builder, state, resultTypes, builder.getStringAttr(name),
        FlatSymbolRefAttr::get(moduleLike.getModuleNameAttr()), inputs,
        builder.getArrayAttr(argNames), builder.getArrayAttr(resultNames),
        parameters, innerSym);
}

void InstanceOp::build(OpBuilder &builder, OperationState &state,
                       TypeRange resultTypes, StringAttr instanceName,
                       FlatSymbolRefAttr moduleName, ValueRange inputs,
                       ArrayAttr argNames, ArrayAttr resultNames,
                       ArrayAttr parameters, InnerSymAttr innerSym) {
  state.addOperands(inputs);
  state.addTypes(resultTypes);
  state.addAttribute(getInstanceNameAttrName(state.name), instanceName);
  state.addAttribute(getModuleNameAttrName(state.name), moduleName);
  state.addAttribute(getArgNamesAttrName(state.name), argNames);
  state.addAttribute(getResultNamesAttrName(state.name), resultNames);
  // As for modules, a null parameter list becomes an empty one. The inner symbol, in contrast,
  // stays absent when there is none.
  state.addAttribute(getParametersAttrName(state.name),
                     parameters ? parameters : builder.getArrayAttr({}));
  if (innerSym)
    state.addAttribute(getInnerSymAttrName(state.name), innerSym);
}

Operation *InstanceOp::getReferencedModule() {
  // Searches the enclosing symbol tables on each call and gives null for an unknown name. Code
  // that resolves many instances does better with a cached table, as `verifySymbolUses` gets in
  // its `SymbolTableCollection`.
  return SymbolTable::lookupNearestSymbolFrom(getOperation(),
                                              getModuleNameAttr());
}

void InstanceOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  ArrayAttr names = getResultNames();
  // `zip` stops at the shorter range, so an instance with too few result names can still be
  // printed. Results with an empty name keep their default numbering.
  for (auto [result, name] : llvm::zip(getResults(), names))
    if (auto str = dyn_cast<StringAttr>(name); str && !str.empty())
      setNameFn(result, str.getValue());
}

/// Parses `(name: <entry>, ...)` into the list of names; `parseEntry` parses
/// what follows each `name:`.
static ParseResult parseNamedList(OpAsmParser &parser, ArrayAttr &names,
                                  function_ref<ParseResult()> parseEntry) {
  SmallVector<Attribute> list;
  auto parseOne = [&]() -> ParseResult {
    std::string name;
    // `parseEntry` stores what it parses through its own captures; only the name is collected
    // here. Both happen once per entry, which keeps the names and the caller's lists the same
    // length.
    if (parser.parseKeywordOrString(&name) || parser.parseColon() ||
        parseEntry())
      return failure();
    list.push_back(parser.getBuilder().getStringAttr(name));
    return success();
  };
  if (parser.parseCommaSeparatedList(OpAsmParser::Delimiter::Paren, parseOne))
    return failure();
  names = parser.getBuilder().getArrayAttr(list);
  return success();
}

/// Prints `(name: <entry>, ...)` for the first `numEntries` names;
/// `printEntry(i)` prints the i-th entry.
static void printNamedList(OpAsmPrinter &printer, ArrayAttr names,
                           size_t numEntries,
                           function_ref<void(size_t)> printEntry) {
  printer << '(';
  llvm::interleaveComma(
      llvm::seq<size_t>(0, std::min(numEntries, names.size())), printer,
      [&](size_t i) {
        printer.printKeywordOrString(cast<StringAttr>(names[i]).getValue());
        printer << ": ";
        printEntry(i);
      });
  printer << ')';
}

/// The instance operands, `(name: %value : type, ...)`.
static ParseResult
parseInstanceInputs(OpAsmParser &parser,
                    SmallVectorImpl<OpAsmParser::UnresolvedOperand> &inputs,
                    SmallVectorImpl<Type> &types, ArrayAttr &argNames) {
  return parseNamedList(parser, argNames, [&] {
    // `emplace_back` adds the slot that the parser then fills, so operands and types grow in step
    // with the names.
    return failure(parser.parseOperand(inputs.emplace_back()) ||
                   parser.parseColonType(types.emplace_back()));
  });
}

static void printInstanceInputs(OpAsmPrinter &printer, Operation *,
                                OperandRange inputs, TypeRange types,
                                ArrayAttr argNames) {
  printNamedList(printer, argNames, inputs.size(),
                 [&](size_t i) { printer << inputs[i] << " : " << types[i]; });
}

/// The instance results, `(name: type, ...)`.
static ParseResult parseInstanceResults(OpAsmParser &parser,
                                        SmallVectorImpl<Type> &types,
                                        ArrayAttr &resultNames) {
  return parseNamedList(parser, resultNames,
                        [&] { return parser.parseType(types.emplace_back()); });
}

static void printInstanceResults(OpAsmPrinter &printer, Operation *,
                                 TypeRange types, ArrayAttr resultNames) {
  printNamedList(printer, resultNames, types.size(),
                 [&](size_t i) { printer << types[i]; });
}

LogicalResult InstanceOp::verify() {
  // Instances are statements of a module body; nothing else holds them.
  if (!(*this)->getParentOfType<HWModuleOp>())
    return emitOpError("must be inside a module body");
  // These are the checks that need nothing but the instance. Equal lengths here are what allow
  // `verifySymbolUses` to index the name lists by operand and result number.
  if (getArgNames().size() != getInputs().size())
    return emitOpError("has ") << getInputs().size() << " operands but "
                               << getArgNames().size() << " argument names";
  if (getResultNames().size() != getNumResults())
    return emitOpError("has ") << getNumResults() << " results but "
                               << getResultNames().size() << " result names";
  llvm::StringSet<> paramNames;
  for (Attribute attr : getParameters()) {
    auto param = dyn_cast<ParamDeclAttr>(attr);
    // The null value is tested here because `verifyParameterValue` accepts it for the sake of
    // module declarations.
    if (!param || !param.getValue())
      return emitOpError("parameters must be #hw.param.decl attributes with a "
                         "value");
    if (!paramNames.insert(param.getName().getValue()).second)
      return emitOpError("sets parameter '")
             << param.getName().getValue() << "' twice";
    if (failed(verifyParameterValue(*this, param)))
      return failure();
  }
  return success();
}

LogicalResult InstanceOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  // Checks the instance against the module it names. It runs as part of symbol verification, where
  // the module can be looked up through the cached symbol tables.
  Operation *module =
      symbolTable.lookupNearestSymbolFrom(*this, getModuleNameAttr());
  if (!module)
    return emitOpError("refers to an undefined module '@")
           << getModuleName() << "'";
  auto moduleLike = dyn_cast<HWModuleLike>(module);
  if (!moduleLike)
    return emitOpError("refers to '@")
           << getModuleName() << "', which is not a module";

  // Changing a module's ports without updating its instances shows up from here on: first as a
  // difference in number, then as one in names or types.
  ModulePortInfo ports = moduleLike.getPortList();
  SmallVector<PortInfo> inputs = ports.getInputs();
  SmallVector<PortInfo> outputs = ports.getOutputs();
  if (inputs.size() != getInputs().size())
    return emitOpError("has ")
           << getInputs().size() << " operands but module '@" << getModuleName()
           << "' has " << inputs.size() << " input and inout ports";
  if (outputs.size() != getNumResults())
    return emitOpError("has ")
           << getNumResults() << " results but module '@" << getModuleName()
           << "' has " << outputs.size() << " output ports";

  // Operand i belongs to the i-th port that is not an output. Names are compared as well as types,
  // so two swapped operands of the same type are noticed.
  for (auto [index, port] : llvm::enumerate(inputs)) {
    auto name = cast<StringAttr>(getArgNames()[index]);
    if (name != port.name)
      return emitOpError("operand ")
             << index << " is named '" << name.getValue() << "' but port "
             << index << " of module '@" << getModuleName() << "' is '"
             << port.getName() << "'";
    Type type = getInputs()[index].getType();
    // For an inout port the operand must have the wrapped type, not the element type that the port
    // stores.
    if (type != getArgType(port))
      return emitOpError("operand '")
             << port.getName() << "' has type " << type << " but module '@"
             << getModuleName() << "' expects " << getArgType(port);
  }
  for (auto [index, port] : llvm::enumerate(outputs)) {
    auto name = cast<StringAttr>(getResultNames()[index]);
    if (name != port.name)
      return emitOpError("result ")
             << index << " is named '" << name.getValue() << "' but output "
             << index << " of module '@" << getModuleName() << "' is '"
             << port.getName() << "'";
    Type type = getResult(index).getType();
    if (type != port.type)
      return emitOpError("result '")
             << port.getName() << "' has type " << type << " but module '@"
             << getModuleName() << "' expects " << port.type;
  }

  for (Attribute attr : getParameters()) {
    // The cast holds because `InstanceOp::verify` has rejected other attributes. The loop runs
    // over what the instance sets, so an instance may set some of the declared parameters and
    // leave out others.
    auto param = cast<ParamDeclAttr>(attr);
    auto declared = llvm::find_if(moduleLike.getParameters(), [&](auto decl) {
      auto declParam = dyn_cast<ParamDeclAttr>(decl);
      return declParam && declParam.getName() == param.getName();
    });
    if (declared == moduleLike.getParameters().end())
      return emitOpError("sets parameter '")
             << param.getName().getValue() << "', which module '@"
             << getModuleName() << "' does not declare";
    Type declaredType = cast<ParamDeclAttr>(*declared).getType();
    // The types have to be the same; no conversion between, say, two integer widths is made for a
    // parameter.
    if (declaredType != param.getType())
      return emitOpError("sets parameter '")
             << param.getName().getValue() << "' as " << param.getType()
             << " but module '@" << getModuleName() << "' declares it as "
             << declaredType;
  }
  return success();
}

//===----------------------------------------------------------------------===//
// OutputOp
//===----------------------------------------------------------------------===//

LogicalResult OutputOp::verify() {
  auto module = cast<HWModuleOp>((*this)->getParentOp());
  ModulePortInfo ports = module.getPortList();
  size_t numOutputs = ports.sizeOutputs();
  // Has to come before the loop, which uses each output's `argNum` as an operand number.
  if (numOutputs != getNumOperands())
    return emitOpError("returns ")
           << getNumOperands() << " values but module '@" << module.getSymName()
           << "' has " << numOutputs << " output ports";
  for (const PortInfo &port : ports) {
    if (!port.isOutput())
      continue;
    // `argNum` counts outputs alone: in `(in a, out y, out z)` operand 0 drives y and operand 1
    // drives z.
    Value value = getOperand(port.argNum);
    if (value.getType() != port.type)
      return emitOpError("returns ")
             << value.getType() << " for output '" << port.getName()
             << "' of type " << port.type;
  }
  return success();
}

//===----------------------------------------------------------------------===//
// ConstantOp
//===----------------------------------------------------------------------===//

void ConstantOp::build(OpBuilder &builder, OperationState &state,
                       const APInt &value) {
  // The type follows from the width of `value`, so the constant always matches its own type.
  auto type = builder.getIntegerType(value.getBitWidth());
  build(builder, state, type, builder.getIntegerAttr(type, value));
}

void ConstantOp::build(OpBuilder &builder, OperationState &state,
                       IntegerAttr value) {
  build(builder, state, value.getType(), value);
}

void ConstantOp::build(OpBuilder &builder, OperationState &state, Type type,
                       int64_t value) {
  auto width = cast<IntegerType>(type).getWidth();
  // The value is taken as signed and cut to the width: -1 as `i8` is all ones, and 300 as `i8`
  // becomes 44. For types wider than 64 bits the sign is extended.
  build(builder, state, type,
        builder.getIntegerAttr(type, APInt(width, value, /*isSigned=*/true,
                                           /*implicitTrunc=*/true)));
}

// The value comes before the attribute dictionary and its type after it, and
// the value attribute cannot be built before the type is known (nor does an
// i1 constant show its type): a declarative format cannot say this form.
ParseResult ConstantOp::parse(OpAsmParser &parser, OperationState &result) {
  Builder &builder = parser.getBuilder();
  APInt value;
  Type type;
  // The keywords fix both value and type, so no `: type` follows them. A non-null `type` is what
  // tells the later steps to skip the integer and the type.
  if (succeeded(parser.parseOptionalKeyword("true"))) {
    value = APInt(1, 1);
    type = builder.getI1Type();
  } else if (succeeded(parser.parseOptionalKeyword("false"))) {
    value = APInt(1, 0);
    type = builder.getI1Type();
  }
  // Remembered for the range error, which can be found only after the type at the end has been
  // read.
  SMLoc valueLoc = parser.getCurrentLocation();
  if (!type && parser.parseInteger(value))
    return failure();
  if (parser.parseOptionalAttrDict(result.attributes))
    return failure();
  if (!type) {
    SMLoc typeLoc = parser.getCurrentLocation();
    if (parser.parseColonType(type))
      return failure();
    auto intType = dyn_cast<IntegerType>(type);
    if (!intType || !intType.isSignless())
      return parser.emitError(typeLoc, "expected a signless integer type");
    unsigned width = intType.getWidth();
    // A negative number must fit as signed, any other as unsigned. For `i8` that admits -128 to
    // 255: 255 has 8 active bits, 256 has 9, and -129 needs 9 significant bits.
    bool fits = value.isNegative() ? value.getSignificantBits() <= width
                                   : value.getActiveBits() <= width;
    if (!fits)
      return parser.emitError(valueLoc, "constant does not fit in ") << type;
    // The parsed number has a width of its own, so it is brought to that of the type. The check
    // above ensures that a cut drops no significant bits, and sign extension keeps negative values
    // negative.
    value = value.isNegative() ? value.sextOrTrunc(width)
                               : value.zextOrTrunc(width);
  }
  result.addAttribute(getValueAttrName(result.name),
                      builder.getIntegerAttr(type, value));
  result.addTypes(type);
  return success();
}

void ConstantOp::print(OpAsmPrinter &printer) {
  APInt value = getValue();
  printer << ' ';
  // One bit is written as a keyword without type, the form `parse` handles first.
  if (value.getBitWidth() == 1) {
    printer << (value.isOne() ? "true" : "false");
    printer.printOptionalAttrDict((*this)->getAttrs(), {getValueAttrName()});
    return;
  }
  // Values are printed as signed, so `255 : i8` comes back as `-1 : i8`. Both spellings parse to
  // the same bits.
  value.print(printer.getStream(), /*isSigned=*/true);
  printer.printOptionalAttrDict((*this)->getAttrs(), {getValueAttrName()});
  printer << " : " << getType();
}

LogicalResult ConstantOp::verify() {
  if (getValueAttr().getType() != getType())
    return emitOpError("value of type ")
           << getValueAttr().getType() << " does not match result type "
           << getType();
  return success();
}

// Folding to its own attribute is how other folders see the value of a constant operand;
// `HWDialect::materializeConstant` goes the opposite way.
OpFoldResult ConstantOp::fold(FoldAdaptor) { return getValueAttr(); }

//===----------------------------------------------------------------------===//
// AggregateConstantOp
//===----------------------------------------------------------------------===//

/// Checks that `field` has the shape of `type`; `path` names the field in
/// diagnostics.
static LogicalResult verifyAggregateField(AggregateConstantOp op, Type type,
                                          Attribute field,
                                          const std::string &path) {
  // The shape is taken from the canonical type, while the messages show the type as it was
  // written.
  Type canonical = getCanonicalType(type);
  if (auto intType = dyn_cast<IntegerType>(canonical)) {
    auto intAttr = dyn_cast<IntegerAttr>(field);
    if (!intAttr)
      return op.emitOpError() << path << " must be an integer of type " << type;
    // The types must be identical, so a value of the right size but another integer type is
    // refused.
    if (intAttr.getType() != intType)
      return op.emitOpError() << path << " has type " << intAttr.getType()
                              << ", expected " << intType;
    return success();
  }

  // Arrays and structs are both turned into a list of element types and paths, so that one piece
  // of code can check the count and recurse. An error deep inside is then reported at a path such
  // as `fields[1].b`.
  SmallVector<std::pair<Type, std::string>> elements;
  if (std::optional<ArrayShape> array = getArrayShape(canonical)) {
    for (uint64_t i = 0; i != array->numElements; ++i)
      elements.push_back(
          {array->elementType, path + "[" + std::to_string(i) + "]"});
  } else if (auto structType = dyn_cast<StructType>(canonical)) {
    for (const auto &element : structType.getElements())
      elements.push_back(
          {element.type, path + "." + element.name.getValue().str()});
  } else {
    return op.emitOpError()
           << path << " has type " << type << ", which cannot be a constant";
  }

  auto list = dyn_cast<ArrayAttr>(field);
  if (!list)
    return op.emitOpError() << path << " must be an array of "
                            << elements.size() << " fields for type " << type;
  // `zip` below would silently ignore surplus entries on either side, so the counts are compared
  // first.
  if (list.size() != elements.size())
    return op.emitOpError()
           << path << " has " << list.size() << " fields but type " << type
           << " has " << elements.size();
  for (auto [element, value] : llvm::zip(elements, list))
    if (failed(verifyAggregateField(op, element.first, value, element.second)))
      return failure();
  return success();
}

LogicalResult AggregateConstantOp::verify() {
  // Integers are refused at the top level only; nested ones are the leaves of the constant. This
  // leaves a single form for an integer constant.
  if (isa<IntegerType>(getCanonicalType(getType())))
    return emitOpError("needs an array or struct type; use hw.constant for ")
           << getType();
  return verifyAggregateField(*this, getType(), getFieldsAttr(), "fields");
}

OpFoldResult AggregateConstantOp::fold(FoldAdaptor) { return getFieldsAttr(); }

//===----------------------------------------------------------------------===//
// ParamValueOp
//===----------------------------------------------------------------------===//

LogicalResult ParamValueOp::verify() {
  auto module = (*this)->getParentOfType<HWModuleOp>();
  if (!module)
    return emitOpError("must be inside an hw.module");
  // The names are compared as uniqued attributes. The first declaration of that name decides: its
  // type must be the result type, and the search ends there.
  for (Attribute attr : module.getParameters()) {
    auto param = dyn_cast<ParamDeclAttr>(attr);
    if (!param || param.getName() != getParameterAttr())
      continue;
    if (param.getType() != getType())
      return emitOpError("has type ")
             << getType() << " but parameter '" << getParameter()
             << "' has type " << param.getType();
    return success();
  }
  return emitOpError("refers to an unknown parameter '")
         << getParameter() << "' of module '@" << module.getSymName() << "'";
}

//===----------------------------------------------------------------------===//
// Arrays
//===----------------------------------------------------------------------===//

void ArrayCreateOp::build(OpBuilder &builder, OperationState &state,
                          ValueRange inputs) {
  assert(!inputs.empty() && "an array needs at least one element");
  // The element type comes from the first input and the length from the number of inputs, which is
  // what `verify` expects of the result type.
  build(builder, state, ArrayType::get(inputs[0].getType(), inputs.size()),
        inputs);
}

/// The element type of `hw.array_create`, from which the operand types and
/// the result type follow.
static ParseResult
parseArrayCreateType(OpAsmParser &parser,
                     ArrayRef<OpAsmParser::UnresolvedOperand> inputs,
                     SmallVectorImpl<Type> &inputTypes, Type &resultType) {
  SMLoc loc = parser.getCurrentLocation();
  Type elementType;
  if (parser.parseType(elementType))
    return failure();
  // Checked here because the type is built from the operand count right after, before any verifier
  // has run.
  if (inputs.empty())
    return parser.emitError(loc, "an array needs at least one element");
  // One written type stands for all operands: three operands and `i8` give three `i8` operand
  // types and an array of three `i8`.
  inputTypes.assign(inputs.size(), elementType);
  resultType = ArrayType::get(elementType, inputs.size());
  return success();
}

static void printArrayCreateType(OpAsmPrinter &printer, Operation *,
                                 OperandRange, TypeRange inputTypes, Type) {
  if (!inputTypes.empty())
    printer << inputTypes.front();
}

LogicalResult ArrayCreateOp::verify() {
  // Without this check the next line would read the type of an operand that does not exist.
  if (getInputs().empty())
    return emitOpError("needs at least one element");
  Type expected = ArrayType::get(getInputs()[0].getType(), getInputs().size());
  if (getType() != expected)
    return emitOpError("result type ")
           << getType() << " does not match its elements: " << expected;
  return success();
}

/// The array type of concatenating values of `types`, or null when they are
/// not arrays of one element type.
static ArrayType getConcatType(TypeRange types) {
  Type elementType;
  uint64_t numElements = 0;
  for (Type type : types) {
    auto array = type_dyn_cast<ArrayType>(type);
    // `elementType` is null until the first array has been seen, so the first one sets the type
    // and the others are held against it.
    if (!array || (elementType && array.getElementType() != elementType))
      return {};
    elementType = array.getElementType();
    numElements += array.getNumElements();
  }
  // No types at all also end here and give null, so callers need not treat an empty list
  // separately to avoid a bad type.
  if (!elementType)
    return {};
  return ArrayType::get(elementType, numElements);
}

void ArrayConcatOp::build(OpBuilder &builder, OperationState &state,
                          ValueRange inputs) {
  ArrayType type = getConcatType(inputs.getTypes());
  assert(type && "concatenating arrays of different element types");
  build(builder, state, type, inputs);
}

/// The operand types of `hw.array_concat`, from which the result type
/// follows.
static ParseResult parseArrayConcatTypes(OpAsmParser &parser,
                                         SmallVectorImpl<Type> &inputTypes,
                                         Type &resultType) {
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseTypeList(inputTypes))
    return failure();
  // All operand types are written out because the arrays may differ in length: arrays of 2 and 3
  // `i8` give one of 5.
  resultType = getConcatType(inputTypes);
  if (!resultType)
    return parser.emitError(loc, "expected arrays of one element type");
  return success();
}

static void printArrayConcatTypes(OpAsmPrinter &printer, Operation *,
                                  TypeRange inputTypes, Type) {
  llvm::interleaveComma(inputTypes, printer);
}

LogicalResult ArrayConcatOp::verify() {
  // An empty input list would also make `getConcatType` return null, and the message about
  // differing element types would be misleading.
  if (getInputs().empty())
    return emitOpError("needs at least one array");
  ArrayType expected = getConcatType(getInputs().getTypes());
  if (!expected)
    return emitOpError("concatenates arrays of different element types");
  if (getType() != expected)
    return emitOpError("result type ")
           << getType() << " does not match its inputs: " << expected;
  return success();
}

LogicalResult
ArrayGetOp::inferReturnTypes(MLIRContext *, std::optional<Location> location,
                             ValueRange operands, DictionaryAttr,
                             OpaqueProperties, RegionRange,
                             SmallVectorImpl<Type> &inferredReturnTypes) {
  // Inference can run on operands that no verifier has looked at, so both their presence and the
  // array type are checked here. The index plays no part in the result type; `ArrayGetOp::verify`
  // checks it.
  if (operands.empty())
    return failure();
  auto array = type_dyn_cast<ArrayType>(operands[0].getType());
  if (!array)
    return emitOptionalError(location, "expected an array, got ",
                             operands[0].getType());
  inferredReturnTypes.push_back(array.getElementType());
  return success();
}

/// Checks that `index` is wide enough, and no wider, to address
/// `numElements` elements.
static LogicalResult verifyIndexWidth(Operation *op, Value index,
                                      uint64_t numElements) {
  // The match is exact: 5 elements take an `i3`, and one element takes an `i0`. A wider index is
  // refused too, so users have to extract the low bits first.
  unsigned expected = getArrayIndexWidth(numElements);
  unsigned width = cast<IntegerType>(index.getType()).getWidth();
  if (width != expected)
    return op->emitOpError("index of an array of ")
           << numElements << " elements must be i" << expected << ", got "
           << index.getType();
  return success();
}

LogicalResult ArrayGetOp::verify() {
  auto array = type_cast<ArrayType>(getInput().getType());
  return verifyIndexWidth(*this, getIndex(), array.getNumElements());
}

/// The parenthesized input type of `hw.array_slice`, from which the index
/// type follows.
static ParseResult parseArraySliceInput(OpAsmParser &parser, Type &inputType,
                                        Type &indexType) {
  SMLoc typeLoc;
  // `getCurrentLocation(&typeLoc)` reports success, which allows it to sit in the chain and record
  // where the type begins, after the parenthesis.
  if (parser.parseLParen() || parser.getCurrentLocation(&typeLoc) ||
      parser.parseType(inputType) || parser.parseRParen())
    return failure();
  auto array = type_dyn_cast<ArrayType>(inputType);
  if (!array)
    return parser.emitError(typeLoc, "expected an array type, got ")
           << inputType;
  // The index type is not written in the text, as it follows from the input's length.
  // `printArraySliceInput` therefore prints the input type alone.
  indexType = parser.getBuilder().getIntegerType(
      getArrayIndexWidth(array.getNumElements()));
  return success();
}

static void printArraySliceInput(OpAsmPrinter &printer, Operation *,
                                 Type inputType, Type) {
  printer << '(' << inputType << ')';
}

LogicalResult ArraySliceOp::verify() {
  auto input = type_cast<ArrayType>(getInput().getType());
  auto output = type_cast<ArrayType>(getType());
  if (input.getElementType() != output.getElementType())
    return emitOpError("result element type ")
           << output.getElementType() << " differs from the input's "
           << input.getElementType();
  if (output.getNumElements() > input.getNumElements())
    return emitOpError("result has ")
           << output.getNumElements() << " elements, more than the "
           << input.getNumElements() << " of the input";
  // The index addresses the input, so its width follows from the input's length and not the
  // result's: a slice of 2 elements out of 8 takes an `i3`.
  return verifyIndexWidth(*this, getLowIndex(), input.getNumElements());
}

//===----------------------------------------------------------------------===//
// Structs
//===----------------------------------------------------------------------===//

/// The struct type of `hw.struct_create`, from which the operand types
/// follow.
static ParseResult
parseStructCreateType(OpAsmParser &parser,
                      ArrayRef<OpAsmParser::UnresolvedOperand> fields,
                      SmallVectorImpl<Type> &fieldTypes, Type &resultType) {
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseType(resultType))
    return failure();
  auto structType = type_dyn_cast<StructType>(resultType);
  if (!structType)
    return parser.emitError(loc, "expected a struct type, got ") << resultType;
  // Reported at the type, since each operand needs a field to take its type from; the list built
  // below has one entry per field.
  if (structType.getElements().size() != fields.size())
    return parser.emitError(loc, "expected ")
           << structType.getElements().size() << " fields, got "
           << fields.size();
  for (const StructType::FieldInfo &field : structType.getElements())
    fieldTypes.push_back(field.type);
  return success();
}

static void printStructCreateType(OpAsmPrinter &printer, Operation *,
                                  OperandRange, TypeRange, Type resultType) {
  printer << resultType;
}

LogicalResult StructCreateOp::verify() {
  auto structType = type_cast<StructType>(getType());
  auto fields = structType.getElements();
  // `enumerate` over two ranges expects them to have the same length, so the counts must be
  // compared before the loop.
  if (fields.size() != getInput().size())
    return emitOpError("has ")
           << getInput().size() << " operands but " << getType() << " has "
           << fields.size() << " fields";
  for (auto [index, field, value] : llvm::enumerate(fields, getInput()))
    if (value.getType() != field.type)
      return emitOpError("operand ")
             << index << " has type " << value.getType() << " but field '"
             << field.name.getValue() << "' has type " << field.type;
  return success();
}

// The struct accessors store a field index but show the field name, which
// comes before the attribute dictionary while the struct type that resolves
// it comes after: their syntax is written by hand, shared by both.

/// Parses `%input["field"]`.
static ParseResult parseFieldAccess(OpAsmParser &parser,
                                    OpAsmParser::UnresolvedOperand &input,
                                    std::string &fieldName, SMLoc &fieldLoc) {
  if (parser.parseOperand(input) || parser.parseLSquare())
    return failure();
  // Taken in front of the name because a wrong name is discovered later, in
  // `parseFieldAccessType`, once the struct type is known.
  fieldLoc = parser.getCurrentLocation();
  return failure(parser.parseString(&fieldName) || parser.parseRSquare());
}

/// The stored form of a field index: an `i32` attribute (field counts are far
/// below its range).
static IntegerAttr buildFieldIndexAttr(Builder &builder, unsigned index) {
  return builder.getIntegerAttr(builder.getI32Type(), index);
}

/// Parses the attribute dictionary and the struct type `: type` that end a
/// struct accessor, resolves `input` as a value of that type and records the
/// index of `fieldName` (reported at `fieldLoc` when it is missing) as the
/// attribute `indexName`. Yields the field.
static FailureOr<StructType::FieldInfo>
parseFieldAccessType(OpAsmParser &parser, OperationState &result,
                     OpAsmParser::UnresolvedOperand input, StringRef fieldName,
                     SMLoc fieldLoc, StringAttr indexName, Type &type) {
  SMLoc typeLoc;
  if (parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.getCurrentLocation(&typeLoc) || parser.parseType(type))
    return failure();
  auto structType = type_dyn_cast<StructType>(type);
  if (!structType)
    return parser.emitError(typeLoc, "expected a struct type, got ") << type;
  std::optional<unsigned> index = structType.getFieldIndex(fieldName);
  if (!index)
    return parser.emitError(fieldLoc, "unknown field '")
           << fieldName << "' in " << type;
  // Adds the input as the first operand. `StructInjectOp::parse` depends on this: it resolves the
  // new value after this call, which puts it second.
  if (parser.resolveOperand(input, type, result.operands))
    return failure();
  result.addAttribute(indexName,
                      buildFieldIndexAttr(parser.getBuilder(), *index));
  return structType.getElements()[*index];
}

/// Prints `%input["field"]`, then `, %newValue` when there is one, the
/// attribute dictionary and the struct type.
template <typename OpTy>
static void printFieldAccess(OpAsmPrinter &printer, OpTy op,
                             Value newValue = {}) {
  printer << ' ' << op.getInput() << '[';
  // The name is looked up from the stored index, so the index attribute is elided below; parsing
  // finds it again from the name and the struct type.
  printer.printString(op.getFieldNameAttr().getValue());
  printer << ']';
  if (newValue)
    printer << ", " << newValue;
  printer.printOptionalAttrDict(op->getAttrs(), {op.getFieldIndexAttrName()});
  printer << " : " << op.getInput().getType();
}

/// The index of the field `fieldName` of the struct `input`, which must exist.
static unsigned getFieldIndexOf(Value input, StringAttr fieldName) {
  // The builders that take a name come through here. An unknown name is a mistake of the caller
  // and asserts, while the parser looks the name up itself in order to report an error.
  std::optional<unsigned> index =
      type_cast<StructType>(input.getType()).getFieldIndex(fieldName);
  assert(index && "accessing an unknown struct field");
  return *index;
}

/// The name of field `index` of the struct `input`.
static StringAttr getFieldNameOf(Value input, unsigned index) {
  // There is no range check, so the index must be one that `verifyFieldIndex` accepts.
  return type_cast<StructType>(input.getType()).getElements()[index].name;
}

/// Checks a stored field index against the struct type of `input`.
static FailureOr<StructType::FieldInfo>
verifyFieldIndex(Operation *op, Value input, uint32_t index) {
  auto structType = type_cast<StructType>(input.getType());
  // Returns the field so that the callers can go on to compare types without a second lookup; on
  // failure the error has already been emitted.
  if (index >= structType.getElements().size())
    return op->emitOpError("field index ")
           << index << " is out of range for " << input.getType();
  return structType.getElements()[index];
}

void StructExtractOp::build(OpBuilder &builder, OperationState &state,
                            Value input, StringAttr fieldName) {
  build(builder, state, input, getFieldIndexOf(input, fieldName));
}

void StructExtractOp::build(OpBuilder &builder, OperationState &state,
                            Value input, unsigned fieldIndex) {
  auto structType = type_cast<StructType>(input.getType());
  state.addOperands(input);
  state.addAttribute(getFieldIndexAttrName(state.name),
                     buildFieldIndexAttr(builder, fieldIndex));
  // The result type is read from the struct, so the index must be in range when the operation is
  // built.
  state.addTypes(structType.getElements()[fieldIndex].type);
}

StringAttr StructExtractOp::getFieldNameAttr() {
  return getFieldNameOf(getInput(), getFieldIndex());
}

ParseResult StructExtractOp::parse(OpAsmParser &parser,
                                   OperationState &result) {
  OpAsmParser::UnresolvedOperand input;
  std::string fieldName;
  SMLoc fieldLoc;
  Type type;
  if (parseFieldAccess(parser, input, fieldName, fieldLoc))
    return failure();
  FailureOr<StructType::FieldInfo> field =
      parseFieldAccessType(parser, result, input, fieldName, fieldLoc,
                           getFieldIndexAttrName(result.name), type);
  if (failed(field))
    return failure();
  // The result type is not part of the text; it is the type of the field that was found.
  result.addTypes(field->type);
  return success();
}

void StructExtractOp::print(OpAsmPrinter &printer) {
  printFieldAccess(printer, *this);
}

LogicalResult StructExtractOp::verify() {
  auto field = verifyFieldIndex(*this, getInput(), getFieldIndex());
  if (failed(field))
    return failure();
  if (field->type != getType())
    return emitOpError("result type ")
           << getType() << " differs from the type " << field->type
           << " of field '" << field->name.getValue() << "'";
  return success();
}

void StructInjectOp::build(OpBuilder &builder, OperationState &state,
                           Value input, StringAttr fieldName, Value newValue) {
  build(builder, state, input, getFieldIndexOf(input, fieldName), newValue);
}

void StructInjectOp::build(OpBuilder &builder, OperationState &state,
                           Value input, unsigned fieldIndex, Value newValue) {
  // The order of operands, struct first and new value second, is the one `parse` produces as well.
  state.addOperands({input, newValue});
  state.addAttribute(getFieldIndexAttrName(state.name),
                     buildFieldIndexAttr(builder, fieldIndex));
  // The result is a whole struct of the input's type, with the one field replaced, rather than a
  // change to the input.
  state.addTypes(input.getType());
}

StringAttr StructInjectOp::getFieldNameAttr() {
  return getFieldNameOf(getInput(), getFieldIndex());
}

ParseResult StructInjectOp::parse(OpAsmParser &parser, OperationState &result) {
  OpAsmParser::UnresolvedOperand input, newValue;
  std::string fieldName;
  SMLoc fieldLoc;
  Type type;
  // The new value is read here but cannot be resolved yet: its type is that of the field, known
  // once the struct type at the end has been parsed.
  if (parseFieldAccess(parser, input, fieldName, fieldLoc) ||
      parser.parseComma() || parser.parseOperand(newValue))
    return failure();
  FailureOr<StructType::FieldInfo> field =
      parseFieldAccessType(parser, result, input, fieldName, fieldLoc,
                           getFieldIndexAttrName(result.name), type);
  if (failed(field) ||
      parser.resolveOperand(newValue, field->type, result.operands))
    return failure();
  result.addTypes(type);
  return success();
}

void StructInjectOp::print(OpAsmPrinter &printer) {
  printFieldAccess(printer, *this, getNewValue());
}

LogicalResult StructInjectOp::verify() {
  auto field = verifyFieldIndex(*this, getInput(), getFieldIndex());
  if (failed(field))
    return failure();
  // The index was verified above, so `field` is the entry that the new value must fit.
  if (field->type != getNewValue().getType())
    return emitOpError("new value of type ")
           << getNewValue().getType() << " does not fit field '"
           << field->name.getValue() << "' of type " << field->type;
  if (getType() != getInput().getType())
    return emitOpError("result type ")
           << getType() << " differs from the input type "
           << getInput().getType();
  return success();
}

//===----------------------------------------------------------------------===//
// Dialect hooks
//===----------------------------------------------------------------------===//

Operation *HWDialect::materializeConstant(OpBuilder &builder, Attribute value,
                                          Type type, Location loc) {
  // Turns folding results back into operations; the comb dialect forwards its own constants here.
  // Null means that no constant of this type can be made from the value, and the folder then gives
  // up that fold.
  if (auto intAttr = dyn_cast<IntegerAttr>(value)) {
    auto intType = dyn_cast<IntegerType>(type);
    if (!intType || !intType.isSignless() ||
        intType.getWidth() != intAttr.getValue().getBitWidth())
      return nullptr;
    // The attribute is rebuilt with `type`, because `ConstantOp::verify` wants the two types to be
    // identical and the check above has compared only their widths.
    return ConstantOp::create(builder, loc,
                              IntegerAttr::get(type, intAttr.getValue()));
  }
  if (auto fields = dyn_cast<ArrayAttr>(value))
    if (!isa<IntegerType>(getCanonicalType(type)) && isHWValueType(type))
      return AggregateConstantOp::create(builder, loc, type, fields);
  return nullptr;
}

#include "SVTransforms/ir/HW/HWOpInterfaces.cpp.inc"

#define GET_OP_CLASSES
#include "SVTransforms/ir/HW/HWOps.cpp.inc"
