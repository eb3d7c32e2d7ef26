"""The checkers of SVTransforms: the passes and the emitter checked by random
designs, by simulation and by proof.

  designs    design generation (benchmark, stress, simulation designs and
             the worst-case shapes)
  emit       running svt-opt and svt-translate; the reference Verilog writer
  simulate   testbenches, Icarus and Verilator runs, trace comparison under
             the 4-state rules, structural checks of the IR (scripts/equiv)
  prove      Yosys scripts, the miter, the induction strategy and the
             readable-text rewrites (scripts/formal)
  stress     classification of svt-opt runs on stress designs
             (scripts/stress)
  runs       runs over seeds: the seed list, the jobs, the time budget, the
             failure files
  reports    the reports and summary lines of the three checkers

The command lines are thin scripts in scripts/ (stress, equiv, formal,
gen-design, gen-shape; lint-verilog and bench/run_bench.py use the designs
too): each puts verify/ on the module path and calls in here. The unit tests
are in verify/tests (python3 -m unittest discover -s tests, run in verify/).
"""
