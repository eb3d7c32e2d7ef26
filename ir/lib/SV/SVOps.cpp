//===- SVOps.cpp - sv dialect operations ----------------------------------===//
//
// Builders and verifiers of the sv operations, and the custom directives of
// their declarative syntax (bodies, event lists, macros, register types and
// cases). The procedural-region traits decide where statements may stand; the
// region builders run a callback with the builder positioned inside the new
// body so that passes can fill a block while they create it.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/SV/SVOps.h"
#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/HW/HWTypes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/OpImplementation.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/ScopeExit.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/Support/MathExtras.h"

using namespace mlir;
using namespace trelvo;
using namespace trelvo::sv;

//===----------------------------------------------------------------------===//
// Traits and predicates
//===----------------------------------------------------------------------===//

bool sv::isInProceduralRegion(Operation *op) {
  // Only the immediate parent counts, so an operation that holds statements must itself carry
  // ProceduralRegion for them to qualify. A detached or top-level operation has no parent and
  // yields false.
  Operation *parent = op->getParentOp();
  return parent && parent->hasTrait<ProceduralRegion>();
}

bool sv::isExpression(Operation *op) { return op->hasTrait<Expression>(); }

LogicalResult sv::detail::verifyInProceduralRegion(Operation *op) {
  if (isInProceduralRegion(op))
    return success();
  return op->emitOpError("must be inside a procedural region");
}

/// Declarations, blocks and statements describe a module; outside a module
/// body they have no meaning, and the passes do not expect them there.
static LogicalResult verifyInModuleBody(Operation *op) {
  // The search climbs through all ancestors, so a declaration nested in a conditional block still
  // passes as long as a module encloses it somewhere.
  if (op->getParentOfType<hw::HWModuleOp>())
    return success();
  return op->emitOpError("must be inside a module body");
}

// Two conditions in one: the direct parent must not be procedural, and some ancestor must be a
// module. The procedural case is tested first, so a declaration placed in a procedural block gets
// that more specific message.
LogicalResult sv::detail::verifyInNonProceduralRegion(Operation *op) {
  if (isInProceduralRegion(op))
    return op->emitOpError("must not be inside a procedural region");
  return verifyInModuleBody(op);
}

//===----------------------------------------------------------------------===//
// Shared helpers
//===----------------------------------------------------------------------===//

/// Gives `region` its one block and runs `bodyCtor` with the builder at the
/// end of that block.
static void buildBody(OpBuilder &builder, Region *region,
                      const std::function<void()> &bodyCtor) {
  // createBlock moves the builder into the new block. The guard puts the caller's insertion point
  // back on return, so operations created afterwards do not land in this body.
  OpBuilder::InsertionGuard guard(builder);
  builder.createBlock(region);
  // An empty std::function must not be called; a caller that passes none gets an empty block to
  // fill later.
  if (bodyCtor)
    bodyCtor();
}

/// The deepest nesting of bodies the parser accepts. Parsing recurses a few
/// frames per level, and some thousands of levels exhaust the stack; designs
/// nest a few dozen levels at most.
static constexpr unsigned maxBodyNesting = 256;

/// Parses a body; `{}` gives a region with one empty block.
static ParseResult parseBody(OpAsmParser &parser, Region &region) {
  // parseRegion comes back here for each nested body, so the depth has to outlive a single call.
  // It is kept per thread so that parsers running on other threads do not add to the count.
  static thread_local unsigned nesting = 0;
  // The count holds the bodies already open: the outermost sees 0, the 256th sees 255 and is
  // accepted, and the 257th sees 256 and is refused before any recursion.
  if (nesting >= maxBodyNesting)
    return parser.emitError(parser.getCurrentLocation())
           << "bodies nested more than " << maxBodyNesting
           << " levels deep are not supported";
  ++nesting;
  // Runs on the failure paths too. Without it, a syntax error would leave the count raised and
  // shrink the limit for the next parse on this thread.
  llvm::scope_exit leave([] { --nesting; });
  if (parser.parseRegion(region, /*arguments=*/{}))
    return failure();
  // The region parser leaves a region without blocks for `{}`, whereas buildBody always creates
  // one. Adding the block here gives parsed and built bodies the same shape.
  if (region.empty())
    region.emplaceBlock();
  return success();
}

static void printBody(OpAsmPrinter &p, Operation *, Region &region) {
  // Entry block arguments are left out of the text because parseBody passes an empty argument list
  // and would have nothing to match them with.
  p.printRegion(region, /*printEntryBlockArgs=*/false);
}

/// Parses "posedge", "negedge" or "edge".
static ParseResult parseEventControl(OpAsmParser &parser, EventControl &event) {
  // Taken before the keyword is consumed, so that the error below points at the offending word and
  // not at what follows it.
  SMLoc loc = parser.getCurrentLocation();
  StringRef keyword;
  if (parser.parseKeyword(&keyword))
    return failure();
  auto parsed = symbolizeEventControl(keyword);
  if (!parsed)
    return parser.emitError(loc, "expected 'posedge', 'negedge' or 'edge'");
  event = *parsed;
  return success();
}

/// The inout's element type, or null when `type` is no inout.
static Type getInOutElementType(Type type) {
  if (auto inout = dyn_cast<hw::InOutType>(type))
    return inout.getElementType();
  return {};
}

//===----------------------------------------------------------------------===//
// Custom directives
//===----------------------------------------------------------------------===//

/// An event control edge as a bare keyword.
static ParseResult parseEventControl(OpAsmParser &parser,
                                     EventControlAttr &attr) {
  EventControl event;
  if (parseEventControl(parser, event))
    return failure();
  attr = EventControlAttr::get(parser.getContext(), event);
  return success();
}

static void printEventControl(OpAsmPrinter &p, Operation *,
                              EventControlAttr attr) {
  p << stringifyEventControl(attr.getValue());
}

/// The type of an assignment: the source type, from which the destination
/// type `!hw.inout<src>` follows.
static ParseResult parseElementType(OpAsmParser &parser, Type &srcType,
                                    Type &destType) {
  if (parser.parseType(srcType))
    return failure();
  // Only the source type appears in the text, so the two types cannot disagree after parsing this
  // syntax. Operations created by other routes are held to the same rule by verifyAssign.
  destType = hw::InOutType::get(srcType);
  return success();
}

