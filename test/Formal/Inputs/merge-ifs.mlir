// Two procedural ifs on one condition writing one register: hw-cleanup
// merges them, keeping the order of the writes.
module {
  hw.module @top(in %clk : i1, in %en : i1, in %a : i4, in %b : i4, out r : i4) {
    %r = sv.reg name "r" : !hw.inout<i4>
    sv.always posedge %clk {
      sv.if %en {
        sv.passign %r, %a : i4
      }
      sv.if %en {
        sv.passign %r, %b : i4
      }
    }
    %v = sv.read_inout %r : !hw.inout<i4>
    hw.output %v : i4
  }
}
