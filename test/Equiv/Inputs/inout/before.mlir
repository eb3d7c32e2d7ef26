hw.module @Top(in %clk : i1, in %rst : i1, in %a : i8, out y : i8, inout %io : i8) {
