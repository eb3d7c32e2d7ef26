// RUN: svt-opt %s --verify-roundtrip | FileCheck %s
// RUN: svt-opt %s | svt-opt | FileCheck %s

// CHECK-LABEL: sv.macro.decl @SYNTHESIS{{$}}
// CHECK-NEXT: sv.macro.decl @FOO_0["a", "b"] ("FOO")
// CHECK-NEXT: sv.macro.decl @NOARGS[]{{$}}
// CHECK-NEXT: sv.macro.decl @RENAMED ("OTHER")
sv.macro.decl @SYNTHESIS
sv.macro.decl @FOO_0["a", "b"] ("FOO")
sv.macro.decl @NOARGS[]
sv.macro.decl @RENAMED ("OTHER")

// CHECK-LABEL: hw.module @Storage
hw.module @Storage() {
  // CHECK: [[C:%.+]] = sv.constantX : i8
  %c = sv.constantX : i8
  // CHECK-NEXT: %r = sv.reg name "r" sym @r init [[C]] : !hw.inout<i8>
  %r = sv.reg name "r" sym @r init %c : !hw.inout<i8>
  // CHECK-NEXT: %q = sv.reg name "q" : !hw.inout<i8>
  %q = sv.reg name "q" : !hw.inout<i8>
  // CHECK-NEXT: %{{.+}} = sv.reg sym @anon : !hw.inout<i8>
  %anon = sv.reg sym @anon : !hw.inout<i8>
  // CHECK-NEXT: %w = sv.wire name "w" : !hw.inout<i8>
  %w = sv.wire name "w" : !hw.inout<i8>
  // CHECK-NEXT: %{{.+}} = sv.wire : !hw.inout<!hw.struct<a: i8, b: i1>>
  %sw = sv.wire : !hw.inout<!hw.struct<a: i8, b: i1>>
  // CHECK-NEXT: [[V:%.+]] = sv.read_inout %r : !hw.inout<i8>
  %v = sv.read_inout %r : !hw.inout<i8>
  // CHECK-NEXT: sv.assign %w, [[V]] : i8
  sv.assign %w, %v : i8
  // CHECK-NEXT: [[M:%.+]] = sv.reg : !hw.inout<!hw.array<4xi8>>
  %m = sv.reg : !hw.inout<!hw.array<4xi8>>
  // CHECK-NEXT: [[I:%.+]] = sv.constantX : i2
  %i = sv.constantX : i2
  // CHECK-NEXT: sv.array_index_inout [[M]][[[I]]] : !hw.inout<!hw.array<4xi8>>, i2
  %e = sv.array_index_inout %m[%i] : !hw.inout<!hw.array<4xi8>>, i2
  // CHECK-NEXT: [[U:%.+]] = sv.reg : !hw.inout<!hw.uarray<3xi4>>
  %u = sv.reg : !hw.inout<!hw.uarray<3xi4>>
  // CHECK-NEXT: [[UE:%.+]] = sv.array_index_inout [[U]][[[I]]] : !hw.inout<!hw.uarray<3xi4>>, i2
  %ue = sv.array_index_inout %u[%i] : !hw.inout<!hw.uarray<3xi4>>, i2
  // CHECK-NEXT: sv.read_inout [[UE]] : !hw.inout<i4>
  %uv = sv.read_inout %ue : !hw.inout<i4>
  // CHECK-NEXT: [[ONE:%.+]] = sv.reg : !hw.inout<!hw.array<1xi8>>
  %one = sv.reg : !hw.inout<!hw.array<1xi8>>
  // CHECK-NEXT: [[Z:%.+]] = sv.constantX : i0
  %z = sv.constantX : i0
  // CHECK-NEXT: sv.array_index_inout [[ONE]][[[Z]]] : !hw.inout<!hw.array<1xi8>>, i0
  %oe = sv.array_index_inout %one[%z] : !hw.inout<!hw.array<1xi8>>, i0
  // CHECK-NEXT: [[AL:%.+]] = sv.reg : !hw.inout<!hw.typealias<@ns::@arr, !hw.array<2xi1>>>
  %al = sv.reg : !hw.inout<!hw.typealias<@ns::@arr, !hw.array<2xi1>>>
  // CHECK-NEXT: [[I1:%.+]] = sv.constantX : i1
  %i1 = sv.constantX : i1
  // CHECK-NEXT: sv.array_index_inout [[AL]][[[I1]]] : !hw.inout<!hw.typealias<@ns::@arr, !hw.array<2xi1>>>, i1
  %ae = sv.array_index_inout %al[%i1] : !hw.inout<!hw.typealias<@ns::@arr, !hw.array<2xi1>>>, i1
  // CHECK-NEXT: [[S:%.+]] = sv.reg : !hw.inout<!hw.struct<a: i8, b: i1>>
  %s = sv.reg : !hw.inout<!hw.struct<a: i8, b: i1>>
  // CHECK-NEXT: [[F:%.+]] = sv.struct_field_inout [[S]]["b"] : !hw.inout<!hw.struct<a: i8, b: i1>>
  %f = sv.struct_field_inout %s["b"] : !hw.inout<!hw.struct<a: i8, b: i1>>
  // CHECK-NEXT: sv.read_inout [[F]] : !hw.inout<i1>
  %fv = sv.read_inout %f : !hw.inout<i1>
  // CHECK-NEXT: [[B:%.+]] = sv.constantX : i3
  %b = sv.constantX : i3
  // CHECK-NEXT: [[P:%.+]] = sv.indexed_part_select_inout %r[[[B]] : 2] : !hw.inout<i8>, i3
  %p = sv.indexed_part_select_inout %r[%b : 2] : !hw.inout<i8>, i3
  // CHECK-NEXT: sv.indexed_part_select_inout %r[[[B]] decrement : 8] : !hw.inout<i8>, i3
  %pd = sv.indexed_part_select_inout %r[%b decrement : 8] : !hw.inout<i8>, i3
  // CHECK-NEXT: sv.read_inout [[P]] : !hw.inout<i2>
  %pv = sv.read_inout %p : !hw.inout<i2>
  // CHECK-NEXT: sv.constantX : !hw.array<2xi3>
  %xa = sv.constantX : !hw.array<2xi3>
}

