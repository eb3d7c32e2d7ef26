// Types nested deeper than the parser's limit of 256 hw types are refused
// with one diagnostic at the type that goes too deep, instead of overflowing
// the parser's stack (which recursion through the type parsers did at about
// 8000 levels): arrays, unpacked arrays, structs, aliases, an inout of
// arrays and a mix of all. The limit itself is accepted, round-trips and
// goes through the passes.
// RUN: %python %S/Inputs/nest_types.py 8000 > %t.deep.mlir
// RUN: not svt-opt %t.deep.mlir -split-input-file 2>&1 | FileCheck %s --check-prefix=DEEP
// RUN: %python %S/Inputs/nest_types.py 257 > %t.over.mlir
// RUN: not svt-opt %t.over.mlir -split-input-file 2>&1 | FileCheck %s --check-prefix=OVER
// RUN: %python %S/Inputs/nest_types.py 256 > %t.limit.mlir
// RUN: svt-opt %t.limit.mlir -split-input-file --verify-roundtrip | svt-opt -split-input-file | FileCheck %s --check-prefix=LIMIT
// RUN: svt-opt %t.limit.mlir -split-input-file --pass-pipeline='builtin.module(hw-stub-external-modules,hw.module(hw-legalize-modules,hw-cleanup,prettify-verilog),sv-mask-non-synthesizable,hw-eliminate-inout-ports,sv-trace-iverilog{top-only=false})' | FileCheck %s --check-prefix=PASSES

// DEEP:      deep.mlir:1:3102: error: hw types nested more than 256 levels deep are not supported
// DEEP-NEXT: @array(in %a :
// DEEP:      deep.mlir:3:3359: error: hw types nested more than 256 levels deep are not supported
// DEEP:      deep.mlir:5:3615: error: hw types nested more than 256 levels deep are not supported
// DEEP:      deep.mlir:7:5922: error: hw types nested more than 256 levels deep are not supported
// DEEP:      deep.mlir:9:3105: error: hw types nested more than 256 levels deep are not supported
// DEEP:      deep.mlir:13:3996: error: hw types nested more than 256 levels deep are not supported
// DEEP-NOT:  error:

// OVER-COUNT-6: error: hw types nested more than 256 levels deep are not supported
// OVER-NOT:     error:

// LIMIT-COUNT-256: !hw.array<1x
// LIMIT:           hw.module @uarray
// LIMIT-COUNT-256: !hw.uarray<1x
// LIMIT:           hw.module @struct
// LIMIT-COUNT-256: !hw.struct<a:
// LIMIT:           hw.module @typealias
// LIMIT-COUNT-256: !hw.typealias<@ns::@t,
// LIMIT:           hw.module @inout
// LIMIT:           sv.read_inout %a : !hw.inout<
// LIMIT:           hw.module @mix

// PASSES-LABEL: hw.module @array
// PASSES-LABEL: hw.module @inout
// PASSES-LABEL: hw.module @mix
