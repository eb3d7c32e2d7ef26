hw.module @Top(in %clk : i1, in %rst : i1, in %a : i3, out y : i3) {
  sv.assert.concurrent posedge %clk, %p label "chk1" : i1
