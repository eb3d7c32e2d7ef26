// A released value prints sized, as all-z bits of its type, so that it also
// stands in a concatenation; a bidirectional pad driven through it reads
// back what another driver puts on the net once it lets go, on Icarus.
// RUN: svt-translate --export-verilog %s | FileCheck %s
// CHECK-LABEL: module Pad(
// CHECK:         assign pad = en ? d : 8'bz;
// CHECK:         assign wide = {4'bz, d[3:0]};
// CHECK:         assign fill = {8{1'bz}};
// RUN: %if iverilog %{ rm -rf %t && mkdir %t && svt-translate --export-verilog %s -o %t/pad.sv && iverilog -g2012 -o %t/sim %t/pad.sv %S/Inputs/pad-bench.sv && vvp -n %t/sim | FileCheck %s --check-prefix=SIM %}
// SIM:      released: zzzzzzzz
// SIM-NEXT: driven: 10100101
// SIM-NEXT: other: 00111100
// SIM-NEXT: wide: zzzz0101
hw.module @Pad(in %en : i1, in %d : i8, inout %pad : i8, out q : i8,
               out wide : i8, out fill : !hw.array<2xi4>) {
  %z = sv.constantZ : i8
  %v = comb.mux %en, %d, %z : i8
  sv.assign %pad, %v : i8
  %z4 = sv.constantZ : i4
  %low = comb.extract %d from 0 : (i8) -> i4
  %w = comb.concat %z4, %low : i4, i4
  %za = sv.constantZ : !hw.array<2xi4>
  %r = sv.read_inout %pad : !hw.inout<i8>
  hw.output %r, %w, %za : i8, i8, !hw.array<2xi4>
}
