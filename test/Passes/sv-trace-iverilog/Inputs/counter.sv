// A counter whose waveforms the spliced trace block dumps; the second initial
// block ends the simulation, since the trace block does not.
module Sub;
  reg inner = 0;
  always #2 inner = ~inner;
endmodule

module Top;
  reg [3:0] count = 0;
  always #1 count = count + 1;
  Sub u0();
  initial #5 $finish;
// TRACE
endmodule
