module attributes {hw.loweringOptions = "exprInEventControl"} {
  sv.macro.decl @SYNTHESIS["a", "b"] ("SYNTHESIS")
  hw.module @M6() {
    hw.output
  }
  hw.module @M3() attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"x.json">]} {
    hw.output
  }
  hw.module @M2<W: i32 = 13, N: i1 = true>(in %p0 : i2, out o0 : i8, out o1 : !hw.uarray<2xi1>) {
    %0 = sv.wire : !hw.inout<i4>
    %1 = sv.indexed_part_select_inout %0[%p0 : 4] : !hw.inout<i4>, i2
    %2 = hw.constant 1 : i4
    sv.assign %1, %2 : i4
    %w4 = sv.wire name "w4" : !hw.inout<i1000>
    %3 = hw.constant 517367 : i1000
    %4 = comb.add bin %3 : i1000
    sv.assign %w4, %4 : i1000
    %5 = hw.param.value "N" : i1
    %6 = comb.and %5, %5 : i1
    sv.always edge %5, negedge %6, edge %5 {
    }
    %7 = hw.constant -111 : i8
    %8 = sv.constantX : i3
    %9 = comb.concat %8, %p0, %8 : i3, i2, i3
    %10 = comb.and %7, %9, %9 : i8
    %r15 = sv.reg name "r15" sym @u0 : !hw.inout<!hw.uarray<2xi1>>
    %11 = sv.read_inout %r15 : !hw.inout<!hw.uarray<2xi1>>
    hw.output %10, %11 : i8, !hw.uarray<2xi1>
  }
  hw.module @M4() {
    hw.instance "u0" sym @r @M6() -> ()
    hw.output
  }
  hw.module @M5(in %p0 : !hw.array<4x!hw.array<3xi8>>, in %p1.x : i8, in %p2 : !hw.typealias<@types::@t1, !hw.array<7xi1>>, out o0 : !hw.array<9xi5>, out o1 : i65) {
    %0 = hw.constant 34 : i9
    %1 = hw.constant -1 : i9
    %2 = comb.xor %0, %1 : i9
    %3 = comb.extract %2 from 1 : (i9) -> i1
    sv.cover_property %3 : i1
    %4 = hw.constant 131 : i9
    %5 = comb.extract %4 from 4 : (i9) -> i3
    %6 = hw.constant -392 : i13
    %7 = comb.add bin %6, %6 : i13
    %8 = hw.array_create %6, %6, %7 : i13
    %9 = hw.constant -1 : i2
    %10 = hw.array_get %8[%9] : !hw.array<3xi13>, i2
    %11 = comb.icmp uge %7, %10 : i13
    %12 = hw.array_create %11, %3, %3, %3, %3, %11, %3, %11, %11 : i1
    %13 = hw.constant 2 : i4
    %14 = hw.array_get %12[%13] : !hw.array<9xi1>, i4
    sv.cover.concurrent edge %14, %11 : i1
    %w16 = sv.wire name "w16" : !hw.inout<!hw.array<1xi64>>
    %15 = sv.read_inout %w16 : !hw.inout<!hw.array<1xi64>>
    %16 = hw.array_concat %15 : !hw.array<1xi64>
    sv.assign %w16, %16 : !hw.array<1xi64>
    %17 = sv.constantX : !hw.struct<b: i8, c: i8>
    sv.verbatim "// {{0}}" (%17) : !hw.struct<b: i8, c: i8>
    %r21 = sv.reg name "r21" sym @r : !hw.inout<i5>
    sv.alwayscomb {
      %21 = sv.constantX : !hw.array<5xi5>
      %22 = hw.constant 3 : i3
      %23 = hw.array_get %21[%22] : !hw.array<5xi5>, i3
      sv.passign %r21, %23 : i5
      %24 = hw.constant false
      sv.if %24 {
        %25 = sv.constantX : i8
        sv.case %25 : i8
        case b00001000: {
          %26 = sv.reg sym @x : !hw.inout<i1>
        }
        case b11101101: {
        }
        case b11111000: {
          %26 = sv.reg : !hw.inout<i1>
          %27 = sv.read_inout %26 : !hw.inout<i1>
          sv.if %27 {
            sv.if %24 {
            }
          } else {
            sv.ifdef.procedural @SYNTHESIS {
            }
          }
        }
        default: {
        }
      }
      %r31 = sv.reg name "r31" : !hw.inout<i4>
    }
    %18 = hw.constant false
    sv.always negedge %14, posedge %18, edge %11 {
      %21 = hw.aggregate_constant [-1 : i5, 8 : i5, 9 : i5, -1 : i5, 9 : i5, -16 : i5, -2 : i5, -5 : i5, 14 : i5] : !hw.array<9xi5>
      %22 = hw.constant 0 : i4
      %23 = hw.array_get %21[%22] : !hw.array<9xi5>, i4
      %24 = hw.constant -1 : i5
      %25 = comb.xor %23, %24 : i5
      sv.passign %r21, %25 : i5
      %26 = sv.constantX : i1
      sv.assert_property %26 : i1
    }
    %19 = hw.aggregate_constant [-3 : i5, -3 : i5, 15 : i5, 10 : i5, -9 : i5, 15 : i5, -8 : i5, -1 : i5, -3 : i5] : !hw.array<9xi5>
    %20 = hw.constant 819068 : i65
    hw.output %19, %20 : !hw.array<9xi5>, i65
  }
  hw.module @M0(in %p0 : i4, in %p1 : !hw.struct<d: !hw.typealias<@types::@t0, i8>, c: i5, b: i8>, in %p2 : !hw.array<2x!hw.struct<a: i1, b: i1, c: i3>>, in %p3 : i5, inout %p4 : !hw.array<3xi1>, inout %p5 : i65) {
    %0 = sv.constantX : i1
    %1 = hw.array_create %0, %0, %0 : i1
    sv.assign %p4, %1 : !hw.array<3xi1>
    %2 = hw.constant -1 : i65
    sv.assign %p5, %2 : i65
    sv.ifdef @SYNTHESIS {
      %20 = hw.aggregate_constant [-12 : i8, -42 : i8, -105 : i8, 80 : i8, -124 : i8, 43 : i8, 49 : i8, -1 : i8] : !hw.array<8xi8>
      %21 = hw.constant 1 : i3
      %22 = hw.array_slice %20[%21] : (!hw.array<8xi8>) -> !hw.array<5xi8>
      %23 = sv.constantX : i8
      %24 = hw.array_create %23, %23, %23, %23, %23 : i8
      %25 = hw.array_create %22, %24, %24 : !hw.array<5xi8>
      %r12 = sv.reg name "r12" : !hw.inout<!hw.array<1x!hw.array<5xi8>>>
      %26 = sv.read_inout %r12 : !hw.inout<!hw.array<1x!hw.array<5xi8>>>
      %27 = hw.array_concat %25, %26 : !hw.array<3x!hw.array<5xi8>>, !hw.array<1x!hw.array<5xi8>>
      %w14 = sv.wire name "w14" : !hw.inout<i3>
      %28 = hw.constant -3 : i3
      sv.assign %w14, %28 : i3
      %29 = sv.constantX : !hw.array<2xi8>
      sv.verbatim "// {{0}}" (%29) : !hw.array<2xi8>
    }
    %3 = sv.constantX : i13
    %4 = comb.extract %3 from 5 : (i13) -> i8
    %5 = comb.mux %0, %4, %4 : i8
    %6 = comb.icmp ult %4, %5 : i8
    %7 = sv.constantX : !hw.struct<f: i1, r: i16>
    %8 = hw.struct_extract %7["f"] : !hw.struct<f: i1, r: i16>
    sv.cover.concurrent posedge %8, %6 label "c22" : i1
    %9 = hw.constant false
    %10 = hw.constant true
    %11 = comb.xor %9, %10 : i1
    sv.cover_property %11 : i1
    sv.ifdef @SYNTHESIS {
      hw.instance "u1" @M6() -> ()
    }
    %12 = hw.array_create %4, %5, %4 : i8
    %13 = hw.array_create %12, %12, %12, %12 : !hw.array<3xi8>
    %14 = sv.constantX : !hw.typealias<@types::@t1, !hw.array<7xi1>>
    %o0, %o1 = hw.instance "u0" @M5(p0: %13 : !hw.array<4x!hw.array<3xi8>>, p1.x: %5 : i8, p2: %14 : !hw.typealias<@types::@t1, !hw.array<7xi1>>) -> (o0: !hw.array<9xi5>, o1: i65)
    %15 = sv.reg sym @u0 : !hw.inout<!hw.array<2xi8>>
    sv.initial {
      %20 = sv.constantX : !hw.array<2xi8>
      sv.passign %15, %20 : !hw.array<2xi8>
      sv.if %9 {
      }
      %21 = hw.array_create %5, %5 : i8
      sv.bpassign %15, %21 : !hw.array<2xi8>
    }
    %16 = comb.and %0, %6 : i1
    sv.assert_property %0 on edge %16 enable %0 label "q34" : i1
    %17 = sv.reg sym @u0_1 : !hw.inout<i4>
    %18 = hw.constant true
    %19 = comb.xor %8, %18 : i1
    sv.always posedge %19 {
      %20 = hw.aggregate_constant [611542 : i32, true] : !hw.struct<r: i32, f: i1>
      %21 = hw.struct_extract %20["f"] : !hw.struct<r: i32, f: i1>
      %22 = comb.or %11, %21 : i1
      sv.if %22 {
        sv.if %9 {
          %23 = comb.xor %21, %0 : i1
          sv.if %23 {
            %24 = hw.constant 6 : i4
            sv.passign %17, %24 : i4
          }
        } else {
        }
      }
    }
    sv.always posedge %6 {
      sv.ifdef.procedural @SYNTHESIS {
        %20 = sv.reg : !hw.inout<!hw.array<9x!hw.struct<a: i4, d: i4>>>
      } else {
      }
    }
    hw.output
  }
  hw.module @M1(in %p0 : !hw.struct<b: i16, a: !hw.uarray<1xi3>>, in %p1 : !hw.uarray<1x!hw.struct<e: i65, b: i65, d: i64, a: i1>>, in %p2 : i5, out o0 : !hw.array<1xi1>) {
    %0 = hw.aggregate_constant [-1 : i2] : !hw.array<1xi2>
    %1 = hw.constant 0 : i0
    %2 = hw.array_get %0[%1] : !hw.array<1xi2>, i0
    %o0, %o1 = hw.instance "u0" sym @inst @M2<W: i32 = 7>(p0: %2 : i2) -> (o0: i8, o1: !hw.uarray<2xi1>)
    %3 = hw.aggregate_constant [false] : !hw.array<1xi1>
    %4 = hw.array_create %3, %3 : !hw.array<1xi1>
    %5 = sv.constantX : i1
    %6 = hw.array_get %4[%5] : !hw.array<2x!hw.array<1xi1>>, i1
    hw.output %6 : !hw.array<1xi1>
  }
}

