"""Proof: a pass keeps the behaviour of a design when Yosys proves the
Verilog before and after it equivalent (scripts/formal).

  yosys       running Yosys, reading one side (its script), what the reader
              left of it (ports, state, clocks), unreadable constructs
  readable    the exact rewrites of constructs that Yosys 0.23's reader
              rejects or misreads, each with the limitation it works around
  miter       port mapping (inout elimination, renames), observed
              assertions, the miter module and its undefined-value rules
  induction   the proof strategy: combinational, temporal induction
              (strengthened by register equalities), bounded; clocking
              (half-cycle registers, clk2fflogic); counterexamples
  plants      deliberate faults planted into Verilog, to show that proofs
              fail where they should
  passes      the seed-driven run: the behaviour-keeping pass runs, the
              emission of both sides, the proof of each pair
"""