static void printElementType(OpAsmPrinter &p, Operation *, Type srcType, Type) {
  p.printType(srcType);
}

/// The type of a register, `!hw.inout<T>`, from which the type of its
/// initial value follows.
static ParseResult
parseRegType(OpAsmParser &parser, Type &type,
             std::optional<OpAsmParser::UnresolvedOperand> init,
             Type &initType) {
  SMLoc typeLoc = parser.getCurrentLocation();
  if (parser.parseType(type))
    return failure();
  // The text gives the full inout type, so it is checked here before anything is derived from it;
  // the error points at the type itself.
  Type element = getInOutElementType(type);
  if (!element)
    return parser.emitError(typeLoc, "expected an !hw.inout type, got ")
           << type;
  // Without an initial value there is no operand to type, and initType stays null.
  if (init)
    initType = element;
  return success();
}

static void printRegType(OpAsmPrinter &p, Operation *, Type type, Value, Type) {
  p.printType(type);
}

/// The events of `sv.always`, `posedge %a, negedge %b`, each an edge and a
/// clock; none at all is allowed.
static ParseResult
parseEventList(OpAsmParser &parser, ArrayAttr &events,
               SmallVectorImpl<OpAsmParser::UnresolvedOperand> &clocks) {
  SmallVector<Attribute> list;
  StringRef keyword;
  // The first entry is optional, and just the three edge spellings are accepted. Any other keyword
  // stays unconsumed for the rest of the operation's syntax, and the event list ends up empty.
  if (succeeded(parser.parseOptionalKeyword(
          &keyword, {stringifyEventControl(EventControl::AtPosEdge),
                     stringifyEventControl(EventControl::AtNegEdge),
                     stringifyEventControl(EventControl::AtEdge)}))) {
    // Adds the edge and its clock together, which keeps both lists the same length, as
    // AlwaysOp::verify requires.
    auto parseEntry = [&](EventControl event) -> ParseResult {
      list.push_back(EventControlAttr::get(parser.getContext(), event));
      return parser.parseOperand(clocks.emplace_back());
    };
    if (parseEntry(*symbolizeEventControl(keyword)))
      return failure();
    // Once a comma has been read, another entry is mandatory; a trailing comma is therefore an
    // error.
    while (succeeded(parser.parseOptionalComma())) {
      EventControl event;
      if (parseEventControl(parser, event) || parseEntry(event))
        return failure();
    }
  }
  // The attribute is set even for an empty list, so later code can read the events without a null
  // test.
  events = parser.getBuilder().getArrayAttr(list);
  return success();
}

/// Prints the events with a leading space, nothing when there are none.
static void printEventList(OpAsmPrinter &p, Operation *, ArrayAttr events,
                           OperandRange clocks) {
  // The loop follows the clocks and tests the index against the events, because an operation may
  // be printed before it verifies, for instance in a diagnostic about unequal counts.
  for (auto [i, clock] : llvm::enumerate(clocks)) {
    p << (i ? ", " : " ");
    if (i < events.size())
      p << stringifyEventControl(cast<EventControlAttr>(events[i]).getValue())
        << " ";
    p << clock;
  }
}

/// The macro of a conditional block, written as its symbol: `@SYNTHESIS`.
static ParseResult parseMacroIdent(OpAsmParser &parser, MacroIdentAttr &cond) {
  FlatSymbolRefAttr ident;
  if (parser.parseAttribute(ident))
    return failure();
  cond = MacroIdentAttr::get(parser.getContext(), ident);
  return success();
}

static void printMacroIdent(OpAsmPrinter &p, Operation *, MacroIdentAttr cond) {
  p.printAttributeWithoutType(cond.getIdent());
}

//===----------------------------------------------------------------------===//
// ConstantXOp, ConstantZOp
//===----------------------------------------------------------------------===//

/// Checks that `op` yields a hardware value type with a bit width.
static LogicalResult verifyFillConstant(Operation *op, Type type) {
  // A negative width marks a type without a bit width. Zero is not rejected, so zero-width
  // constants pass.
  if (!hw::isHWValueType(type) || hw::getBitWidth(type) < 0)
    return op->emitOpError("requires a hardware value type, got ") << type;
  return success();
}

LogicalResult ConstantXOp::verify() {
  return verifyFillConstant(*this, getType());
}

LogicalResult ConstantZOp::verify() {
  return verifyFillConstant(*this, getType());
}

//===----------------------------------------------------------------------===//
// Inout accessors
//===----------------------------------------------------------------------===//

LogicalResult ReadInOutOp::inferReturnTypes(MLIRContext *,
                                            std::optional<Location> location,
                                            Adaptor adaptor,
                                            SmallVectorImpl<Type> &results) {
  // The result type is never given by the caller; it is the element type behind the inout.
  // emitOptionalError reports only when a location was supplied, but returns failure either way.
  Type element = getInOutElementType(adaptor.getInput().getType());
  if (!element)
    return emitOptionalError(location,
                             "'sv.read_inout' op expects an inout "
                             "operand, got ",
                             adaptor.getInput().getType());
  results.push_back(element);
  return success();
}

/// The element type and element count of an inout array.
static std::optional<hw::ArrayShape> getInOutArrayInfo(Type type) {
  Type element = getInOutElementType(type);
  if (!element)
    return std::nullopt;
  return hw::getArrayShape(element);
}

LogicalResult ArrayIndexInOutOp::inferReturnTypes(
    MLIRContext *, std::optional<Location> location, Adaptor adaptor,
    SmallVectorImpl<Type> &results) {
  auto info = getInOutArrayInfo(adaptor.getInput().getType());
  if (!info)
    return emitOptionalError(location,
                             "'sv.array_index_inout' op expects an inout of "
                             "an array, got ",
                             adaptor.getInput().getType());
  // The result is again an inout, not a plain value, so accessors can be chained and the selected
  // part can serve as the destination of an assignment.
  results.push_back(hw::InOutType::get(info->elementType));
  return success();
}

