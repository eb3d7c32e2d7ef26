// Malformed attributes that the passes read: the hierarchy files of
// hw-export-module-hierarchy and the generator arguments of
// hw-generator-callout. Each is reported on the module that carries it; as
// documented, an attribute that is not an array of files at all is skipped
// silently. Neither pass fails: the design is printed with the good elements
// done, and the driver exits with status 1 because of the reported errors.
// RUN: rm -rf %t && mkdir %t
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw-export-module-hierarchy)' -split-input-file 2>&1 | FileCheck %s --check-prefix=EXPORT
// RUN: env TMPDIR=%t not svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=echo})' -split-input-file 2>&1 | FileCheck %s --check-prefix=CALLOUT

// EXPORT:     attributes.mlir:[[# @LINE + 3]]:1: error: element "top.json" of "firrtl.moduleHierarchyFile" is not an output file; it is skipped
// EXPORT:     attributes.mlir:[[# @LINE + 3]]:1: error: element 3 : i32 of "firrtl.moduleHierarchyFile" is not an output file; it is skipped
// EXPORT-NOT: error:
hw.module @NotAFile() attributes {firrtl.moduleHierarchyFile = ["top.json"]} {}
hw.module @Mixed() attributes {firrtl.moduleHierarchyFile = [3 : i32, #hw.output_file<"good.json">]} {}
hw.module @NotAnArray() attributes {firrtl.moduleHierarchyFile = #hw.output_file<"skipped.json">} {}
// The good element still gets its file, and the design is printed.
// EXPORT:     emit.file "good.json"
// EXPORT-NOT: emit.file

// -----

// CALLOUT:     attributes.mlir:[[# @LINE + 5]]:1: error: portname attribute WIDTH value specified on the rtl.module.generated operation is not handled, only integer and string types supported.
// CALLOUT:     attributes.mlir:[[# @LINE + 5]]:1: error: portname attribute WIDTH is missing on the rtl.module.generated operation.
// CALLOUT-NOT: error:
// CALLOUT:     hw.module.extern @good(in a : i1) attributes {filenames = " --moduleName good --WIDTH 18446744073709551615"}
hw.generator.schema @Schema, "gen", ["WIDTH"]
hw.module.generated @Array, @Schema(in a : i1) attributes {WIDTH = [8 : i32]}
hw.module.generated @Missing, @Schema(in a : i1)
hw.module.generated @Good, @Schema(in a : i1) attributes {WIDTH = -1 : i64, verilogName = "good"}
