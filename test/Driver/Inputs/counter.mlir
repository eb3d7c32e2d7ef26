// A small design the driver tests run the tools on.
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
  hw.output %cur : i4
}
