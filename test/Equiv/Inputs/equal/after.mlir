hw.module @Top(in %clk : i1, in %rst : i1, in %a : i8, in %b : i3, out y : i8, out z : i65) {
