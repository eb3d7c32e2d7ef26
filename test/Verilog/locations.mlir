// Declarations, assignments, always blocks, instances and assertions carry
// their location: a trailing comment by default (an absolute path shown by
// its file name, the locations of a fused location in order with each file
// named once in a row, a call site's callee, nothing for an unknown location
// or text read from stdin), nothing with locationInfoStyle=none, an
// attribute in Yosys's form with locationInfoStyle=attributes. A comment that
// does not fit on the statement's last line goes on a line of its own before
// it.
// RUN: svt-translate --export-verilog %s | FileCheck %s
// RUN: sed -e 's/^module attributes {hw.loweringOptions = ""}/module attributes {hw.loweringOptions = "locationInfoStyle=none"}/' %s \
// RUN:   > %t.none.mlir
// RUN: svt-translate --export-verilog %t.none.mlir | FileCheck %s --check-prefix=NONE
// RUN: sed -e 's/^module attributes {hw.loweringOptions = ""}/module attributes {hw.loweringOptions = "locationInfoStyle=attributes"}/' %s \
// RUN:   > %t.attributes.mlir
// RUN: svt-translate --export-verilog %t.attributes.mlir | FileCheck %s --check-prefix=ATTR
// RUN: svt-translate --export-verilog - < %s | FileCheck %s --check-prefix=STDIN
// RUN: sed -e 's/^module attributes {hw.loweringOptions = ""}/module attributes {hw.loweringOptions = "locationInfoStyle=yosys"}/' %s \
// RUN:   | not svt-translate --export-verilog - -o /dev/null 2>&1 | FileCheck %s --check-prefix=BAD

// CHECK-LABEL: module Located(
// CHECK:        logic [7:0] r; // design.mlir:10:5
// CHECK-NEXT:   wire [7:0] w; // design.mlir:11:5
// CHECK-NEXT:   wire [7:0] sum; // a.mlir:3:1, b.scala:7:2, 9:4
// CHECK-NEXT:   wire [7:0] u_y; // rtl/top.v:20:3
// CHECK-EMPTY:
// CHECK-NEXT:   assign sum = a + b; // a.mlir:3:1, b.scala:7:2, 9:4
// CHECK-NEXT:   Leaf u ( // rtl/top.v:20:3
// CHECK-NEXT:     .a (a),
// CHECK-NEXT:     .y (u_y)
// CHECK-NEXT:   );
// CHECK-NEXT:   assign w = sum; // inner.mlir:5:6
// CHECK-NEXT:   always_ff @(posedge clk) begin // design.mlir:13:5
// CHECK-NEXT:     r <= sum; // design.mlir:14:7
// CHECK-NEXT:     r <= a;{{$}}
// CHECK-NEXT:   end
// CHECK-NEXT:   always_comb // design.mlir:17:5
// CHECK-NEXT:     casez (a[0]){{$}}
// CHECK-NEXT:       1'b0: r = b; // design.mlir:19:9
// CHECK-NEXT:       default: r = a; // design.mlir:22:9
// CHECK-NEXT:     endcase
// CHECK-NEXT:   chk: assert property (@(posedge clk) a[1]); // design.mlir:26:5
// CHECK-NEXT:   // verification/properties/located_checks.mlir:30:5
// CHECK-NEXT:   assert property (@(posedge clk) a_very_long_input_name_here_to_fill == b
// CHECK-NEXT:                                   | a == a_very_long_input_name_here_to_fill);
// CHECK-NEXT:   assign y = u_y;{{$}}
// CHECK-NEXT: endmodule
// CHECK-LABEL: module Leaf(
// CHECK:        assign y = a; // locations.mlir:[[# @LINE + 60]]:5

// NONE-NOT: //
// NONE-NOT: (*

// STDIN:       wire [7:0] w; // design.mlir:11:5
// STDIN-LABEL: module Leaf(
// STDIN:       assign y = a;{{$}}

// ATTR:        (* src = "design.mlir:10.5" *)
// ATTR-NEXT:   logic [7:0] r;
// ATTR:        (* src = "a.mlir:3.1|b.scala:7.2|b.scala:9.4" *)
// ATTR-NEXT:   wire [7:0] sum;
// ATTR:        (* src = "design.mlir:13.5" *)
// ATTR-NEXT:   always_ff @(posedge clk) begin
// ATTR-NEXT:     (* src = "design.mlir:14.7" *)
// ATTR-NEXT:     r <= sum;
// ATTR-NEXT:     r <= a;
// ATTR-NEXT:   end
// ATTR-NEXT:   (* src = "design.mlir:17.5" *)
// ATTR-NEXT:   always_comb
// ATTR-NEXT:     casez (a[0])
// ATTR-NEXT:       1'b0: begin
// ATTR-NEXT:         (* src = "design.mlir:19.9" *)
// ATTR-NEXT:         r = b;
// ATTR-NEXT:       end
// ATTR-NOT:    //

// BAD: error: lowering option 'locationInfoStyle' takes comments, none or attributes, not 'yosys'

module attributes {hw.loweringOptions = ""} {
  hw.module @Located(in %clk : i1, in %a : i8, in %b : i8, in %a_very_long_input_name_here_to_fill : i8, out y : i8) {
    %r = sv.reg name "r" : !hw.inout<i8> loc("design.mlir":10:5)
    %w = sv.wire name "w" : !hw.inout<i8> loc("/abs/path/rtl/design.mlir":11:5)
    %sum = comb.add %a, %b {sv.wire_name = "sum"} : i8 loc(fused["a.mlir":3:1, "b.scala":7:2, "b.scala":9:4, "a.mlir":3:1])
    %u = hw.instance "u" @Leaf(a: %a : i8) -> (y: i8) loc("rtl/top.v":20:3)
    sv.assign %w, %sum : i8 loc(callsite("inner.mlir":5:6 at "outer.mlir":1:1))
    sv.alwaysff(posedge %clk) {
      sv.passign %r, %sum : i8 loc("design.mlir":14:7)
      sv.passign %r, %a : i8 loc(unknown)
    } loc("design.mlir":13:5)
    sv.alwayscomb {
      %bit = comb.extract %a from 0 : (i8) -> i1
      sv.case casez %bit : i1
      case b0: {
        sv.bpassign %r, %b : i8 loc("design.mlir":19:9)
      }
      default: {
        sv.bpassign %r, %a : i8 loc("design.mlir":22:9)
      }
    } loc("design.mlir":17:5)
    %bit1 = comb.extract %a from 1 : (i8) -> i1
    sv.assert_property %bit1 on posedge %clk label "chk" : i1 loc("named"("design.mlir":26:5))
    %e1 = comb.icmp eq %a_very_long_input_name_here_to_fill, %b : i8
    %e2 = comb.icmp eq %a, %a_very_long_input_name_here_to_fill : i8
    %e = comb.or %e1, %e2 : i1
    sv.assert_property %e on posedge %clk : i1 loc("verification/properties/located_checks.mlir":30:5)
    hw.output %u : i8 loc(unknown)
  }
  hw.module @Leaf(in %a : i8, out y : i8) {
    hw.output %a : i8
  }
}
