//===- PrintModule.cpp - print a prepared module as SystemVerilog ---------===//
//
// Prints one module in a single walk over its body. The module header lists
// the parameters and the ports; then come the declarations of everything
// that has a name (registers, wires, instance outputs and the expressions not
// printed inline), so that every name is declared before any statement uses
// it, even though a module body may use values before the operation defining
// them; then the statements in the order of the body. Expressions are printed
// with the parentheses their operators' precedence needs and no others.
// Blocks print `begin`/`end` only around several statements, around a lone
// conditional-compilation directive and where an inner `if` would capture an
// outer `else`. Declarations, assignments, always blocks, instances and
// assertions carry their location, as a trailing comment or an attribute.
// A wire only read under one branch of a module-level `ifdef is declared and
// assigned under that branch too.
// The text marks where an expression may be broken (see `layoutLines`),
// which keeps the lines to the emission options' length.
//
//===----------------------------------------------------------------------===//

#include "VerilogInternals.h"

#include "SVTransforms/ir/Comb/CombOps.h"
#include "SVTransforms/ir/Emit/EmitOps.h"
#include "SVTransforms/ir/SV/SVOps.h"

#include "llvm/ADT/BitVector.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/TypeSwitch.h"
#include "llvm/Support/Path.h"

using namespace mlir;
using namespace trelvo;
using namespace trelvo::verilog::detail;

namespace {

/// Operator precedence, from the tightest binding to the loosest, and the
/// contexts an expression is printed in.
enum class Prec {
  Primary,
  Unary,
  Multiply,
  Add,
  Shift,
  Relational,
  Equality,
  And,
  Xor,
  Or,
  LogicalAnd,
  LogicalOr,
  Conditional,
  /// An operand whose surroundings may give it their width and signedness
  /// (a case selector, verbatim text): as loose as `Lowest`, but a signed
  /// operator is printed as a self-determined unsigned value.
  Embedded,
  /// An expression that stands alone: the right side of an assignment or a
  /// self-determined operand (of a concatenation, an index, `$signed`).
  Lowest
};

/// The next tighter precedence: the operands of a left-associative operator
/// on its right side, and those that must not repeat the operator unbracketed.
static Prec tighter(Prec prec) {
  // Primary maps to itself, since a step further would leave the enum. Add becomes Multiply, which
  // is what makes the right operand of `a + (b + c)` keep its brackets.
  return prec == Prec::Primary ? prec
                               : static_cast<Prec>(static_cast<int>(prec) - 1);
}

/// Prints the operations of one module body, or of an output file, to a
/// stream.
class Printer {
public:
  Printer(const DesignContext &design, const ModuleState *state,
          raw_ostream &os)
      : design(design), state(state), os(os),
        locationStyle(design.options.locationInfoStyle) {}

  /// Prints the module `module`.
  void printModule(hw::HWModuleOp module);
  /// Prints the operations of `block` as statements.
  void printBlock(Block &block);

  /// Whether anything was reported.
  bool failed = false;

  /// A branch of conditional compilation at module level: the macro and
  /// whether the code stands where it is not defined.
  using Guard = std::pair<Attribute, bool>;

private:
  /// The named expressions of the module body that only code in one branch
  /// of a module-level `ifdef` reads: their wires are declared and assigned
  /// under the same condition, so that the other branch (synthesis, when
  /// assertions are masked) sees no wire that nothing reads.
  DenseMap<Operation *, Guard> guardedWires;
  /// The module body being printed.
  Block *moduleBody = nullptr;

  //===--- Module structure -----------------------------------------------===//
  void printHeader(hw::HWModuleOp module);
  void printParameters(hw::HWModuleOp module);
  void printPorts(hw::HWModuleOp module);
  void printDeclarations(Block &body);
  void printDeclaration(Operation *op);
  /// Finds the named expressions of the module body `body` that only
  /// conditionally compiled code reads (see `Guard`).
  void findGuardedWires(Block &body);
  /// The guard `op`'s use of a value stands under, as seen from the module
  /// body; `visiting` holds the inlined expressions on the way.
  std::optional<Guard> getUseGuard(Operation *user, Block &body,
                                   SmallPtrSetImpl<Operation *> &visiting);
  /// Opens or closes conditional compilation so that what follows stands
  /// under `guard` (none: unconditionally).
  void switchGuard(std::optional<Guard> &current, std::optional<Guard> guard);
  void printOutputs(hw::HWModuleOp module, hw::OutputOp output);

  //===--- Statements -----------------------------------------------------===//
  void printStatement(Operation *op);
  void printNamedExpression(Operation *op);
  void printAssignment(Operation *op, StringRef keyword, StringRef assignOp);
  void printAlways(sv::AlwaysOp op);
  void printIfDef(Operation *op, sv::MacroIdentAttr cond, Block *thenBlock,
                  Block *elseBlock);
  void printIf(sv::IfOp op);
  void printCase(sv::CaseOp op);
  void printCasePattern(sv::CaseOp op, unsigned k);
  void printPropertyAssertion(Operation *op, StringRef keyword,
                              std::optional<sv::EventControl> event,
                              Value clock, Value enable, Value property);
  void printAssertionBody(Operation *op, StringRef keyword,
                          std::optional<sv::EventControl> event, Value clock,
                          Value enable, Value property);
  void printInstance(hw::InstanceOp op);
  void printInstanceParameters(hw::InstanceOp op, const ModuleNames &target);
  void printVerbatim(sv::VerbatimOp op);
  void printSVAttributes(Operation *op);
  /// Ends the line of the item `op` begins: its location comment, if any,
  /// and the line break.
  void endLine(Operation *op);
  /// The location text of `op` in the current style, empty for none.
  std::string getLocationText(Operation *op);
  /// Whether `op` prints a line of attributes in front of itself.
  bool hasAttributeLine(Operation *op);
  void printEvent(sv::EventControl event, Value clock);

  /// Prints `block` as the body of a procedural statement whose header has
  /// just been printed: one statement on its own line, else `begin`/`end`.
  /// The header's line ends with the location of `header`, when given.
  void printBody(Block *block, bool forceBeginEnd = false,
                 Operation *header = nullptr);
  /// The operations of `block` that print anything.
  SmallVector<Operation *> getPrintedOps(Block *block);
  /// Whether `op` prints anything as a statement.
  bool printsStatement(Operation *op);

  //===--- Expressions ----------------------------------------------------===//
  void printExpr(Value value, Prec context = Prec::Lowest);
  void printInline(Operation *op, Prec context);
  Prec getPrecedence(Operation *op);
  void printOperatorList(Operation *op, StringRef symbol, Prec prec);
  void printICmp(comb::ICmpOp op);
  void printSignedBinary(Operation *op, StringRef separator);
  void printShift(Operation *op, StringRef separator, bool arithmetic);
  void printExtract(comb::ExtractOp op);
  void printConcatenation(ValueRange values, bool replicate = true);
  void printConstant(const APInt &value);
  void printAggregateConstant(Type type, Attribute fields);
  void printStructInject(hw::StructInjectOp op);
  void printLValue(Value value);
  void printIndex(Value index);
  void printArraySlice(hw::ArraySliceOp op);
  void printArrayGet(hw::ArrayGetOp op);
  void printConstantX(Type type, char fill = 'x');

  /// The name `value` is printed by, or empty.
  StringRef lookupName(Value value) const {
    // An empty name means that the value has none of its own: printExpr then prints its operation
    // in place, and printsStatement leaves the expression out.
    return state ? state->valueNames.lookup(value) : StringRef();
  }
  /// The name `op` is printed by, or empty.
  StringRef lookupName(Operation *op) const {
    return state ? state->opNames.lookup(op) : StringRef();
  }
  /// The Verilog name of the macro `cond` refers to.
  StringRef getMacroName(sv::MacroIdentAttr cond) const;

  raw_ostream &indent() {
    // The flag serves one call: it prints a space and is cleared, and later calls indent as usual,
    // by four spaces at level 2.
    if (continueLine) {
      continueLine = false;
      return os << ' ';
    }
    return os.indent(2 * level);
  }

  const DesignContext &design;
  const ModuleState *state;
  raw_ostream &os;
  /// The indentation level of the statements being printed.
  unsigned level = 0;
  /// Set when the next statement goes on the current line, after a space.
  bool continueLine = false;
  /// How locations are printed.
  LoweringOptions::LocationInfoStyle locationStyle;
  /// Set while the first operand of an operator chain is printed: it
  /// continues the chain's group instead of opening one.
  bool mergeGroup = false;
};

} // namespace

