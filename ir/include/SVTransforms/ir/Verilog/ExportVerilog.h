//===- ExportVerilog.h - SystemVerilog emission -----------------*- C++ -*-===//
//
// Prints a design held in the hw, sv, comb and emit dialects as SystemVerilog:
// either all of it to one stream or split into one file per module plus the
// design's output files. The emitter reads the emission options of the design
// ("hw.loweringOptions"), gives every module, port, declaration and instance
// a legal, unique Verilog name, and reports what it cannot print as errors on
// the offending operations, in which case it prints and writes nothing.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_VERILOG_EXPORTVERILOG_H
#define SVTRANSFORMS_IR_VERILOG_EXPORTVERILOG_H

#include "mlir/IR/BuiltinOps.h"
#include "mlir/Support/LLVM.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/raw_ostream.h"

namespace trelvo::verilog {

/// Prints every `hw.module` of `design` in order, then the contents of each
/// `emit.file` that holds Verilog (`.sv`, `.v`, `.svh`, `.vh`), each after a
/// marker line that names its file (see `getFileMarker`). The other output
/// files (the hierarchy JSON, say) never go into the stream: they are written
/// below `otherFilesDirectory` at their paths, as `exportSplitVerilog` writes
/// them, or not at all when it is empty; a comment line at the end of the
/// stream names each. Fails, printing and writing nothing, when the design
/// cannot be emitted.
mlir::LogicalResult exportVerilog(mlir::ModuleOp design, llvm::raw_ostream &os,
                                  llvm::StringRef otherFilesDirectory = {});

/// Writes `design` into `directory` (created when missing): one `NAME.sv` per
/// `hw.module`, named by its Verilog name, each `emit.file` at its path below
/// `directory`, and `filelist.f`, the Verilog files in an order a compiler
/// reads them (instantiated modules first). Every file is written to a
/// temporary file beside it and renamed into place once all are written; a
/// failure, also of the last rename, leaves the directory as it was: no new,
/// half-written or replaced file. An `emit.file` path
/// that is absolute or climbs out of `directory` is an error on that file.
mlir::LogicalResult exportSplitVerilog(mlir::ModuleOp design,
                                       llvm::StringRef directory);

/// The marker line (without line break) that precedes the contents of the
/// output file `fileName` in the output of `exportVerilog`.
std::string getFileMarker(llvm::StringRef fileName);

} // namespace trelvo::verilog

#endif // SVTRANSFORMS_IR_VERILOG_EXPORTVERILOG_H
