hw.module @Top(in %clk : i1, in %rst : i1, in %sel : i2, in %a : i8, out o : i10, out p : i8) {
