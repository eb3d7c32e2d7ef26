`include "defs.vh"
module inc(input [`WIDTH-1:0] a, output [`WIDTH-1:0] y);
  assign y = a + `ONE;
endmodule
