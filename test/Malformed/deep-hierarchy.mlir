// An instance hierarchy a thousand modules deep, each module with an inout
// port passed down, run through every pass with a quarter of the usual stack:
// no pass and no verifier recurses once per level of the hierarchy.
// RUN: %python %S/Inputs/deep_hierarchy.py 1000 > %t.mlir
// RUN: (ulimit -s 256 && svt-opt %t.mlir -verify-each -o %t.out --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=echo},hw-eliminate-inout-ports,hw-stub-external-modules,hw.module(hw-legalize-modules,hw-cleanup,prettify-verilog),sv-mask-non-synthesizable,hw-export-module-hierarchy,sv-trace-iverilog)')
// RUN: FileCheck %s --input-file=%t.out

// CHECK:      hw.module @M0(in %clk : i1, in %io_rd : i1, out io_wr : i1)
// CHECK:        %io_wr = hw.instance "u" sym @u @M1(clk: %clk : i1, io_rd: %io_rd : i1) -> (io_wr: i1)
// CHECK:      hw.module @M999(
// CHECK:        hw.instance "u" sym @u @M1000(
// CHECK:      hw.module @M1000(in %clk : i1, in %io_rd : i1, out io_wr : i1)
// CHECK:      emit.file "h.json" {
// CHECK-NEXT:   sv.verbatim
// CHECK-SAME:   #hw.innerNameRef<@M999::@u>, @M1000]}
