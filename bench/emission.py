"""The emission row of the benchmark: svt-translate --export-verilog on the
N and 10N designs against the parse time of the same input.

The benchmark designs hold generated modules and emission options that only
the passes act on, so the emitted input is the design without its options,
after hw-generator-callout (both schemas, "echo" as the generator) and
hw-stub-external-modules. svt-translate's -mlir-timing row "Translate" of the
translation covers parsing and emission; the emission time is that row less
the median parse time svt-opt reports for the same file.
"""

import os
import re

PREPARE = (
    "builtin.module("
    "hw-generator-callout{schema-name=fifo_gen generator-executable=echo},"
    "hw-generator-callout{schema-name=ram_gen generator-executable=echo},"
    "hw-stub-external-modules)"
)
ROW = "Translate"
RATIO = 1.0
SCALING = 11.0


def prepare(bench, path, workdir, label):
    """The design at `path` made ready for emission; returns its path."""
    with open(path) as f:
        text = f.read()
    stripped = os.path.join(workdir, f"emit-input-{label}.mlir")
    with open(stripped, "w") as f:
        f.write(re.sub(r"\Amodule attributes \{[^}]*\} \{", "module {", text))
    ready = os.path.join(workdir, f"emit-ready-{label}.mlir")
    bench.measure(stripped, PREPARE, runs=1, output=ready)
    return ready


def measure(bench, translate, ready, runs):
    """Median emission time and median parse time of `ready`, in seconds."""
    parse = bench.measure(ready, runs=runs).parse
    total = bench.measure(
        ready, rows=[ROW], runs=runs, tool=translate, extra=["--export-verilog"]
    ).time
    return max(total - parse, 0.0), parse


def emission(bench, designs, emit, workdir, translate):
    """Emits the emission table (see the module's description)."""
    if not translate or not os.path.exists(translate):
        emit("Emission: svt-translate not built.")
        emit("")
        return
    times = {}
    for label, (path, _, _) in designs.items():
        ready = prepare(bench, path, workdir, label)
        runs = 3 * bench.runs if label == "N" else bench.runs
        times[label] = measure(bench, translate, ready, runs)
    (small, small_parse), (large, large_parse) = times["N"], times["10N"]
    scaling = large / small if small > 0 else float("nan")
    ratio = large / large_parse if large_parse > 0 else float("nan")
    emit(
        "Emission (svt-translate --export-verilog; the translation's "
        "timing row less the parse time of the same input):"
    )
    emit("")
    emit("| run | t(N) | x parse (N) | t(10N) | x parse (10N) | t(10N)/t(N) |")
    emit("|---|---|---|---|---|---|")
    emit(
        f"| emission | {small:.4f} | {small / small_parse:.3f} "
        f"| {large:.4f} | {ratio:.3f} | {scaling:.2f} |"
    )
    emit("")
    emit("| target | met | value |")
    emit("|---|---|---|")
    emit(
        f"| emission of 10N <= {RATIO:g}x its parse time | "
        f"{'yes' if ratio <= RATIO else '**no**'} | {ratio:.3f}x |"
    )
    emit(
        f"| emission t(10N)/t(N) <= {SCALING:g} | "
        f"{'yes' if scaling <= SCALING else '**no**'} | {scaling:.2f} |"
    )
    emit("")
