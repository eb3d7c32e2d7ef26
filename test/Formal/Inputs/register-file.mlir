// A register file as a designer writes it: packed storage of four bytes,
// written at a dynamic address in one always_ff block under an enable and a
// synchronous reset of element 0, read at another dynamic address in a
// second always_ff block.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @top(in %clk : i1, in %rst : i1, in %we : i1, in %waddr : i2,
                 in %wdata : i8, in %raddr : i2, out rdata : i8) {
    %mem = sv.reg name "mem" : !hw.inout<!hw.array<4xi8>>
    %q = sv.reg name "q" : !hw.inout<i8>
    %zero = hw.constant 0 : i8
    %c0 = hw.constant 0 : i2
    sv.alwaysff(posedge %clk) {
      sv.if %rst {
        %m0 = sv.array_index_inout %mem[%c0] : !hw.inout<!hw.array<4xi8>>, i2
        sv.passign %m0, %zero : i8
      } else {
        sv.if %we {
          %m = sv.array_index_inout %mem[%waddr] : !hw.inout<!hw.array<4xi8>>, i2
          sv.passign %m, %wdata : i8
        }
      }
    }
    sv.alwaysff(posedge %clk) {
      %r = sv.array_index_inout %mem[%raddr] : !hw.inout<!hw.array<4xi8>>, i2
      %v = sv.read_inout %r : !hw.inout<i8>
      sv.passign %q, %v : i8
    }
    %o = sv.read_inout %q : !hw.inout<i8>
    hw.output %o : i8
  }
}