LogicalResult ArrayIndexInOutOp::verify() {
  auto info = getInOutArrayInfo(getInput().getType());
  if (!info)
    return emitOpError("expects an inout of an array, got ")
           << getInput().getType();
  // The index must have exactly the width needed to count the elements: 4 elements take 2 bits, 5
  // take 3, and 0 or 1 take none. The small counts are split off because the logarithm of zero is
  // meaningless.
  uint64_t numElements = info->numElements;
  unsigned expected = numElements <= 1 ? 0 : llvm::Log2_64_Ceil(numElements);
  unsigned width = getIndex().getType().getIntOrFloatBitWidth();
  if (width != expected)
    return emitOpError("index of an array of ")
           << numElements << " elements must be " << expected
           << " bits wide, got " << getIndex().getType();
  return success();
}

LogicalResult StructFieldInOutOp::inferReturnTypes(
    MLIRContext *, std::optional<Location> location, Adaptor adaptor,
    SmallVectorImpl<Type> &results) {
  Type element = getInOutElementType(adaptor.getInput().getType());
  // The null test comes first because a type cast must not be applied to a null type; both ways of
  // failing then share one error.
  auto structType =
      element ? hw::type_dyn_cast<hw::StructType>(element) : hw::StructType();
  if (!structType)
    return emitOptionalError(location,
                             "'sv.struct_field_inout' op expects an inout of "
                             "a struct, got ",
                             adaptor.getInput().getType());
  // The field is looked up by name, and a null type means that the struct has no such field.
  Type fieldType = structType.getFieldType(adaptor.getField());
  if (!fieldType)
    return emitOptionalError(location, "'sv.struct_field_inout' op struct ",
                             structType, " has no field '", adaptor.getField(),
                             "'");
  results.push_back(hw::InOutType::get(fieldType));
  return success();
}

LogicalResult IndexedPartSelectInOutOp::inferReturnTypes(
    MLIRContext *context, std::optional<Location> location, Adaptor adaptor,
    SmallVectorImpl<Type> &results) {
  Type element = getInOutElementType(adaptor.getInput().getType());
  // The check is made on the canonical form of the element type, not on the type as written.
  if (!element || !isa<IntegerType>(hw::getCanonicalType(element)))
    return emitOptionalError(location,
                             "'sv.indexed_part_select_inout' op expects an "
                             "inout of an integer, got ",
                             adaptor.getInput().getType());
  // The result width comes from the width attribute alone; neither the base nor the direction of
  // the selection influences the type.
  results.push_back(
      hw::InOutType::get(IntegerType::get(context, adaptor.getWidth())));
  return success();
}

LogicalResult IndexedPartSelectInOutOp::verify() {
  // The cast asserts on anything but an inout of an integer, the condition that inferReturnTypes
  // reports as an error. Only the width is compared here: 8 bits of an 8-bit value pass, 9 do not.
  auto element = cast<IntegerType>(
      hw::getCanonicalType(getInOutElementType(getInput().getType())));
  if (getWidth() > element.getWidth())
    return emitOpError("selects ")
           << getWidth() << " bits of a " << element.getWidth() << "-bit value";
  return success();
}

//===----------------------------------------------------------------------===//
// MacroDeclOp
//===----------------------------------------------------------------------===//

bool trelvo::sv::isSimpleIdentifier(StringRef name) {
  // The first character must be a letter or an underscore; digits and `$` are accepted only after
  // it. So `_a$1` passes, while `1a`, `$a` and the empty string do not.
  if (name.empty() || !(llvm::isAlpha(name.front()) || name.front() == '_'))
    return false;
  return llvm::all_of(
      name, [](char c) { return llvm::isAlnum(c) || c == '_' || c == '$'; });
}

LogicalResult MacroDeclOp::verify() {
  if (getSymName().empty())
    return emitOpError("needs a non-empty symbol name");
  // An absent Verilog name is fine, but one that is present and empty is an error of its own,
  // reported before the general identifier check.
  if (auto name = getVerilogNameAttr(); name && name.getValue().empty())
    return emitOpError("has an empty Verilog name");
  // Directives name a macro by a simple identifier; an escaped one would
  // end at the first white space and is not read after a backtick.
  if (!isSimpleIdentifier(getMacroIdentifier())) {
    // The rejected name may hold unprintable characters, so it is escaped before it goes into the
    // message.
    std::string name;
    llvm::raw_string_ostream os(name);
    llvm::printEscapedString(getMacroIdentifier(), os);
    return emitOpError("has the Verilog name '")
           << name << "', which cannot be written as a Verilog identifier";
  }
  if (auto args = getArgsAttr()) {
    llvm::StringSet<> seen;
    // Inserting into the set reports whether the name was new, so the second occurrence of an
    // argument triggers the error.
    for (auto arg : args.getAsRange<StringAttr>())
      if (!seen.insert(arg.getValue()).second)
        return emitOpError("has the argument '") << arg.getValue() << "' twice";
  }
  return success();
}

//===----------------------------------------------------------------------===//
// RegOp and WireOp
//===----------------------------------------------------------------------===//

/// Sets a register's or wire's result name from its "name" attribute.
static void setNameFromAttr(Value result, StringAttr name,
                            OpAsmSetValueNameFn setNameFn) {
  // An absent or empty name sets nothing, which leaves the printer to number the value.
  if (name && !name.getValue().empty())
    setNameFn(result, name.getValue());
}

/// Storage declarations need a type with a bit width behind the inout.
static LogicalResult verifyStorageElement(Operation *op, Type element) {
  if (!hw::isHWValueType(element) || hw::getBitWidth(element) < 0)
    return op->emitOpError("requires a hardware value type behind the inout, "
                           "got ")
           << element;
  return success();
}

void RegOp::build(OpBuilder &builder, OperationState &state, Type elementType,
                  StringAttr name, hw::InnerSymAttr innerSym, Value init) {
  // Callers pass the element type, and the inout is wrapped around it here. The initial value is
  // an optional operand: a null one adds no operand at all.
  state.addTypes(hw::InOutType::get(elementType));
  if (init)
    state.addOperands(init);
  auto &props = state.getOrAddProperties<Properties>();
  props.name = name;
  props.inner_sym = innerSym;
}

namespace {
/// One step from a storage to a part of it: an element (`low` its index), a
/// bit range [low, high) or a field; `known` is false for a dynamic index.
struct AccessStep {
  enum Kind { Element, Bits, Field } kind;
  // When this is false the range below carries no information, and overlaps answers before reading
  // it.
  bool known = true;
  uint64_t low = 0, high = 0;
  StringAttr field;

