// The inserted text is valid for Icarus Verilog: spliced into a counter
// module, it makes the simulator write ./Top.vcd with the variables of Top
// and of the instance below it.
// REQUIRES: iverilog
// RUN: rm -rf %t && mkdir -p %t
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog)' -o %t/traced.mlir
// RUN: %python %S/Inputs/splice_trace.py %t/traced.mlir Top %S/Inputs/counter.sv %t/counter.sv
// RUN: iverilog -g2012 -o %t/counter.vvp %t/counter.sv
// RUN: cd %t && vvp counter.vvp | FileCheck %s --check-prefix=SIM
// RUN: FileCheck %s --check-prefix=VCD --input-file=%t/Top.vcd

// SIM: VCD info: dumpfile ./Top.vcd opened for output.

// VCD:      $scope module Top $end
// VCD:      $var reg 4 [[COUNT:.+]] count [3:0] $end
// VCD:      $scope module u0 $end
// VCD:      $var reg 1 [[INNER:.+]] inner $end
// VCD:      $enddefinitions $end
// VCD:      #4
// VCD:      b100 [[COUNT]]

hw.module @Sub() {
  hw.output
}
hw.module @Top() {
  hw.instance "u0" @Sub() -> ()
  hw.output
}
