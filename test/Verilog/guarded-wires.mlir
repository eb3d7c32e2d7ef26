// A wire that only code in one branch of a module-level `ifdef reads is
// declared and assigned in the same branch, so that the other branch (a
// synthesis run, once sv-mask-non-synthesizable has masked the assertions)
// holds no wire that nothing reads. A wire also read elsewhere, or under two
// different branches, stays unconditional. A wire defined inside such a
// branch is declared under it as well.
// RUN: svt-translate --export-verilog %s | FileCheck %s
// Under SYNTHESIS Verilator's lint finds only the clock nothing reads.
// RUN: svt-translate --export-verilog %s > %t.sv
// RUN: not verilator --lint-only -Wall -Wno-DECLFILENAME -DSYNTHESIS %t.sv \
// RUN:   2>&1 | FileCheck %s --check-prefix=LINT
// REQUIRES: verilator
// LINT-NOT:  %Warning
// LINT:      %Warning-UNUSEDSIGNAL: {{.*}} Signal is not used: 'clk'
// LINT-NOT:  %Warning
// LINT:      Exiting due to 1 warning(s)

// CHECK-LABEL: module Masked(
// CHECK:        wire [7:0] shared;
// CHECK-NEXT:   wire [7:0] both;
// CHECK-NEXT:   wire [7:0] r_w;
// CHECK-NEXT:   `ifndef SYNTHESIS
// CHECK-NEXT:     wire [7:0] sum;
// CHECK-NEXT:     wire check;
// CHECK-NEXT:     wire _GEN;
// CHECK-NEXT:   `endif // SYNTHESIS
// CHECK-NEXT:   `ifdef SYNTHESIS
// CHECK-NEXT:     wire [7:0] fast;
// CHECK-NEXT:     wire [7:0] inner;
// CHECK-NEXT:   `endif // SYNTHESIS
// CHECK-EMPTY:
// CHECK-NEXT:   `ifndef SYNTHESIS
// CHECK-NEXT:     assign sum = a + b;
// CHECK-NEXT:     assign check = sum < 8'h3 | sum > a;
// CHECK-NEXT:   `endif // SYNTHESIS
// CHECK-NEXT:   assign shared = a ^ b;
// CHECK-NEXT:   assign both = a & b;
// CHECK-NEXT:   `ifdef SYNTHESIS
// CHECK-NEXT:     assign fast = a - b;
// CHECK-NEXT:   `endif // SYNTHESIS
// CHECK-NEXT:   `ifndef SYNTHESIS
// CHECK-NEXT:     assign _GEN = check | shared == both;
// CHECK-NEXT:   `endif // SYNTHESIS
// CHECK-NEXT:   `ifndef SYNTHESIS
// CHECK-NEXT:     chk: assert property (@(posedge clk) check);
// CHECK-NEXT:   `endif // SYNTHESIS
// CHECK-NEXT:   `ifndef SYNTHESIS
// CHECK-NEXT:     chk2: assert property (@(posedge clk) _GEN);
// CHECK-NEXT:   `endif // SYNTHESIS
// CHECK-NEXT:   `ifdef SYNTHESIS
// CHECK-NEXT:     assign inner = fast + both;
// CHECK-NEXT:     assign r_w = inner * inner;
// CHECK-NEXT:   `else  // SYNTHESIS
// CHECK-NEXT:     assign r_w = a;
// CHECK-NEXT:   `endif // SYNTHESIS
// CHECK-NEXT:   assign y = shared;
// CHECK-NEXT:   assign r = r_w;
// CHECK-NEXT: endmodule

module attributes {hw.loweringOptions = "locationInfoStyle=none"} {
  sv.macro.decl @SYNTHESIS ("SYNTHESIS")
  hw.module @Masked(in %clk : i1, in %a : i8, in %b : i8, out y : i8, out r : i8) {
    %sum = comb.add %a, %b {sv.wire_name = "sum"} : i8
    %c3 = hw.constant 3 : i8
    %lt = comb.icmp ult %sum, %c3 : i8
    %gt = comb.icmp ugt %sum, %a : i8
    %check = comb.or %lt, %gt {sv.wire_name = "check"} : i1
    %shared = comb.xor %a, %b {sv.wire_name = "shared"} : i8
    %both = comb.and %a, %b {sv.wire_name = "both"} : i8
    %fast = comb.sub %a, %b {sv.wire_name = "fast"} : i8
    %eq = comb.icmp eq %shared, %both : i8
    %p = comb.or %check, %eq : i1
    %rw = sv.wire name "r_w" : !hw.inout<i8>
    sv.ifdef @SYNTHESIS {
    } else {
      sv.assert.concurrent posedge %clk, %check label "chk" : i1
    }
    sv.ifdef @SYNTHESIS {
    } else {
      sv.assert.concurrent posedge %clk, %p label "chk2" : i1
    }
    sv.ifdef @SYNTHESIS {
      %s = comb.add %fast, %both {sv.wire_name = "inner"} : i8
      %s2 = comb.mul %s, %s : i8
      sv.assign %rw, %s2 : i8
    } else {
      sv.assign %rw, %a : i8
    }
    %rv = sv.read_inout %rw : !hw.inout<i8>
    hw.output %shared, %rv : i8, i8
  }
}