  /// False only when the two steps are known to reach disjoint parts.
  bool overlaps(const AccessStep &other) const {
    // Fields count as one: Icarus Verilog takes a struct written by an
    // assign for a net and refuses procedural writes to any of its fields.
    if (kind != other.kind || kind == Field || !known || !other.known)
      return true;
    // Half-open ranges meet only if each starts before the other ends. Elements 2 and 3 are [2, 3)
    // and [3, 4): 3 < 3 fails, so they are disjoint. Bits [0, 8) and [4, 12) pass both tests and
    // overlap.
    return low < other.high && other.low < high;
  }
};

/// An assignment to a register or a part of it, and the steps to that part.
struct RegisterWrite {
  Operation *assignment;
  // Ordered from the register inwards, so the first entry is the step taken directly from the
  // register. An empty path means that the whole register is written.
  SmallVector<AccessStep> path;

  bool overlaps(const RegisterWrite &other) const {
    // zip stops at the shorter path, so a write to a whole overlaps a write to any part of it.
    // With an empty path no step is compared and the answer is true.
    for (auto [mine, theirs] : llvm::zip(path, other.path))
      if (!mine.overlaps(theirs))
        return false;
    return true;
  }
};
} // namespace

/// The value of `index` when it is a constant.
static std::optional<uint64_t> getConstantIndex(Value index) {
  // A zero-width index has a single possible value. ArrayIndexInOutOp::verify demands this width
  // for arrays of one element, so such an index is known even when no constant defines it.
  if (hw::getBitWidth(index.getType()) == 0)
    return 0;
  if (auto constant = index.getDefiningOp<hw::ConstantOp>())
    if (constant.getValue().getActiveBits() <= 64)
      return constant.getValue().getZExtValue();
  return std::nullopt;
}

/// The step from its input that the accessor `op` takes, if it is one.
static std::optional<AccessStep> getAccessStep(Operation *op) {
  if (auto element = dyn_cast<ArrayIndexInOutOp>(op)) {
    // An element is treated as a range of length one, so that elements and bit ranges share one
    // comparison. An index that is not constant marks the step as unknown, which then overlaps
    // every other element.
    std::optional<uint64_t> index = getConstantIndex(element.getIndex());
    return AccessStep{AccessStep::Element,
                      index.has_value(),
                      index.value_or(0),
                      index.value_or(0) + 1,
                      {}};
  }
  if (auto field = dyn_cast<StructFieldInOutOp>(op))
    return AccessStep{AccessStep::Field, true, 0, 0, field.getFieldAttr()};
  if (auto part = dyn_cast<IndexedPartSelectInOutOp>(op)) {
    std::optional<uint64_t> base = getConstantIndex(part.getBase());
    uint64_t width = part.getWidth();
    // A decrementing selection counts down from its base, so base 2 with width 4 would reach below
    // bit 0. The subtraction further down would wrap around, so that case is treated as unknown.
    if (!base || (part.getDecrement() && *base + 1 < width))
      return AccessStep{AccessStep::Bits, false, 0, 0, {}};
    // The base is the highest bit when decrementing and the lowest otherwise. Base 7 with width 4
    // gives [4, 8) when decrementing and [7, 11) when not.
    uint64_t low = part.getDecrement() ? *base + 1 - width : *base;
    return AccessStep{AccessStep::Bits, true, low, low + width, {}};
  }
  return std::nullopt;
}

/// Gathers the continuous and the procedural assignments to `reg` and to its
/// parts, each with the steps from `reg` to the part it writes.
static void collectRegisterWrites(RegOp reg,
                                  SmallVectorImpl<RegisterWrite> &continuous,
                                  SmallVectorImpl<RegisterWrite> &procedural) {
  // Each entry pairs an inout value with the steps that lead to it from the register. The walk
  // starts at the register with no steps and follows accessors of accessors to any depth.
  SmallVector<std::pair<Value, SmallVector<AccessStep>>> worklist;
  worklist.push_back({reg.getResult(), {}});
  while (!worklist.empty()) {
    // The entry is moved out of the list by value, because the pushes below may reallocate the
    // storage it came from.
    auto [value, path] = worklist.pop_back_val();
    for (OpOperand &use : value.getUses()) {
      Operation *user = use.getOwner();
      // Accessors take the inout they refine, and assignments their destination, as operand 0. A
      // use in any other position does not write through this value.
      if (use.getOperandNumber() != 0)
        continue;
      if (std::optional<AccessStep> step = getAccessStep(user)) {
        // The path is copied, not extended in place, because the remaining uses of this value
        // still need the shorter one.
        SmallVector<AccessStep> longer(path);
        longer.push_back(*step);
        worklist.push_back({user->getResult(0), std::move(longer)});
      } else if (isa<AssignOp>(user)) {
        continuous.push_back({user, path});
      } else if (isa<PAssignOp, BPAssignOp>(user)) {
        procedural.push_back({user, path});
      }
    }
  }
}

/// Reports a continuous and a procedural assignment to overlapping parts of
/// `reg`, which Verilog forbids: a variable written by `assign` may not be
/// written by procedural code as well.
static LogicalResult verifyAssignmentKinds(RegOp reg) {
  SmallVector<RegisterWrite> continuous, procedural;
  collectRegisterWrites(reg, continuous, procedural);
  // Every pair is tried, and the first overlapping one ends the check, so a register gets at most
  // one such error however many pairs conflict.
  for (const RegisterWrite &assign : continuous)
    for (const RegisterWrite &write : procedural)
      if (assign.overlaps(write)) {
        // The error is placed on the register, and the notes point at the two assignments, which
        // may stand far from it and from each other. Returning the diagnostic converts it to
        // failure.
        InFlightDiagnostic diag =
            reg.emitOpError("is assigned both continuously and procedurally, "
                            "which Verilog forbids");
        diag.attachNote(assign.assignment->getLoc())
            << "the continuous assignment ('sv.assign')";
        diag.attachNote(write.assignment->getLoc())
            << "the procedural assignment ('"
            << write.assignment->getName().getStringRef() << "')";
        return diag;
      }
  return success();
}