//===----------------------------------------------------------------------===//
// Module structure
//===----------------------------------------------------------------------===//

void Printer::printModule(hw::HWModuleOp module) {
  printHeader(module);
  level = 1;
  moduleBody = module.getBodyBlock();
  findGuardedWires(*moduleBody);
  printDeclarations(*moduleBody);
  printBlock(*moduleBody);
  moduleBody = nullptr;
  guardedWires.clear();
  level = 0;
  os << "endmodule\n";
}

void Printer::printHeader(hw::HWModuleOp module) {
  // Each line of the comment gets its own `//`; otherwise the second line would be read as
  // Verilog.
  if (auto comment = module.getCommentAttr()) {
    SmallVector<StringRef> lines;
    comment.getValue().split(lines, '\n');
    for (StringRef line : lines)
      os << "// " << line << "\n";
  }
  os << "module " << state->public_.verilogName;
  printParameters(module);
  printPorts(module);
}

/// The text of the parameter value `value` of type `type`.
static std::string getParameterValueText(Attribute value) {
  std::string text;
  llvm::raw_string_ostream stream(text);
  if (auto integer = dyn_cast<IntegerAttr>(value)) {
    // A sized literal needs a size above zero; a value without bits is 0.
    APInt bits = integer.getValue();
    if (bits.getBitWidth() == 0) {
      stream << "0";
      return text;
    }
    stream << bits.getBitWidth() << "'d";
    bits.print(stream, /*isSigned=*/false);
  } else if (auto string = dyn_cast<StringAttr>(value)) {
    stream << '"';
    stream.write_escaped(string.getValue());
    stream << '"';
  }
  return text;
}

/// The parameters of `params` that are printed: like ports, those of a type
/// without bits are left out, and so are their values on instances.
static SmallVector<hw::ParamDeclAttr> getPrintedParameters(ArrayAttr params) {
  SmallVector<hw::ParamDeclAttr> printed;
  for (auto param : params.getAsRange<hw::ParamDeclAttr>())
    if (!isZeroWidth(param.getType()))
      printed.push_back(param);
  return printed;
}

void Printer::printParameters(hw::HWModuleOp module) {
  SmallVector<hw::ParamDeclAttr> params =
      getPrintedParameters(module.getParameters());
  if (params.empty())
    return;
  os << " #(\n";
  llvm::interleave(
      params, os,
      [&](hw::ParamDeclAttr param) {
        StringRef name = state->public_.parameterNames.lookup(param.getName());
        os << "  parameter ";
        if (isValueType(param.getType()))
          os << getTypeText(param.getType()).withName(name, "");
        else
          os << name;
        if (param.getValue())
          os << " = " << getParameterValueText(param.getValue());
      },
      ",\n");
  os << "\n)";
}

/// The widest text that names are lined up after, in port lists and
/// instance connections.
static constexpr size_t maxAlignedWidth = 40;

void Printer::printPorts(hw::HWModuleOp module) {
  SmallVector<std::pair<std::string, std::string>> lines;
  size_t typeWidth = 0;
  for (auto [port, name] :
       llvm::zip(module.getPortList(), state->public_.portNames)) {
    if (name.empty())
      continue;
    StringRef keyword = port.isInput()    ? "input  logic"
                        : port.isOutput() ? "output logic"
                                          : "inout  wire";
    TypeText text = getTypeText(port.type);
    std::string unpacked = std::move(text.unpacked);
    text.unpacked.clear();
    std::string declared = text.withName("", keyword);
    // Names line up after the types, except after a type so long that
    // lining up the others with it would push them far right.
    size_t width = getFlatWidth(declared);
    if (width <= maxAlignedWidth)
      typeWidth = std::max(typeWidth, width);
    lines.emplace_back(std::move(declared), name.str() + unpacked);
  }
  if (lines.empty()) {
    os << ";\n";
    return;
  }
  os << "(\n";
  llvm::interleave(
      lines, os,
      [&](const auto &line) {
        os << "  " << line.first;
        size_t width = getFlatWidth(line.first);
        os.indent(width < typeWidth
                      ? typeWidth - width
                      : !line.first.empty() && line.first.back() != ' ')
            << line.second;
      },
      ",\n");
  os << "\n);\n\n";
}

void Printer::printDeclarations(Block &body) {
  bool any = false;
  SmallVector<Operation *> guarded;
  body.walk<WalkOrder::PreOrder>([&](Operation *op) {
    for (Value result : op->getResults())
      if (!lookupName(result).empty()) {
        if (guardedWires.count(op))
          guarded.push_back(op);
        else
          printDeclaration(op);
        any = true;
        return;
      }
  });
  // The guarded wires after the others, one conditional block per guard.
  std::optional<Guard> current;
  SmallVector<Guard> order;
  for (Operation *op : guarded)
    if (!llvm::is_contained(order, guardedWires.lookup(op)))
      order.push_back(guardedWires.lookup(op));
  for (const Guard &guard : order) {
    switchGuard(current, guard);
    for (Operation *op : guarded)
      if (guardedWires.lookup(op) == guard)
        printDeclaration(op);
  }
  switchGuard(current, std::nullopt);
  if (any)
    os << "\n";
}

void Printer::switchGuard(std::optional<Guard> &current,
                          std::optional<Guard> guard) {
  if (current == guard)
    return;
  if (current) {
    --level;
    indent() << "`endif // "
             << getMacroName(cast<sv::MacroIdentAttr>(current->first)) << "\n";
  }
  current = guard;
  if (!current)
    return;
  indent() << (current->second ? "`ifndef " : "`ifdef ")
           << getMacroName(cast<sv::MacroIdentAttr>(current->first)) << "\n";
  ++level;
}

/// The meet of two guards in `findGuardedWires`: a null macro stands for a
/// use that may still stand under any guard.
static std::optional<Printer::Guard>
meetGuards(std::optional<Printer::Guard> a, std::optional<Printer::Guard> b) {
  if (!a || !b)
    return std::nullopt;
  if (!a->first)
    return b;
  if (!b->first || *a == *b)
    return a;
  return std::nullopt;
}

std::optional<Printer::Guard>
Printer::getUseGuard(Operation *user, Block &body,
                     SmallPtrSetImpl<Operation *> &visiting) {
  Operation *top = body.findAncestorOpInBlock(*user);
  if (!top)
    return std::nullopt;
  if (top != user) {
    auto ifdef = dyn_cast<sv::IfDefOp>(top);
    if (!ifdef)
      return std::nullopt;
    bool inElse = ifdef.getElseRegion().isAncestor(user->getParentRegion());
    return Guard(ifdef.getCond(), inElse);
  }
  auto found = guardedWires.find(user);
  if (found != guardedWires.end())
    return found->second;
  // An expression printed at its uses is read where they stand.
  if (!sv::isExpression(user) || user->getNumResults() != 1 ||
      !lookupName(user->getResult(0)).empty() || !visiting.insert(user).second)
    return std::nullopt;
  std::optional<Guard> guard = Guard();
  for (Operation *next : user->getResult(0).getUsers())
    guard = meetGuards(guard, getUseGuard(next, body, visiting));
  return guard;
}

void Printer::findGuardedWires(Block &body) {
  // Every named expression of the body starts under any guard (a null
  // macro); one whose uses stand under different guards, or under none, is
  // declared unconditionally. Repeated until nothing changes.
  SmallVector<Operation *> candidates;
  for (Operation &op : body)
    if (sv::isExpression(&op) && op.getNumResults() == 1 &&
        !lookupName(op.getResult(0)).empty() && !op.getResult(0).use_empty()) {
      candidates.push_back(&op);
      guardedWires[&op] = Guard();
    }
  bool changed = true;
  while (changed) {
    changed = false;
    for (Operation *op : candidates) {
      auto found = guardedWires.find(op);
      if (found == guardedWires.end())
        continue;
      std::optional<Guard> guard = Guard();
      for (Operation *user : op->getResult(0).getUsers()) {
        SmallPtrSet<Operation *, 8> visiting;
        guard = meetGuards(guard, getUseGuard(user, body, visiting));
        if (!guard)
          break;
      }
      if (!guard) {
        guardedWires.erase(found);
        changed = true;
      } else if (*guard != found->second) {
        found->second = *guard;
        changed = true;
      }
    }
  }
  // What only other undecided wires read stays unconditional.
  for (Operation *op : candidates) {
    auto found = guardedWires.find(op);
    if (found != guardedWires.end() && !found->second.first)
      guardedWires.erase(found);
  }
  // What a module-level `ifdef holds is only seen inside it: its
  // declarations stand under the same condition.
  for (auto ifdef : body.getOps<sv::IfDefOp>())
    for (auto [index, region] : llvm::enumerate(ifdef->getRegions()))
      region.walk([&, index = index](Operation *op) {
        if (llvm::any_of(op->getResults(), [&](Value result) {
              return !lookupName(result).empty();
            }))
          guardedWires[op] = Guard(ifdef.getCond(), index == 1);
      });
}

