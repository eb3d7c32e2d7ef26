// RUN: svt-opt %s --verify-roundtrip | FileCheck %s
// RUN: svt-opt %s | svt-opt | FileCheck %s

// CHECK-LABEL: hw.module @Sub<W: i32 = 8, NAME: none = "x", D: i8>(in %a : i8, in %b : i1 {hw.note = "x"}, out y : i8, inout %io : i4) {
// CHECK-NEXT:    hw.output %a : i8
// CHECK-NEXT:  }
hw.module @Sub<W: i32 = 8, NAME: none = "x", D: i8>(in %a : i8, in %b : i1 {hw.note = "x"}, out y : i8, inout %io : i4) {
  hw.output %a : i8
}

// A module without ports gets its terminator implicitly; a comment and
// discardable attributes print in the attribute dictionary.
// CHECK-LABEL: hw.module @Empty() attributes {comment = "nothing here", hw.extra = 1 : i32} {
// CHECK-NEXT:    hw.output{{$}}
// CHECK-NEXT:  }
hw.module @Empty() attributes {comment = "nothing here", hw.extra = 1 : i32} {}

// Port names that are not identifiers, and arguments whose names differ from
// their ports.
// CHECK-LABEL: hw.module @Names(in %odd_name "odd name" : i8, in %_0 "0" : i1, out "out y" : i8, out in : i1) {
// CHECK-NEXT:    hw.output %odd_name, %_0 : i8, i1
hw.module @Names(in %a "odd name" : i8, in %x "0" : i1, out "out y" : i8, out in : i1) {
  hw.output %a, %x : i8, i1
}

// CHECK-LABEL: hw.module.extern @Ext(in a : i8, out y : i8, inout io : i4) attributes {verilogName = "ext"}
hw.module.extern @Ext(in a : i8, out y : i8, inout io : i4) attributes {verilogName = "ext"}
// CHECK-LABEL: hw.module.extern @ExtParam<W: i32>(out "y z" : !hw.array<2xi8>)
hw.module.extern @ExtParam<W: i32>(out "y z" : !hw.array<2xi8>)

// CHECK-LABEL: hw.generator.schema @Fifo, "fifo_gen", ["WIDTH", "KIND"]
// CHECK-NEXT:  hw.module.generated @MyFifo, @Fifo(in clk : i1, out q : i8) attributes {KIND = "fifo", WIDTH = 8 : i32, verilogName = "my_fifo"}
// CHECK-NEXT:  hw.module.generated @Other, @Fifo<D: i4 = 2>(out q : i8)
hw.generator.schema @Fifo, "fifo_gen", ["WIDTH", "KIND"]
hw.module.generated @MyFifo, @Fifo(in clk : i1, out q : i8)
    attributes {WIDTH = 8 : i32, KIND = "fifo", verilogName = "my_fifo"}
hw.module.generated @Other, @Fifo<D: i4 = 2>(out q : i8)

// CHECK-LABEL: hw.module @Instances(in %x : i8, in %c : i1, inout %w : i4, out r : i8) {
// CHECK-NEXT:    %y = hw.instance "u0" sym @u0 @Sub<W: i32 = 4>(a: %x : i8, b: %c : i1, io: %w : !hw.inout<i4>) -> (y: i8) {doNotPrint}
// CHECK-NEXT:    %y_0 = hw.instance "u1" @Ext(a: %y : i8, io: %w : !hw.inout<i4>) -> (y: i8)
// CHECK-NEXT:    %q = hw.instance "gen" @MyFifo(clk: %c : i1) -> (q: i8)
// CHECK-NEXT:    %y_z = hw.instance "ext" @ExtParam<W: i32 = 3>() -> ("y z": !hw.array<2xi8>)
// CHECK-NEXT:    %out_y, %in = hw.instance "names" @Names("odd name": %x : i8, "0": %c : i1) -> ("out y": i8, in: i1)
// CHECK-NEXT:    hw.output %y_0 : i8
hw.module @Instances(in %x : i8, in %c : i1, inout %w : i4, out r : i8) {
  %0 = hw.instance "u0" sym @u0 @Sub<W: i32 = 4>(a: %x : i8, b: %c : i1, io: %w : !hw.inout<i4>) -> (y: i8) {doNotPrint}
  %1 = hw.instance "u1" @Ext(a: %0 : i8, io: %w : !hw.inout<i4>) -> (y: i8)
  %2 = hw.instance "gen" @MyFifo(clk: %c : i1) -> (q: i8)
  %3 = hw.instance "ext" @ExtParam<W: i32 = 3>() -> ("y z": !hw.array<2xi8>)
  %4:2 = hw.instance "names" @Names("odd name": %x : i8, "0": %c : i1) -> ("out y": i8, in: i1)
  hw.output %1 : i8
}