// Applies the overlap test of the register verifier to a single destination, whether or not a
// continuous assignment to it exists yet. Returns a conflicting procedural assignment, or null if
// there is none.
Operation *sv::findOverlappingProceduralWrite(Value inout) {
  // The steps from the register down to `inout`, gathered upwards.
  RegisterWrite target{nullptr, {}};
  Value value = inout;
  // Climbs from part to whole through operand 0 of each accessor. It ends at the first value that
  // no accessor defines: a declaration, a block argument or anything else.
  while (Operation *def = value.getDefiningOp()) {
    std::optional<AccessStep> step = getAccessStep(def);
    if (!step)
      break;
    target.path.push_back(*step);
    value = def->getOperand(0);
  }
  // Only registers are examined. For a wire, or an inout that comes in as a block argument, the
  // answer is null.
  auto reg = value.getDefiningOp<RegOp>();
  if (!reg)
    return nullptr;
  // The steps were gathered from the innermost outwards, while collectRegisterWrites lists them
  // from the register inwards. They must run the same way, since overlaps compares them position
  // by position.
  std::reverse(target.path.begin(), target.path.end());
  SmallVector<RegisterWrite> continuous, procedural;
  collectRegisterWrites(reg, continuous, procedural);
  for (const RegisterWrite &write : procedural)
    if (target.overlaps(write))
      return write.assignment;
  return nullptr;
}

LogicalResult RegOp::verify() {
  if (failed(verifyStorageElement(*this, getElementType())))
    return failure();
  if (Value init = getInit(); init && init.getType() != getElementType())
    return emitOpError("initial value of type ")
           << init.getType() << " does not match the register's type "
           << getElementType();
  // This looks at the users of the register and not just at the register itself, so adding an
  // assignment elsewhere in the module can make the declaration fail to verify.
  return verifyAssignmentKinds(*this);
}

void RegOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  setNameFromAttr(getResult(), getNameAttr(), setNameFn);
}

void WireOp::build(OpBuilder &builder, OperationState &state, Type elementType,
                   StringAttr name) {
  state.addTypes(hw::InOutType::get(elementType));
  state.getOrAddProperties<Properties>().name = name;
}

LogicalResult WireOp::verify() {
  return verifyStorageElement(*this, getElementType());
}

void WireOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  setNameFromAttr(getResult(), getNameAttr(), setNameFn);
}

//===----------------------------------------------------------------------===//
// Assignments
//===----------------------------------------------------------------------===//

template <typename AssignTy> static LogicalResult verifyAssign(AssignTy op) {
  // The element type is null if the destination is no inout; it then differs from any source type
  // and the operation is rejected. Types are compared as they stand, without taking their
  // canonical form.
  Type element = getInOutElementType(op.getDest().getType());
  if (element != op.getSrc().getType())
    return op.emitOpError("source of type ")
           << op.getSrc().getType()
           << " does not match the destination's element type " << element;
  return success();
}

LogicalResult AssignOp::verify() { return verifyAssign(*this); }
LogicalResult PAssignOp::verify() { return verifyAssign(*this); }
LogicalResult BPAssignOp::verify() { return verifyAssign(*this); }

//===----------------------------------------------------------------------===//
// Procedural blocks
//===----------------------------------------------------------------------===//

void AlwaysOp::build(OpBuilder &builder, OperationState &state,
                     ArrayRef<EventControl> events, ValueRange clocks,
                     const std::function<void()> &bodyCtor) {
  // Events and clocks pair up by position. The builder stores both as given, and unequal counts
  // are reported only by the verifier.
  state.addOperands(clocks);
  SmallVector<Attribute> eventAttrs;
  for (EventControl event : events)
    eventAttrs.push_back(EventControlAttr::get(builder.getContext(), event));
  state.getOrAddProperties<Properties>().events =
      builder.getArrayAttr(eventAttrs);
  buildBody(builder, state.addRegion(), bodyCtor);
}

LogicalResult AlwaysOp::verify() {
  if (getEvents().size() != getClocks().size())
    return emitOpError("has ") << getEvents().size() << " events but "
                               << getClocks().size() << " clocks";
  return success();
}

void AlwaysFFOp::build(OpBuilder &builder, OperationState &state,
                       EventControl clockEdge, Value clock,
                       const std::function<void()> &bodyCtor) {
  state.addOperands(clock);
  state.getOrAddProperties<Properties>().clockEdge =
      EventControlAttr::get(builder.getContext(), clockEdge);
  buildBody(builder, state.addRegion(), bodyCtor);
}

void AlwaysCombOp::build(OpBuilder &builder, OperationState &state,
                         const std::function<void()> &bodyCtor) {
  buildBody(builder, state.addRegion(), bodyCtor);
}

void InitialOp::build(OpBuilder &builder, OperationState &state,
                      const std::function<void()> &bodyCtor) {
  buildBody(builder, state.addRegion(), bodyCtor);
}

//===----------------------------------------------------------------------===//
// Conditional compilation and if
//===----------------------------------------------------------------------===//

/// Builds the then region (always with a block) and the else region (with a
/// block only when `elseCtor` is a callable).
static void buildThenElse(OpBuilder &builder, OperationState &state,
                          const std::function<void()> &thenCtor,
                          const std::function<void()> &elseCtor) {
  buildBody(builder, state.addRegion(), thenCtor);
  // The else region is added even without a callback, so the operation has two regions in either
  // case. A missing else is a region without blocks, which differs from an else whose block is
  // empty.
  Region *elseRegion = state.addRegion();
  if (elseCtor)
    buildBody(builder, elseRegion, elseCtor);
}

/// Checks that the macro of a conditional block names an sv.macro.decl.
static LogicalResult verifyMacroUse(Operation *op, MacroIdentAttr cond,
                                    SymbolTableCollection &symbolTable) {
  // The lookup goes to the nearest enclosing symbol table, with the collection caching tables
  // across calls. Whether the symbol exists and whether it is a macro declaration are separate
  // errors.
  Operation *decl =
      symbolTable.lookupNearestSymbolFrom(op, cond.getIdent().getAttr());
  if (!decl)
    return op->emitOpError("refers to the undeclared macro ")
           << cond.getIdent();
  if (!isa<MacroDeclOp>(decl))
    return op->emitOpError("refers to ")
           << cond.getIdent() << ", which is not an sv.macro.decl";
  return success();
}

void IfDefOp::build(OpBuilder &builder, OperationState &state, StringRef cond,
                    const std::function<void()> &thenCtor,
                    const std::function<void()> &elseCtor) {
  build(builder, state, MacroIdentAttr::get(builder.getContext(), cond),
        thenCtor, elseCtor);
}

