"""Emission: running the project's tools on a design, and the reference
Verilog writer that the simulation can use instead of svt-translate.

  tools       where the built tools are, running them, their first error,
              emitting Verilog with svt-translate
  reference   the reference Verilog writer (a second opinion on the emitter)
  generic_ir  its reader of the generic IR form
"""
