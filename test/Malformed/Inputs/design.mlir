module attributes {hw.loweringOptions = "disallowPackedArrays,disallowClockedAssertions,exprInEventControl"} {
  hw.generator.schema @Schema, "fifo_gen", []
  hw.module @M2<W: i32 = 31>(in %p0 : i2, in %clk : i1, out o0 : i8, out o1 : i4) {
    %0 = sv.reg init %clk : !hw.inout<i1>
    sv.alwayscomb {
      sv.if %clk {
        %16 = hw.constant true
        sv.passign %0, %16 : i1
      }
    }
    sv.ifdef @SYNTHESIS {
      %r4 = sv.reg name "r4" : !hw.inout<!hw.typealias<@types::@t0, i1>>
      %16 = sv.read_inout %r4 : !hw.inout<!hw.typealias<@types::@t0, i1>>
      hw.instance "u0" @Gen0(p0: %16 : !hw.typealias<@types::@t0, i1>, clk: %clk : i1) -> ()
    }
    %r5 = sv.reg name "r5" : !hw.inout<!hw.array<4xi32>>
    sv.alwaysff(posedge %clk) {
      %16 = hw.constant -1 : i32
      %17 = hw.array_create %16 : i32
      %18 = hw.array_create %16, %16 : i32
      %19 = hw.array_concat %18, %17 : !hw.array<2xi32>, !hw.array<1xi32>
      %20 = hw.array_concat %17, %19 : !hw.array<1xi32>, !hw.array<3xi32>
      sv.passign %r5, %20 : !hw.array<4xi32>
    }
    %1 = hw.constant 0 : i2
    %2 = sv.array_index_inout %r5[%1] : !hw.inout<!hw.array<4xi32>>, i2
    %3 = sv.read_inout %2 : !hw.inout<i32>
    %4 = sv.constantX : !hw.typealias<@types::@t0, i1>
    %5 = hw.constant 17 : i6
    %6 = comb.extract %5 from 0 : (i6) -> i1
    hw.instance "u1" @Gen0(p0: %4 : !hw.typealias<@types::@t0, i1>, clk: %6 : i1) -> ()
    %w19 = sv.wire name "w19" : !hw.inout<!hw.typealias<@types::@t1, i8>>
    %7 = sv.constantX : !hw.typealias<@types::@t1, i8>
    sv.assign %w19, %7 : !hw.typealias<@types::@t1, i8>
    %8 = sv.constantX : i8
    %9 = comb.or %8, %8 : i8
    %10 = comb.add %9, %9 : i8
    %11 = hw.constant 2 : i5
    %12 = comb.extract %11 from 0 : (i5) -> i2
    %13 = sv.constantX : i13
    %14 = comb.icmp sgt %13, %13 : i13
    %15 = comb.concat %clk, %12, %14 : i1, i2, i1
    hw.output %10, %15 : i8, i4
  }
  hw.module @M3() {
    %0 = sv.constantX : !hw.typealias<@types::@t0, i1>
    %1 = hw.constant 1347 : i13
    %2 = comb.icmp eq %1, %1 : i13
    hw.instance "u0" @Gen0(p0: %0 : !hw.typealias<@types::@t0, i1>, clk: %2 : i1) -> ()
    hw.output
  }
  hw.module @"m 1"(in %p0 : i16, in %clk : i1, out o0 : i13, out o1 : i1000) attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"hier.json">]} {
    %0 = hw.constant false
    sv.assert.concurrent edge %0, %0 label "c3" : i1
    %1 = sv.constantX : i3
    sv.ifdef @SYNTHESIS {
      %14 = sv.wire : !hw.inout<!hw.struct<c: i2, a: i1>>
      %15 = sv.struct_field_inout %14["a"] : !hw.inout<!hw.struct<c: i2, a: i1>>
      sv.assign %15, %0 : i1
    } else {
    }
    %2 = hw.aggregate_constant [-1 : i13, 430 : i13, 2914 : i13, -1 : i13, 3708 : i13, -443 : i13, -1 : i13] : !hw.array<7xi13>
    %3 = hw.constant -1 : i2
    %4 = comb.concat %3, %clk : i2, i1
    %5 = hw.array_get %2[%4] : !hw.array<7xi13>, i3
    %6 = hw.aggregate_constant [false, true] : !hw.struct<f: i1, r: i1>
    %7 = hw.struct_extract %6["f"] : !hw.struct<f: i1, r: i1>
    %8 = sv.constantX : i1000
    %9 = hw.constant 498336 : i142
    %10 = sv.constantX : i307
    %11 = hw.constant -1 : i551
    %12 = comb.concat %9, %10, %11 : i142, i307, i551
    %13 = comb.mux bin %7, %8, %12 : i1000
    hw.output %5, %13 : i13, i1000
  }
  emit.file "extra.txt" sym @extra {
    sv.verbatim "// {{0}}" {symbols = [@M0]}
  }
  hw.module.generated @Gen0, @Schema(in p0 : !hw.typealias<@types::@t0, i1>, in clk : i1)
  hw.module @M0() attributes {verilogName = "m0_v"} {
    %0 = hw.constant -1 : i2
    %1 = hw.array_create %0, %0, %0, %0, %0, %0, %0, %0, %0 : i2
    %2 = hw.constant -8 : i4
    %3 = hw.array_get %1[%2] : !hw.array<9xi2>, i4
    %4 = hw.constant false
    %5 = hw.constant true
    %6 = comb.xor %4, %5 : i1
    %o0, %o1 = hw.instance "u0" sym @u0 @M2(p0: %3 : i2, clk: %6 : i1) -> (o0: i8, o1: i4)
    hw.output
  }
  sv.macro.decl @SYNTHESIS
}

