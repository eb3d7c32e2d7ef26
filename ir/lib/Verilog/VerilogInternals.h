//===- VerilogInternals.h - shared state of the Verilog emitter -*- C++ -*-===//
//
// The emitter works in three steps. It first names the modules of the design,
// then each module names its ports, declarations and instances and decides
// which expressions it prints inline (`prepareModule`), and finally each
// module is printed (`printModule`). The names of every module are known
// before any is printed, because instances, verbatim text and output files
// refer to the names of other modules.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_LIB_VERILOG_VERILOGINTERNALS_H
#define SVTRANSFORMS_IR_LIB_VERILOG_VERILOGINTERNALS_H

#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/Support/LoweringOptions.h"
#include "SVTransforms/ir/Support/Namespace.h"

#include "mlir/IR/BuiltinOps.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/raw_ostream.h"

#include <deque>
#include <memory>
#include <string>

namespace trelvo::verilog::detail {

using mlir::LogicalResult;
using mlir::Operation;
using mlir::StringAttr;
using mlir::Value;

/// True for the SystemVerilog reserved words.
bool isReservedWord(llvm::StringRef name);

/// Records every reserved word in `names`, so that it never hands one out.
void reserveWords(Namespace &names);

/// `name` with every character an identifier cannot hold replaced by '_',
/// and a '_' in front when it does not start with a letter or '_'.
std::string sanitizeName(llvm::StringRef name);

/// True when `name` is a simple identifier and no reserved word.
bool isLegalName(llvm::StringRef name);

/// True when `name` can be written as an escaped identifier (`\name `).
bool isEscapableName(llvm::StringRef name);

/// `name` in quotes for a diagnostic, its control characters escaped.
std::string getQuotedName(llvm::StringRef name);

/// Reports the names of Verilog attributes on `op` that are printed as they
/// are and are no legal identifiers. Macro names are checked by their
/// declarations' verifier.
LogicalResult checkWrittenNames(Operation *op);
/// Reports, as the analysis remark "rename" of category "export-verilog",
/// that the `what` (port, module, instance, parameter) called `name` in the
/// IR is printed as `printed`, and why. Nothing when remarks are off.
void reportRename(mlir::Location loc, llvm::StringRef module,
                  llvm::StringRef what, llvm::StringRef name,
                  llvm::StringRef printed);

/// True for types without bits; values of them are left out of the output.
bool isZeroWidth(mlir::Type type);

/// True when `type` is, or holds, a packed array.
bool containsPackedArray(mlir::Type type);

/// True for the types values may have in the output: signless integers,
/// packed arrays and structs of them, unpacked arrays and structs of those,
/// and aliases.
bool isValueType(mlir::Type type);

/// True for the value types that are packed: integers, and arrays and
/// structs of packed types.
bool isPackedType(mlir::Type type);

/// The identifiers the fields of `structType` are printed under, in field
/// order, unique within the struct.
llvm::SmallVector<std::string> getFieldNames(hw::StructType structType);

/// The identifier the field `name` of `structType` (a struct type or an
/// alias of one) is printed under.
std::string getFieldName(mlir::Type structType, StringAttr name);

/// The spelling of a type, in the three parts a declaration puts around the
/// declared name: `<base> <dims> name<unpacked>`.
struct TypeText {
  /// `struct packed {...}`, or empty for integers and arrays of them.
  std::string base;
  /// The packed ranges, outermost first (`[3:0][7:0]`).
  std::string dims;
  /// The unpacked ranges (` [0:3]`).
  std::string unpacked;