/// True unless every use of the integer `value` selects bits of it and some
/// bits are selected by none.
static bool usesAllBits(Value value) {
  auto type = dyn_cast<IntegerType>(value.getType());
  if (!type)
    return true;
  llvm::BitVector used(type.getWidth());
  for (OpOperand &use : value.getUses()) {
    auto extract = dyn_cast<comb::ExtractOp>(use.getOwner());
    if (!extract)
      return true;
    unsigned width = hw::getBitWidth(extract.getType());
    used.set(extract.getLowBit(), extract.getLowBit() + width);
  }
  return used.all();
}

void Printer::printDeclaration(Operation *op) {
  if (auto reg = dyn_cast<sv::RegOp>(op)) {
    printSVAttributes(op);
    indent() << getTypeText(reg.getElementType())
                    .withName(lookupName(reg.getResult()));
    if (Value init = reg.getInit()) {
      os << " = ";
      printExpr(init);
    }
    os << ";";
    endLine(op);
    return;
  }
  if (auto wire = dyn_cast<sv::WireOp>(op)) {
    printSVAttributes(op);
    indent() << getTypeText(wire.getElementType())
                    .withName(lookupName(wire.getResult()), "wire")
             << ";";
    endLine(op);
    return;
  }
  // Named expressions and instance outputs: a variable inside procedural
  // code, which assigns it there, else a net. A wire the emitter made only
  // to select some of its bits from says so to Verilator's lint, which
  // would report the other bits as unused.
  StringRef keyword = sv::isInProceduralRegion(op) ? "logic" : "wire";
  for (Value result : op->getResults()) {
    StringRef name = lookupName(result);
    if (name.empty())
      continue;
    bool partlyUsed = !isa<hw::InstanceOp>(op) && !usesAllBits(result);
    if (partlyUsed)
      indent() << "// verilator lint_off UNUSEDSIGNAL\n";
    printSVAttributes(op);
    indent() << getTypeText(result.getType()).withName(name, keyword) << ";";
    endLine(op);
    if (partlyUsed)
      indent() << "// verilator lint_on UNUSEDSIGNAL\n";
  }
}

void Printer::printOutputs(hw::HWModuleOp module, hw::OutputOp output) {
  unsigned outputIndex = 0;
  for (auto [port, name] :
       llvm::zip(module.getPortList(), state->public_.portNames)) {
    if (!port.isOutput())
      continue;
    Value value = output.getOperand(outputIndex++);
    if (name.empty())
      continue;
    printSVAttributes(output);
    indent() << "assign " << name << " = ";
    printExpr(value);
    os << ";";
    endLine(output);
  }
}

//===----------------------------------------------------------------------===//
// Statements
//===----------------------------------------------------------------------===//

bool Printer::printsStatement(Operation *op) {
  // An expression without a name appears at its uses; one with a name needs an assignment at its
  // place in the block.
  if (sv::isExpression(op))
    return op->getNumResults() == 1 && !lookupName(op->getResult(0)).empty();
  if (isa<sv::RegOp, sv::WireOp, sv::MacroDeclOp>(op))
    return false;
  // Operand 1 is the source. Without bits it would print as nothing and leave `x = ;`, so the
  // whole assignment is dropped.
  if (isa<sv::AssignOp, sv::PAssignOp, sv::BPAssignOp>(op))
    return !isZeroWidth(op->getOperand(1).getType());
  return true;
}

SmallVector<Operation *> Printer::getPrintedOps(Block *block) {
  // A null block counts as empty, so callers can pass a missing `else` block. Inlined expressions
  // are not counted, and so do not make a lone statement look like several.
  SmallVector<Operation *> ops;
  if (block)
    for (Operation &op : *block)
      if (printsStatement(&op))
        ops.push_back(&op);
  return ops;
}

void Printer::printBlock(Block &block) {
  std::optional<Guard> current;
  for (Operation &op : block) {
    if (!printsStatement(&op))
      continue;
    if (&block == moduleBody) {
      auto found = guardedWires.find(&op);
      switchGuard(current, found == guardedWires.end()
                               ? std::nullopt
                               : std::optional<Guard>(found->second));
    }
    printStatement(&op);
  }
  switchGuard(current, std::nullopt);
}

/// True when `op` is an `if` whose last nested `if` has no `else`, so that an
/// `else` printed after it would belong to it.
static bool endsInOpenIf(Operation *op) {
  auto ifOp = dyn_cast<sv::IfOp>(op);
  if (!ifOp)
    return false;
  if (!ifOp.hasElse() || ifOp.getElseBlock()->empty())
    return true;
  return endsInOpenIf(&ifOp.getElseBlock()->back());
}

/// True when an assertion stands anywhere in the body of `op`.
static bool holdsAssertion(Operation *op) {
  return op
      ->walk([](Operation *nested) {
        return isa<sv::AssertPropertyOp, sv::AssumePropertyOp,
                   sv::CoverPropertyOp, sv::AssertConcurrentOp,
                   sv::AssumeConcurrentOp, sv::CoverConcurrentOp>(nested)
                   ? WalkResult::interrupt()
                   : WalkResult::advance();
      })
      .wasInterrupted();
}

/// True for a cover printed as an immediate one, which Icarus Verilog reads
/// only inside begin/end.
static bool isImmediateCover(Operation *op) {
  auto cover = dyn_cast<sv::CoverPropertyOp>(op);
  return cover && !cover.getClock();
}

void Printer::printBody(Block *block, bool forceBeginEnd, Operation *header) {
  SmallVector<Operation *> ops = getPrintedOps(block);
  bool single = ops.size() == 1 && !forceBeginEnd &&
                !isa<sv::IfDefProceduralOp, sv::VerbatimOp>(ops.front()) &&
                !hasAttributeLine(ops.front()) &&
                !isImmediateCover(ops.front());
  ++level;
  if (single) {
    endLine(header);
    printStatement(ops.front());
  } else {
    os << " begin";
    endLine(header);
    for (Operation *op : ops)
      printStatement(op);
  }
  --level;
  if (!single)
    indent() << "end\n";
}