// CHECK-LABEL: hw.module @Constants<W: i32 = 8>(out a : i8, out b : i1, out c : i1, out d : i0, out e : i70, out p : i32) {
// CHECK-NEXT:    %[[A:.+]] = hw.constant -1 : i8
// CHECK-NEXT:    %[[B:.+]] = hw.constant true
// CHECK-NEXT:    %[[C:.+]] = hw.constant false
// CHECK-NEXT:    %[[D:.+]] = hw.constant 0 : i0
// CHECK-NEXT:    %[[E:.+]] = hw.constant 590295810358705651711 : i70
// CHECK-NEXT:    %[[P:.+]] = hw.param.value "W" : i32
// CHECK-NEXT:    hw.output %[[A]], %[[B]], %[[C]], %[[D]], %[[E]], %[[P]] : i8, i1, i1, i0, i70, i32
hw.module @Constants<W: i32 = 8>(out a : i8, out b : i1, out c : i1, out d : i0, out e : i70, out p : i32) {
  %a = hw.constant 255 : i8
  %b = hw.constant true
  %c = hw.constant false
  %d = hw.constant 0 : i0
  %e = hw.constant 590295810358705651711 : i70
  %p = hw.param.value "W" : i32
  hw.output %a, %b, %c, %d, %e, %p : i8, i1, i1, i0, i70, i32
}

