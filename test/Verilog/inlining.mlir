// An expression used once in its own block is inlined, others are named (a
// wire whose bits are not all selected is marked for Verilator's lint). A
// read in procedural code is inlined only when no blocking assignment or
// other statement stands between it and its use; else a temporary named
// after the register it reads keeps the value. A selection needs a name
// to select from, and so does a clock unless the emission options allow
// expressions there (second run).
// RUN: svt-translate --export-verilog %s | FileCheck %s
// RUN: sed -e 's/^module {/module attributes {hw.loweringOptions = "exprInEventControl"} {/' %s | svt-translate --export-verilog - | FileCheck %s --check-prefix=EXPR
// EXPR: always @(posedge clk ^ c)
// EXPR: assert property (@(posedge clk ^ c) _GEN_3);

// CHECK: module Inline(
// CHECK-NEXT:   input  logic       clk,
// CHECK-NEXT:   input  logic [7:0] a,
// CHECK-NEXT:   input  logic [7:0] b,
// CHECK-NEXT:   input  logic       c,
// CHECK-NEXT:   output logic [7:0] y,
// CHECK-NEXT:   output logic [7:0] z
// CHECK-NEXT: );
// CHECK-EMPTY:
// CHECK-NEXT:   wire [7:0] _GEN;
// CHECK-NEXT:   wire [7:0] _GEN_0;
// CHECK-NEXT:   logic [7:0] r;
// CHECK-NEXT:   logic [7:0] q;
// CHECK-NEXT:   logic [7:0] r_0;
// CHECK-NEXT:   logic [7:0] q_0;
// CHECK-NEXT:   // verilator lint_off UNUSEDSIGNAL
// CHECK-NEXT:   wire [7:0] _GEN_1;
// CHECK-NEXT:   // verilator lint_on UNUSEDSIGNAL
// CHECK-NEXT:   wire [3:0] _GEN_2;
// CHECK-NEXT:   wire _GEN_3;
// CHECK-NEXT:   wire [7:0] n;
// CHECK-NEXT:   wire _GEN_4;
// CHECK-NEXT:   wire _GEN_5;
// CHECK-EMPTY:
// CHECK-NEXT:   assign _GEN = a & b;
// CHECK-NEXT:   assign _GEN_0 = a + a;
// CHECK-NEXT:   always @(posedge clk) begin
// CHECK-NEXT:     r <= _GEN_0;
// CHECK-NEXT:     r_0 = r;
// CHECK-NEXT:     q_0 = q;
// CHECK-NEXT:     r = a;
// CHECK-NEXT:     q = r_0;
// CHECK-NEXT:     r <= q_0;
// CHECK-NEXT:     q <= q;
// CHECK-NEXT:   end
// CHECK-NEXT:   assign _GEN_1 = a + b;
// CHECK-NEXT:   assign _GEN_2 = _GEN_1[7:4];
// CHECK-NEXT:   assign _GEN_3 = r[0];
// CHECK-NEXT:   assign n = {_GEN_2, _GEN_2};
// CHECK-NEXT:   assign _GEN_4 = clk ^ c;
// CHECK-NEXT:   always @(posedge _GEN_4)
// CHECK-NEXT:     if (_GEN_3)
// CHECK-NEXT:       q <= a;
// CHECK-NEXT:   assign _GEN_5 = clk ^ c;
// CHECK-NEXT:   assert property (@(posedge _GEN_5) _GEN_3);
// CHECK-NEXT:   assign y = a + b | _GEN;
// CHECK-NEXT:   assign z = _GEN ^ a;
// CHECK-NEXT: endmodule

// CHECK-LABEL: module PastOtherWrites(
// CHECK:        logic [7:0] r;
// CHECK-NEXT:   logic [7:0] s;
// CHECK-NEXT:   logic [7:0] r_0;
// CHECK-EMPTY:
// CHECK-NEXT:   always @(posedge clk) begin
// CHECK-NEXT:     r_0 = r;
// CHECK-NEXT:     s = a;
// CHECK-NEXT:     if (c)
// CHECK-NEXT:       r <= a;
// CHECK-NEXT:     r = r;
// CHECK-NEXT:     if (c) begin
// CHECK-NEXT:       r = a;
// CHECK-NEXT:       s = r_0;
// CHECK-NEXT:     end
// CHECK-NEXT:   end
// CHECK-NEXT: endmodule

module {
  hw.module @Inline(in %clk : i1, in %a : i8, in %b : i8, in %c : i1, out y : i8, out z : i8) {
    // Used once: inline. Used twice: named.
    %once = comb.add %a, %b : i8
    %twice = comb.and %a, %b : i8
    %y = comb.or %once, %twice : i8
    %z = comb.xor %twice, %a : i8
    // Used in another block: named.
    %other = comb.add %a, %a : i8
    %r = sv.reg name "r" : !hw.inout<i8>
    %q = sv.reg name "q" : !hw.inout<i8>
    sv.always posedge %clk {
      sv.passign %r, %other : i8
      // A read followed by a blocking write before its use gets a temporary;
      // a read used right away and a read past a non-blocking write do not.
      %v = sv.read_inout %r : !hw.inout<i8>
      %w = sv.read_inout %q : !hw.inout<i8>
      sv.bpassign %r, %a : i8
      sv.bpassign %q, %v : i8
      %u = sv.read_inout %q : !hw.inout<i8>
      sv.passign %r, %w : i8
      sv.passign %q, %u : i8
    }
    // A bit selection of an expression selects from a name.
    %sum = comb.add %a, %b : i8
    %bits = comb.extract %sum from 4 : (i8) -> i4
    %cat = comb.concat %bits, %bits : i4, i4
    %cv = sv.read_inout %r : !hw.inout<i8>
    %bit = comb.extract %cv from 0 : (i8) -> i1
    %n = sv.wire name "n" : !hw.inout<i8>
    sv.assign %n, %cat : i8
    %clock = comb.xor %clk, %c : i1
    sv.always posedge %clock {
      sv.if %bit {
        sv.passign %q, %a : i8
      }
    }
    %clock2 = comb.xor %clk, %c : i1
    sv.assert_property %bit on posedge %clock2 : i1
    hw.output %y, %z : i8, i8
  }

  // A blocking write to other storage, a statement holding only
  // non-blocking writes, and a use in the statement that writes the storage
  // read leave a read inlined; a nested statement that writes it first
  // needs a temporary.
  hw.module @PastOtherWrites(in %clk : i1, in %a : i8, in %c : i1) {
    %r = sv.reg name "r" : !hw.inout<i8>
    %s = sv.reg name "s" : !hw.inout<i8>
    sv.always posedge %clk {
      %v = sv.read_inout %r : !hw.inout<i8>
      %u = sv.read_inout %r : !hw.inout<i8>
      sv.bpassign %s, %a : i8
      sv.if %c {
        sv.passign %r, %a : i8
      }
      sv.bpassign %r, %v : i8
      sv.if %c {
        sv.bpassign %r, %a : i8
        sv.bpassign %s, %u : i8
      }
    }
  }
}