void Printer::printStatement(Operation *op) {
  // The output assignments carry the attributes of each of them.
  if (!isa<hw::OutputOp>(op))
    printSVAttributes(op);
  TypeSwitch<Operation *>(op)
      .Case<hw::OutputOp>([&](auto output) {
        printOutputs(output->template getParentOfType<hw::HWModuleOp>(),
                     output);
      })
      .Case<hw::InstanceOp>([&](auto op) { printInstance(op); })
      .Case<sv::AssignOp>(
          [&](auto op) { printAssignment(op, "assign ", " = "); })
      .Case<sv::PAssignOp>([&](auto op) { printAssignment(op, "", " <= "); })
      .Case<sv::BPAssignOp>([&](auto op) { printAssignment(op, "", " = "); })
      .Case<sv::AlwaysOp>([&](auto op) { printAlways(op); })
      .Case<sv::AlwaysFFOp>([&](auto op) {
        // A tool may read always_ff as synthesizable code only and reject
        // the system tasks that assertions stand for (Icarus warns); a block
        // that holds assertions is a plain always block on the same edge.
        indent() << (holdsAssertion(op) ? "always @(" : "always_ff @(");
        printEvent(op.getClockEdge(), op.getClock());
        os << ")";
        printBody(op.getBodyBlock(), false, op);
      })
      .Case<sv::AlwaysCombOp>([&](auto op) {
        indent() << "always_comb";
        printBody(op.getBodyBlock(), false, op);
      })
      .Case<sv::InitialOp>([&](auto op) {
        indent() << "initial";
        printBody(op.getBodyBlock(), false, op);
      })
      .Case<sv::IfDefOp, sv::IfDefProceduralOp>([&](auto op) {
        printIfDef(op, op.getCond(), op.getThenBlock(), op.getElseBlock());
      })
      .Case<sv::IfOp>([&](auto op) {
        indent();
        printIf(op);
      })
      .Case<sv::CaseOp>([&](auto op) { printCase(op); })
      .Case<sv::AssertPropertyOp>([&](auto op) {
        printPropertyAssertion(op, "assert", op.getEvent(), op.getClock(),
                               op.getEnable(), op.getProperty());
      })
      .Case<sv::AssumePropertyOp>([&](auto op) {
        printPropertyAssertion(op, "assume", op.getEvent(), op.getClock(),
                               op.getEnable(), op.getProperty());
      })
      .Case<sv::CoverPropertyOp>([&](auto op) {
        printPropertyAssertion(op, "cover", op.getEvent(), op.getClock(),
                               op.getEnable(), op.getProperty());
      })
      .Case<sv::AssertConcurrentOp>([&](auto op) {
        printPropertyAssertion(op, "assert", op.getEvent(), op.getClock(), {},
                               op.getProperty());
      })
      .Case<sv::AssumeConcurrentOp>([&](auto op) {
        printPropertyAssertion(op, "assume", op.getEvent(), op.getClock(), {},
                               op.getProperty());
      })
      .Case<sv::CoverConcurrentOp>([&](auto op) {
        printPropertyAssertion(op, "cover", op.getEvent(), op.getClock(), {},
                               op.getProperty());
      })
      .Case<sv::VerbatimOp>([&](auto op) { printVerbatim(op); })
      .Default([&](Operation *op) { printNamedExpression(op); });
}

void Printer::printNamedExpression(Operation *op) {
  bool procedural = sv::isInProceduralRegion(op);
  indent() << (procedural ? "" : "assign ") << lookupName(op->getResult(0))
           << " = ";
  printInline(op, Prec::Lowest);
  os << ";";
  endLine(op);
}

void Printer::printAssignment(Operation *op, StringRef keyword,
                              StringRef assignOp) {
  indent() << keyword;
  printLValue(op->getOperand(0));
  os << assignOp;
  printExpr(op->getOperand(1));
  os << ";";
  endLine(op);
}

void Printer::printEvent(sv::EventControl event, Value clock) {
  // Both edges are spelled out: not every tool reads `edge`.
  if (event == sv::EventControl::AtEdge) {
    // The clock's text is repeated for each edge, giving `posedge clk or negedge clk`.
    os << "posedge ";
    printExpr(clock);
    os << " or negedge ";
    printExpr(clock);
    return;
  }
  os << sv::stringifyEventControl(event) << ' ';
  printExpr(clock);
}

void Printer::printAlways(sv::AlwaysOp op) {
  indent() << "always @(";
  if (op.getClocks().empty())
    os << "*";
  for (auto [i, clock] : llvm::enumerate(op.getClocks())) {
    if (i)
      os << " or ";
    printEvent(op.getEvent(i), clock);
  }
  os << ")";
  printBody(op.getBodyBlock(), false, op);
}

StringRef Printer::getMacroName(sv::MacroIdentAttr cond) const {
  // A macro's Verilog name may differ from its symbol. When the design records none, the name held
  // by the reference is used.
  StringRef name = design.macroNames.lookup(cond.getIdent().getAttr());
  return name.empty() ? cond.getName() : name;
}

void Printer::printIfDef(Operation *op, sv::MacroIdentAttr cond,
                         Block *thenBlock, Block *elseBlock) {
  StringRef macro = getMacroName(cond);
  // The branches are judged by what they print. If only the `else` has text, the blocks change
  // places under `ifndef`, so no empty branch is shown. If neither has any, an empty `ifdef` pair
  // remains. `elseBlock` may be null, and is dereferenced only after something printable was found
  // in it.
  bool hasThen = !getPrintedOps(thenBlock).empty();
  bool hasElse = !getPrintedOps(elseBlock).empty();
  if (!hasThen && hasElse) {
    indent() << "`ifndef " << macro << "\n";
    std::swap(thenBlock, elseBlock);
    hasElse = false;
  } else {
    indent() << "`ifdef " << macro << "\n";
  }
  ++level;
  printBlock(*thenBlock);
  --level;
  if (hasElse) {
    indent() << "`else  // " << macro << "\n";
    ++level;
    printBlock(*elseBlock);
    --level;
  }
  indent() << "`endif // " << macro << "\n";
}

void Printer::printIf(sv::IfOp op) {
  os << "if (";
  printExpr(op.getCond());
  os << ")";
  SmallVector<Operation *> elseOps = getPrintedOps(op.getElseBlock());
  SmallVector<Operation *> thenOps = getPrintedOps(op.getThenBlock());
  bool captured =
      !elseOps.empty() && thenOps.size() == 1 && endsInOpenIf(thenOps.front());
  printBody(op.getThenBlock(), captured);
  if (elseOps.empty())
    return;
  indent() << "else";
  if (elseOps.size() == 1 && isa<sv::IfOp>(elseOps.front()) &&
      !hasAttributeLine(elseOps.front())) {
    os << " ";
    printIf(cast<sv::IfOp>(elseOps.front()));
    return;
  }
  printBody(op.getElseBlock());
}

void Printer::printCasePattern(sv::CaseOp op, unsigned k) {
  Attribute pattern = op.getCasePatterns()[k];
  // Tested before the width, so that the default case stays `default` even when the condition has
  // no bits.
  if (isa<UnitAttr>(pattern)) {
    os << "default";
    return;
  }
  // A condition without bits matches every pattern; both print as one bit.
  if (isZeroWidth(op.getCond().getType())) {
    os << "1'b0";
    return;
  }
  if (auto value = dyn_cast<IntegerAttr>(pattern)) {
    // Every bit is written, from the highest down: 5 in four bits prints as `4'b0101`.
    APInt bits = value.getValue();
    os << bits.getBitWidth() << "'b";
    for (unsigned i = bits.getBitWidth(); i-- > 0;)
      os << (bits[i] ? '1' : '0');
    return;
  }
  // Unknown and high-impedance bits, highest first; `?` reads better for the
  // wildcard of casez.
  StringRef bits = cast<StringAttr>(pattern).getValue();
  // The pattern `1z0` prints as `3'b1?0` in a casez and stays `3'b1z0` in the other styles.
  bool wildcardZ = op.getCaseStyle() == sv::CaseStmtType::CaseZStmt;
  os << bits.size() << "'b";
  for (char bit : bits)
    os << (bit == 'z' && wildcardZ ? '?' : bit);
}

void Printer::printCase(sv::CaseOp op) {
  StringRef keyword = "case";
  if (op.getCaseStyle() == sv::CaseStmtType::CaseXStmt)
    keyword = "casex";
  else if (op.getCaseStyle() == sv::CaseStmtType::CaseZStmt)
    keyword = "casez";
  indent() << keyword << " (";
  if (isZeroWidth(op.getCond().getType()))
    os << "1'b0";
  else
    printExpr(op.getCond(), Prec::Embedded);
  os << ")\n";
  ++level;
  for (unsigned k = 0, e = op.getCaseRegions().size(); k != e; ++k) {
    indent();
    printCasePattern(op, k);
    os << ":";
    // A lone assignment stands on the line of its pattern.
    SmallVector<Operation *> ops = getPrintedOps(op.getCaseBlock(k));
    if (ops.size() == 1 && isa<sv::PAssignOp, sv::BPAssignOp>(ops.front()) &&
        !hasAttributeLine(ops.front())) {
      continueLine = true;
      printStatement(ops.front());
      continue;
    }
    printBody(op.getCaseBlock(k));
  }
  --level;
  indent() << "endcase\n";
}

void Printer::printAssertionBody(Operation *op, StringRef keyword,
                                 std::optional<sv::EventControl> event,
                                 Value clock, Value enable, Value property) {
  os << keyword << (event ? " property (" : " (");
  if (event) {
    os << "@(";
    printEvent(*event, clock);
    os << ") ";
  }
  // The enable: a cover needs both, the others hold when disabled.
  bool cover = keyword == "cover";
  if (enable) {
    os << mark::group;
    if (!cover)
      os << "!";
    printExpr(enable, cover ? Prec::LogicalAnd : Prec::Unary);
    os << mark::breakHere << (cover ? "&& " : "|| ");
  }
  printExpr(property, enable
                          ? tighter(cover ? Prec::LogicalAnd : Prec::LogicalOr)
                          : Prec::Lowest);
  if (enable)
    os << mark::end;
  os << ");";
  endLine(op);
}

