//===- Passes.td - SVTransforms pass catalogue -------------*- tablegen -*-===//
//
// The nine passes of the library: names, arguments, descriptions, anchors,
// dependent dialects, options and statistics. `mlir-tblgen -gen-pass-decls`
// turns this into the public options records and creation functions and the
// `impl::*Base` class templates that the pass sources derive from.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_PASSES_TD
#define SVTRANSFORMS_PASSES_TD

include "mlir/Pass/PassBase.td"

def HWGeneratorCalloutPass : Pass<"hw-generator-callout", "mlir::ModuleOp"> {
  let summary = "Lower Generator Schema to external module";
  let description = [{
    Runs a generator program for every `hw.module.generated` of the chosen
    schema and replaces the generated module by an external module whose
    "filenames" attribute holds the first line the program printed.
  }];
  let options = [
    Option<"schemaName", "schema-name", "std::string", "",
           "Name of the schema to process">,
    Option<"generatorExecutable", "generator-executable", "std::string", "",
           "Generator program executable with optional full path">,
    Option<"generatorExecutableArguments", "generator-executable-arguments",
           "std::string", "",
           "Generator program arguments separated by ;">,
  ];
}

def HWCleanup : Pass<"hw-cleanup", "trelvo::hw::HWModuleOp"> {
  let summary = "Cleanup transformations for operations in hw.module bodies";
  let description = [{
    Merges equivalent `sv.always` / `sv.alwaysff` blocks, `sv.ifdef` blocks on
    the same macro and all `sv.initial` blocks of a graph region, and
    neighbouring `sv.ifdef.procedural` / `sv.if` statements with the same
    condition in procedural regions.
  }];
  let options = [
    Option<"mergeAlwaysBlocks", "merge-always-blocks", "bool", "true",
           "Allow always and always_ff blocks to be merged">,
  ];
  let statistics = [
    Statistic<"numAlwaysMerged", "always-merged",
              "Number of always-like blocks merged">,
    Statistic<"numIfDefMerged", "ifdef-merged",
              "Number of graph-region ifdef blocks merged">,
    Statistic<"numInitialMerged", "initial-merged",
              "Number of initial blocks merged">,
    Statistic<"numProceduralMerged", "procedural-merged",
              "Number of procedural ifdef and if statements merged">,
  ];
}

def HWStubExternalModules
    : Pass<"hw-stub-external-modules", "mlir::ModuleOp"> {
  let summary = "transform external hw modules to empty hw modules";
  let description = [{
    Replaces every top-level `hw.module.extern` by an `hw.module` with the
    same name, ports and parameters whose outputs are driven by `sv.constantX`.
  }];
  let dependentDialects = ["trelvo::sv::SVDialect"];
}

def HWLegalizeModules : Pass<"hw-legalize-modules", "trelvo::hw::HWModuleOp"> {
  let summary = "Eliminate features marked unsupported in LoweringOptions";
  let description = [{
    When the design's emission options forbid packed arrays, lowers array
    producers to their elements and dynamic lookups to `casez` statements,
    array registers and wires to one register or wire per element (a write
    through a dynamic index becomes a `case` on the index), arrays of arrays
    and arrays behind type aliases alike; when they forbid clocked
    assertions, moves the clock of each clocked property assertion into an
    enclosing `sv.always`.
  }];
  let statistics = [
    Statistic<"numArraysLowered", "arrays-lowered",
              "Number of packed-array operations lowered">,
    Statistic<"numLookupsToCasez", "lookups-to-casez",
              "Number of dynamic array lookups turned into casez">,
    Statistic<"numAssertionsMoved", "assertions-moved",
              "Number of clocked assertions moved into always blocks">,
  ];
  // The lowerings create sv operations (registers, always_comb, casez) and
  // comb ones (index comparisons), also in designs that hold none yet and so
  // have not loaded the dialects.
  let dependentDialects = ["trelvo::sv::SVDialect", "trelvo::comb::CombDialect"];
}