void IfDefOp::build(OpBuilder &builder, OperationState &state, StringAttr cond,
                    const std::function<void()> &thenCtor,
                    const std::function<void()> &elseCtor) {
  // The string overloads form a chain: StringAttr passes its text to the StringRef overload, which
  // wraps it in a MacroIdentAttr, and the overload taking that attribute does the building.
  build(builder, state, cond.getValue(), thenCtor, elseCtor);
}

void IfDefOp::build(OpBuilder &builder, OperationState &state,
                    MacroIdentAttr cond, const std::function<void()> &thenCtor,
                    const std::function<void()> &elseCtor) {
  state.getOrAddProperties<Properties>().cond = cond;
  buildThenElse(builder, state, thenCtor, elseCtor);
}

LogicalResult IfDefOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return verifyMacroUse(*this, getCond(), symbolTable);
}

// In a graph region the order of operations does not restrict uses, so an operation may use a
// value that is defined further down in the same block.
RegionKind IfDefOp::getRegionKind(unsigned) { return RegionKind::Graph; }

void IfDefProceduralOp::build(OpBuilder &builder, OperationState &state,
                              StringRef cond,
                              const std::function<void()> &thenCtor,
                              const std::function<void()> &elseCtor) {
  build(builder, state, MacroIdentAttr::get(builder.getContext(), cond),
        thenCtor, elseCtor);
}

void IfDefProceduralOp::build(OpBuilder &builder, OperationState &state,
                              StringAttr cond,
                              const std::function<void()> &thenCtor,
                              const std::function<void()> &elseCtor) {
  build(builder, state, cond.getValue(), thenCtor, elseCtor);
}

void IfDefProceduralOp::build(OpBuilder &builder, OperationState &state,
                              MacroIdentAttr cond,
                              const std::function<void()> &thenCtor,
                              const std::function<void()> &elseCtor) {
  // The body is built exactly as for IfDefOp; the operations differ in where they may stand and in
  // what their regions may hold, not in how they are constructed.
  state.getOrAddProperties<Properties>().cond = cond;
  buildThenElse(builder, state, thenCtor, elseCtor);
}

LogicalResult
IfDefProceduralOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return verifyMacroUse(*this, getCond(), symbolTable);
}

void IfOp::build(OpBuilder &builder, OperationState &state, Value cond,
                 const std::function<void()> &thenCtor,
                 const std::function<void()> &elseCtor) {
  state.addOperands(cond);
  buildThenElse(builder, state, thenCtor, elseCtor);
}

//===----------------------------------------------------------------------===//
// Case patterns
//===----------------------------------------------------------------------===//

CasePattern::~CasePattern() = default;

CaseBitPattern::CaseBitPattern(const APInt &value, MLIRContext *context)
    : context(context) {
  // Bits are stored lowest first, so bits[i] matches bit i of the value: the 3-bit value 4 becomes
  // Zero, Zero, One.
  for (unsigned i = 0, e = value.getBitWidth(); i != e; ++i)
    bits.push_back(value[i] ? CasePatternBit::One : CasePatternBit::Zero);
}

CaseBitPattern::CaseBitPattern(ArrayRef<CasePatternBit> bits,
                               MLIRContext *context)
    : bits(bits.begin(), bits.end()), context(context) {}

bool CaseBitPattern::hasX() const {
  return llvm::is_contained(bits, CasePatternBit::AnyX);
}

bool CaseBitPattern::hasZ() const {
  return llvm::is_contained(bits, CasePatternBit::AnyZ);
}

Attribute CaseBitPattern::attr() const {
  // A pattern made only of 0 and 1 is stored as an integer, and one with an x or z as a string.
  // Patterns encoded here with equal bits therefore have equal attributes, whichever constructor
  // made them.
  if (!hasX() && !hasZ()) {
    APInt value(getWidth(), 0);
    for (unsigned i = 0, e = getWidth(); i != e; ++i)
      if (bits[i] == CasePatternBit::One)
        value.setBit(i);
    return IntegerAttr::get(IntegerType::get(context, getWidth()), value);
  }
  SmallString<16> text;
  // Text is written highest bit first, the reverse of the storage order. The bits Zero, AnyX, One
  // become the string `1x0`, and decodePatternBits turns it back into the same sequence.
  for (CasePatternBit bit : llvm::reverse(bits)) {
    switch (bit) {
    case CasePatternBit::Zero:
      text.push_back('0');
      break;
    case CasePatternBit::One:
      text.push_back('1');
      break;
    case CasePatternBit::AnyX:
      text.push_back('x');
      break;
    case CasePatternBit::AnyZ:
      text.push_back('z');
      break;
    }
  }
  return StringAttr::get(context, text);
}

// A unit attribute stands for the default case; the verifier, the parser and the printer all
// recognise a default by it.
Attribute CaseDefaultPattern::attr() const { return UnitAttr::get(context); }

/// Decodes the bits of a pattern string, highest bit first; fails on any
/// character other than 0, 1, x and z.
static FailureOr<SmallVector<CasePatternBit>> decodePatternBits(StringRef s) {
  SmallVector<CasePatternBit> bits;
  for (char c : llvm::reverse(s)) {
    switch (c) {
    case '0':
      bits.push_back(CasePatternBit::Zero);
      break;
    case '1':
      bits.push_back(CasePatternBit::One);
      break;
    case 'x':
      bits.push_back(CasePatternBit::AnyX);
      break;
    case 'z':
      bits.push_back(CasePatternBit::AnyZ);
      break;
    default:
      return failure();
    }
  }
  return bits;
}

std::unique_ptr<CasePattern> CasePattern::fromAttr(Attribute attr) {
  // isa and dyn_cast may not be applied to a null attribute, so this test has to come first.
  if (!attr)
    return nullptr;
  if (isa<UnitAttr>(attr))
    return std::make_unique<CaseDefaultPattern>(attr.getContext());
  // The inner check keeps out integer attributes of index type, which have no pattern width; they
  // fall through to the null result at the end.
  if (auto value = dyn_cast<IntegerAttr>(attr))
    if (isa<IntegerType>(value.getType()))
      return std::make_unique<CaseBitPattern>(value.getValue(),
                                              attr.getContext());
  // A string of only 0 and 1 is accepted here too, although attr() would encode the same bits as
  // an integer. A string with any other character gives null, not an error, and the caller has to
  // report it.
  if (auto text = dyn_cast<StringAttr>(attr)) {
    auto bits = decodePatternBits(text.getValue());
    if (succeeded(bits))
      return std::make_unique<CaseBitPattern>(*bits, attr.getContext());
  }
  return nullptr;
}