void Printer::printPropertyAssertion(Operation *op, StringRef keyword,
                                     std::optional<sv::EventControl> event,
                                     Value clock, Value enable,
                                     Value property) {
  // A clocked assertion is a concurrent one. Without a clock the property is
  // checked where it stands: an immediate assertion in procedural code, and
  // in an `always @*` block elsewhere. A label names a concurrent assertion
  // outside procedural code, else the block around the assertion, since not
  // every tool reads labels of statements in procedural code.
  if (!clock)
    event.reset();
  bool procedural = sv::isInProceduralRegion(op);
  StringRef label = lookupName(op);
  bool namedBlock = (procedural || !event) && !label.empty();
  indent();
  if (!event && !procedural)
    os << "always @* ";
  if (namedBlock) {
    os << "begin : " << label << "\n";
    indent() << "  ";
  } else if (!label.empty()) {
    os << label << ": ";
  }
  // Assertions on both edges are checked on each edge alone: the tools do
  // not read `edge` (nor `or`) in an assertion's clock.
  bool bothEdges = event == sv::EventControl::AtEdge;
  if (bothEdges)
    event = sv::EventControl::AtPosEdge;
  printAssertionBody(op, keyword, event, clock, enable, property);
  if (bothEdges) {
    indent() << (namedBlock ? "  " : "");
    printAssertionBody(op, keyword, sv::EventControl::AtNegEdge, clock, enable,
                       property);
  }
  if (namedBlock)
    indent() << "end\n";
}

void Printer::printInstanceParameters(hw::InstanceOp op,
                                      const ModuleNames &target) {
  SmallVector<hw::ParamDeclAttr> params =
      getPrintedParameters(op.getParameters());
  if (params.empty())
    return;
  os << " #(\n";
  llvm::interleave(
      params, os,
      [&](hw::ParamDeclAttr param) {
        StringRef name = target.parameterNames.lookup(param.getName());
        indent() << "  ." << (name.empty() ? param.getName().getValue() : name)
                 << "(" << getParameterValueText(param.getValue()) << ")";
      },
      ",\n");
  os << "\n";
  indent() << ")";
}

void Printer::printInstance(hw::InstanceOp op) {
  const ModuleNames *target =
      design.lookupNames(op.getReferencedModuleNameAttr());
  if (op.getDoNotPrint()) {
    indent() << "// " << lookupName(op.getOperation()) << " ("
             << target->verilogName << ") is printed elsewhere\n";
    return;
  }
  indent() << target->verilogName;
  printInstanceParameters(op, *target);
  os << " " << lookupName(op.getOperation()) << " (";

  // The connections in port order: inputs and inouts take operands in
  // block-argument order, outputs take results.
  Operation *module = design.modules.lookup(op.getReferencedModuleNameAttr());
  auto ports = cast<hw::HWModuleLike>(module).getPortList();
  SmallVector<std::pair<StringRef, Value>> connections;
  size_t nameWidth = 0;
  unsigned inputIndex = 0, outputIndex = 0;
  for (auto [port, name] : llvm::zip(ports, target->portNames)) {
    Value value = port.isOutput() ? op.getResult(outputIndex++)
                                  : op.getOperand(inputIndex++);
    if (name.empty() || isZeroWidth(port.type))
      continue;
    connections.emplace_back(name, value);
    if (name.size() <= maxAlignedWidth)
      nameWidth = std::max(nameWidth, name.size());
  }
  if (connections.empty()) {
    os << ");";
    endLine(op);
    return;
  }
  endLine(op);
  ++level;
  llvm::interleave(
      connections, os,
      [&](const auto &connection) {
        indent() << "." << connection.first;
        os.indent(nameWidth - std::min(nameWidth, connection.first.size()))
            << " (";
        if (isa<hw::InOutType>(connection.second.getType()))
          printLValue(connection.second);
        else if (!isa_and_nonnull<hw::InstanceOp>(
                     connection.second.getDefiningOp()) ||
                 !lookupName(connection.second).empty())
          printExpr(connection.second);
        os << ")";
      },
      ",\n");
  --level;
  os << "\n";
  indent() << ");\n";
}

/// True for the operations whose lines show their location: declarations,
/// assignments, procedural blocks, instances and assertions.
static bool isLocatedItem(Operation *op) {
  return isa<sv::RegOp, sv::WireOp, sv::AssignOp, sv::PAssignOp, sv::BPAssignOp,
             hw::OutputOp, sv::AlwaysOp, sv::AlwaysFFOp, sv::AlwaysCombOp,
             sv::InitialOp, hw::InstanceOp, sv::AssertPropertyOp,
             sv::AssumePropertyOp, sv::CoverPropertyOp, sv::AssertConcurrentOp,
             sv::AssumeConcurrentOp, sv::CoverConcurrentOp>(op) ||
         sv::isExpression(op);
}

void Printer::printSVAttributes(Operation *op) {
  // Conditional compilation and verbatim text are no items an attribute can
  // be attached to.
  if (isa<sv::IfDefOp, sv::IfDefProceduralOp, sv::VerbatimOp>(op))
    return;
  if (sv::hasSVAttributes(op)) {
    auto attrs = op->getAttrOfType<ArrayAttr>(sv::getSVAttributesAttrName());
    indent() << "(* ";
    llvm::interleaveComma(attrs, os, [&](Attribute attr) {
      auto svAttr = cast<sv::SVAttributeAttr>(attr);
      os << svAttr.getName().getValue();
      if (StringAttr expr = svAttr.getExpression())
        os << " = " << expr.getValue();
    });
    os << " *)\n";
  }
  if (locationStyle == LoweringOptions::LocationInfoStyle::Attributes &&
      isLocatedItem(op)) {
    std::string location = getLocationText(op);
    if (!location.empty())
      indent() << "(* src = \"" << location << "\" *)\n";
  }
}

/// Collects the file locations `loc` stands for, in order.
static void collectFileLocations(Location loc,
                                 SmallVectorImpl<FileLineColLoc> &found) {
  if (auto file = dyn_cast<FileLineColLoc>(loc)) {
    // Text read from the standard input has no file to point to.
    if (file.getFilename() != "<stdin>" && file.getFilename() != "-" &&
        !llvm::is_contained(found, file))
      found.push_back(file);
  } else if (auto fused = dyn_cast<FusedLoc>(loc)) {
    for (Location part : fused.getLocations())
      collectFileLocations(part, found);
  } else if (auto name = dyn_cast<NameLoc>(loc)) {
    collectFileLocations(name.getChildLoc(), found);
  } else if (auto call = dyn_cast<CallSiteLoc>(loc)) {
    collectFileLocations(call.getCallee(), found);
  } else if (auto opaque = dyn_cast<OpaqueLoc>(loc)) {
    collectFileLocations(opaque.getFallbackLocation(), found);
  }
}

/// The file name a location shows: an absolute path by its last component,
/// so that the output does not depend on where the design was stored.
static StringRef getShownFileName(StringRef path) {
  return llvm::sys::path::is_absolute(path) ? llvm::sys::path::filename(path)
                                            : path;
}

std::string Printer::getLocationText(Operation *op) {
  if (!op || locationStyle == LoweringOptions::LocationInfoStyle::None)
    return {};
  SmallVector<FileLineColLoc, 2> locations;
  collectFileLocations(op->getLoc(), locations);
  std::string text;
  llvm::raw_string_ostream stream(text);
  bool attribute =
      locationStyle == LoweringOptions::LocationInfoStyle::Attributes;
  StringRef lastFile;
  for (FileLineColLoc loc : locations) {
    StringRef file = getShownFileName(loc.getFilename());
    // Comments name a file once for its locations in a row, attributes
    // name it in each, as Yosys writes them (`file:line.column|...`).
    if (attribute) {
      if (!text.empty())
        stream << '|';
      stream << file << ':' << loc.getLine() << '.' << loc.getColumn();
      continue;
    }
    if (!text.empty())
      stream << ", ";
    if (file != lastFile)
      stream << file << ':';
    stream << loc.getLine() << ':' << loc.getColumn();
    lastFile = file;
  }
  // A control character (a line break would end a comment) is shown as
  // '?'; in an attribute, the value is a string literal.
  std::string shown;
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      shown += '?';
      continue;
    }
    if (attribute && (c == '"' || c == '\\'))
      shown += '\\';
    shown += c;
  }
  return shown;
}

