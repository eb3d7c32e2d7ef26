// A small counter design for the demo: an external RAM model, a lookup
// table read with a dynamic index, duplicated always blocks, assertions and a
// request for the instance hierarchy. scripts/demo runs the recommended
// pipeline over it.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  sv.macro.decl @VERILATOR

  hw.module.extern @RamModel(in clk : i1, in addr : i4, out data : i8)

  hw.module @Counter(in %clk : i1, in %en : i1, out count : i4) {
    %one = hw.constant 1 : i4
    %count = sv.reg name "count" : !hw.inout<i4>
    %cur = sv.read_inout %count : !hw.inout<i4>
    %next = comb.add %cur, %one : i4
    sv.alwaysff(posedge %clk) {
      sv.if %en {
        sv.passign %count, %next : i4
      }
    }
    sv.alwaysff(posedge %clk) {
      sv.if %en {
        sv.assert_property %en : i1
      }
    }
    hw.output %cur : i4
  }

  hw.module @Top(in %clk : i1, in %en : i1, in %sel : i2, out data : i8,
                 out pick : i8)
      attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"hierarchy.json">]} {
    %c0 = hw.constant 10 : i8
    %c1 = hw.constant 20 : i8
    %c2 = hw.constant 30 : i8
    %c3 = hw.constant 40 : i8
    %table = hw.array_create %c3, %c2, %c1, %c0 : i8
    %picked = hw.array_get %table[%sel] : !hw.array<4xi8>, i2
    %count = hw.instance "counter" @Counter(clk: %clk : i1, en: %en : i1) -> (count: i4)
    %data = hw.instance "ram" @RamModel(clk: %clk : i1, addr: %count : i4) -> (data: i8)
    %ones = hw.constant -1 : i1
    %nen = comb.xor %en, %ones : i1
    sv.ifdef @VERILATOR {
      sv.cover_property %nen on posedge %clk : i1
    }
    sv.always posedge %clk {
      sv.assume_property %nen : i1
    }
    hw.output %data, %picked : i8, i8
  }
}