def PrettifyVerilog : Pass<"prettify-verilog", "trelvo::hw::HWModuleOp"> {
  let summary = "Transformations to improve quality of ExportVerilog output";
  let description = [{
    Splits aggregate non-blocking assignments, duplicates multi-use bitwise
    nots, clones constants and inout accessors into the blocks that use them,
    sinks expressions next to their users and gathers instances at the end of
    their block.
  }];
  let statistics = [
    Statistic<"numAssignmentsSplit", "assignments-split",
              "Number of aggregate assignments split">,
    Statistic<"numNotsDuplicated", "nots-duplicated",
              "Number of bitwise-not copies made">,
    Statistic<"numOpsCloned", "ops-cloned",
              "Number of operations cloned into user blocks">,
    Statistic<"numOpsSunk", "ops-sunk",
              "Number of expressions sunk into nested blocks">,
    Statistic<"numOpsErased", "ops-erased",
              "Number of dead operations erased">,
  ];
}

def HWExportModuleHierarchy
    : Pass<"hw-export-module-hierarchy", "mlir::ModuleOp"> {
  let summary = "Export module and instance hierarchy information";
  let description = [{
    For every module carrying "firrtl.moduleHierarchyFile", writes the
    instance hierarchy below it as JSON into an `emit.file` per listed file.
    Each path gets one file: a path listed again is warned about and
    skipped.
  }];
  let dependentDialects = ["trelvo::emit::EmitDialect",
                           "trelvo::sv::SVDialect"];
}

def SVMaskNonSynthesizable
    : Pass<"sv-mask-non-synthesizable", "mlir::ModuleOp"> {
  let summary = "Hide non-synthesizable SV ops from synthesis tools";
  let description = [{
    Erases the assertion-like statements of every module body, or wraps each
    in an `ifndef` on a macro that it declares when the design lacks it.
  }];
  let dependentDialects = ["trelvo::sv::SVDialect"];
  let options = [
    Option<"mode", "mode", "MaskNonSynthesizableMode",
           "MaskNonSynthesizableMode::Ifdef", "How to mask the matched ops",
           [{::llvm::cl::values(
             clEnumValN(MaskNonSynthesizableMode::Delete, "delete",
                        "Erase the matched ops"),
             clEnumValN(MaskNonSynthesizableMode::Ifdef, "ifdef",
                        "Wrap matched ops in `ifndef SYNTHESIS"))}]>,
    Option<"macro", "macro", "std::string", "\"SYNTHESIS\"",
           "Macro name used by `ifdef` mode">,
  ];
}

def SVTraceIVerilog : Pass<"sv-trace-iverilog", "mlir::ModuleOp"> {
  let summary = "Add tracing to an iverilog simulated module";
  let description = [{
    Inserts an initial block that dumps the variables of the traced modules
    into a value change dump file for Icarus Verilog.
  }];
  let dependentDialects = ["trelvo::sv::SVDialect"];
  let options = [
    Option<"topOnly", "top-only", "bool", "true",
           "If true, will only add tracing to the top-level module.">,
    Option<"moduleName", "module", "std::string", "",
           "Module to trace. If not provided, will trace all modules">,
    Option<"dirName", "dir-name", "std::string", "\"./\"",
           "Directory to emit into">,
  ];
}

def HWEliminateInOutPorts
    : Pass<"hw-eliminate-inout-ports", "mlir::ModuleOp"> {
  let summary =
      "Raises usages of inout ports into explicit input and output ports";
  let description = [{
    Replaces each inout port that a module only reads through `sv.read_inout`
    and writes through at most one `sv.assign` by an input and an output port,
    rewriting every instance, from the leaves of the hierarchy upwards.
  }];
  let dependentDialects = ["trelvo::sv::SVDialect"];
  let options = [
    Option<"readSuffix", "read-suffix", "std::string", "\"_rd\"",
           "Suffix to be used for the port when the inout port has readers">,
    Option<"writeSuffix", "write-suffix", "std::string", "\"_wr\"",
           "Suffix to be used for the port when the inout port has writers">,
  ];
}

#endif // SVTRANSFORMS_PASSES_TD