bool Printer::hasAttributeLine(Operation *op) {
  if (sv::hasSVAttributes(op))
    return true;
  return locationStyle == LoweringOptions::LocationInfoStyle::Attributes &&
         isLocatedItem(op) && !getLocationText(op).empty();
}

void Printer::endLine(Operation *op) {
  if (op && locationStyle == LoweringOptions::LocationInfoStyle::Comments) {
    std::string location = getLocationText(op);
    if (!location.empty())
      os << mark::comment << "// " << location;
  }
  os << "\n";
}

void Printer::printVerbatim(sv::VerbatimOp op) {
  std::string text;
  llvm::raw_string_ostream stream(text);
  ArrayAttr symbols = op.getSymbolsAttr();
  size_t numSymbols = symbols ? symbols.size() : 0;
  StringRef rest = op.getText();
  while (!rest.empty()) {
    size_t start = rest.find("{{");
    if (start == StringRef::npos) {
      stream << rest;
      break;
    }
    size_t end = rest.find("}}", start + 2);
    StringRef digits =
        end == StringRef::npos ? StringRef() : rest.slice(start + 2, end);
    unsigned index;
    if (digits.empty() || !llvm::all_of(digits, llvm::isDigit) ||
        digits.getAsInteger(10, index)) {
      stream << rest.take_front(start + 2);
      rest = rest.drop_front(start + 2);
      continue;
    }
    stream << rest.take_front(start);
    rest = rest.drop_front(end + 2);
    if (index < numSymbols) {
      stream << getSymbolText(design, symbols[index]);
      continue;
    }
    // An operand: printed as an expression into the text.
    Printer operandPrinter(design, state, stream);
    operandPrinter.printExpr(op.getSubstitutions()[index - numSymbols],
                             Prec::Embedded);
  }

  // Each line of the text starts at the current indentation.
  // Each line of the text starts at the current indentation and is printed
  // as it is, however long.
  SmallVector<StringRef> lines;
  StringRef(text).split(lines, '\n');
  for (StringRef line : lines) {
    os << mark::raw;
    if (!line.empty())
      indent() << line;
    os << "\n";
  }
}

//===----------------------------------------------------------------------===//
// Expressions
//===----------------------------------------------------------------------===//

Prec Printer::getPrecedence(Operation *op) {
  return TypeSwitch<Operation *, Prec>(op)
      .Case<comb::AddOp, comb::SubOp>([](auto) { return Prec::Add; })
      .Case<comb::MulOp, comb::DivUOp, comb::DivSOp, comb::ModUOp,
            comb::ModSOp>([](auto) { return Prec::Multiply; })
      .Case<comb::ShlOp, comb::ShrUOp, comb::ShrSOp>(
          [](auto) { return Prec::Shift; })
      .Case<comb::ParityOp>([](auto) { return Prec::Unary; })
      .Case<comb::AndOp>([](auto) { return Prec::And; })
      .Case<comb::OrOp>([](auto) { return Prec::Or; })
      .Case<comb::XorOp>(
          [](auto op) { return op.isBinaryNot() ? Prec::Unary : Prec::Xor; })
      .Case<comb::ICmpOp>([](auto op) {
        auto predicate = op.getPredicate();
        bool equality = predicate == comb::ICmpPredicate::eq ||
                        predicate == comb::ICmpPredicate::ne ||
                        predicate == comb::ICmpPredicate::ceq ||
                        predicate == comb::ICmpPredicate::cne;
        return equality ? Prec::Equality : Prec::Relational;
      })
      .Case<comb::MuxOp>([](auto) { return Prec::Conditional; })
      .Default([](Operation *) { return Prec::Primary; });
}

void Printer::printExpr(Value value, Prec context) {
  // A value without bits prints as nothing; only verbatim text and the
  // operators that leave such operands out meet one.
  if (isZeroWidth(value.getType()))
    return;
  // A name needs no brackets, so `context` matters only for text printed in place.
  StringRef name = lookupName(value);
  if (!name.empty()) {
    os << name;
    return;
  }
  Operation *op = value.getDefiningOp();
  if (!op) {
    // A block argument has no operation that could be printed; one without a name leaves this mark
    // in the output.
    os << "/* unnamed value */";
    return;
  }
  printInline(op, context);
}

void Printer::printOperatorList(Operation *op, StringRef symbol, Prec prec) {
  // A line break goes before the operator, so that each broken line starts
  // with the operator that joins it to the others. A chain of one operator
  // (`a + b + c`, the first operand an inlined operation of the same kind)
  // is one group.
  bool merged = mergeGroup;
  mergeGroup = false;
  if (!merged)
    os << mark::group;
  bool first = true;
  for (Value operand : op->getOperands()) {
    if (!first)
      os << mark::breakHere << symbol << ' ';
    if (first) {
      Operation *def = operand.getDefiningOp();
      mergeGroup = def && def->getName() == op->getName() &&
                   lookupName(operand).empty() && getPrecedence(def) == prec;
    }
    printExpr(operand, first ? prec : tighter(prec));
    mergeGroup = false;
    first = false;
  }
  if (!merged)
    os << mark::end;
}

/// The spelling of a comparison predicate and whether it compares signed.
static std::pair<StringRef, bool> getICmpSpelling(comb::ICmpPredicate pred) {
  switch (pred) {
  case comb::ICmpPredicate::eq:
    return {" == ", false};
  case comb::ICmpPredicate::ne:
    return {" != ", false};
  case comb::ICmpPredicate::slt:
    return {" < ", true};
  case comb::ICmpPredicate::sle:
    return {" <= ", true};
  case comb::ICmpPredicate::sgt:
    return {" > ", true};
  case comb::ICmpPredicate::sge:
    return {" >= ", true};
  case comb::ICmpPredicate::ult:
    return {" < ", false};
  case comb::ICmpPredicate::ule:
    return {" <= ", false};
  case comb::ICmpPredicate::ugt:
    return {" > ", false};
  case comb::ICmpPredicate::uge:
    return {" >= ", false};
  case comb::ICmpPredicate::ceq:
    return {" === ", false};
  case comb::ICmpPredicate::cne:
    return {" !== ", false};
  }
  llvm_unreachable("unknown comparison predicate");
}

void Printer::printICmp(comb::ICmpOp op) {
  // Values without bits are all equal.
  if (isZeroWidth(op.getLhs().getType())) {
    auto predicate = op.getPredicate();
    bool holds = predicate != comb::ICmpPredicate::ne &&
                 predicate != comb::ICmpPredicate::slt &&
                 predicate != comb::ICmpPredicate::sgt &&
                 predicate != comb::ICmpPredicate::ult &&
                 predicate != comb::ICmpPredicate::ugt &&
                 predicate != comb::ICmpPredicate::cne;
    os << (holds ? "1'h1" : "1'h0");
    return;
  }
  // Not a structured binding: the lambda below captures it, which C++17
  // does not allow for bindings.
  StringRef spelling;
  bool isSigned;
  std::tie(spelling, isSigned) = getICmpSpelling(op.getPredicate());
  Prec prec = getPrecedence(op);
  auto printOperand = [&](Value operand) {
    if (!isSigned) {
      printExpr(operand, tighter(prec));
      return;
    }
    os << "$signed(";
    printExpr(operand);
    os << ")";
  };
  os << mark::group;
  printOperand(op.getLhs());
  os << mark::breakHere << spelling.ltrim();
  printOperand(op.getRhs());
  os << mark::end;
}

/// True for the operators printed as a signed Verilog expression.
static bool isSignedOperator(Operation *op) {
  return isa<comb::DivSOp, comb::ModSOp, comb::ShrSOp>(op);
}

void Printer::printSignedBinary(Operation *op, StringRef separator) {
  // `$signed` makes its operand self-determined: it keeps the operand's width
  // and makes the operator signed whatever the operand's own expression is.
  os << mark::group << "$signed(";
  printExpr(op->getOperand(0));
  os << ")" << mark::breakHere << separator.ltrim() << "$signed(";
  printExpr(op->getOperand(1));
  os << ")" << mark::end;
}

