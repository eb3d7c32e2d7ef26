// An array of arrays: a 2x4 grid of 2-bit cells, one cell written at a
// dynamic row and column by a non-blocking assignment, one row replaced
// whole, and a cell read at another dynamic row and column.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @top(in %clk : i1, in %rst : i1, in %row : i1, in %col : i2,
                 in %v : i2, in %load : i1, in %line : i8, in %rrow : i1,
                 in %rcol : i2, out picked : i2) {
    %g = sv.reg name "grid" : !hw.inout<!hw.array<2x!hw.array<4xi2>>>
    %c0 = hw.constant false
    %b0 = comb.extract %line from 0 : (i8) -> i2
    %b1 = comb.extract %line from 2 : (i8) -> i2
    %b2 = comb.extract %line from 4 : (i8) -> i2
    %b3 = comb.extract %line from 6 : (i8) -> i2
    %packed = hw.array_create %b3, %b2, %b1, %b0 : i2
    sv.alwaysff(posedge %clk) {
      sv.if %load {
        %r0 = sv.array_index_inout %g[%c0] : !hw.inout<!hw.array<2x!hw.array<4xi2>>>, i1
        sv.passign %r0, %packed : !hw.array<4xi2>
      } else {
        %r = sv.array_index_inout %g[%row] : !hw.inout<!hw.array<2x!hw.array<4xi2>>>, i1
        %c = sv.array_index_inout %r[%col] : !hw.inout<!hw.array<4xi2>>, i2
        sv.passign %c, %v : i2
      }
    }
    %rr = sv.array_index_inout %g[%rrow] : !hw.inout<!hw.array<2x!hw.array<4xi2>>>, i1
    %rc = sv.array_index_inout %rr[%rcol] : !hw.inout<!hw.array<4xi2>>, i2
    %o = sv.read_inout %rc : !hw.inout<i2>
    hw.output %o : i2
  }
}
