hw.module @Top(in %clk : i1, in %rst : i1, in %a : i8, in %io_rd : i8, out y : i8, out io_wr : i8) {