void Printer::printShift(Operation *op, StringRef separator, bool arithmetic) {
  Prec prec = getPrecedence(op);
  Value value = op->getOperand(0), amount = op->getOperand(1);
  os << mark::group;
  if (arithmetic) {
    os << "$signed(";
    printExpr(value);
    os << ")";
  } else {
    printExpr(value, prec);
  }
  os << mark::breakHere << separator.ltrim();
  // The amount is self-determined and unsigned. Verilator rejects a constant
  // amount past 32 bits; every amount of the width or more shifts all bits
  // out, so the width stands for such a constant.
  auto constant = amount.getDefiningOp<hw::ConstantOp>();
  if (constant && constant.getValue().getActiveBits() > 32) {
    unsigned width = hw::getBitWidth(value.getType());
    printConstant(APInt(constant.getValue().getBitWidth(), width));
  } else {
    printExpr(amount, tighter(prec));
  }
  os << mark::end;
}

void Printer::printExtract(comb::ExtractOp op) {
  unsigned width = hw::getBitWidth(op.getType());
  unsigned inputWidth = hw::getBitWidth(op.getInput().getType());
  // Selecting all bits prints the input alone, since Verilog does not allow a selection on a
  // one-bit scalar. The context stays Primary, because getPrecedence has already told the caller
  // that this text needs no brackets.
  if (width == inputWidth) {
    printExpr(op.getInput(), Prec::Primary);
    return;
  }
  printExpr(op.getInput(), Prec::Primary);
  // Three bits from bit 2 print as `[4:2]`, a single one as `[2]`.
  unsigned low = op.getLowBit();
  os << "[";
  if (width > 1)
    os << (low + width - 1) << ":";
  os << low << "]";
}

/// True when `a` and `b` print the same bits: the same value, or constants
/// of equal value.
static bool isSameOperand(Value a, Value b) {
  if (a == b)
    return true;
  auto constantA = a.getDefiningOp<hw::ConstantOp>();
  auto constantB = b.getDefiningOp<hw::ConstantOp>();
  return constantA && constantB && a.getType() == b.getType() &&
         constantA.getValue() == constantB.getValue();
}

/// How often an operand repeats before it is written as a replication.
static constexpr size_t minReplication = 3;

void Printer::printConcatenation(ValueRange values, bool replicate) {
  SmallVector<Value> operands;
  for (Value value : values)
    if (!isZeroWidth(value.getType()))
      operands.push_back(value);
  // Runs of one operand print as replications, `{3{x}}`; a concatenation of
  // one run is that replication alone.
  SmallVector<std::pair<Value, size_t>> runs;
  for (Value value : operands) {
    if (replicate && !runs.empty() && isSameOperand(runs.back().first, value))
      ++runs.back().second;
    else
      runs.push_back({value, 1});
  }
  auto printRun = [&](Value value, size_t count) {
    if (count < minReplication) {
      for (size_t i = 0; i != count; ++i) {
        if (i)
          os << "," << mark::breakHere;
        printExpr(value);
      }
      return;
    }
    os << "{" << count << "{";
    printExpr(value);
    os << "}}";
  };
  if (runs.size() == 1 && runs.front().second >= minReplication) {
    printRun(runs.front().first, runs.front().second);
    return;
  }
  os << "{" << mark::fill;
  for (auto [i, run] : llvm::enumerate(runs)) {
    if (i)
      os << "," << mark::breakHere;
    printRun(run.first, run.second);
  }
  os << mark::end << "}";
}

void Printer::printConstant(const APInt &value) {
  // The width is always stated and the digits have no leading zeros: 5 in eight bits prints as
  // `8'h5`.
  os << value.getBitWidth() << "'h";
  SmallString<32> digits;
  value.toStringUnsigned(digits, 16);
  os << digits;
}

/// Prints a value of `type` whose every bit is `fill`: x, or z for a
/// released value. Sized, so that it also stands in a concatenation.
void Printer::printConstantX(Type type, char fill) {
  type = hw::getCanonicalType(type);
  if (auto array = dyn_cast<hw::UnpackedArrayType>(type)) {
    os << "'{default: ";
    printConstantX(array.getElementType(), fill);
    os << "}";
    return;
  }
  if (!isPackedType(type)) {
    os << "'{default: '" << fill << "}";
    return;
  }
  int64_t width = hw::getBitWidth(type);
  if (isa<IntegerType>(type))
    os << width << "'b" << fill;
  else
    os << "{" << width << "{1'b" << fill << "}}";
}

void Printer::printAggregateConstant(Type type, Attribute fields) {
  if (auto integer = dyn_cast<IntegerAttr>(fields)) {
    printConstant(integer.getValue());
    return;
  }
  type = hw::getCanonicalType(type);
  auto elements = cast<ArrayAttr>(fields);
  SmallVector<Type> fieldTypes;
  if (auto array = dyn_cast<hw::ArrayType>(type))
    fieldTypes.assign(elements.size(), array.getElementType());
  else if (auto array = dyn_cast<hw::UnpackedArrayType>(type))
    fieldTypes.assign(elements.size(), array.getElementType());
  else
    for (const auto &field : cast<hw::StructType>(type).getElements())
      fieldTypes.push_back(field.type);

  bool unpacked = !isPackedType(type);
  os << (unpacked ? "'{" : "{") << mark::fill;
  bool first = true;
  for (auto [fieldType, field] : llvm::zip(fieldTypes, elements)) {
    if (isZeroWidth(fieldType))
      continue;
    if (!first)
      os << "," << mark::breakHere;
    printAggregateConstant(fieldType, field);
    first = false;
  }
  os << mark::end << "}";
}

void Printer::printStructInject(hw::StructInjectOp op) {
  auto structType = hw::type_cast<hw::StructType>(op.getType());
  os << (isPackedType(structType) ? "{" : "'{") << mark::fill;
  bool first = true;
  SmallVector<std::string> fieldNames = getFieldNames(structType);
  for (auto [i, field] : llvm::enumerate(structType.getElements())) {
    if (isZeroWidth(field.type))
      continue;
    if (!first)
      os << "," << mark::breakHere;
    first = false;
    if (i == op.getFieldIndex()) {
      printExpr(op.getNewValue());
      continue;
    }
    printExpr(op.getInput(), Prec::Primary);
    os << "." << fieldNames[i];
  }
  os << mark::end << "}";
}

void Printer::printArrayGet(hw::ArrayGetOp op) {
  // A constant index past the last element reads an unknown value; some
  // tools do not take such an index.
  uint64_t count =
      hw::type_cast<hw::ArrayType>(op.getInput().getType()).getNumElements();
  // A five-element array has a 3-bit index, so the constant 6 can occur. isIndexPastEnd must keep
  // to the same test: it makes such a result take a name where it is selected from, because the
  // unknown value printed here cannot be.
  if (auto constant = op.getIndex().getDefiningOp<hw::ConstantOp>())
    if (constant.getValue().uge(count)) {
      printConstantX(op.getType());
      return;
    }
  printExpr(op.getInput(), Prec::Primary);
  os << "[";
  printIndex(op.getIndex());
  os << "]";
}

void Printer::printArraySlice(hw::ArraySliceOp op) {
  uint64_t count = hw::type_cast<hw::ArrayType>(op.getType()).getNumElements();
  // A constant low index gives a plain range, which more tools read.
  std::optional<uint64_t> low;
  if (isZeroWidth(op.getLowIndex().getType()))
    low = 0;
  else if (auto constant = op.getLowIndex().getDefiningOp<hw::ConstantOp>())
    low = constant.getValue().getZExtValue();
  if (low) {
    printExpr(op.getInput(), Prec::Primary);
    os << "[" << (*low + count - 1) << ":" << *low << "]";
    return;
  }
  printExpr(op.getInput(), Prec::Primary);
  os << "[";
  printExpr(op.getLowIndex(), Prec::Embedded);
  os << " +: " << count << "]";
}

void Printer::printIndex(Value index) {
  if (isZeroWidth(index.getType())) {
    os << "0";
    return;
  }
  // An index is read as a signed number when its expression is signed.
  printExpr(index, Prec::Embedded);
}

