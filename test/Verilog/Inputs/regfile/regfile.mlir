// A register file written from the dialect references as a designer would:
// eight 16-bit registers in packed storage, cleared whole on reset and
// written at a dynamic address in one always_ff block, read at a dynamic
// address into an output register in a second one. The flow forbids packed
// arrays, as tools that read only flat Verilog need.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @regfile(in %clk : i1, in %rst : i1, in %we : i1,
                     in %waddr : i3, in %wdata : i16, in %raddr : i3,
                     out rdata : i16) {
    %regs = sv.reg name "regs" : !hw.inout<!hw.array<8xi16>>
    %rdata_q = sv.reg name "rdata_q" : !hw.inout<i16>
    %cleared = hw.aggregate_constant [0 : i16, 0 : i16, 0 : i16, 0 : i16,
                                      0 : i16, 0 : i16, 0 : i16, 0 : i16]
        : !hw.array<8xi16>
    sv.alwaysff(posedge %clk) {
      sv.if %rst {
        sv.passign %regs, %cleared : !hw.array<8xi16>
      } else {
        sv.if %we {
          %slot = sv.array_index_inout %regs[%waddr]
              : !hw.inout<!hw.array<8xi16>>, i3
          sv.passign %slot, %wdata : i16
        }
      }
    }
    sv.alwaysff(posedge %clk) {
      %entry = sv.array_index_inout %regs[%raddr]
          : !hw.inout<!hw.array<8xi16>>, i3
      %value = sv.read_inout %entry : !hw.inout<i16>
      sv.passign %rdata_q, %value : i16
    }
    %rdata = sv.read_inout %rdata_q : !hw.inout<i16>
    hw.output %rdata : i16
  }
}
