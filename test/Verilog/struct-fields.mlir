// Struct fields whose names become one identifier once legalized stay apart:
// names that are identifiers already are kept, the others renamed where they
// meet a taken one, and every read, write and update uses the field's own
// name. Icarus Verilog and Verilator read back each field's own value.
// RUN: svt-translate --export-verilog %s | FileCheck %s
// RUN: rm -rf %t && mkdir %t && svt-translate --export-verilog %s -o %t/top.sv
// RUN: iverilog -g2012 -o %t/sim %t/top.sv %S/Inputs/struct-fields-tb.sv && vvp -n %t/sim | FileCheck %s --check-prefix=SIM
// RUN: verilator --binary -Wno-fatal --top-module tb --Mdir %t/obj -o sim %t/top.sv %S/Inputs/struct-fields-tb.sv >/dev/null && %t/obj/sim | FileCheck %s --check-prefix=SIM
// REQUIRES: iverilog, verilator

// CHECK:      wire struct packed {logic [7:0] a_b_0; logic [7:0] a_b; logic [7:0] a_b_1;} [[S:[_A-Za-z0-9]+]];
// CHECK:      wire struct packed {logic [7:0] begin__0; logic [7:0] begin_;} [[T:[_A-Za-z0-9]+]];
// CHECK:      assign st.a_b_0 = i3;
// CHECK-NEXT: assign st.a_b = i1;
// CHECK-NEXT: assign st.a_b_1 = i2;
// CHECK-NEXT: assign {{.+}} = {[[S]].a_b_0, i1, [[S]].a_b_1};
// CHECK:      assign x = [[S]].a_b_0;
// CHECK-NEXT: assign y = [[S]].a_b;
// CHECK-NEXT: assign z = [[S]].a_b_1;
// CHECK-NEXT: assign p = [[T]].begin__0;
// CHECK-NEXT: assign q = [[T]].begin_;

// SIM: x=1 y=2 z=3 p=1 q=2 u=3 v=1 w=2 j=1 k=1 l=3

!S = !hw.struct<"a-b": i8, a_b: i8, "a b": i8>
!T = !hw.struct<begin: i8, begin_: i8>
hw.module @top(in %i1 : i8, in %i2 : i8, in %i3 : i8,
               out x : i8, out y : i8, out z : i8, out p : i8, out q : i8,
               out u : i8, out v : i8, out w : i8,
               out j : i8, out k : i8, out l : i8) {
  %s = hw.struct_create (%i1, %i2, %i3) : !S
  %x = hw.struct_extract %s["a-b"] : !S
  %y = hw.struct_extract %s["a_b"] : !S
  %z = hw.struct_extract %s["a b"] : !S
  %t = hw.struct_create (%i1, %i2) : !T
  %p = hw.struct_extract %t["begin"] : !T
  %q = hw.struct_extract %t["begin_"] : !T
  // Storage written field by field.
  %w = sv.wire name "st" : !hw.inout<!S>
  %w0 = sv.struct_field_inout %w["a-b"] : !hw.inout<!S>
  sv.assign %w0, %i3 : i8
  %w1 = sv.struct_field_inout %w["a_b"] : !hw.inout<!S>
  sv.assign %w1, %i1 : i8
  %w2 = sv.struct_field_inout %w["a b"] : !hw.inout<!S>
  sv.assign %w2, %i2 : i8
  %wr = sv.read_inout %w : !hw.inout<!S>
  %u = hw.struct_extract %wr["a-b"] : !S
  %v = hw.struct_extract %wr["a_b"] : !S
  %ww = hw.struct_extract %wr["a b"] : !S
  // An update of one field keeps the others.
  %n = hw.struct_inject %s["a_b"], %i1 : !S
  %j = hw.struct_extract %n["a-b"] : !S
  %k = hw.struct_extract %n["a_b"] : !S
  %l = hw.struct_extract %n["a b"] : !S
  hw.output %x, %y, %z, %p, %q, %u, %v, %ww, %j, %k, %l : i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8
}