void Printer::printInline(Operation *op, Prec context) {
  // A signed expression among unsigned operands, or in any context that
  // extends it, would be evaluated unsigned (a `>>>` would shift in zeros),
  // so outside a standalone context it is wrapped in a self-determined
  // `$unsigned` of its own width.
  if (isSignedOperator(op) && context != Prec::Lowest) {
    os << "$unsigned(";
    printInline(op, Prec::Lowest);
    os << ")";
    return;
  }
  Prec prec = getPrecedence(op);
  bool parenthesize = prec > context;
  if (parenthesize)
    os << "(";
  TypeSwitch<Operation *>(op)
      .Case<hw::ConstantOp>([&](auto op) { printConstant(op.getValue()); })
      .Case<hw::AggregateConstantOp>([&](auto op) {
        printAggregateConstant(op.getType(), op.getFields());
      })
      .Case<hw::ParamValueOp>([&](auto op) {
        os << state->public_.parameterNames.lookup(op.getParameterAttr());
      })
      .Case<sv::ConstantXOp>([&](auto op) { printConstantX(op.getType()); })
      .Case<sv::ConstantZOp>(
          [&](auto op) { printConstantX(op.getType(), 'z'); })
      .Case<sv::ReadInOutOp>([&](auto op) { printLValue(op.getInput()); })
      .Case<comb::AddOp>([&](auto op) { printOperatorList(op, "+", prec); })
      .Case<comb::SubOp>([&](auto op) { printOperatorList(op, "-", prec); })
      .Case<comb::MulOp>([&](auto op) { printOperatorList(op, "*", prec); })
      .Case<comb::DivUOp>([&](auto op) { printOperatorList(op, "/", prec); })
      .Case<comb::ModUOp>([&](auto op) { printOperatorList(op, "%", prec); })
      .Case<comb::ShlOp>([&](auto op) { printShift(op, " << ", false); })
      .Case<comb::ShrUOp>([&](auto op) { printShift(op, " >> ", false); })
      .Case<comb::ShrSOp>([&](auto op) { printShift(op, " >>> ", true); })
      .Case<comb::DivSOp>([&](auto op) { printSignedBinary(op, " / "); })
      .Case<comb::ModSOp>([&](auto op) { printSignedBinary(op, " % "); })
      .Case<comb::ParityOp>([&](auto op) {
        if (isZeroWidth(op.getInput().getType())) {
          os << "1'h0";
          return;
        }
        // `^~x` would read as a reduction xnor; a unary operand is
        // bracketed.
        os << "^";
        printExpr(op.getInput(), Prec::Primary);
      })
      .Case<comb::ReplicateOp>([&](auto op) {
        os << "{" << op.getMultiple() << "{";
        printExpr(op.getInput());
        os << "}}";
      })
      .Case<comb::AndOp>([&](auto op) { printOperatorList(op, "&", prec); })
      .Case<comb::OrOp>([&](auto op) { printOperatorList(op, "|", prec); })
      .Case<comb::XorOp>([&](auto op) {
        if (!op.isBinaryNot())
          return printOperatorList(op, "^", prec);
        // `~~x` does not parse everywhere; a unary operand is bracketed.
        os << "~";
        printExpr(op.getOperand(0), Prec::Primary);
      })
      .Case<comb::ICmpOp>([&](auto op) { printICmp(op); })
      .Case<comb::MuxOp>([&](auto op) {
        os << mark::group;
        printExpr(op.getCond(), Prec::LogicalOr);
        os << mark::breakHere << "? ";
        printExpr(op.getTrueValue(), Prec::LogicalOr);
        os << mark::breakHere << ": ";
        printExpr(op.getFalseValue(), Prec::Conditional);
        os << mark::end;
      })
      .Case<comb::ConcatOp>(
          [&](auto op) { printConcatenation(op.getOperands()); })
      .Case<comb::ExtractOp>([&](auto op) { printExtract(op); })
      .Case<hw::ArrayCreateOp>(
          [&](auto op) { printConcatenation(op.getInputs()); })
      .Case<hw::ArrayConcatOp>(
          [&](auto op) { printConcatenation(op.getInputs()); })
      .Case<hw::ArrayGetOp>([&](auto op) { printArrayGet(op); })
      .Case<hw::ArraySliceOp>([&](auto op) { printArraySlice(op); })
      .Case<hw::StructCreateOp>([&](auto op) {
        // An unpacked struct is built by an assignment pattern, which is
        // written out in full.
        bool packed = isPackedType(op.getType());
        if (!packed)
          os << "'";
        printConcatenation(op.getInput(), packed);
      })
      .Case<hw::StructExtractOp>([&](auto op) {
        printExpr(op.getInput(), Prec::Primary);
        os << "."
           << getFieldName(op.getInput().getType(), op.getFieldNameAttr());
      })
      .Case<hw::StructInjectOp>([&](auto op) { printStructInject(op); })
      .Default([&](Operation *op) { os << "/* " << op->getName() << " */"; });
  if (parenthesize)
    os << ")";
}

void Printer::printLValue(Value value) {
  StringRef name = lookupName(value);
  if (!name.empty()) {
    os << name;
    return;
  }
  Operation *op = value.getDefiningOp();
  TypeSwitch<Operation *>(op)
      .Case<sv::ArrayIndexInOutOp>([&](auto op) {
        printLValue(op.getInput());
        os << "[";
        printIndex(op.getIndex());
        os << "]";
      })
      .Case<sv::StructFieldInOutOp>([&](auto op) {
        printLValue(op.getInput());
        os << "."
           << getFieldName(op.getInput().getType().getElementType(),
                           op.getFieldAttr());
      })
      .Case<sv::IndexedPartSelectInOutOp>([&](auto op) {
        printLValue(op.getInput());
        // A single bit has no range to select from. A wider value keeps its
        // select even at its full width: a base other than 0 moves bits
        // out of range.
        if (hw::getBitWidth(cast<hw::InOutType>(op.getInput().getType())
                                .getElementType()) == 1)
          return;
        // A constant base is a plain number: a sized one narrower than the
        // select's own index width is a width mismatch to lint tools.
        os << "[";
        auto constant = op.getBase().template getDefiningOp<hw::ConstantOp>();
        if (constant && constant.getValue().isIntN(31))
          os << constant.getValue().getZExtValue();
        else
          printExpr(op.getBase(), Prec::Embedded);
        os << (op.getDecrement() ? " -: " : " +: ") << op.getWidth() << "]";
      })
      .Default([&](Operation *op) { os << "/* " << op->getName() << " */"; });
}

//===----------------------------------------------------------------------===//
// Entry points
//===----------------------------------------------------------------------===//

std::string verilog::detail::getSymbolText(const DesignContext &design,
                                           Attribute symbol) {
  // A plain reference is tried as a module first, then as a macro; a symbol known as neither
  // prints as it is written.
  if (auto ref = dyn_cast<FlatSymbolRefAttr>(symbol)) {
    // The name itself, also where Verilog needs it escaped: the text around
    // it need not be Verilog.
    if (const ModuleNames *names = design.lookupNames(ref.getAttr()))
      return names->verilogName.ltrim('\\').rtrim(' ').str();
    StringRef macro = design.macroNames.lookup(ref.getAttr());
    return (macro.empty() ? ref.getValue() : macro).str();
  }
  auto inner = cast<hw::InnerRefAttr>(symbol);
  if (const ModuleNames *names = design.lookupNames(inner.getModule())) {
    // An instance or register may have been renamed to stay unique, so the recorded name is
    // preferred to the symbol. Without one, the symbol's own name is used.
    StringRef name = names->innerSymbolNames.lookup(inner.getName());
    if (!name.empty())
      return name.str();
  }
  return inner.getName().getValue().str();
}

LogicalResult verilog::detail::printModule(const DesignContext &design,
                                           hw::HWModuleOp module,
                                           raw_ostream &os) {
  const ModuleState *state = design.lookupState(module);
  std::string text;
  llvm::raw_string_ostream marked(text);
  Printer printer(design, state, marked);
  printer.printModule(module);
  layoutLines(text, design.options.maxLineLength, os);
  return failure(printer.failed);
}

LogicalResult verilog::detail::printFileBody(const DesignContext &design,
                                             Operation *file, raw_ostream &os) {
  std::string text;
  llvm::raw_string_ostream marked(text);
  Printer printer(design, nullptr, marked);
  printer.printBlock(*cast<emit::FileOp>(file).getBodyBlock());
  os << removeMarks(text);
  return failure(printer.failed);
}