//===----------------------------------------------------------------------===//
// CaseOp
//===----------------------------------------------------------------------===//

void CaseOp::build(
    OpBuilder &builder, OperationState &state, CaseStmtType caseStyle,
    Value cond, size_t numCases,
    const std::function<std::unique_ptr<CasePattern>(size_t)> &caseCtor) {
  state.addOperands(cond);
  auto &props = state.getOrAddProperties<Properties>();
  props.caseStyle = CaseStmtTypeAttr::get(builder.getContext(), caseStyle);
  SmallVector<Attribute> patterns;
  // One guard covers the whole loop: each createBlock moves the builder on to the next case, and
  // the caller's position is restored once at the end.
  OpBuilder::InsertionGuard guard(builder);
  for (size_t k = 0; k != numCases; ++k) {
    // The block exists before the callback runs, so a single call both fills the body of case k,
    // through the builder, and returns its pattern.
    builder.createBlock(state.addRegion());
    std::unique_ptr<CasePattern> pattern = caseCtor(k);
    assert(pattern && "a case callback must return a pattern");
    patterns.push_back(pattern->attr());
  }
  // Can be set only after the loop, when every callback has delivered its pattern. Patterns and
  // regions were added in step, so they correspond by position.
  props.casePatterns = builder.getArrayAttr(patterns);
}

std::unique_ptr<CasePattern> CaseOp::getCasePattern(unsigned k) {
  return CasePattern::fromAttr(getCasePatterns()[k]);
}

/// The case style keyword: `casex` or `casez`; a plain `case` is written
/// without one (or with `case`).
static ParseResult parseCaseStyle(OpAsmParser &parser,
                                  CaseStmtTypeAttr &style) {
  CaseStmtType type = CaseStmtType::CaseStmt;
  StringRef keyword;
  // Only the three listed spellings are consumed. If none follows, the style stays the plain one
  // it was initialised to, so leaving the keyword out is not an error.
  if (succeeded(parser.parseOptionalKeyword(
          &keyword, {stringifyCaseStmtType(CaseStmtType::CaseStmt),
                     stringifyCaseStmtType(CaseStmtType::CaseXStmt),
                     stringifyCaseStmtType(CaseStmtType::CaseZStmt)})))
    type = *symbolizeCaseStmtType(keyword);
  style = CaseStmtTypeAttr::get(parser.getContext(), type);
  return success();
}

/// Prints the style with a leading space, nothing for a plain `case`.
static void printCaseStyle(OpAsmPrinter &p, Operation *,
                           CaseStmtTypeAttr style) {
  if (style.getValue() != CaseStmtType::CaseStmt)
    p << " " << stringifyCaseStmtType(style.getValue());
}

/// The cases, each `case b<bits>: { ... }` or `default: { ... }`.
static ParseResult
parseCaseRegions(OpAsmParser &parser, ArrayAttr &patterns,
                 SmallVectorImpl<std::unique_ptr<Region>> &regions) {
  MLIRContext *context = parser.getContext();
  SmallVector<Attribute> list;
  // Runs until neither `case` nor `default` follows, so an operation without any case parses. The
  // parser accepts a default in any position; CaseOp::verify insists that it comes last.
  while (true) {
    if (succeeded(parser.parseOptionalKeyword("default"))) {
      list.push_back(UnitAttr::get(context));
    } else if (succeeded(parser.parseOptionalKeyword("case"))) {
      SMLoc loc = parser.getCurrentLocation();
      StringRef keyword;
      if (parser.parseKeyword(&keyword))
        return failure();
      // A default-constructed FailureOr is a failure, so a missing `b` and a wrong character after
      // it lead to the same error below. A lone `b` is the zero-width pattern.
      auto bits = keyword.consume_front("b")
                      ? decodePatternBits(keyword)
                      : FailureOr<SmallVector<CasePatternBit>>();
      if (failed(bits))
        return parser.emitError(loc, "expected a case pattern: 'b' followed "
                                     "by the bits 0, 1, x and z");
      // The bits go through CaseBitPattern so that the attribute takes the same form as one from a
      // builder: `b10` becomes a 2-bit integer, `b1x` a string.
      list.push_back(CaseBitPattern(*bits, context).attr());
    } else {
      break;
    }
    // The region joins the list before its body is parsed, so patterns and regions keep the same
    // order and, on success, the same count.
    if (parser.parseColon() ||
        parseBody(parser, *regions.emplace_back(std::make_unique<Region>())))
      return failure();
  }
  patterns = ArrayAttr::get(context, list);
  return success();
}

/// Prints each case on a line of its own.
static void printCaseRegions(OpAsmPrinter &p, Operation *op, ArrayAttr patterns,
                             MutableArrayRef<Region> regions) {
  for (auto [pattern, region] : llvm::zip(patterns, regions)) {
    p.printNewline();
    if (isa<UnitAttr>(pattern)) {
      p << "default";
    } else {
      p << "case b";
      if (auto value = dyn_cast<IntegerAttr>(pattern)) {
        const APInt &bits = value.getValue();
        // Counts down from the width so that the highest bit comes first and leading zeros are
        // kept: the 4-bit value 2 prints as `b0010`, and its width survives a new parse.
        for (unsigned i = bits.getBitWidth(); i != 0; --i)
          p << (bits[i - 1] ? '1' : '0');
      } else {
        // String patterns are already stored highest bit first and can be printed unchanged.
        p << cast<StringAttr>(pattern).getValue();
      }
    }
    p << ": ";
    printBody(p, op, region);
  }
}