  /// A declaration of `name` with this type, after `keyword` ("logic",
  /// "wire", "input logic", ...); a struct replaces a trailing "logic".
  std::string withName(llvm::StringRef name,
                       llvm::StringRef keyword = "logic") const;
};

/// The spelling of `type`, which `isValueType` accepts.
TypeText getTypeText(mlir::Type type);

/// The names of one module that other modules and output files refer to.
struct ModuleNames {
  /// The name the module is printed (or, for an external module, known)
  /// under.
  llvm::StringRef verilogName;
  /// The Verilog name of each port, in port order.
  llvm::SmallVector<llvm::StringRef> portNames;
  /// The Verilog name of each parameter, by its name in the IR.
  llvm::DenseMap<StringAttr, llvm::StringRef> parameterNames;
  /// The printed name of each inner symbol (instances, registers).
  llvm::DenseMap<StringAttr, llvm::StringRef> innerSymbolNames;
};

/// The per-module state between preparing and printing a module.
struct ModuleState {
  /// Every name used in the module.
  Namespace names;
  /// Escaped identifiers (`\name `) for the names of an external module
  /// that are no legal identifiers, which cannot be renamed.
  std::deque<std::string> escapedNames;
  /// The names other modules see.
  ModuleNames public_;
  /// The name of every value that is printed by name: ports, registers,
  /// wires, instance results and the expressions not printed inline.
  llvm::DenseMap<Value, llvm::StringRef> valueNames;
  /// The printed names of instances and assertion labels.
  llvm::DenseMap<Operation *, llvm::StringRef> opNames;
};

/// What the module emitters read about the whole design. Filled before the
/// modules are prepared; only `moduleStates` entries change afterwards, each
/// by the emitter of its own module.
struct DesignContext {
  mlir::ModuleOp design;
  LoweringOptions options;
  /// The module operations of every kind, by symbol name.
  llvm::DenseMap<StringAttr, Operation *> modules;
  /// The state of each `hw.module` and the names of each external module.
  llvm::DenseMap<Operation *, std::unique_ptr<ModuleState>> moduleStates;
  /// The Verilog name of each macro declaration, by symbol name.
  llvm::DenseMap<StringAttr, llvm::StringRef> macroNames;
  /// The module names handed out so far.
  Namespace moduleNames;
  /// A namespace holding the reserved words, copied into every module.
  Namespace reserved;

  /// The names of the module called `name`, or null.
  const ModuleNames *lookupNames(StringAttr name) const;
  /// The state of `module`, or null.
  const ModuleState *lookupState(Operation *module) const;
};

/// The marks the module printer puts into its text for `layoutLines`.
namespace mark {
/// Starts a group whose parts go on lines of their own when it is broken.
constexpr char group = '\x1c';
/// Starts a group whose parts fill the lines when it is broken.
constexpr char fill = '\x1d';
/// Ends a group.
constexpr char end = '\x1e';
/// Between two parts of a group: a space, or a line break.
constexpr char breakHere = '\x1f';
/// The rest of the line is a trailing comment.
constexpr char comment = '\x1a';
/// At the start of a line: the line is printed as it is, marks removed.
constexpr char raw = '\x19';
/// All of them.
constexpr llvm::StringLiteral all = "\x1c\x1d\x1e\x1f\x1a\x19";
} // namespace mark

/// Prints the marked lines of `text` to `os`, each broken where needed to
/// keep it within `limit` columns and with its marks removed.
void layoutLines(llvm::StringRef text, unsigned limit, llvm::raw_ostream &os);

/// The width of the marked `text` printed on one line.
size_t getFlatWidth(llvm::StringRef text);

/// `text` with its marks removed (breaks become spaces).
std::string removeMarks(llvm::StringRef text);

/// Names the ports, declarations and instances of `module` in its state and
/// decides which values are printed by name. Reports what cannot be printed.
LogicalResult prepareModule(DesignContext &design, hw::HWModuleOp module);

/// Prints `module`, prepared before, to `os`.
LogicalResult printModule(const DesignContext &design, hw::HWModuleOp module,
                          llvm::raw_ostream &os);

/// The text a verbatim substitution prints for `symbol`: the Verilog name
/// of the module or macro it names, or the name of the instance or
/// declaration an inner reference names.
std::string getSymbolText(const DesignContext &design, mlir::Attribute symbol);

/// Prints the body of the output file `file` to `os`.
LogicalResult printFileBody(const DesignContext &design, Operation *file,
                            llvm::raw_ostream &os);

} // namespace trelvo::verilog::detail

#endif // SVTRANSFORMS_IR_LIB_VERILOG_VERILOGINTERNALS_H
