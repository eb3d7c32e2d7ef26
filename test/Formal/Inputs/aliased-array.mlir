// Storage of an array type behind an alias, three elements under a 2-bit
// index: written by blocking assignments in an always block (an index of 3
// writes nothing), then read whole through the alias.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @top(in %clk : i1, in %rst : i1, in %i : i2, in %a : i4,
                 in %j : i2, out o : i4, out p : i4) {
    %r = sv.reg name "r" : !hw.inout<!hw.typealias<@ns::@triple, !hw.array<3xi4>>>
    %q = sv.reg name "q" : !hw.inout<i4>
    sv.always posedge %clk {
      %e = sv.array_index_inout %r[%i] : !hw.inout<!hw.typealias<@ns::@triple, !hw.array<3xi4>>>, i2
      sv.bpassign %e, %a : i4
      %f = sv.array_index_inout %r[%j] : !hw.inout<!hw.typealias<@ns::@triple, !hw.array<3xi4>>>, i2
      %v = sv.read_inout %f : !hw.inout<i4>
      sv.passign %q, %v : i4
    }
    %whole = sv.read_inout %r : !hw.inout<!hw.typealias<@ns::@triple, !hw.array<3xi4>>>
    %c1 = hw.constant 1 : i2
    %e1 = hw.array_get %whole[%c1] : !hw.typealias<@ns::@triple, !hw.array<3xi4>>, i2
    %o = sv.read_inout %q : !hw.inout<i4>
    hw.output %o, %e1 : i4, i4
  }
}
