// Names are legal and unique: reserved words, clashes among declarations and
// with ports, characters an identifier cannot hold, a leading digit or `$`
// are renamed; a module clashing with an external module's Verilog name is
// renamed; struct fields named like keywords get a trailing '_'. Verbatim
// substitutions and instances use the names as printed.
// Every rename of a module, port or instance is reported as a remark of
// category export-verilog, with its reason; declarations and labels that
// clash take a suffix without one.
// RUN: svt-translate --export-verilog %s | FileCheck %s
// RUN: svt-translate --export-verilog %s -o /dev/null --remarks-filter=export-verilog 2>&1 \
// RUN:   | FileCheck %s --check-prefix=REMARK --implicit-check-not=remark:
// RUN: svt-translate --export-verilog %s -o /dev/null 2>&1 | count 0

// REMARK: names.mlir:[[# @LINE + 39]]:3: remark: [Analysis] rename | Category:export-verilog | Function=Busy_0 | Remark="module 'Busy' is printed as 'Busy_0': the name is taken in its scope"
// REMARK: names.mlir:[[# @LINE + 50]]:3: remark: [Analysis] rename | Category:export-verilog | Function=wire_0 | Remark="module 'wire' is printed as 'wire_0': a reserved word"
// REMARK: remark: [Analysis] rename | Category:export-verilog | Function=Busy_0 | Remark="port 'reg' is printed as 'reg_0': a reserved word"
// REMARK: remark: [Analysis] rename | Category:export-verilog | Function=Busy_0 | Remark="port 'a b' is printed as 'a_b': not a legal identifier"
// REMARK: remark: [Analysis] rename | Category:export-verilog | Function=Busy_0 | Remark="port '1x' is printed as '_1x': not a legal identifier"
// REMARK: remark: [Analysis] rename | Category:export-verilog | Function=Busy_0 | Remark="port 'output' is printed as 'output_0': a reserved word"
// REMARK: names.mlir:[[# @LINE + 40]]:5: remark: [Analysis] rename | Category:export-verilog | Function=Busy_0 | Remark="instance 'module' is printed as 'module_0': a reserved word"

// CHECK: module Busy_0(
// CHECK-NEXT:   input  logic reg_0,
// CHECK-NEXT:   input  logic a_b,
// CHECK-NEXT:   input  logic _1x,
// CHECK-NEXT:   output logic output_0
// CHECK-NEXT: );
// CHECK-EMPTY:
// CHECK-NEXT:   logic x;
// CHECK-NEXT:   logic x_0;
// CHECK-NEXT:   logic reg_1;
// CHECK-NEXT:   logic a$b;
// CHECK-NEXT:   logic _$start;
// CHECK-NEXT:   wire wire_0;
// CHECK-EMPTY:
// CHECK-NEXT:   Busy module_0 (
// CHECK-NEXT:     .a (reg_0)
// CHECK-NEXT:   );
// CHECK-NEXT:   // Busy_0 Busy x module_0
// CHECK-NEXT:   assign output_0 = x;
// CHECK-NEXT: endmodule
// CHECK-EMPTY:
// CHECK-LABEL: module wire_0(
// CHECK-NEXT:   input struct packed {logic begin_; logic ok;} s,
// CHECK-NEXT:   output logic                                  o
// CHECK-NEXT: );
// CHECK-EMPTY:
// CHECK-NEXT:   assign o = s.begin_;
// CHECK-NEXT: endmodule

module {
  hw.module.extern @Ext(in a : i1) attributes {verilogName = "Busy"}
  hw.module @Busy(in %reg : i1, in %ab "a b" : i1, in %x1 "1x" : i1, out "output" : i1) {
    %r1 = sv.reg name "x" sym @x : !hw.inout<i1>
    %r2 = sv.reg name "x" : !hw.inout<i1>
    %r3 = sv.reg name "reg" : !hw.inout<i1>
    %r4 = sv.reg name "a$b" : !hw.inout<i1>
    %r5 = sv.reg name "$start" : !hw.inout<i1>
    %w = sv.wire name "wire" : !hw.inout<i1>
    hw.instance "module" sym @inst @Ext(a: %reg : i1) -> ()
    %v = sv.read_inout %r1 : !hw.inout<i1>
    sv.verbatim "// {{0}} {{1}} {{2}} {{3}}" {symbols = [@Busy, @Ext, #hw.innerNameRef<@Busy::@x>, #hw.innerNameRef<@Busy::@inst>]}
    hw.output %v : i1
  }
  hw.module @wire(in %s : !hw.struct<begin: i1, ok: i1>, out o : i1) {
    %f = hw.struct_extract %s["begin"] : !hw.struct<begin: i1, ok: i1>
    hw.output %f : i1
  }
}
