module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  sv.macro.decl @SYNTHESIS ("SYNTHESIS")
  sv.macro.decl @VERILATOR
  hw.module @Counter(in %clk : i1, in %en : i1, out count : i4) {
    %count = sv.reg name "count" : !hw.inout<i4>
    %0 = sv.read_inout %count : !hw.inout<i4>
    sv.alwaysff(posedge %clk) {
      sv.if %en {
        %1 = hw.constant 1 : i4
        %2 = sv.read_inout %count : !hw.inout<i4>
        %3 = comb.add %2, %1 : i4
        sv.passign %count, %3 : i4
        sv.ifdef.procedural @SYNTHESIS {
        } else {
          sv.assert_property %en : i1
        }
      }
    }
    hw.output %0 : i4
  }
  hw.module @Top(in %clk : i1, in %en : i1, in %sel : i2, out data : i8, out pick : i8) attributes {firrtl.moduleHierarchyFile = [#hw.output_file<"hierarchy.json">]} {
    %casez_tmp = sv.reg name "casez_tmp" : !hw.inout<i8>
    sv.alwayscomb {
      sv.case casez %sel : i2
      case b00: {
        %3 = hw.constant 10 : i8
        sv.bpassign %casez_tmp, %3 : i8
      }
      case b01: {
        %3 = hw.constant 20 : i8
        sv.bpassign %casez_tmp, %3 : i8
      }
      case b10: {
        %3 = hw.constant 30 : i8
        sv.bpassign %casez_tmp, %3 : i8
      }
      default: {
        %3 = hw.constant 40 : i8
        sv.bpassign %casez_tmp, %3 : i8
      }
    }
    %0 = sv.read_inout %casez_tmp : !hw.inout<i8>
    %1 = hw.constant true
    %2 = comb.xor %en, %1 : i1
    sv.ifdef @VERILATOR {
      sv.ifdef @SYNTHESIS {
      } else {
        sv.cover_property %2 on posedge %clk : i1
      }
    }
    sv.always posedge %clk {
      sv.ifdef.procedural @SYNTHESIS {
      } else {
        sv.assume_property %2 : i1
      }
    }
    %count = hw.instance "counter" sym @counter @Counter(clk: %clk : i1, en: %en : i1) -> (count: i4)
    %data = hw.instance "ram" sym @ram @RamModel(clk: %clk : i1, addr: %count : i4) -> (data: i8)
    hw.output %data, %0 : i8, i8
  }
  hw.module @RamModel(in %clk : i1, in %addr : i4, out data : i8) {
    %0 = sv.constantX : i8
    hw.output %0 : i8
  }
  emit.file "hierarchy.json" {
    sv.verbatim "{\0A  \22instance_name\22: \22{{0}}\22,\0A  \22module_name\22: \22{{0}}\22,\0A  \22instances\22: [\0A    {\0A      \22instance_name\22: \22{{1}}\22,\0A      \22module_name\22: \22{{2}}\22,\0A      \22instances\22: []\0A    },\0A    {\0A      \22instance_name\22: \22{{3}}\22,\0A      \22module_name\22: \22{{4}}\22,\0A      \22instances\22: []\0A    }\0A  ]\0A}" {symbols = [@Top, #hw.innerNameRef<@Top::@counter>, @Counter, #hw.innerNameRef<@Top::@ram>, @RamModel]}
  }
}

