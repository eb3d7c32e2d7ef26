//===- Namespace.h - fresh name generation ----------------------*- C++ -*-===//
//
// A namespace knows a set of names and hands out new ones that collide with
// none of them, by appending "_" and a per-base decimal counter to the
// requested base name. It is used by one thread at a time; the passes and the
// Verilog emitter share it (`hw::InnerSymbolNamespace` in
// HW/InnerSymbolTable.h is one preloaded with a module's inner symbols).
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_SUPPORT_NAMESPACE_H
#define SVTRANSFORMS_IR_SUPPORT_NAMESPACE_H

#include "mlir/IR/BuiltinOps.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/ADT/Twine.h"

#include <cstdint>

namespace trelvo {

/// A set of names with, for each, the next numeric suffix to try when a new
/// name is requested with it as the base. Names are never removed, and the
/// text of every name stays at a stable address for the namespace's lifetime.
class Namespace {
public:
  /// A new namespace knows only the empty text, so that `newName` never
  /// returns it.
  Namespace() { suffixCounters.try_emplace("", 0); }

  /// Records the symbol names ("sym_name" string attributes) of the
  /// operations directly in the body of `module`. Nested operations are not
  /// visited; names already known keep their counters.
  void add(mlir::ModuleOp module);

  /// Returns a name that was not known before, and records it: `name` itself
  /// when it is new, else `name` followed by "_" and the first free number of
  /// that base. The result refers to the namespace's own copy of the text.
  llvm::StringRef newName(const llvm::Twine &name);

protected:
  /// Inserts `name` with counter 0 unless it is already known.
  void record(llvm::StringRef name) { suffixCounters.try_emplace(name, 0); }

  /// Every known name, mapped to the next suffix to try for it as a base.
  llvm::StringMap<uint64_t> suffixCounters;
};

} // namespace trelvo

#endif // SVTRANSFORMS_IR_SUPPORT_NAMESPACE_H