// CHECK-LABEL: hw.module @Procedural(in %clk : i1, in %rst : i1, in %v : i8, in %idx : i2)
hw.module @Procedural(in %clk : i1, in %rst : i1, in %v : i8, in %idx : i2) {
  // CHECK-NEXT: %r = sv.reg name "r" : !hw.inout<i8>
  %r = sv.reg name "r" : !hw.inout<i8>
  // CHECK-NEXT: sv.always posedge [[CLK:%clk]], negedge [[RST:%rst]] {
  sv.always posedge %clk, negedge %rst {
    // CHECK-NEXT: sv.passign %r, [[V:%v]] : i8
    sv.passign %r, %v : i8
    // CHECK-NEXT: sv.bpassign %r, [[V]] : i8
    sv.bpassign %r, %v : i8
    // CHECK-NEXT: %tmp = sv.reg name "tmp" : !hw.inout<i8>
    %tmp = sv.reg name "tmp" : !hw.inout<i8>
    // CHECK-NEXT: sv.if [[CLK]] {
    // CHECK-NEXT:   sv.passign %tmp, [[V]] : i8
    // CHECK-NEXT: } else {
    // CHECK-NEXT:   sv.bpassign %tmp, [[V]] : i8
    // CHECK-NEXT: }
    sv.if %clk {
      sv.passign %tmp, %v : i8
    } else {
      sv.bpassign %tmp, %v : i8
    }
    // CHECK-NEXT: sv.if [[RST]] {
    // CHECK-NEXT: }
    // CHECK-NOT: else
    sv.if %rst {
    }
    // CHECK-NEXT: sv.if [[RST]] {
    // CHECK-NEXT: } else {
    // CHECK-NEXT: }
    sv.if %rst {
    } else {
    }
    // CHECK-NEXT: sv.ifdef.procedural @SYNTHESIS {
    // CHECK-NEXT: } else {
    // CHECK-NEXT:   sv.assert_property [[CLK]] : i1
    // CHECK-NEXT: }
    sv.ifdef.procedural @SYNTHESIS {
    } else {
      sv.assert_property %clk : i1
    }
    // CHECK-NEXT: sv.case casez [[IDX:%idx]] : i2
    // CHECK-NEXT: case b00: {
    // CHECK-NEXT:   sv.bpassign %r, [[V]] : i8
    // CHECK-NEXT: }
    // CHECK-NEXT: case b1z: {
    // CHECK-NEXT: }
    // CHECK-NEXT: case b0x: {
    // CHECK-NEXT: }
    // CHECK-NEXT: default: {
    // CHECK-NEXT: }
    sv.case casez %idx : i2
    case b00: {
      sv.bpassign %r, %v : i8
    }
    case b1z: {
    }
    case b0x: {
    }
    default: {
    }
    // CHECK-NEXT: sv.case [[IDX]] : i2
    // CHECK-NEXT: case b11: {
    // CHECK-NEXT: }
    sv.case case %idx : i2
    case b11: {
    }
    // CHECK-NEXT: sv.case casex [[IDX]] : i2 attributes {sv.attributes = [#sv.attribute<"parallel_case">]}
    // CHECK-NEXT: default: {
    // CHECK-NEXT: }
    sv.case casex %idx : i2 attributes {sv.attributes = [#sv.attribute<"parallel_case">]}
    default: {
    }
    // CHECK-NEXT: [[Z:%.+]] = sv.constantX : i0
    // CHECK-NEXT: sv.case [[Z]] : i0
    // CHECK-NEXT: case b: {
    // CHECK-NEXT: }
    %z = sv.constantX : i0
    sv.case %z : i0
    case b: {
    }
    // CHECK: sv.assert_property [[CLK]] on posedge [[CLK]] enable [[RST]] label "in_always" : i1
    sv.assert_property %clk on posedge %clk enable %rst label "in_always" : i1
    // CHECK-NEXT: sv.cover.concurrent negedge [[CLK]], [[RST]] : i1
    sv.cover.concurrent negedge %clk, %rst : i1
    // CHECK-NEXT: sv.verbatim "$display(\22{{[{][{]}}0{{[}][}]}}\22);" ([[V]]) : i8
    sv.verbatim "$display(\"{{0}}\");" (%v) : i8
  }
  // CHECK: sv.always {
  // CHECK-NEXT: }
  sv.always {
  }
  // CHECK-NEXT: sv.alwaysff(posedge [[CLK]]) {
  // CHECK-NEXT:   sv.passign %r, [[V]] : i8
  // CHECK-NEXT: }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %v : i8
  }
  // CHECK-NEXT: sv.alwaysff(edge [[CLK]]) attributes {sv.attributes = [#sv.attribute<"keep">]} {
  sv.alwaysff(edge %clk) attributes {sv.attributes = [#sv.attribute<"keep">]} {
  }
  // CHECK: sv.alwayscomb {
  // CHECK-NEXT:   sv.bpassign %r, [[V]] : i8
  // CHECK-NEXT: }
  sv.alwayscomb {
    sv.bpassign %r, %v : i8
  }
  // CHECK-NEXT: sv.initial {
  // CHECK-NEXT: }
  // CHECK-NEXT: hw.output
  sv.initial {
  }
}

// CHECK-LABEL: hw.module @Conditional
hw.module @Conditional() {
  // CHECK: sv.ifdef @SYNTHESIS {
  // CHECK-NEXT: } else {
  // CHECK-NEXT:   sv.assign
  // CHECK-NEXT:   sv.wire
  // CHECK-NEXT: }
  sv.ifdef @SYNTHESIS {
  } else {
    // Graph region: the use may come before the definition.
    sv.assign %w, %x : i1
    %w = sv.wire : !hw.inout<i1>
  }
  %x = sv.constantX : i1
  // CHECK: sv.ifdef @FOO_0 attributes {sv.attributes = [#sv.attribute<"keep">, #sv.attribute<"mark" = "debug">]} {
  // CHECK-NEXT:   sv.ifdef @RENAMED {
  // CHECK-NEXT:   }
  // CHECK-NEXT: }
  // CHECK-NOT: else
  sv.ifdef @FOO_0 attributes {sv.attributes = [#sv.attribute<"keep">, #sv.attribute<"mark" = "debug">]} {
    sv.ifdef @RENAMED {
    }
  }
}

// A procedural body may use what the module body defines after it.
// CHECK-LABEL: hw.module @LaterDefinitions
// CHECK-NEXT: sv.always posedge %clk {
// CHECK-NEXT:   sv.passign [[R:%.+]], [[X:%.+]] : i8
// CHECK-NEXT: }
// CHECK-NEXT: [[R]] = sv.reg : !hw.inout<i8>
// CHECK-NEXT: [[X]] = sv.constantX : i8
hw.module @LaterDefinitions(in %clk : i1) {
  sv.always posedge %clk {
    sv.passign %r, %x : i8
  }
  %r = sv.reg : !hw.inout<i8>
  %x = sv.constantX : i8
}

// CHECK-LABEL: hw.module @Assertions(in %p : i1, in %clk : i1, in %en : i1)
hw.module @Assertions(in %p : i1, in %clk : i1, in %en : i1) {
  // CHECK-NEXT: sv.assert_property [[P:%p]] on posedge [[CLK:%clk]] enable [[EN:%en]] label "lbl" : i1
  sv.assert_property %p on posedge %clk enable %en label "lbl" : i1
  // CHECK-NEXT: sv.assume_property [[P]] : i1
  sv.assume_property %p : i1
  // CHECK-NEXT: sv.cover_property [[P]] enable [[EN]] : i1
  sv.cover_property %p enable %en : i1
  // CHECK-NEXT: sv.assume_property [[P]] on negedge [[CLK]] : i1
  sv.assume_property %p on negedge %clk : i1
  // CHECK-NEXT: sv.cover_property [[P]] on edge [[CLK]] label "c" : i1
  sv.cover_property %p on edge %clk label "c" : i1
  // CHECK-NEXT: sv.assert.concurrent posedge [[CLK]], [[P]] label "lbl" : i1
  sv.assert.concurrent posedge %clk, %p label "lbl" : i1
  // CHECK-NEXT: sv.assume.concurrent posedge [[CLK]], [[P]] : i1
  sv.assume.concurrent posedge %clk, %p : i1
  // CHECK-NEXT: sv.cover.concurrent edge [[CLK]], [[P]] : i1
  sv.cover.concurrent edge %clk, %p : i1
  // CHECK-NEXT: hw.output
}

// CHECK-LABEL: hw.module @Verbatim
hw.module @Verbatim(in %a : i8, in %b : i1) {
  // CHECK: sv.verbatim "plain text"{{$}}
  sv.verbatim "plain text"
  // CHECK-NEXT: sv.verbatim "{{[{][{]}}0{{[}][}]}} {{[{][{]}}1{{[}][}]}} {{[{][{]}}2{{[}][}]}}" (%{{.+}}, %{{.+}}) : i8, i1 {symbols = [@Verbatim]}
  sv.verbatim "{{0}} {{1}} {{2}}" (%a, %b) : i8, i1 {symbols = [@Verbatim]}
  // Braces that do not frame a decimal number are plain text.
  // CHECK-NEXT: sv.verbatim "{{[{][{]}}x{{[}][}]}} {{[{][{]}}{{[}][}]}} {{[{][{]}}7"
  sv.verbatim "{{x}} {{}} {{7"
  // CHECK-NEXT: sv.verbatim "{{[{][{]}}1{{[}][}]}}" {symbols = [@Storage, #hw.innerNameRef<@Storage::@r>]}
  sv.verbatim "{{1}}" {symbols = [@Storage, #hw.innerNameRef<@Storage::@r>]}
}
