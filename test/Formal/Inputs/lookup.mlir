// A dynamic lookup into a four-element array, which hw-legalize-modules
// turns into a casez when packed arrays are forbidden.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @top(in %clk : i1, in %idx : i2, in %a : i3, in %b : i3, out picked : i3) {
    %c5 = hw.constant 5 : i3
    %x = comb.xor %a, %b : i3
    %arr = hw.array_create %c5, %x, %b, %a : i3
    %e = hw.array_get %arr[%idx] : !hw.array<4xi3>, i2
    hw.output %e : i3
  }
}
