// A small counter design for the demo: an external RAM model, a lookup
// table read with a dynamic index, duplicated always blocks, assertions, a
// checksum whose values carry their names and a request for the instance
// hierarchy. scripts/demo runs the recommended pipeline over it.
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

  hw.module @Checksum(in %clk : i1, in %ram_data : i8, in %table_pick : i8,
                      in %counter_value : i4, out sum : i8, out parity : i1) {
    %zero = hw.constant 0 : i4
    %ones = hw.constant -1 : i8
    %extended = comb.concat %zero, %counter_value {sv.wire_name = "counter_extended"} : i4, i4
    %doubled = comb.concat %counter_value, %counter_value : i4, i4
    %mixed = comb.xor %ram_data, %table_pick {sv.wire_name = "mixed"} : i8
    %masked = comb.and %ram_data, %extended : i8
    %merged = comb.or %table_pick, %doubled : i8
    %inverted = comb.xor %ram_data, %ones : i8
    %total = comb.add %mixed, %masked, %merged, %inverted {sv.wire_name = "checksum"} : i8
    %sum_q = sv.reg name "sum_q" : !hw.inout<i8>
    %sum = sv.read_inout %sum_q : !hw.inout<i8>
    sv.alwaysff(posedge %clk) {
      sv.passign %sum_q, %total : i8
    }
    %parity = comb.extract %mixed from 7 : (i8) -> i1
    hw.output %sum, %parity : i8, i1
  }

  hw.module @Top(in %clk : i1, in %en : i1, in %sel : i2, out data : i8,
                 out pick : i8, out check : i8, out parity : i1)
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
    %check, %parity = hw.instance "checksum" @Checksum(clk: %clk : i1, ram_data: %data : i8, table_pick: %picked : i8, counter_value: %count : i4) -> (sum: i8, parity: i1)
    hw.output %data, %picked, %check, %parity : i8, i8, i8, i1
  }
}
