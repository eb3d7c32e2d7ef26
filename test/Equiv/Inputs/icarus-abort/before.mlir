hw.module @Top(in %clk : i1, in %rst : i1, in %sel : i2, in %a : i3, in %b : i3, out y : i3, out z : i3) {
