//===- ImportYosysJSON.h - Yosys JSON netlists to hw/comb/sv ----*- C++ -*-===//
//
// Reads the JSON netlist that Yosys's `write_json` writes after
// `read_verilog; hierarchy; proc` (and, with memories kept, `memory_collect`
// or `memory -nomap`) and builds the same design in the hw, comb and sv
// dialects: one `hw.module` per Yosys module, word-level operations per
// cell, an `sv.reg` with one always block per flip-flop, an unpacked array
// per memory and an `hw.instance` per instance of another module. Public
// nets keep their names; Yosys's `src` attributes become file locations.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_IMPORT_IMPORTYOSYSJSON_H
#define SVTRANSFORMS_IR_IMPORT_IMPORTYOSYSJSON_H

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OwningOpRef.h"
#include "llvm/Support/SourceMgr.h"

namespace trelvo::yosys {

/// Builds the design held in the main buffer of `sourceMgr`, a Yosys JSON
/// netlist, in `context` (which must have the hardware dialects loaded or
/// registered). Reports every problem (text that is not JSON or not Yosys's
/// netlist, a cell it cannot import, connections that do not match a cell's
/// widths) as an error diagnostic, pointing at the netlist's text or at the
/// Verilog source line the cell came from, and returns null then.
mlir::OwningOpRef<mlir::ModuleOp>
importYosysJSON(const llvm::SourceMgr &sourceMgr, mlir::MLIRContext *context);

} // namespace trelvo::yosys

#endif // SVTRANSFORMS_IR_IMPORT_IMPORTYOSYSJSON_H
