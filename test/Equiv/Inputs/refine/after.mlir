hw.module @Top(in %clk : i1, in %rst : i1, in %i : i2, out y : i4) {