LogicalResult CaseOp::verify() {
  ArrayAttr patterns = getCasePatterns();
  // Checked before the loop because patterns and regions are paired by position everywhere else,
  // for example in the printer.
  if (patterns.size() != getCaseRegions().size())
    return emitOpError("has ") << patterns.size() << " case patterns but "
                               << getCaseRegions().size() << " case regions";
  unsigned width = getCond().getType().getIntOrFloatBitWidth();
  for (auto [k, pattern] : llvm::enumerate(patterns)) {
    if (isa<UnitAttr>(pattern)) {
      // Since a default is valid only in the last position, this also rules out a second one: the
      // earlier of the two would be reported.
      if (k + 1 != patterns.size())
        return emitOpError("has a default case at position ")
               << k << " that is not the last case";
      continue;
    }
    std::unique_ptr<CasePattern> decoded = CasePattern::fromAttr(pattern);
    if (!decoded)
      return emitOpError("case ") << k << " has an invalid pattern " << pattern;
    // The static cast relies on the unit attribute having been handled above: fromAttr returns a
    // default pattern for that attribute alone, so whatever is decoded here is a bit pattern.
    unsigned patternWidth =
        static_cast<CaseBitPattern *>(decoded.get())->getWidth();
    // Zeros are not filled in: for a 4-bit condition the pattern `b01` is an error, and `b0001`
    // has to be written out.
    if (patternWidth != width)
      return emitOpError("case ")
             << k << " has a " << patternWidth
             << "-bit pattern, but the condition is " << width << " bits wide";
  }
  return success();
}

//===----------------------------------------------------------------------===//
// Assertions
//===----------------------------------------------------------------------===//

template <typename OpTy>
static void buildPropertyAssert(OpBuilder &builder, OperationState &state,
                                std::optional<EventControl> event, Value clock,
                                Value property, Value enable,
                                StringAttr label) {
  // The operands go in as property, clock, enable, with absent ones left out. The segment sizes
  // below must follow this order.
  state.addOperands(property);
  if (clock)
    state.addOperands(clock);
  if (enable)
    state.addOperands(enable);
  auto &props = state.getOrAddProperties<typename OpTy::Properties>();
  // With two optional operands the count alone is ambiguous: two operands could be property and
  // clock, or property and enable. The sizes settle it: {1, 1, 0} for the former, {1, 0, 1} for
  // the latter.
  props.operandSegmentSizes = {1, clock ? 1 : 0, enable ? 1 : 0};
  if (event)
    props.event = EventControlAttr::get(builder.getContext(), *event);
  props.label = label;
}

template <typename OpTy> static LogicalResult verifyPropertyAssert(OpTy op) {
  // The event and the clock are each optional but only make sense together, so they must be both
  // present or both absent. The message names the one that is missing.
  if (static_cast<bool>(op.getEventAttr()) != static_cast<bool>(op.getClock()))
    return op.emitOpError(op.getClock() ? "has a clock but no clock event"
                                        : "has a clock event but no clock");
  return success();
}

// Defines, for one assertion operation, an unclocked builder, a clocked builder and the verifier.
// The unclocked builder passes neither event nor clock, which satisfies the rule in
// verifyPropertyAssert.
#define DEFINE_PROPERTY_ASSERT(OP)                                             \
  void OP::build(OpBuilder &builder, OperationState &state, Value property,    \
                 Value enable, StringAttr label) {                             \
    buildPropertyAssert<OP>(builder, state, std::nullopt, Value(), property,   \
                            enable, label);                                    \
  }                                                                            \
  void OP::build(OpBuilder &builder, OperationState &state,                    \
                 EventControl event, Value clock, Value property,              \
                 Value enable, StringAttr label) {                             \
    buildPropertyAssert<OP>(builder, state, event, clock, property, enable,    \
                            label);                                            \
  }                                                                            \
  LogicalResult OP::verify() { return verifyPropertyAssert(*this); }

DEFINE_PROPERTY_ASSERT(AssertPropertyOp)
DEFINE_PROPERTY_ASSERT(AssumePropertyOp)
DEFINE_PROPERTY_ASSERT(CoverPropertyOp)

#undef DEFINE_PROPERTY_ASSERT

//===----------------------------------------------------------------------===//
// VerbatimOp
//===----------------------------------------------------------------------===//

void VerbatimOp::build(OpBuilder &builder, OperationState &state,
                       StringAttr text, ValueRange substitutions,
                       ArrayAttr symbols) {
  state.addOperands(substitutions);
  auto &props = state.getOrAddProperties<Properties>();
  props.text = text;
  props.symbols = symbols;
}

LogicalResult VerbatimOp::verify() {
  // The symbol list is optional, and a missing one counts as zero entries.
  size_t numSymbols = getSymbols() ? getSymbols()->size() : 0;
  if (auto symbols = getSymbols())
    for (Attribute symbol : *symbols)
      if (!isa<SymbolRefAttr, hw::InnerRefAttr>(symbol))
        return emitOpError("symbol list entries must be symbol references or "
                           "hw inner references, got ")
               << symbol;

  // Placeholders draw on one numbering shared by symbols and operands. With two symbols and one
  // operand, `{{0}}` to `{{2}}` are valid and `{{3}}` is an error.
  size_t numSubstitutions = numSymbols + getSubstitutions().size();
  StringRef text = getText();
  // The search resumes one character further on, not two, so that overlapping braces are seen: in
  // `{{{0}}` the match at 0 is no placeholder, but the one at 1 is.
  for (size_t pos = text.find("{{"); pos != StringRef::npos;
       pos = text.find("{{", pos + 1)) {
    StringRef rest = text.drop_front(pos + 2);
    size_t digits = rest.find_first_not_of("0123456789");
    // Only digits directly enclosed by double braces form a placeholder. Anything else, such as
    // `{{a}}`, `{{}}` or an unclosed `{{1`, is taken as ordinary text and skipped without an
    // error.
    if (digits == 0 || digits == StringRef::npos ||
        !rest.drop_front(digits).starts_with("}}"))
      continue;
    unsigned long long index;
    // getAsInteger returns true on failure, so a number too large for the type is reported like
    // any other index out of range. The test must come first, since the index is not usable after
    // a failure.
    if (rest.take_front(digits).getAsInteger(10, index) ||
        index >= numSubstitutions)
      return emitOpError("placeholder {{")
             << rest.take_front(digits) << "}} has no substitution; there are "
             << numSymbols << " symbols and " << getSubstitutions().size()
             << " operands";
  }
  return success();
}

#define GET_OP_CLASSES
#include "SVTransforms/ir/SV/SVOps.cpp.inc"
