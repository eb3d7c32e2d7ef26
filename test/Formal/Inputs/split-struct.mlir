// A struct register written whole: prettify-verilog splits the assignment
// into one per field.
module {
  hw.module @top(in %clk : i1, in %en : i1, in %a : i4, in %b : i3, out out : i7) {
    %p = sv.reg name "p" : !hw.inout<!hw.struct<hi: i4, lo: i3>>
    %v = sv.read_inout %p : !hw.inout<!hw.struct<hi: i4, lo: i3>>
    %0 = hw.struct_inject %v["hi"], %a : !hw.struct<hi: i4, lo: i3>
    %1 = hw.struct_inject %0["lo"], %b : !hw.struct<hi: i4, lo: i3>
    sv.always posedge %clk {
      sv.if %en {
        sv.passign %p, %1 : !hw.struct<hi: i4, lo: i3>
      }
    }
    %hi = hw.struct_extract %v["hi"] : !hw.struct<hi: i4, lo: i3>
    %lo = hw.struct_extract %v["lo"] : !hw.struct<hi: i4, lo: i3>
    %bits = comb.concat %hi, %lo : i4, i3
    hw.output %bits : i7
  }
}
