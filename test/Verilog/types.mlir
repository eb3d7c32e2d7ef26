// Types: packed arrays as ranges, element 0 the lowest; unpacked arrays
// after the name; structs inline; aliases as the type they stand for. Array
// slices with a constant index as a plain range, else `[i +: n]`; array
// creation, concatenation and aggregate constants as concatenations, the
// first element the highest; struct injection field by field. A struct
// with an unpacked field is an unpacked struct, built by assignment patterns.
// RUN: svt-translate --export-verilog %s | FileCheck %s

// CHECK: module Types(
// CHECK-NEXT:   input  logic [3:0][7:0]                                   a,
// CHECK-NEXT:   input  logic [3:0]                                        u [0:2],
// CHECK-NEXT:   input struct packed {logic [7:0] x; logic [1:0][1:0] y;}  s,
// CHECK-NEXT:   input  logic [7:0]                                        t,
// CHECK-NEXT:   input  logic [1:0]                                        i,
// CHECK-NEXT:   input  logic                                              j,
// CHECK-NEXT:   output logic [1:0][7:0]                                   o1,
// CHECK-NEXT:   output logic [1:0][7:0]                                   o2,
// CHECK-NEXT:   output logic [5:0][7:0]                                   o3,
// CHECK-NEXT:   output struct packed {logic [7:0] x; logic [1:0][1:0] y;} o4,
// CHECK-NEXT:   output logic [1:0]                                        o5,
// CHECK-NEXT:   output logic [1:0][1:0][3:0]                              o6,
// CHECK-NEXT:   output logic [7:0]                                        o7,
// CHECK-NEXT:   output logic [3:0]                                        o8 [0:2],
// CHECK-NEXT:   output logic [7:0]                                        o9
// CHECK-NEXT: );
// CHECK-EMPTY:
// CHECK-NEXT:   wire [1:0][7:0] _GEN_0;
// CHECK-NEXT:   wire [1:0][1:0] _GEN_1;
// CHECK-NEXT:   wire [7:0] _GEN_2;
// CHECK-NEXT:   logic [3:0] _GEN [0:2];
// CHECK-EMPTY:
// CHECK-NEXT:   assign _GEN_0 = a[2:1];
// CHECK-NEXT:   assign _GEN_1 = s.y;
// CHECK-NEXT:   assign _GEN_2 = a[i];
// CHECK-NEXT:   assign _GEN[2'h1] = _GEN_2[3:0];
// CHECK-NEXT:   assign o1 = _GEN_0;
// CHECK-NEXT:   assign o2 = a[i +: 2];
// CHECK-NEXT:   assign o3 = {a, _GEN_0};
// CHECK-NEXT:   assign o4 = {_GEN_2, s.y};
// CHECK-NEXT:   assign o5 = _GEN_1[j];
// CHECK-NEXT:   assign o6 = {{[{][{]}}4'h1, 4'h2}, {4'h3, 4'h4}};
// CHECK-NEXT:   assign o7 = _GEN_2;
// CHECK-NEXT:   assign o8 = _GEN;
// CHECK-NEXT:   assign o9 = t;
// CHECK-NEXT: endmodule
// CHECK-EMPTY:
// CHECK-LABEL: module Unpacked(
// CHECK-NEXT:   input  logic [7:0]                            a,
// CHECK-NEXT:   input  logic                                  u [0:1],
// CHECK-NEXT:   output struct {logic [7:0] c; logic b [0:1];} s,
// CHECK-NEXT:   output struct {logic [7:0] c; logic b [0:1];} x
// CHECK-NEXT: );
// CHECK-EMPTY:
// CHECK-NEXT:   assign s = '{a, u};
// CHECK-NEXT:   assign x = '{default: 'x};
// CHECK-NEXT: endmodule

module {
  hw.module @Types(in %a : !hw.array<4xi8>, in %u : !hw.uarray<3xi4>, in %s : !hw.struct<x: i8, y: !hw.array<2xi2>>,
                   in %t : !hw.typealias<@scope::@byte, i8>, in %i : i2, in %j : i1,
                   out o1 : !hw.array<2xi8>, out o2 : !hw.array<2xi8>, out o3 : !hw.array<6xi8>, out o4 : !hw.struct<x: i8, y: !hw.array<2xi2>>,
                   out o5 : i2, out o6 : !hw.array<2x!hw.array<2xi4>>, out o7 : i8, out o8 : !hw.uarray<3xi4>, out o9 : !hw.typealias<@scope::@byte, i8>) {
    %c1 = hw.constant 1 : i2
    %s1 = hw.array_slice %a[%c1] : (!hw.array<4xi8>) -> !hw.array<2xi8>
    %s2 = hw.array_slice %a[%i] : (!hw.array<4xi8>) -> !hw.array<2xi8>
    %cat = hw.array_concat %a, %s1 : !hw.array<4xi8>, !hw.array<2xi8>
    %new = hw.struct_inject %s["x"], %e : !hw.struct<x: i8, y: !hw.array<2xi2>>
    %y = hw.struct_extract %s["y"] : !hw.struct<x: i8, y: !hw.array<2xi2>>
    %yj = hw.array_get %y[%j] : !hw.array<2xi2>, i1
    %k = hw.aggregate_constant [[1 : i4, 2 : i4], [3 : i4, 4 : i4]] : !hw.array<2x!hw.array<2xi4>>
    %e = hw.array_get %a[%i] : !hw.array<4xi8>, i2
    %r = sv.reg : !hw.inout<!hw.uarray<3xi4>>
    %ri = sv.array_index_inout %r[%c1] : !hw.inout<!hw.uarray<3xi4>>, i2
    %ue = comb.extract %e from 0 : (i8) -> i4
    sv.assign %ri, %ue : i4
    %rv = sv.read_inout %r : !hw.inout<!hw.uarray<3xi4>>
    hw.output %s1, %s2, %cat, %new, %yj, %k, %e, %rv, %t : !hw.array<2xi8>, !hw.array<2xi8>, !hw.array<6xi8>, !hw.struct<x: i8, y: !hw.array<2xi2>>, i2, !hw.array<2x!hw.array<2xi4>>, i8, !hw.uarray<3xi4>, !hw.typealias<@scope::@byte, i8>
  }
  hw.module @Unpacked(in %a : i8, in %u : !hw.uarray<2xi1>, out s : !hw.struct<c: i8, b: !hw.uarray<2xi1>>, out x : !hw.struct<c: i8, b: !hw.uarray<2xi1>>) {
    %s = hw.struct_create (%a, %u) : !hw.struct<c: i8, b: !hw.uarray<2xi1>>
    %x = sv.constantX : !hw.struct<c: i8, b: !hw.uarray<2xi1>>
    hw.output %s, %x : !hw.struct<c: i8, b: !hw.uarray<2xi1>>, !hw.struct<c: i8, b: !hw.uarray<2xi1>>
  }
}
