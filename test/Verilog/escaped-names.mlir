// The names of an external module cannot be renamed: its Verilog name, port
// and parameter names that are no legal identifiers (reserved words,
// characters an identifier cannot hold) are printed as escaped identifiers.
// A verbatim substitution gets the name itself.
// RUN: svt-translate --export-verilog %s | FileCheck %s

// CHECK-LABEL: module Top(
// CHECK:         wire u_do;
// CHECK:         \ip-core  #(
// CHECK-NEXT:      .\logic (32'd3)
// CHECK-NEXT:    ) u (
// CHECK-NEXT:      .\bit  (a),
// CHECK-NEXT:      .ok    (a),
// CHECK-NEXT:      .\do   (u_do)
// CHECK-NEXT:    );
// CHECK-NEXT:    // ip-core
// CHECK-NEXT:    assign y = u_do;
module {
  hw.module.extern @Ip<logic: i32>(in bit : i1, in ok : i1, out "do" : i1) attributes {verilogName = "ip-core"}
  hw.module @Top(in %a : i1, out y : i1) {
    %y = hw.instance "u" @Ip<logic: i32 = 3>(bit: %a : i1, ok: %a : i1) -> ("do": i1)
    sv.verbatim "// {{0}}" {symbols = [@Ip]}
    hw.output %y : i1
  }
}
