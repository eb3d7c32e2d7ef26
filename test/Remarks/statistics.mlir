// Each run of a pass with statistics reports its counts as one analysis
// remark on the module it ran on, named after the pass, when the remark
// filter asks for that pass, and only then.

// RUN: svt-opt %s --split-input-file --mlir-disable-threading -o /dev/null \
// RUN:   --pass-pipeline='builtin.module(hw.module(hw-cleanup))' \
// RUN:   --remarks-filter=hw-cleanup 2>&1 | FileCheck %s --check-prefix=CLEANUP
// RUN: svt-opt %s --split-input-file --mlir-disable-threading -o /dev/null \
// RUN:   --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' \
// RUN:   --remarks-filter=hw-legalize-modules 2>&1 \
// RUN:   | FileCheck %s --check-prefix=LEGALIZE
// RUN: svt-opt %s --split-input-file --mlir-disable-threading -o /dev/null \
// RUN:   --pass-pipeline='builtin.module(hw.module(prettify-verilog))' \
// RUN:   --remarks-filter=prettify-verilog 2>&1 \
// RUN:   | FileCheck %s --check-prefix=PRETTIFY

// With threads, the remarks of the three passes, four modules each, arrive in
// any order. After hw-cleanup has merged the blocks of @Cleanup, four blocks
// are left that use its constant.
// RUN: svt-opt %s --split-input-file -o /dev/null \
// RUN:   --pass-pipeline='builtin.module(hw.module(hw-cleanup),hw.module(hw-legalize-modules),hw.module(prettify-verilog))' \
// RUN:   --remarks-filter='hw-cleanup|hw-legalize-modules|prettify-verilog' 2>&1 \
// RUN:   | FileCheck %s --check-prefix=THREADS
// RUN: svt-opt %s --split-input-file -o /dev/null \
// RUN:   --pass-pipeline='builtin.module(hw.module(hw-cleanup),hw.module(hw-legalize-modules),hw.module(prettify-verilog))' \
// RUN:   --remarks-filter='hw-cleanup|hw-legalize-modules|prettify-verilog' 2>&1 \
// RUN:   | grep 'remark:' | count 12

// Nothing is reported without a filter, nor for a pass the filter leaves out.
// RUN: svt-opt %s --split-input-file -o /dev/null \
// RUN:   --pass-pipeline='builtin.module(hw.module(hw-cleanup,prettify-verilog))' \
// RUN:   2>&1 | count 0
// RUN: svt-opt %s --split-input-file -o /dev/null \
// RUN:   --pass-pipeline='builtin.module(hw.module(hw-cleanup,prettify-verilog))' \
// RUN:   --remarks-filter=hw-legalize-modules 2>&1 | count 0

// As YAML, the counts are listed in the order the catalogue declares them.
// (Each part of a split input would rewrite the file, so the file is read
// whole: the passes run on the modules at its top level.)
// RUN: svt-opt %s --mlir-disable-threading -o /dev/null \
// RUN:   --pass-pipeline='builtin.module(hw.module(hw-cleanup))' \
// RUN:   --remarks-filter=hw-cleanup --remark-format=yaml \
// RUN:   --remarks-output-file=%t.yaml
// RUN: FileCheck %s --check-prefix=YAML --input-file=%t.yaml

// The counts are named as the pass catalogue names the statistics.
// RUN: svt-opt %s --mlir-disable-threading -o /dev/null \
// RUN:   --pass-pipeline='builtin.module(hw.module(hw-cleanup,hw-legalize-modules,prettify-verilog))' \
// RUN:   --remarks-filter='.*' --remark-format=yaml \
// RUN:   --remarks-output-file=%t.all.yaml
// RUN: %python %S/Inputs/check_statistic_names.py \
// RUN:   %svt_src_root/docs/Passes.md %t.all.yaml | FileCheck %s --check-prefix=NAMES
// NAMES:      hw-cleanup: always-merged, ifdef-merged, initial-merged, procedural-merged
// NAMES-NEXT: hw-legalize-modules: arrays-lowered, lookups-to-casez, assertions-moved
// NAMES-NEXT: prettify-verilog: assignments-split, nots-duplicated, ops-cloned, ops-sunk, ops-erased

// The constant is cloned into each of the eight blocks that use it, and the
// original is erased.
// PRETTIFY: remark: [Analysis] statistics | Category:prettify-verilog | Function=Cleanup | assignments-split=0, nots-duplicated=0, ops-cloned=8, ops-erased=1, ops-sunk=0

// LEGALIZE: remark: [Analysis] statistics | Category:hw-legalize-modules | Function=Cleanup | arrays-lowered=0, assertions-moved=0, lookups-to-casez=0

// THREADS-DAG: Category:hw-cleanup | Function=Cleanup | always-merged=2, ifdef-merged=1, initial-merged=2, procedural-merged=1
// THREADS-DAG: Category:prettify-verilog | Function=Cleanup | assignments-split=0, nots-duplicated=0, ops-cloned=4, ops-erased=1, ops-sunk=0
// THREADS-DAG: Category:hw-legalize-modules | Function=Legalize | arrays-lowered=1, assertions-moved=2, lookups-to-casez=1
// THREADS-DAG: Category:prettify-verilog | Function=Prettify | assignments-split=1, nots-duplicated=2, ops-cloned=0, ops-erased=1, ops-sunk=1

sv.macro.decl @A

