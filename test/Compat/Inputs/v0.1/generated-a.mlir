module {
  sv.macro.decl @VERILATOR
  hw.module @M0(in %p_0 "p 0" : i4, out o0 : i1) {
    %0 = sv.constantX : !hw.array<9x!hw.struct<c: i1>>
    %1 = sv.reg init %0 : !hw.inout<!hw.array<9x!hw.struct<c: i1>>>
    sv.initial {
      %o0 = hw.instance "u0" @M3() -> (o0: i8)
    }
    %2 = hw.constant true
    sv.cover.concurrent posedge %2, %2 label "c4" : i1
    sv.initial {
    }
    %r10 = sv.reg name "r10" : !hw.inout<i4>
    sv.initial {
      sv.ifdef.procedural @VERILATOR {
        %21 = sv.reg sym @u0 : !hw.inout<i64>
        %22 = sv.reg : !hw.inout<i1>
        %23 = sv.read_inout %22 : !hw.inout<i1>
        sv.if %23 {
        }
      }
      %12 = sv.constantX : !hw.struct<f: i8, p: i13>
      %13 = hw.struct_extract %12["f"] : !hw.struct<f: i8, p: i13>
      sv.verbatim "// {{0}} {{1}} {{ plain }}" (%13) : i8 {symbols = [@M8]}
      sv.passign %1, %0 : !hw.array<9x!hw.struct<c: i1>>
      %14 = hw.constant 2 : i3
      %15 = comb.and %14, %14 : i3
      %16 = sv.indexed_part_select_inout %r10[%15 : 1] : !hw.inout<i4>, i3
      %17 = hw.constant true
      %18 = sv.constantX : i2
      %19 = comb.icmp slt %18, %18 : i2
      %20 = comb.or %17, %19 : i1
      sv.passign %16, %20 : i1
    }
    sv.initial {
      sv.passign %1, %0 : !hw.array<9x!hw.struct<c: i1>>
      %12 = hw.aggregate_constant [true, false] : !hw.array<2xi1>
      %13 = hw.array_create %2 : i1
      %14 = hw.array_concat %12, %13 : !hw.array<2xi1>, !hw.array<1xi1>
      %15 = hw.constant 0 : i2
      %16 = hw.array_get %14[%15] : !hw.array<3xi1>, i2
      %17 = sv.constantX : !hw.array<4xi2>
      %18 = hw.array_get %17[%15] : !hw.array<4xi2>, i2
      %19 = comb.extract %18 from 0 : (i2) -> i1
      sv.if %19 {
        %20 = sv.constantX : i1
        sv.assume_property %20 on edge %2 : i1
        %21 = sv.reg : !hw.inout<!hw.struct<c: i1>>
        %22 = sv.read_inout %21 : !hw.inout<!hw.struct<c: i1>>
        %23 = hw.struct_create (%2) : !hw.struct<c: i1>
        %24 = sv.constantX : !hw.struct<c: i1>
        %25 = hw.aggregate_constant [true] : !hw.struct<c: i1>
        %26 = hw.struct_create (%19) : !hw.struct<c: i1>
        %27 = hw.struct_create (%20) : !hw.struct<c: i1>
        %28 = hw.struct_create (%16) : !hw.struct<c: i1>
        %29 = comb.mux bin %16, %28, %28 : !hw.struct<c: i1>
        %30 = hw.array_create %22, %23, %24, %23, %25, %26, %27, %28, %29 : !hw.struct<c: i1>
        sv.passign %1, %30 : !hw.array<9x!hw.struct<c: i1>>
      }
    }
    %3 = hw.constant -1 : i3
    %4 = comb.mux bin %2, %3, %3 : i3
    hw.instance "u1" sym @r @Ext0<W: i32 = 0>(p0: %4 : i3) -> ()
    %5 = hw.constant true
    %6 = comb.xor %2, %5 : i1
    sv.always negedge %6 {
    }
    sv.alwaysff(negedge %2) {
      %12 = sv.constantX : i1
      sv.assume.concurrent edge %12, %6 label "c47" : i1
    }
    %7 = sv.wire : !hw.inout<i4>
    sv.assign %7, %p_0 : i4
    %8 = comb.mux %6, %2, %2 : i1
    %9 = sv.reg : !hw.inout<i1>
    %10 = sv.read_inout %9 : !hw.inout<i1>
    %11 = comb.and %8, %10, %2 : i1
    sv.assume.concurrent negedge %10, %11 : i1
    hw.output %11 : i1
  }
  hw.module @M4(in %p0 : i65, in %p1 : !hw.uarray<3x!hw.struct<c: i8, a: i32, b: i8>>, in %p2 : !hw.struct<e: i1, c: i65, b: !hw.array<2xi4>, d: i1>, in %clk : i1, out o0 : !hw.array<1x!hw.array<4xi3>>) attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"x.json">]} {
    %0 = sv.constantX : !hw.array<9xi16>
    %1 = sv.reg init %0 : !hw.inout<!hw.array<9xi16>>
    %2 = sv.constantX : !hw.typealias<@types::@t2, i65>
    %3 = comb.mux %clk, %2, %2 : !hw.typealias<@types::@t2, i65>
    %4 = sv.constantX : !hw.struct<b: !hw.typealias<@types::@t3, i5>, d: i16, a: i13, c: !hw.array<1xi3>>
    %w6 = sv.wire name "w6" : !hw.inout<!hw.struct<e: i8, d: i32>>
    %o0, %o1 = hw.instance "u0" sym @u0 @M5(p0: %3 : !hw.typealias<@types::@t2, i65>, p1: %4 : !hw.struct<b: !hw.typealias<@types::@t3, i5>, d: i16, a: i13, c: !hw.array<1xi3>>, p2: %w6 : !hw.inout<!hw.struct<e: i8, d: i32>>) -> (o0: i1, o1: !hw.typealias<@types::@t4, i1>)
    %5 = sv.constantX : !hw.array<3x!hw.array<2xi5>>
    %6 = hw.constant 0 : i2
    %7 = hw.array_get %5[%6] : !hw.array<3x!hw.array<2xi5>>, i2
    %8 = hw.array_concat %7 : !hw.array<2xi5>
    %9 = sv.constantX : i5
    %10 = comb.mux %o0, %9, %9 : i5
    %11 = sv.constantX : i5
    %12 = hw.array_create %10, %9, %11 : i5
    %13 = hw.array_create %9, %11, %10, %9 : i5
    %14 = hw.constant -1 : i2
    %15 = hw.array_slice %13[%14] : (!hw.array<4xi5>) -> !hw.array<3xi5>
    %16 = hw.array_concat %8, %12, %15 : !hw.array<2xi5>, !hw.array<3xi5>, !hw.array<3xi5>
    %17 = sv.constantX : i8
    %18 = comb.mux bin %clk, %17, %17 : i8
    sv.verbatim "// {{0}} {{1}} {{2}} {{3}}" (%18, %9) : i8, i5 {symbols = [@Ext0, #hw.innerNameRef<@M4::@u0>]}
    sv.ifdef @VERILATOR {
      %33 = hw.array_create %17, %18, %17 : i8
      sv.verbatim "// {{0}}" (%33) : !hw.array<3xi8>
      %34 = sv.constantX : !hw.typealias<@types::@t8, i64>
      sv.always {
        %35 = hw.constant 7 : i4
        %36 = hw.aggregate_constant [618509 : i32, -1 : i32, -1 : i32, 805804 : i32, 404438 : i32] : !hw.array<5xi32>
        %37 = hw.constant -4 : i3
        %38 = hw.array_get %36[%37] : !hw.array<5xi32>, i3
        sv.verbatim "// {{0}} {{1}} {{2}}" (%35, %38) : i4, i32 {symbols = [@M3]}
        %39 = sv.constantX : i1
        %40 = comb.and %clk : i1
        sv.assert_property %39 on edge %o0 enable %40 label "p33" : i1
      }
    } else {
      %33 = sv.constantX : i1
      %34 = hw.struct_create (%o0) : !hw.struct<f: i1>
      %35 = hw.struct_extract %34["f"] : !hw.struct<f: i1>
      sv.assume.concurrent edge %35, %33 label "c36" : i1
      sv.alwaysff(negedge %clk) {
        %36 = sv.constantX : i1
        %r41 = sv.reg name "r41" : !hw.inout<i1>
        %37 = sv.read_inout %r41 : !hw.inout<i1>
        %38 = comb.add %36, %37 : i1
        sv.assume_property %38 on negedge %33 label "check41" : i1
        sv.bpassign %r41, %36 : i1
      }
      sv.assert.concurrent negedge %35, %clk : i1
    }
    %r55 = sv.reg name "r55" sym @u0_1 : !hw.inout<i32>
    sv.alwayscomb attributes {sv.attributes = [#sv.attribute<"keep">]} {
      sv.case %18 : i8
      case b00011011: {
        %38 = hw.constant 5 : i4
        %39 = sv.array_index_inout %1[%38] : !hw.inout<!hw.array<9xi16>>, i4
        %40 = hw.constant 18258 : i16
        %41 = comb.add %40, %40 : i16
        %42 = hw.constant -1 : i16
        %43 = comb.xor %41, %42 : i16
        sv.passign %39, %43 : i16
      }
      case b01011110: {
        %38 = hw.constant 2 : i4
        %39 = hw.struct_create (%38, %18) : !hw.struct<f: i4, r: i8>
        %40 = hw.struct_extract %39["f"] : !hw.struct<f: i4, r: i8>
        %41 = sv.array_index_inout %1[%40] : !hw.inout<!hw.array<9xi16>>, i4
        %42 = hw.constant -1 : i19
        %43 = comb.add %42 : i19
        %44 = comb.extract %43 from 1 : (i19) -> i16
        sv.passign %41, %44 : i16
      }
      case b10110100: {
      }
      case b11100011: {
      }
      sv.ifdef.procedural @VERILATOR {
      }
      %33 = hw.aggregate_constant [-1 : i32, -1 : i32, 541048 : i32, 197542 : i32, 670838 : i32] : !hw.array<5xi32>
      %34 = hw.constant 0 : i3
      %35 = hw.array_slice %33[%34] : (!hw.array<5xi32>) -> !hw.array<1xi32>
      %36 = hw.constant 0 : i0
      %37 = hw.array_get %35[%36] : !hw.array<1xi32>, i0
      sv.passign %r55, %37 : i32
      sv.ifdef.procedural @VERILATOR {
      }
    }
    %19 = sv.reg : !hw.inout<!hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>>
    %20 = sv.read_inout %19 : !hw.inout<!hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>>
    %21 = hw.aggregate_constant [-1 : i8, -26 : i8] : !hw.uarray<2xi8>
    %22 = sv.constantX : !hw.struct<e: i16, b: i4, a: i5>
    %23 = hw.struct_create (%21, %22) : !hw.struct<b: !hw.uarray<2xi8>, a: !hw.struct<e: i16, b: i4, a: i5>>
    %o0_0, %o1_1 = hw.instance "u1" @M8(p0: %20 : !hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>, p1: %23 : !hw.struct<b: !hw.uarray<2xi8>, a: !hw.struct<e: i16, b: i4, a: i5>>) -> (o0: i127, o1: !hw.typealias<@types::@t7, !hw.array<2xi2>>)
    %24 = hw.constant -21549 : i16
    %r69 = sv.reg name "r69" init %24 : !hw.inout<i16>
    sv.initial {
      sv.passign %19, %20 : !hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>
      sv.if %o0 {
        %41 = hw.constant -1 : i3
        sv.case %41 : i3
        %42 = hw.constant 20 : i7
        %43 = comb.and %42, %42, %42 : i7
        %44 = sv.indexed_part_select_inout %r69[%43 : 4] : !hw.inout<i16>, i7
        %45 = hw.constant -5 : i4
        sv.passign %44, %45 : i4
      }
      %33 = hw.constant -1 : i32
      %34 = hw.constant -1 : i32
      %35 = comb.xor %33, %34 : i32
      %36 = sv.constantX : i21
      %37 = hw.constant -1 : i3
      %38 = comb.concat %17, %36, %37 : i8, i21, i3
      %39 = comb.xor bin %35, %38 : i32
      sv.passign %r55, %39 : i32
      %r83 = sv.reg name "r83" : !hw.inout<!hw.array<9x!hw.array<7xi8>>>
      %40 = sv.read_inout %r83 : !hw.inout<!hw.array<9x!hw.array<7xi8>>>
      sv.passign %r83, %40 : !hw.array<9x!hw.array<7xi8>>
    }
    %25 = comb.icmp ne %18, %18 : i8
    %26 = comb.xor %o0, %o0 : i1
    sv.always negedge %25, posedge %26 {
    }
    %27 = sv.reg : !hw.inout<i16>
    sv.initial {
      %33 = sv.read_inout %19 : !hw.inout<!hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>>
      sv.passign %19, %33 : !hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>
      %34 = sv.struct_field_inout %19["d"] : !hw.inout<!hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>>
      sv.passign %34, %o0 : i1
      %r89 = sv.reg name "r89" : !hw.inout<i2>
      %35 = sv.read_inout %r89 : !hw.inout<i2>
      sv.case casex %35 : i2
      case b10: {
        %36 = hw.aggregate_constant [[-1 : i16, 4330 : i16, 18760 : i16, 31021 : i16, -19069 : i16, -3691 : i16, -1 : i16, 9258 : i16, -30230 : i16], [-17628 : i16, 17883 : i16, 13004 : i16, 29048 : i16, 26558 : i16, 2365 : i16, -32727 : i16, -27078 : i16, -1 : i16], [-18266 : i16, -1 : i16, 30168 : i16, -1 : i16, -7610 : i16, -27963 : i16, 15647 : i16, 8354 : i16, -1 : i16], [1026 : i16, -1 : i16, -5785 : i16, 387 : i16, -14609 : i16, 31555 : i16, 27117 : i16, -7516 : i16, -13509 : i16], [-1 : i16, -20308 : i16, 21344 : i16, -16163 : i16, -4741 : i16, -11268 : i16, 23446 : i16, -30989 : i16, -7852 : i16], [-23626 : i16, 30452 : i16, -1 : i16, 17152 : i16, -1 : i16, -16604 : i16, 14758 : i16, 6845 : i16, 32072 : i16], [-1 : i16, -28997 : i16, -1 : i16, -18976 : i16, -28127 : i16, 32576 : i16, 11499 : i16, -1 : i16, -1 : i16], [-1 : i16, -30910 : i16, 18919 : i16, -4227 : i16, -1 : i16, 19260 : i16, -1 : i16, -26599 : i16, -30668 : i16], [-21745 : i16, -1 : i16, -8625 : i16, -12597 : i16, -29528 : i16, -1 : i16, 4717 : i16, 11252 : i16, -7408 : i16]] : !hw.array<9x!hw.array<9xi16>>
        %37 = hw.constant 7 : i4
        %38 = hw.array_get %36[%37] : !hw.array<9x!hw.array<9xi16>>, i4
        sv.bpassign %1, %38 : !hw.array<9xi16>
      }
      case b1x: {
        %36 = sv.constantX : i12
        %37 = hw.array_create %36, %36 : i12
        %38 = hw.array_get %37[%25] : !hw.array<2xi12>, i1
        %39 = hw.constant -2 : i4
        %40 = hw.constant -1 : i4
        %41 = comb.xor %39, %40 : i4
        %42 = comb.concat %38, %41 : i12, i4
        sv.bpassign %27, %42 : i16
      }
      case b0z: {
        %36 = sv.read_inout %r89 : !hw.inout<i2>
        sv.passign %r89, %36 : i2
      }
      case b11: {
      }
      default: {
      }
      sv.passign %1, %0 : !hw.array<9xi16>
    }
    %28 = hw.constant 3 : i3
    %29 = hw.constant -357 : i10
    %30 = comb.extract %29 from 8 : (i10) -> i1
    %31 = sv.reg sym @r : !hw.inout<i3>
    sv.alwaysff(negedge %30) {
      %33 = hw.struct_create (%28) : !hw.struct<f: i3>
      %34 = hw.struct_extract %33["f"] : !hw.struct<f: i3>
      sv.passign %31, %34 : i3
    }
    hw.instance "u2" sym @u2 @Ext0(p0: %28 : i3) -> () {doNotPrint}
    %32 = sv.constantX : !hw.array<1x!hw.array<4xi3>>
    hw.output %32 : !hw.array<1x!hw.array<4xi3>>
  }
  hw.module @M7(in %clk : i1, out o0 : i5, out o1 : !hw.struct<e: i1, a: i8>, out o2 : i65, inout %p0 : !hw.uarray<5xi8>, inout %p1 : i13) {
    %0 = hw.aggregate_constant [20 : i8, -37 : i8, -1 : i8, -1 : i8, 55 : i8] : !hw.uarray<5xi8>
    sv.assign %p0, %0 : !hw.uarray<5xi8>
    %1 = hw.constant -971 : i14
    %2 = comb.extract %1 from 0 : (i14) -> i13
    sv.assign %p1, %2 : i13
    %3 = sv.constantX : i3
    %4 = hw.constant -1 : i3
    %5 = comb.xor %3, %4 : i3
    hw.instance "u1" sym @inst @Ext0(p0: %5 : i3) -> ()
    %6 = hw.constant true
    sv.assert.concurrent negedge %6, %clk : i1
    %7 = sv.reg : !hw.inout<!hw.array<8xi64>>
    sv.alwaysff(negedge %6) {
      sv.if %6 {
        %32 = hw.constant true
        %33 = comb.xor %clk, %32 : i1
        sv.assume_property %clk on edge %33 : i1
      }
      sv.if %clk {
        %32 = hw.constant -2 : i3
        %33 = sv.array_index_inout %7[%32] : !hw.inout<!hw.array<8xi64>>, i3
        %34 = hw.constant -1 : i75
        %35 = comb.extract %34 from 0 : (i75) -> i70
        %36 = comb.extract %35 from 3 : (i70) -> i64
        sv.passign %33, %36 : i64
      } else {
        %32 = sv.constantX : i2
        %33 = hw.constant -1 : i2
        %34 = comb.xor %32, %33 : i2
        sv.case casex %34 : i2
        case b0z: {
        }
        case b10: {
        }
      }
      %30 = sv.reg : !hw.inout<i4>
      %31 = sv.read_inout %30 : !hw.inout<i4>
      sv.case casex %31 : i4
      case bz1z0: {
      }
      case b1z01: {
      }
      default: {
      }
    }
    %8 = sv.constantX : i9
    %9 = comb.extract %8 from 5 : (i9) -> i1
    sv.always posedge %6, posedge %9 {
    }
    %10 = hw.constant -1 : i5
    %11 = hw.constant 1 : i2
    %12 = comb.extract %11 from 1 : (i2) -> i1
    %13 = hw.constant -7 : i4
    %14 = hw.constant -29135 : i16
    %15 = hw.struct_create (%13, %13, %14) : !hw.struct<e: i4, a: i4, d: i16>
    %16 = hw.constant false
    %o0, %o1, %o2 = hw.instance "u2" sym @u2 @Gen0(p0: %12 : i1, p1: %15 : !hw.struct<e: i4, a: i4, d: i16>, clk: %16 : i1) -> (o0: !hw.struct<c: i64, d: i2, a: i8, e: !hw.uarray<2xi8>>, o1: i13, o2: !hw.typealias<@types::@t0, i8>)
    sv.initial {
      sv.cover.concurrent negedge %9, %16 label "c34" : i1
    }
    %17 = sv.reg sym @x : !hw.inout<!hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>>
    %18 = sv.read_inout %17 : !hw.inout<!hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>>
    %19 = hw.aggregate_constant [-1 : i8, -1 : i8] : !hw.uarray<2xi8>
    %20 = hw.struct_create (%14, %13, %10) : !hw.struct<e: i16, b: i4, a: i5>
    %21 = hw.struct_create (%19, %20) : !hw.struct<b: !hw.uarray<2xi8>, a: !hw.struct<e: i16, b: i4, a: i5>>
    %22 = comb.mux bin %9, %21, %21 : !hw.struct<b: !hw.uarray<2xi8>, a: !hw.struct<e: i16, b: i4, a: i5>>
    %o0_0, %o1_1 = hw.instance "u0" sym @inst_1 @M8(p0: %18 : !hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>, p1: %22 : !hw.struct<b: !hw.uarray<2xi8>, a: !hw.struct<e: i16, b: i4, a: i5>>) -> (o0: i127, o1: !hw.typealias<@types::@t7, !hw.array<2xi2>>)
    %23 = sv.reg : !hw.inout<i1>
    %24 = sv.read_inout %23 : !hw.inout<i1>
    %25 = hw.constant -46 : i8
    %26 = hw.struct_create (%9, %25) : !hw.struct<e: i1, a: i8>
    %27 = comb.mux %24, %26, %26 : !hw.struct<e: i1, a: i8>
    %28 = hw.aggregate_constant [true, -1 : i65, -1 : i8] : !hw.struct<p: i1, f: i65, q: i8>
    %29 = hw.struct_extract %28["f"] : !hw.struct<p: i1, f: i65, q: i8>
    hw.output %10, %27, %29 : i5, !hw.struct<e: i1, a: i8>, i65
  }
  hw.module @M8<W: i32 = 40, N: i64 = 1>(in %p0 : !hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>, in %p1 : !hw.struct<b: !hw.uarray<2xi8>, a: !hw.struct<e: i16, b: i4, a: i5>>, out o0 : i127, out o1 : !hw.typealias<@types::@t7, !hw.array<2xi2>>) {
    sv.ifdef @VERILATOR {
      %12 = hw.constant 229631 : i64
      %13 = comb.icmp sgt %12, %12 : i64
      %14 = sv.constantX : !hw.struct<e: i4, a: i4, d: i16>
      %15 = sv.constantX : i4
      %16 = hw.struct_inject %14["a"], %15 : !hw.struct<e: i4, a: i4, d: i16>
      %r7 = sv.reg name "r7" : !hw.inout<i1>
      %17 = sv.read_inout %r7 : !hw.inout<i1>
      %o0, %o1, %o2 = hw.instance "u0" sym @u0 @Gen0(p0: %13 : i1, p1: %16 : !hw.struct<e: i4, a: i4, d: i16>, clk: %17 : i1) -> (o0: !hw.struct<c: i64, d: i2, a: i8, e: !hw.uarray<2xi8>>, o1: i13, o2: !hw.typealias<@types::@t0, i8>)
    }
    %0 = hw.constant 780541 : i124
    %1 = hw.constant -12 : i6
    %2 = comb.concat %0, %1 : i124, i6
    %3 = comb.extract %2 from 3 : (i130) -> i127
    %4 = hw.constant false
    %5 = hw.constant -1084 : i13
    %6 = hw.struct_create (%4, %5) : !hw.struct<f: i1, q: i13>
    %7 = hw.struct_extract %6["f"] : !hw.struct<f: i1, q: i13>
    %8 = sv.constantX : !hw.typealias<@types::@t7, !hw.array<2xi2>>
    %9 = comb.mux %4, %8, %8 : !hw.typealias<@types::@t7, !hw.array<2xi2>>
    %r23 = sv.reg name "r23" : !hw.inout<!hw.typealias<@types::@t7, !hw.array<2xi2>>>
    %10 = sv.read_inout %r23 : !hw.inout<!hw.typealias<@types::@t7, !hw.array<2xi2>>>
    %11 = comb.mux bin %7, %9, %10 : !hw.typealias<@types::@t7, !hw.array<2xi2>>
    hw.output %3, %11 : i127, !hw.typealias<@types::@t7, !hw.array<2xi2>>
  }
  hw.module @M6<W: i32 = 7>(in %p0 : !hw.struct<a: !hw.struct<b: i4, d: i2>, d: i1, e: i1>, in %p1 : !hw.typealias<@types::@t5, !hw.struct<a: i64, e: i13>>, in %p2 : i1, in %clk : i1, out o0 : i64, out o1 : i16) {
    %0 = hw.constant 3 : i3
    %1 = sv.reg init %0 : !hw.inout<i3>
    sv.alwayscomb {
      sv.if %clk {
        %36 = comb.extract %p2 from 0 : (i1) -> i1
        sv.assert_property %36 enable %36 label "p1" : i1
        sv.if %p2 {
          sv.assert_property %36 on edge %p2 : i1
        } else {
        }
      } else {
        sv.passign %1, %0 : i3
      }
      sv.passign %1, %0 : i3
      %31 = sv.reg : !hw.inout<i1>
      %32 = sv.read_inout %31 : !hw.inout<i1>
      %33 = comb.add %p2, %32 : i1
      %34 = hw.constant 55247 : i64
      %35 = comb.icmp sgt %34, %34 : i64
      sv.assert_property %33 enable %35 : i1
    }
    %2 = sv.reg : !hw.inout<!hw.typealias<@types::@t9, i32>>
    %3 = sv.read_inout %2 : !hw.inout<!hw.typealias<@types::@t9, i32>>
    %4 = sv.constantX : !hw.typealias<@types::@t9, i32>
    %5 = sv.read_inout %2 : !hw.inout<!hw.typealias<@types::@t9, i32>>
    %6 = sv.read_inout %2 : !hw.inout<!hw.typealias<@types::@t9, i32>>
    %7 = comb.mux %p2, %5, %6 : !hw.typealias<@types::@t9, i32>
    %8 = hw.array_create %3, %4, %7, %5 : !hw.typealias<@types::@t9, i32>
    %w17 = sv.wire name "w17" : !hw.inout<i1>
    sv.assign %w17, %p2 : i1
    %9 = sv.constantX : i8
    %10 = hw.constant false
    %11 = hw.array_create %p2, %10 : i1
    %12 = hw.array_get %11[%clk] : !hw.array<2xi1>, i1
    sv.assume.concurrent edge %12, %10 : i1
    sv.initial {
      sv.passign %2, %3 : !hw.typealias<@types::@t9, i32>
      %31 = hw.constant 0 : i0
      sv.case %31 : i0
      case b: {
      }
      default: {
      }
      %32 = sv.constantX : i1
      sv.if %32 {
        %33 = sv.constantX : !hw.struct<d: i8>
        sv.verbatim "// {{0}} {{1}} {{2}}" (%clk, %33) : i1, !hw.struct<d: i8> {symbols = [@M8]}
      }
    }
    %13 = sv.reg init %0 : !hw.inout<i3>
    %14 = hw.constant true
    sv.alwaysff(negedge %14) {
      %31 = sv.constantX : i4
      %32 = sv.constantX : i65
      %33 = hw.struct_create (%31, %9, %32, %31) : !hw.struct<b: i4, a: i8, d: i65, e: i4>
      sv.verbatim "// {{0}} {{1}} {{ plain }}" (%33) : !hw.struct<b: i4, a: i8, d: i65, e: i4> {symbols = [@M3]}
    }
    %15 = sv.constantX : !hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>
    %16 = comb.mux %p2, %15, %15 : !hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>
    %r36 = sv.reg name "r36" : !hw.inout<!hw.uarray<2xi8>>
    %17 = sv.read_inout %r36 : !hw.inout<!hw.uarray<2xi8>>
    %18 = hw.aggregate_constant [-22364 : i16, 7 : i4, -1 : i5] : !hw.struct<e: i16, b: i4, a: i5>
    %19 = hw.struct_create (%17, %18) : !hw.struct<b: !hw.uarray<2xi8>, a: !hw.struct<e: i16, b: i4, a: i5>>
    %20 = comb.mux %14, %19, %19 : !hw.struct<b: !hw.uarray<2xi8>, a: !hw.struct<e: i16, b: i4, a: i5>>
    %o0, %o1 = hw.instance "u0" sym @inst @M8<W: i32 = 5, N: i64 = 7>(p0: %16 : !hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>, p1: %20 : !hw.struct<b: !hw.uarray<2xi8>, a: !hw.struct<e: i16, b: i4, a: i5>>) -> (o0: i127, o1: !hw.typealias<@types::@t7, !hw.array<2xi2>>)
    %21 = comb.xor %clk, %10 : i1
    sv.initial {
      sv.assume_property %10 enable %clk label "p40" : i1
      sv.ifdef.procedural @VERILATOR {
      } else {
        %31 = sv.constantX : !hw.struct<f: i1>
        %32 = hw.struct_extract %31["f"] : !hw.struct<f: i1>
        %33 = sv.read_inout %2 : !hw.inout<!hw.typealias<@types::@t9, i32>>
        %34 = comb.mux %32, %4, %33 : !hw.typealias<@types::@t9, i32>
        sv.passign %2, %34 : !hw.typealias<@types::@t9, i32>
      }
    }
    sv.initial {
      %31 = sv.read_inout %w17 : !hw.inout<i1>
      sv.if %31 {
        sv.bpassign %2, %7 : !hw.typealias<@types::@t9, i32>
      } else {
        %32 = hw.constant -4 : i3
        sv.passign %13, %32 : i3
      }
    }
    sv.initial {
      sv.cover.concurrent posedge %14, %14 label "c48" : i1
      sv.if %14 {
      } else {
        sv.passign %r36, %17 : !hw.uarray<2xi8>
      }
    }
    sv.initial {
      %31 = sv.reg : !hw.inout<!hw.array<2xi1>>
      sv.ifdef.procedural @VERILATOR {
      } else {
        %32 = sv.constantX : !hw.typealias<@types::@t9, i32>
        sv.bpassign %2, %32 : !hw.typealias<@types::@t9, i32>
      }
    }
    sv.initial {
      %31 = comb.or %0, %0, %0 : i3
      sv.case %31 : i3
      default: {
      }
    }
    %22 = sv.reg : !hw.inout<!hw.struct<b: i1, d: i1, a: !hw.array<1xi4>, c: i2>>
    sv.initial {
      %31 = hw.constant true
      sv.if %31 {
        %35 = sv.constantX : !hw.struct<b: i1, d: i1, a: !hw.array<1xi4>, c: i2>
        %36 = hw.constant -1 : i2
        %37 = hw.struct_inject %35["c"], %36 : !hw.struct<b: i1, d: i1, a: !hw.array<1xi4>, c: i2>
        %38 = hw.struct_create (%21) : !hw.struct<f: i1>
        %39 = hw.struct_extract %38["f"] : !hw.struct<f: i1>
        %40 = hw.struct_inject %37["d"], %39 : !hw.struct<b: i1, d: i1, a: !hw.array<1xi4>, c: i2>
        sv.passign %22, %40 : !hw.struct<b: i1, d: i1, a: !hw.array<1xi4>, c: i2>
      } else {
        sv.passign %2, %5 : !hw.typealias<@types::@t9, i32>
      }
      %32 = hw.array_create %14, %21, %31, %clk, %21, %12, %10 : i1
      %33 = hw.constant 3 : i3
      %34 = hw.array_get %32[%33] : !hw.array<7xi1>, i3
      sv.if %34 {
        %35 = hw.aggregate_constant [false, false, [3 : i4], 0 : i2] : !hw.struct<b: i1, d: i1, a: !hw.array<1xi4>, c: i2>
        sv.passign %22, %35 : !hw.struct<b: i1, d: i1, a: !hw.array<1xi4>, c: i2>
      }
    }
    sv.initial {
      sv.ifdef.procedural @VERILATOR {
      }
    }
    sv.initial {
    }
    sv.initial attributes {sv.attributes = [#sv.attribute<"keep">]} {
    }
    %23 = sv.reg : !hw.inout<i32>
    sv.initial {
      sv.if %10 {
      } else {
        sv.passign %1, %0 : i3
      }
      %31 = hw.constant false
      %32 = sv.indexed_part_select_inout %23[%31 : 11] : !hw.inout<i32>, i1
      %33 = comb.add bin %12, %10 : i1
      %34 = sv.constantX : !hw.array<2xi11>
      %35 = hw.constant false
      %36 = hw.array_get %34[%35] : !hw.array<2xi11>, i1
      %37 = comb.mux %33, %36, %36 : i11
      sv.passign %32, %37 : i11
    }
    sv.initial {
      %31 = sv.constantX : i1
      sv.cover_property %12 on edge %31 enable %14 label "p75" : i1
    }
    sv.initial {
    }
    sv.initial {
      %31 = hw.constant -1 : i2
      %32 = comb.mux %clk, %31, %31 : i2
      %33 = sv.indexed_part_select_inout %13[%32 : 3] : !hw.inout<i3>, i2
      %34 = hw.aggregate_constant [-1 : i3, -1 : i3, -1 : i3] : !hw.array<3xi3>
      %35 = hw.array_get %34[%31] : !hw.array<3xi3>, i2
      sv.bpassign %33, %35 : i3
    }
    sv.initial {
      %31 = hw.constant 1777 : i13
      %32 = hw.struct_create (%14, %31) : !hw.struct<f: i1, r: i13>
      %33 = hw.struct_extract %32["f"] : !hw.struct<f: i1, r: i13>
      sv.cover_property %33 label "q83" : i1
    }
    sv.initial {
      %31 = sv.constantX : !hw.typealias<@types::@t4, i1>
      %32 = comb.mux %10, %31, %31 : !hw.typealias<@types::@t4, i1>
      %33 = sv.constantX : i16
      %34 = comb.or %33 : i16
      sv.verbatim "// {{0}} {{1}} {{2}} {{3}} {{ plain }}" (%32, %34) : !hw.typealias<@types::@t4, i1>, i16 {symbols = [@Gen0, #hw.innerNameRef<@M6::@inst>]}
    }
    sv.initial {
      sv.passign %2, %5 : !hw.typealias<@types::@t9, i32>
    }
    sv.initial {
      %31 = hw.constant 2 : i3
      %32 = comb.add %0, %31, %31 : i3
      sv.passign %13, %32 : i3
      %33 = hw.constant -1 : i2
      %34 = hw.constant -1 : i2
      %35 = comb.xor %33, %34 : i2
    }
    sv.initial {
    }
    %24 = sv.reg : !hw.inout<i3>
    sv.initial {
      %31 = hw.struct_create (%0) : !hw.struct<f: i3>
      %32 = hw.struct_extract %31["f"] : !hw.struct<f: i3>
      %33 = comb.add %32, %0 : i3
      sv.passign %24, %33 : i3
    }
    sv.initial {
      %31 = hw.constant 0 : i0
      sv.case %31 : i0
      case b: {
      }
      default: {
        %32 = sv.constantX : i32
        %33 = comb.and %32 : i32
        sv.passign %23, %33 : i32
      }
    }
    sv.initial {
      %31 = hw.constant 0 : i8
      %32 = comb.add %p2, %p2, %21 : i1
      sv.assert.concurrent negedge %32, %10 : i1
    }
    sv.initial {
    }
    sv.initial {
    }
    sv.initial {
      %31 = hw.constant -1 : i64
      %32 = sv.constantX : i64
      %33 = comb.icmp sgt %31, %32 : i64
      sv.cover_property %33 on edge %clk : i1
    }
    sv.initial {
    }
    %r107 = sv.reg name "r107" sym @u0 : !hw.inout<i2>
    sv.initial {
      %31 = hw.constant true
      %32 = comb.or bin %14, %31 : i1
      sv.if %32 {
      }
      %33 = hw.constant -1 : i2
      %34 = hw.array_create %33, %33, %33, %33 : i2
      %35 = hw.constant 1 : i2
      %36 = hw.array_get %34[%35] : !hw.array<4xi2>, i2
      sv.passign %r107, %36 : i2
    }
    %25 = hw.constant 2815 : i13
    %26 = sv.reg init %25 : !hw.inout<i13>
    sv.initial {
      sv.ifdef.procedural @VERILATOR {
        %31 = hw.constant -26 : i7
        %32 = hw.constant -1 : i7
        %33 = comb.xor %31, %32 : i7
        %34 = sv.indexed_part_select_inout %26[%33 : 13] : !hw.inout<i13>, i7
        %35 = sv.constantX : !hw.struct<f: i13>
        %36 = hw.struct_extract %35["f"] : !hw.struct<f: i13>
        sv.bpassign %34, %36 : i13
      }
    }
    sv.initial {
    }
    sv.initial {
    }
    sv.initial {
    }
    sv.initial {
      %31 = hw.constant -1 : i5
      %32 = comb.extract %31 from 1 : (i5) -> i1
      sv.assume_property %clk on negedge %32 : i1
    }
    %r130 = sv.reg name "r130" : !hw.inout<i16>
    sv.initial {
      %31 = comb.icmp uge %21, %p2 : i1
      %32 = sv.indexed_part_select_inout %26[%31 : 7] : !hw.inout<i13>, i1
      %33 = hw.constant -1 : i7
      %34 = comb.add %33, %33, %33 : i7
      %35 = hw.constant -1 : i7
      %36 = comb.xor %33, %35 : i7
      %37 = comb.add %34, %33, %36 : i7
      sv.passign %32, %37 : i7
      %38 = sv.constantX : i16
      sv.passign %r130, %38 : i16
    }
    sv.initial {
    }
    %27 = sv.constantX : !hw.struct<f: i65>
    %28 = hw.struct_extract %27["f"] : !hw.struct<f: i65>
    %29 = comb.extract %28 from 0 : (i65) -> i64
    %30 = hw.constant -1 : i16
    hw.output %29, %30 : i64, i16
  }
  hw.module @M2(in %p0 : !hw.array<4x!hw.struct<a: i8, d: i3, b: i5, e: i16>>, in %clk : i1, out o0 : i8, out o1 : i3) {
    sv.initial {
      %16 = hw.constant 1 : i2
      %17 = comb.concat %16, %clk : i2, i1
      hw.instance "u2" @Ext0<W: i32 = 9>(p0: %17 : i3) -> ()
    }
    %0 = hw.constant -3 : i4
    %1 = sv.constantX : i2
    %2 = hw.struct_create (%0, %1) : !hw.struct<b: i4, d: i2>
    %3 = hw.struct_create (%2, %clk, %clk) : !hw.struct<a: !hw.struct<b: i4, d: i2>, d: i1, e: i1>
    %4 = hw.struct_inject %3["d"], %clk : !hw.struct<a: !hw.struct<b: i4, d: i2>, d: i1, e: i1>
    %5 = sv.constantX : !hw.typealias<@types::@t5, !hw.struct<a: i64, e: i13>>
    %6 = comb.mux %clk, %5, %5 : !hw.typealias<@types::@t5, !hw.struct<a: i64, e: i13>>
    %7 = comb.mux bin %clk, %clk, %clk : i1
    %8 = hw.constant 67 : i8
    %9 = comb.icmp ule %8, %8 : i8
    %o0, %o1 = hw.instance "u0" sym @r @M6<W: i32 = 7>(p0: %4 : !hw.struct<a: !hw.struct<b: i4, d: i2>, d: i1, e: i1>, p1: %6 : !hw.typealias<@types::@t5, !hw.struct<a: i64, e: i13>>, p2: %7 : i1, clk: %9 : i1) -> (o0: i64, o1: i16)
    %10 = sv.wire : !hw.inout<!hw.uarray<5xi8>>
    %11 = sv.wire : !hw.inout<i13>
    %o0_0, %o1_1, %o2 = hw.instance "u1" @M7(clk: %7 : i1, p0: %10 : !hw.inout<!hw.uarray<5xi8>>, p1: %11 : !hw.inout<i13>) -> (o0: i5, o1: !hw.struct<e: i1, a: i8>, o2: i65)
    %r20 = sv.reg name "r20" : !hw.inout<i65>
    sv.cover_property %9 on edge %9 : i1
    sv.always {
      sv.if %clk {
        %16 = comb.or %9, %clk : i1
        %17 = hw.constant 869708 : i63
        %18 = comb.concat %17, %1 : i63, i2
        %19 = comb.mux %16, %18, %o2 : i65
        sv.passign %r20, %19 : i65
      } else {
      }
    }
    %12 = comb.xor %8 : i8
    %13 = hw.constant -1 : i8
    %14 = comb.xor %12, %13 : i8
    %15 = hw.constant -1 : i3
    hw.output %14, %15 : i8, i3
  }
  hw.module @M5(in %p0 : !hw.typealias<@types::@t2, i65>, in %p1 : !hw.struct<b: !hw.typealias<@types::@t3, i5>, d: i16, a: i13, c: !hw.array<1xi3>>, out o0 : i1, out o1 : !hw.typealias<@types::@t4, i1>, inout %p2 : !hw.struct<e: i8, d: i32>) {
    %0 = sv.read_inout %p2 : !hw.inout<!hw.struct<e: i8, d: i32>>
    %1 = sv.wire : !hw.inout<i65>
    %2 = hw.aggregate_constant [true, [67 : i8, 104 : i8, -1 : i8, -8 : i8, 67 : i8, 47 : i8, 94 : i8, -1 : i8, 31 : i8], 2352 : i13, -2 : i3] : !hw.struct<e: i1, a: !hw.array<9xi8>, d: i13, b: i3>
    sv.ifdef @VERILATOR {
      %w4 = sv.wire name "w4" : !hw.inout<!hw.array<7xi1>>
      %39 = hw.constant false
      %40 = hw.array_create %39, %39, %39, %39, %39, %39, %39, %39, %39, %39, %39 : i1
      %41 = sv.constantX : !hw.struct<r: i3, f: i4>
      %42 = hw.struct_extract %41["f"] : !hw.struct<r: i3, f: i4>
      %43 = hw.array_slice %40[%42] : (!hw.array<11xi1>) -> !hw.array<7xi1>
      sv.assign %w4, %43 : !hw.array<7xi1>
      %44 = sv.wire : !hw.inout<!hw.struct<b: !hw.array<4xi1>>>
      %45 = sv.struct_field_inout %44["b"] : !hw.inout<!hw.struct<b: !hw.array<4xi1>>>
      %46 = hw.constant 2 : i3
      %47 = hw.array_slice %43[%46] : (!hw.array<7xi1>) -> !hw.array<4xi1>
      %48 = hw.array_concat %47 : !hw.array<4xi1>
      sv.assign %45, %48 : !hw.array<4xi1>
    }
    %3 = sv.constantX : !hw.struct<f: i1, q: i65, p: i8>
    %4 = hw.struct_extract %3["f"] : !hw.struct<f: i1, q: i65, p: i8>
    %5 = hw.aggregate_constant [7 : i4, -1 : i4, -17676 : i16] : !hw.struct<e: i4, a: i4, d: i16>
    %r19 = sv.reg name "r19" sym @r init %5 : !hw.inout<!hw.struct<e: i4, a: i4, d: i16>>
    %6 = sv.read_inout %r19 : !hw.inout<!hw.struct<e: i4, a: i4, d: i16>>
    %7 = hw.struct_create (%4) : !hw.struct<f: i1>
    %8 = hw.struct_extract %7["f"] : !hw.struct<f: i1>
    %o0, %o1, %o2 = hw.instance "u1" @Gen0(p0: %4 : i1, p1: %6 : !hw.struct<e: i4, a: i4, d: i16>, clk: %8 : i1) -> (o0: !hw.struct<c: i64, d: i2, a: i8, e: !hw.uarray<2xi8>>, o1: i13, o2: !hw.typealias<@types::@t0, i8>)
    %w26 = sv.wire name "w26" : !hw.inout<!hw.typealias<@types::@t3, i5>>
    %9 = sv.constantX : !hw.typealias<@types::@t3, i5>
    sv.assign %w26, %9 : !hw.typealias<@types::@t3, i5>
    %10 = hw.constant 6 : i4
    %11 = comb.mux %8, %10, %10 : i4
    %12 = hw.constant 513075 : i24
    %13 = comb.concat %11, %12 : i4, i24
    %14 = comb.concat %13, %11 : i28, i4
    %15 = comb.icmp ult %4, %4 : i1
    %16 = sv.reg sym @u0 : !hw.inout<i32>
    %17 = sv.reg : !hw.inout<!hw.struct<c: !hw.struct<c: i3, a: i1, d: i13, b: i65>>>
    %18 = sv.reg sym @r_1 : !hw.inout<i13>
    sv.alwaysff(negedge %15) {
      %39 = hw.array_create %14, %14, %14, %14 : i32
      %40 = hw.constant 0 : i2
      %41 = hw.array_get %39[%40] : !hw.array<4xi32>, i2
      sv.passign %16, %41 : i32
      sv.ifdef.procedural @VERILATOR {
        %43 = sv.constantX : !hw.struct<c: !hw.struct<c: i3, a: i1, d: i13, b: i65>>
        sv.bpassign %17, %43 : !hw.struct<c: !hw.struct<c: i3, a: i1, d: i13, b: i65>>
      } else {
        sv.passign %16, %14 : i32
      }
      sv.verbatim "// {{0}} {{ plain }}" {symbols = [@M5]}
      %42 = hw.constant -1802 : i13
      sv.bpassign %18, %42 : i13
    }
    %r45 = sv.reg name "r45" : !hw.inout<i1>
    %19 = sv.read_inout %r45 : !hw.inout<i1>
    %20 = hw.aggregate_constant [-4 : i3, false] : !hw.struct<r: i3, f: i1>
    %21 = hw.struct_extract %20["f"] : !hw.struct<r: i3, f: i1>
    sv.cover_property %15 on posedge %19 enable %21 : i1
    %22 = sv.wire : !hw.inout<!hw.array<7xi8>>
    %23 = sv.constantX : !hw.array<10xi8>
    %24 = hw.constant 0 : i4
    %25 = hw.array_slice %23[%24] : (!hw.array<10xi8>) -> !hw.array<7xi8>
    %26 = comb.mux bin %15, %25, %25 : !hw.array<7xi8>
    sv.assign %22, %26 : !hw.array<7xi8>
    %27 = comb.or %21, %8 : i1
    %28 = sv.constantX : !hw.struct<e: i4, a: i4, d: i16>
    %29 = sv.read_inout %r45 : !hw.inout<i1>
    %o0_0, %o1_1, %o2_2 = hw.instance "u0" @Gen0(p0: %27 : i1, p1: %28 : !hw.struct<e: i4, a: i4, d: i16>, clk: %29 : i1) -> (o0: !hw.struct<c: i64, d: i2, a: i8, e: !hw.uarray<2xi8>>, o1: i13, o2: !hw.typealias<@types::@t0, i8>)
    %30 = sv.constantX : !hw.struct<p: i1, r: i32, f: i13>
    %31 = hw.struct_inject %30["r"], %14 : !hw.struct<p: i1, r: i32, f: i13>
    %32 = hw.struct_extract %31["f"] : !hw.struct<p: i1, r: i32, f: i13>
    %33 = comb.icmp sgt %32, %o1_1 : i13
    %34 = comb.add %8, %15 : i1
    %35 = hw.constant false
    %36 = comb.and %34, %35 : i1
    %37 = sv.reg sym @x : !hw.inout<!hw.typealias<@types::@t4, i1>>
    %38 = sv.read_inout %37 : !hw.inout<!hw.typealias<@types::@t4, i1>>
    hw.output %36, %38 : i1, !hw.typealias<@types::@t4, i1>
  }
  hw.generator.schema @Schema, "fifo_gen", []
  hw.module @M3(out o0 : i8) attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"h/top.json">]} {
    sv.ifdef @VERILATOR {
      %5 = sv.constantX : i4
      %6 = hw.constant 0 : i2
      %7 = hw.struct_create (%5, %6) : !hw.struct<b: i4, d: i2>
      %8 = hw.constant false
      %9 = hw.struct_create (%7, %8, %8) : !hw.struct<a: !hw.struct<b: i4, d: i2>, d: i1, e: i1>
      %10 = sv.constantX : !hw.typealias<@types::@t5, !hw.struct<a: i64, e: i13>>
      %11 = hw.constant false
      %12 = sv.constantX : i64
      %13 = comb.icmp ult %12, %12 : i64
      %o0, %o1 = hw.instance "u0" sym @r @M6<W: i32 = 8>(p0: %9 : !hw.struct<a: !hw.struct<b: i4, d: i2>, d: i1, e: i1>, p1: %10 : !hw.typealias<@types::@t5, !hw.struct<a: i64, e: i13>>, p2: %11 : i1, clk: %13 : i1) -> (o0: i64, o1: i16)
    }
    %0 = hw.constant false
    %1 = sv.reg init %0 : !hw.inout<i1>
    sv.always {
      %5 = sv.constantX : i1
      sv.passign %1, %5 : i1
    }
    %2 = sv.constantX : i8
    %3 = sv.reg init %2 : !hw.inout<i8>
    %4 = sv.read_inout %3 : !hw.inout<i8>
    hw.output %4 : i8
  }
  hw.module.generated @Gen0, @Schema(in p0 : i1, in p1 : !hw.struct<e: i4, a: i4, d: i16>, in clk : i1, out o0 : !hw.struct<c: i64, d: i2, a: i8, e: !hw.uarray<2xi8>>, out o1 : i13, out o2 : !hw.typealias<@types::@t0, i8>)
  emit.file "extra.txt" sym @extra {
    sv.verbatim "// {{0}}" {symbols = [@M0]}
  }
  hw.module.extern @Ext0<W: i32 = 41>(in p0 : i3)
  hw.module @M1<W: i32 = 30, N: i1 = true>(in %p0 : i1, in %p1 : i16, out o0 : i1, out o1 : !hw.struct<e: !hw.struct<e: i65, a: i3, c: i3, b: i16>, b: !hw.array<1xi5>>, out o2 : !hw.typealias<@types::@t1, i3>, inout %p2 : i1) {
    %0 = sv.read_inout %p2 : !hw.inout<i1>
    %1 = comb.or %0, %0 : i1
    sv.alwaysff(negedge %1) {
      sv.ifdef.procedural @VERILATOR {
      }
      %32 = sv.constantX : !hw.struct<p: i64, f: i1, r: i32>
      %33 = hw.struct_extract %32["f"] : !hw.struct<p: i64, f: i1, r: i32>
      sv.assert_property %33 on edge %1 : i1
    }
    %2 = hw.constant -1 : i65
    %3 = hw.constant 0 : i2
    %4 = hw.struct_create (%2, %3, %0) : !hw.struct<q: i65, p: i2, f: i1>
    %5 = hw.struct_extract %4["f"] : !hw.struct<q: i65, p: i2, f: i1>
    %6 = hw.constant true
    %7 = comb.xor %5, %6 : i1
    %8 = comb.add %5, %1 : i1
    %9 = hw.constant true
    %10 = comb.xor %7, %9 : i1
    sv.cover_property %7 on edge %8 enable %10 : i1
    sv.ifdef @VERILATOR {
      %32 = sv.constantX : !hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>
      %r19 = sv.reg name "r19" : !hw.inout<!hw.uarray<2xi8>>
      %33 = sv.read_inout %r19 : !hw.inout<!hw.uarray<2xi8>>
      %34 = sv.constantX : i4
      %35 = sv.constantX : i5
      %36 = hw.struct_create (%p1, %34, %35) : !hw.struct<e: i16, b: i4, a: i5>
      %37 = hw.struct_create (%33, %36) : !hw.struct<b: !hw.uarray<2xi8>, a: !hw.struct<e: i16, b: i4, a: i5>>
      %38 = hw.struct_inject %37["a"], %36 : !hw.struct<b: !hw.uarray<2xi8>, a: !hw.struct<e: i16, b: i4, a: i5>>
      %o0_0, %o1_1 = hw.instance "u0" sym @u0 @M8<W: i32 = 5, N: i64 = 4>(p0: %32 : !hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>, p1: %38 : !hw.struct<b: !hw.uarray<2xi8>, a: !hw.struct<e: i16, b: i4, a: i5>>) -> (o0: i127, o1: !hw.typealias<@types::@t7, !hw.array<2xi2>>)
    }
    %11 = sv.reg : !hw.inout<!hw.struct<b: i4, a: !hw.array<9xi8>, e: !hw.array<4xi2>>>
    sv.initial {
      %32 = hw.aggregate_constant [3 : i4, [114 : i8, 17 : i8, -1 : i8, 29 : i8, 81 : i8, 6 : i8, -1 : i8, -1 : i8, -1 : i8], [0 : i2, 0 : i2, 1 : i2, 0 : i2]] : !hw.struct<b: i4, a: !hw.array<9xi8>, e: !hw.array<4xi2>>
      sv.bpassign %11, %32 : !hw.struct<b: i4, a: !hw.array<9xi8>, e: !hw.array<4xi2>>
    }
    sv.initial attributes {sv.attributes = [#sv.attribute<"keep">]} {
      %32 = sv.struct_field_inout %11["b"] : !hw.inout<!hw.struct<b: i4, a: !hw.array<9xi8>, e: !hw.array<4xi2>>>
      %33 = hw.constant -6 : i4
      sv.bpassign %32, %33 : i4
      %34 = sv.constantX : !hw.array<3xi1>
      %35 = hw.array_get %34[%3] : !hw.array<3xi1>, i2
      sv.cover_property %5 enable %35 : i1
    }
    %12 = hw.constant true
    %13 = sv.read_inout %p2 : !hw.inout<i1>
    sv.assert_property %12 on negedge %13 : i1
    sv.initial {
      %32 = sv.struct_field_inout %11["a"] : !hw.inout<!hw.struct<b: i4, a: !hw.array<9xi8>, e: !hw.array<4xi2>>>
      %33 = sv.constantX : !hw.array<9xi8>
      sv.bpassign %32, %33 : !hw.array<9xi8>
      %34 = sv.read_inout %p2 : !hw.inout<i1>
      %35 = sv.constantX : i4
      %36 = hw.array_create %3, %3, %3, %3 : i2
      %37 = hw.struct_create (%35, %33, %36) : !hw.struct<b: i4, a: !hw.array<9xi8>, e: !hw.array<4xi2>>
      %38 = comb.mux %12, %37, %37 : !hw.struct<b: i4, a: !hw.array<9xi8>, e: !hw.array<4xi2>>
      %39 = comb.mux %34, %37, %38 : !hw.struct<b: i4, a: !hw.array<9xi8>, e: !hw.array<4xi2>>
      sv.bpassign %11, %39 : !hw.struct<b: i4, a: !hw.array<9xi8>, e: !hw.array<4xi2>>
    }
    %14 = sv.read_inout %p2 : !hw.inout<i1>
    sv.assert.concurrent edge %13, %14 : i1
    %15 = hw.constant -1 : i8
    %16 = hw.constant -1 : i8
    %17 = comb.add bin %15 : i8
    %18 = comb.mux bin %13, %16, %15 : i8
    %19 = hw.array_create %15, %16, %17, %18, %16, %17 : i8
    %20 = hw.aggregate_constant [2 : i3, -1 : i3, -2 : i3] : !hw.struct<p: i3, f: i3, r: i3>
    %21 = hw.constant -3 : i3
    %22 = hw.struct_inject %20["p"], %21 : !hw.struct<p: i3, f: i3, r: i3>
    %23 = hw.struct_extract %22["f"] : !hw.struct<p: i3, f: i3, r: i3>
    %24 = hw.array_slice %19[%23] : (!hw.array<6xi8>) -> !hw.array<5xi8>
    %25 = sv.constantX : !hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>
    %26 = comb.mux %10, %25, %25 : !hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>
    %27 = hw.aggregate_constant [-16 : i8, -86 : i8] : !hw.uarray<2xi8>
    %28 = sv.constantX : !hw.struct<e: i16, b: i4, a: i5>
    %29 = hw.struct_create (%27, %28) : !hw.struct<b: !hw.uarray<2xi8>, a: !hw.struct<e: i16, b: i4, a: i5>>
    %o0, %o1 = hw.instance "u1" sym @inst @M8(p0: %26 : !hw.typealias<@types::@t6, !hw.struct<c: i3, d: i1, b: i13>>, p1: %29 : !hw.struct<b: !hw.uarray<2xi8>, a: !hw.struct<e: i16, b: i4, a: i5>>) -> (o0: i127, o1: !hw.typealias<@types::@t7, !hw.array<2xi2>>)
    %30 = hw.aggregate_constant [[-1 : i65, 2 : i3, -1 : i3, 4379 : i16], [14 : i5]] : !hw.struct<e: !hw.struct<e: i65, a: i3, c: i3, b: i16>, b: !hw.array<1xi5>>
    %31 = sv.constantX : !hw.typealias<@types::@t1, i3>
    hw.output %8, %30, %31 : i1, !hw.struct<e: !hw.struct<e: i65, a: i3, c: i3, b: i16>, b: !hw.array<1xi5>>, !hw.typealias<@types::@t1, i3>
  }
}

