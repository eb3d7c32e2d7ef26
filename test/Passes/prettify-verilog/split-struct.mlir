// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw.module(prettify-verilog))' | FileCheck %s

// Field b is set to 2 and then field a to 1, on a read of the destination:
// one assignment per updated field, in declaration order; c is left alone.
// The injects, the read and the constants used only by them disappear.
// CHECK-LABEL: hw.module @DeclarationOrder
// CHECK-NEXT:    %[[R:.+]] = sv.reg : !hw.inout<!hw.struct<a: i8, b: i8, c: i8>>
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      %[[ONE:.+]] = hw.constant 1 : i8
// CHECK-NEXT:      %[[TWO:.+]] = hw.constant 2 : i8
// CHECK-NEXT:      %[[A:.+]] = sv.struct_field_inout %[[R]]["a"]
// CHECK-NEXT:      sv.passign %[[A]], %[[ONE]] : i8
// CHECK-NEXT:      %[[B:.+]] = sv.struct_field_inout %[[R]]["b"]
// CHECK-NEXT:      sv.passign %[[B]], %[[TWO]] : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @DeclarationOrder(in %clk : i1) {
  %r = sv.reg : !hw.inout<!hw.struct<a: i8, b: i8, c: i8>>
  %one = hw.constant 1 : i8
  %two = hw.constant 2 : i8
  %v = sv.read_inout %r : !hw.inout<!hw.struct<a: i8, b: i8, c: i8>>
  %0 = hw.struct_inject %v["b"], %two : !hw.struct<a: i8, b: i8, c: i8>
  %1 = hw.struct_inject %0["a"], %one : !hw.struct<a: i8, b: i8, c: i8>
  sv.always posedge %clk {
    sv.passign %r, %1 : !hw.struct<a: i8, b: i8, c: i8>
  }
}

// -----

// Field a is updated twice: only the later update (3) is assigned; the
// earlier value loses its only user and is erased.
// CHECK-LABEL: hw.module @RepeatedField
// CHECK-NEXT:    %[[R:.+]] = sv.reg
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      %[[THREE:.+]] = hw.constant 3 : i8
// CHECK-NEXT:      %[[A:.+]] = sv.struct_field_inout %[[R]]["a"]
// CHECK-NEXT:      sv.passign %[[A]], %[[THREE]] : i8
// CHECK-NEXT:    }
// CHECK-NOT:     hw.constant 1
hw.module @RepeatedField(in %clk : i1) {
  %r = sv.reg : !hw.inout<!hw.struct<a: i8, b: i8>>
  %one = hw.constant 1 : i8
  %three = hw.constant 3 : i8
  sv.always posedge %clk {
    %v = sv.read_inout %r : !hw.inout<!hw.struct<a: i8, b: i8>>
    %0 = hw.struct_inject %v["a"], %one : !hw.struct<a: i8, b: i8>
    %1 = hw.struct_inject %0["a"], %three : !hw.struct<a: i8, b: i8>
    sv.passign %r, %1 : !hw.struct<a: i8, b: i8>
  }
}

// -----

// A base that is not the destination's contents: a partial update is kept
// whole, an update of every field is split and the base dropped.
// CHECK-LABEL: hw.module @ForeignBase
// CHECK:         sv.always posedge %clk {
// CHECK-NEXT:      %[[P:.+]] = hw.struct_inject %base["a"], %x
// CHECK-NEXT:      sv.passign %r, %[[P]] : !hw.struct<a: i8, b: i8>
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      %[[A:.+]] = sv.struct_field_inout %r["a"]
// CHECK-NEXT:      sv.passign %[[A]], %x : i8
// CHECK-NEXT:      %[[B:.+]] = sv.struct_field_inout %r["b"]
// CHECK-NEXT:      sv.passign %[[B]], %y : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @ForeignBase(in %clk : i1, in %x : i8, in %y : i8,
                       in %base : !hw.struct<a: i8, b: i8>,
                       inout %r : !hw.struct<a: i8, b: i8>) {
  %0 = hw.struct_inject %base["a"], %x : !hw.struct<a: i8, b: i8>
  sv.always posedge %clk {
    sv.passign %r, %0 : !hw.struct<a: i8, b: i8>
  }
  %1 = hw.struct_inject %base["b"], %y : !hw.struct<a: i8, b: i8>
  %2 = hw.struct_inject %1["a"], %x : !hw.struct<a: i8, b: i8>
  sv.always posedge %clk {
    sv.passign %r, %2 : !hw.struct<a: i8, b: i8>
  }
}

// -----

// A struct value made otherwise than by injects is assigned whole.
// CHECK-LABEL: hw.module @NotAnInject
// CHECK:         sv.always posedge %clk {
// CHECK-NEXT:      %[[S:.+]] = hw.struct_create (%x, %x)
// CHECK-NEXT:      sv.passign %{{.+}}, %[[S]] : !hw.struct<a: i8, b: i8>
// CHECK-NEXT:    }
hw.module @NotAnInject(in %clk : i1, in %x : i8) {
  %r = sv.reg : !hw.inout<!hw.struct<a: i8, b: i8>>
  %s = hw.struct_create (%x, %x) : !hw.struct<a: i8, b: i8>
  sv.always posedge %clk {
    sv.passign %r, %s : !hw.struct<a: i8, b: i8>
  }
}

// -----

// A field holding a struct updated on a read of that same field is split
// again; a field whose value reads that field back gets its accessor but no
// assignment.
// CHECK-LABEL: hw.module @Nested
// CHECK-NEXT:    %[[R:.+]] = sv.reg
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      %[[IN:.+]] = sv.struct_field_inout %[[R]]["in"]
// CHECK-NEXT:      %[[INY:.+]] = sv.struct_field_inout %[[IN]]["y"]
// CHECK-NEXT:      sv.passign %[[INY]], %x : i4
// CHECK-NEXT:      %[[K:.+]] = sv.struct_field_inout %[[R]]["k"]
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
!inner = !hw.struct<x: i4, y: i4>
!outer = !hw.struct<in: !inner, k: i8>
hw.module @Nested(in %clk : i1, in %x : i4) {
  %r = sv.reg : !hw.inout<!outer>
  sv.always posedge %clk {
    %v = sv.read_inout %r : !hw.inout<!outer>
    %in = hw.struct_extract %v["in"] : !outer
    %in2 = hw.struct_inject %in["y"], %x : !inner
    %k = hw.struct_extract %v["k"] : !outer
    %0 = hw.struct_inject %v["k"], %k : !outer
    %1 = hw.struct_inject %0["in"], %in2 : !outer
    sv.passign %r, %1 : !outer
  }
}

// -----

// Fields are named through a type alias of the struct as well.
// CHECK-LABEL: hw.module @Alias
// CHECK:         sv.always posedge %clk {
// CHECK-NEXT:      %[[B:.+]] = sv.struct_field_inout %{{.+}}["b"]
// CHECK-NEXT:      sv.passign %[[B]], %x : i8
// CHECK-NEXT:    }
!pair = !hw.typealias<@scope::@pair, !hw.struct<a: i8, b: i8>>
hw.module @Alias(in %clk : i1, in %x : i8) {
  %r = sv.reg : !hw.inout<!pair>
  sv.always posedge %clk {
    %v = sv.read_inout %r : !hw.inout<!pair>
    %0 = hw.struct_inject %v["b"], %x : !pair
    sv.passign %r, %0 : !pair
  }
}