// CHECK-LABEL: hw.module @Aggregates(
hw.module @Aggregates(in %x : i8, in %y : i8, in %z : i8, in %i : i2, in %j : i1,
                      in %b : i1, in %arr : !hw.typealias<@ns::@arr, !hw.array<4xi8>>,
                      in %u : !hw.uarray<2xi8>, out o : i8) {
  // CHECK-NEXT: %{{.+}} = hw.aggregate_constant [1 : i8, 2 : i8] : !hw.array<2xi8>
  // CHECK-NEXT: %{{.+}} = hw.aggregate_constant {{\[}}[1 : i4, 2 : i4], [3 : i4, 4 : i4]] : !hw.array<2x!hw.array<2xi4>>
  // CHECK-NEXT: %{{.+}} = hw.aggregate_constant [5 : i8, true] : !hw.struct<a: i8, b: i1>
  // CHECK-NEXT: %{{.+}} = hw.aggregate_constant {{\[}}[1 : i2, 0 : i2]] : !hw.uarray<1x!hw.struct<p: i2, q: i2>>
  %k = hw.aggregate_constant [1 : i8, 2 : i8] : !hw.array<2xi8>
  %k2 = hw.aggregate_constant [[1 : i4, 2 : i4], [3 : i4, 4 : i4]] : !hw.array<2x!hw.array<2xi4>>
  %k3 = hw.aggregate_constant [5 : i8, true] : !hw.struct<a: i8, b: i1>
  %k4 = hw.aggregate_constant [[1 : i2, 0 : i2]] : !hw.uarray<1x!hw.struct<p: i2, q: i2>>

  // CHECK-NEXT: %[[V:.+]] = hw.array_create %x, %y, %z : i8
  // CHECK-NEXT: %[[ONE:.+]] = hw.array_create %x : i8
  // CHECK-NEXT: %[[W:.+]] = hw.array_concat %[[V]], %[[ONE]], %arr : !hw.array<3xi8>, !hw.array<1xi8>, !hw.typealias<@ns::@arr, !hw.array<4xi8>>
  // CHECK-NEXT: %[[E:.+]] = hw.array_get %[[V]][%i] : !hw.array<3xi8>, i2
  // CHECK-NEXT: %[[Z:.+]] = hw.constant 0 : i0
  // CHECK-NEXT: %{{.+}} = hw.array_get %[[ONE]][%[[Z]]] : !hw.array<1xi8>, i0
  // CHECK-NEXT: %{{.+}} = hw.array_get %arr[%i] : !hw.typealias<@ns::@arr, !hw.array<4xi8>>, i2
  // CHECK-NEXT: %{{.+}} = hw.array_slice %[[V]][%i] : (!hw.array<3xi8>) -> !hw.array<2xi8>
  // CHECK-NEXT: %[[LO:.+]] = hw.constant 0 : i3
  // CHECK-NEXT: %{{.+}} = hw.array_slice %[[W]][%[[LO]]] : (!hw.array<8xi8>) -> !hw.array<8xi8>
  %v = hw.array_create %x, %y, %z : i8
  %one = hw.array_create %x : i8
  %w = hw.array_concat %v, %one, %arr : !hw.array<3xi8>, !hw.array<1xi8>, !hw.typealias<@ns::@arr, !hw.array<4xi8>>
  %e = hw.array_get %v[%i] : !hw.array<3xi8>, i2
  %zero = hw.constant 0 : i0
  %e1 = hw.array_get %one[%zero] : !hw.array<1xi8>, i0
  %e2 = hw.array_get %arr[%i] : !hw.typealias<@ns::@arr, !hw.array<4xi8>>, i2
  %s = hw.array_slice %v[%i] : (!hw.array<3xi8>) -> !hw.array<2xi8>
  %lo = hw.constant 0 : i3
  %s2 = hw.array_slice %w[%lo] : (!hw.array<8xi8>) -> !hw.array<8xi8>

  // CHECK:      %[[T:.+]] = hw.struct_create (%x, %b) : !hw.struct<a: i8, b: i1>
  // CHECK-NEXT: %[[F:.+]] = hw.struct_extract %[[T]]["a"] : !hw.struct<a: i8, b: i1>
  // CHECK-NEXT: %{{.+}} = hw.struct_inject %[[T]]["b"], %j : !hw.struct<a: i8, b: i1>
  // CHECK-NEXT: %[[AT:.+]] = hw.struct_create (%x) : !hw.typealias<@ns::@s, !hw.struct<"odd field": i8>>
  // CHECK-NEXT: %{{.+}} = hw.struct_extract %[[AT]]["odd field"] : !hw.typealias<@ns::@s, !hw.struct<"odd field": i8>>
  // CHECK-NEXT: hw.output %[[F]] : i8
  %t = hw.struct_create (%x, %b) : !hw.struct<a: i8, b: i1>
  %f = hw.struct_extract %t["a"] : !hw.struct<a: i8, b: i1>
  %t2 = hw.struct_inject %t["b"], %j : !hw.struct<a: i8, b: i1>
  %at = hw.struct_create (%x) : !hw.typealias<@ns::@s, !hw.struct<"odd field": i8>>
  %af = hw.struct_extract %at["odd field"] : !hw.typealias<@ns::@s, !hw.struct<"odd field": i8>>
  hw.output %f : i8
}

// Attributes, written where any attribute may stand.
// CHECK-LABEL: hw.module @Attrs() attributes {
// CHECK-SAME:    file = #hw.output_file<"path/file.json">
// CHECK-SAME:    param = #hw.param.decl<W: i32 = 8>
// CHECK-SAME:    ref = #hw.innerNameRef<@Instances::@u0>
// CHECK-SAME:    sym = #hw<innerSym@x>
hw.module @Attrs() attributes {sym = #hw<innerSym@x>, ref = #hw.innerNameRef<@Instances::@u0>,
                               file = #hw.output_file<"path/file.json">, param = #hw.param.decl<"W": i32 = 8>} {}

// Types, as port types.
// CHECK-LABEL: hw.module.extern @Types(in a : !hw.array<4xi8>, in b : !hw.uarray<3x!hw.array<2xi1>>, in c : !hw.struct<a: i8, b: i1>, in d : !hw.typealias<@ns::@t, i8>, inout e : !hw.array<2xi3>)
hw.module.extern @Types(in a : !hw.array<4xi8>, in b : !hw.uarray<3x!hw.array<2xi1>>, in c : !hw.struct<a: i8, b: i1>, in d : !hw.typealias<@ns::@t, i8>, inout e : !hw.array<2xi3>)

// Port locations survive printing with debug information (checked by the
// first RUN line's round trip).
hw.module @Locs(in %a : i8 loc("a.v":1:2), out y : i8 loc("a.v":3:4)) {
  hw.output %a : i8
}
