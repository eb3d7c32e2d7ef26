// The split export writes one file per module, named by its Verilog name,
// each output file at its path, and a file list in compile order.
// RUN: rm -rf %t && svt-translate --export-split-verilog --output-dir=%t %s
// RUN: ls -A %t %t/docs | FileCheck %s --check-prefix=FILES
// RUN: FileCheck %s --check-prefix=LIST < %t/filelist.f
// RUN: FileCheck %s --check-prefix=LEAF < %t/Leaf.sv
// RUN: FileCheck %s --check-prefix=JSON < %t/docs/names.json
// A second run replaces the files and leaves no temporary behind.
// RUN: svt-translate --export-split-verilog --output-dir=%t %s
// RUN: ls -A %t %t/docs | FileCheck %s --check-prefix=FILES
// The single stream holds the same modules, and each output file of Verilog
// after its marker. Other output files never enter the stream: written
// beside -o at their paths, else left out, and named in a comment either way.
// RUN: svt-translate --export-verilog %s | FileCheck %s --check-prefixes=STREAM,STDOUT
// RUN: rm -rf %t.single && mkdir %t.single
// RUN: svt-translate --export-verilog %s -o %t.single/all.sv
// RUN: FileCheck %s --check-prefixes=STREAM,BESIDE < %t.single/all.sv
// RUN: FileCheck %s --check-prefix=JSON < %t.single/docs/names.json
// RUN: ls -A %t.single %t.single/docs | FileCheck %s --check-prefix=SINGLE

// FILES-NOT: {{\.tmp-}}
// FILES:     Leaf.sv
// FILES-NEXT: Mid.sv
// FILES-NEXT: Top.sv
// FILES-NEXT: docs
// FILES-NEXT: filelist.f
// FILES-NEXT: pkg.sv
// FILES-NOT: {{\.tmp-}}
// FILES:     names.json
// FILES-NOT: {{\.tmp-}}

// LIST:      pkg.sv
// LIST-NEXT: Leaf.sv
// LIST-NEXT: Mid.sv
// LIST-NEXT: Top.sv
// LIST-NOT:  {{.}}

// LEAF:      module Leaf(
// LEAF:      endmodule
// LEAF-NOT:  module

// JSON: {"top": "Top", "mid": "mid_0"}

// STREAM-NOT:   {"top"
// STREAM-LABEL: module Top(
// STREAM-LABEL: module Mid(
// STREAM-LABEL: module Leaf(
// STREAM:       // ----- 8< ----- FILE "pkg.sv" ----- 8< -----
// STREAM-NEXT:  `define WIDTH 8
// STREAM-EMPTY:
// STDOUT-NEXT:  // Output file "docs/names.json" holds no Verilog: left out
// BESIDE-NEXT:  // Output file "docs/names.json" holds no Verilog: written beside this file
// STREAM-NOT:   {{.}}

// SINGLE-NOT: {{\.tmp-}}
// SINGLE:     all.sv
// SINGLE-NEXT: docs
// SINGLE-NOT: {{\.tmp-}}
// SINGLE:     names.json
// SINGLE-NOT: {{.}}

module {
  hw.module @Top(in %a : i8, out y : i8) {
    %y = hw.instance "mid" sym @mid @Mid(a: %a : i8) -> (y: i8)
    hw.output %y : i8
  }
  hw.module @Mid(in %a : i8, out y : i8) {
    %y = hw.instance "leaf" @Leaf(a: %a : i8) -> (y: i8)
    hw.output %y : i8
  }
  hw.module @Leaf(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
  emit.file "docs/./names.json" {
    sv.verbatim "{\"top\": \"{{0}}\", \"mid\": \"{{1}}_0\"}" {symbols = [@Top, #hw.innerNameRef<@Top::@mid>]}
  }
  emit.file "pkg.sv" {
    sv.verbatim "`define WIDTH 8"
  }
}