// Two always blocks, one ifdef and two initial blocks merge into the last of
// their kind; then the two ifs of the merged initial block merge.
// YAML:      --- !Analysis
// YAML-NEXT: Pass: hw-cleanup
// YAML-NEXT: Name: statistics
// YAML-NEXT: DebugLoc: { File: '{{.*}}statistics.mlir',
// YAML:      Function: Cleanup
// YAML-NEXT: Args:
// YAML-NEXT:   - always-merged: '2'
// YAML-NEXT:   - ifdef-merged: '1'
// YAML-NEXT:   - initial-merged: '2'
// YAML-NEXT:   - procedural-merged: '1'
// YAML-NEXT: ...
// CLEANUP: statistics.mlir:[[@LINE+1]]:1: remark: [Analysis] statistics | Category:hw-cleanup | Function=Cleanup | always-merged=2, ifdef-merged=1, initial-merged=2, procedural-merged=1
hw.module @Cleanup(in %clk : i1, in %en : i1) {
  %r = sv.reg name "r" : !hw.inout<i8>
  %w = sv.wire name "w" : !hw.inout<i8>
  %c1 = hw.constant 1 : i8
  sv.always posedge %clk {
    sv.passign %r, %c1 : i8
  }
  sv.always posedge %clk {
    sv.passign %r, %c1 : i8
  }
  sv.always posedge %clk {
    sv.passign %r, %c1 : i8
  }
  sv.ifdef @A {
    sv.assign %w, %c1 : i8
  }
  sv.ifdef @A {
    sv.assign %w, %c1 : i8
  }
  sv.initial {
    sv.if %en {
      sv.bpassign %r, %c1 : i8
    }
  }
  sv.initial {
    sv.if %en {
      sv.bpassign %r, %c1 : i8
    }
  }
  sv.initial {
    sv.bpassign %r, %c1 : i8
  }
}

// PRETTIFY: remark: [Analysis] statistics | Category:prettify-verilog | Function=Nothing | assignments-split=0, nots-duplicated=0, ops-cloned=0, ops-erased=0, ops-sunk=0
// LEGALIZE: remark: [Analysis] statistics | Category:hw-legalize-modules | Function=Nothing | arrays-lowered=0, assertions-moved=0, lookups-to-casez=0
hw.module @Nothing(in %a : i8, out o : i8) {
  hw.output %a : i8
}

// -----

// The array producer is taken apart, its dynamic lookup becomes a casez, and
// both clocked assertions move into always blocks.
// LEGALIZE: remark: [Analysis] statistics | Category:hw-legalize-modules | Function=Legalize | arrays-lowered=1, assertions-moved=2, lookups-to-casez=1
// PRETTIFY: remark: [Analysis] statistics | Category:prettify-verilog | Function=Legalize | assignments-split=0, nots-duplicated=0, ops-cloned=0, ops-erased=0, ops-sunk=0
module attributes {hw.loweringOptions = "disallowPackedArrays,disallowClockedAssertions"} {
hw.module @Legalize(in %clk : i1, in %p : i1, in %a : i8, in %b : i8,
                    in %i : i1, out o : i8) {
  %arr = hw.array_create %a, %b : i8
  %x = hw.array_get %arr[%i] : !hw.array<2xi8>, i1
  sv.assert_property %p on posedge %clk : i1
  sv.cover_property %p on negedge %clk : i1
  hw.output %x : i8
}
}

// -----

// The not gets two copies for its three users; the array assignment is split
// and its create erased; the sum moves into the always block using it.
// LEGALIZE: remark: [Analysis] statistics | Category:hw-legalize-modules | Function=Prettify | arrays-lowered=0, assertions-moved=0, lookups-to-casez=0
// LEGALIZE-NOT: remark
// PRETTIFY: remark: [Analysis] statistics | Category:prettify-verilog | Function=Prettify | assignments-split=1, nots-duplicated=2, ops-cloned=0, ops-erased=1, ops-sunk=1
// PRETTIFY-NOT: remark
hw.module @Prettify(in %clk : i1, in %a : i8, in %x : i8) {
  %ones = hw.constant -1 : i8
  %n = comb.xor %a, %ones : i8
  %w1 = sv.wire name "w1" : !hw.inout<i8>
  sv.assign %w1, %n : i8
  %w2 = sv.wire name "w2" : !hw.inout<i8>
  sv.assign %w2, %n : i8
  %w3 = sv.wire name "w3" : !hw.inout<i8>
  sv.assign %w3, %n : i8
  %sum = comb.add %a, %x : i8
  %q = sv.reg name "q" : !hw.inout<i8>
  %r = sv.reg : !hw.inout<!hw.array<1xi8>>
  sv.always posedge %clk {
    %0 = hw.array_create %x : i8
    sv.passign %r, %0 : !hw.array<1xi8>
    sv.passign %q, %sum : i8
  }
}

// The other modules merge nothing.
// CLEANUP: remark: [Analysis] statistics | Category:hw-cleanup | Function=Nothing | always-merged=0, ifdef-merged=0, initial-merged=0, procedural-merged=0
// CLEANUP: remark: [Analysis] statistics | Category:hw-cleanup | Function=Legalize | always-merged=0, ifdef-merged=0, initial-merged=0, procedural-merged=0
// CLEANUP: remark: [Analysis] statistics | Category:hw-cleanup | Function=Prettify | always-merged=0, ifdef-merged=0, initial-merged=0, procedural-merged=0
// CLEANUP-NOT: remark
