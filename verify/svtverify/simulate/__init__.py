"""Simulation: a pass keeps the behaviour of a design when the traces of
its Verilog before and after agree (scripts/equiv).

  structure   the IR read without MLIR: ports, externals, the structural
              post-conditions of the passes
  testbench   the stimulus table, the testbench and the external stubs
  simulators  Icarus and Verilator runs, the faults of Icarus 11 and how
              they are worked around
  traces      trace reading and comparison under the 4-state rules
  equiv       the runs of one seed (or of a hand-made variant) and their
              verdicts
"""
