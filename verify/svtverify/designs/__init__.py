"""Design generation: random but valid hw/sv/comb designs for the checkers.

  core        what every generator shares: index widths, MLIR names and
              strings, operation counts
  bench       the default design of the benchmark (realistic shapes, every
              pass applies)
  stress      the small, highly varied designs of scripts/stress
              (stress_types: their types, scopes and modules;
              stress_statements: their statements; stress_modules: ports,
              instances and module bodies)
  sim         closed designs that a simulator or Yosys can run, for
              scripts/equiv and scripts/formal (sim_types: values, blocks
              and modules; sim_groups and sim_aggregates: their statement
              groups)
  shapes      the worst-case shapes of the benchmark, one per pass cost

scripts/gen-design and scripts/gen-shape write them from the command line.
"""

from .core import count_ops
from .bench import generate_default
from .stress import generate_stress


def generate(seed, modules, size, stress):
    """The design text: the default design, or a stress design."""
    if stress:
        return generate_stress(seed, modules, size)
    return generate_default(seed, modules, size)


__all__ = ["count_ops", "generate", "generate_default", "generate_stress"]
