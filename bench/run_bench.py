#!/usr/bin/env python3
"""Measures every SVTransforms pass against parsing on generated designs.

For a small design (N modules) and a large one (10N), it reports:
  - parse+print alone (svt-opt without a pass), the baseline;
  - each pass alone and the full pipeline, as the pass time that -mlir-timing
    reports and as a ratio to the parse time of the same run;
  - the scaling ratio t(10N)/t(N) of each pass;
  - for the passes nested on hw.module, threads on versus
    --mlir-disable-threading, as a speedup;
  - peak RSS of the full pipeline as a ratio to parse+print alone.
Every figure is the median of --runs runs. Nothing here asserts a figure.

  run_bench.py --svt-opt build/bin/svt-opt --out bench/results.md
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import gen_design  # noqa: E402

PIPELINE = ("builtin.module(hw-stub-external-modules,"
            "hw.module(hw-legalize-modules,hw-cleanup,prettify-verilog),"
            "sv-mask-non-synthesizable,hw-export-module-hierarchy)")

# (label, pipeline, timing row names, nested on hw.module)
PASSES = [
    ("hw-cleanup", "builtin.module(hw.module(hw-cleanup))", ["HWCleanup"], True),
    ("prettify-verilog", "builtin.module(hw.module(prettify-verilog))",
     ["PrettifyVerilog"], True),
    ("hw-legalize-modules", "builtin.module(hw.module(hw-legalize-modules))",
     ["HWLegalizeModules"], True),
    ("hw-eliminate-inout-ports", "builtin.module(hw-eliminate-inout-ports)",
     ["HWEliminateInOutPorts"], False),
    ("hw-stub-external-modules", "builtin.module(hw-stub-external-modules)",
     ["HWStubExternalModules"], False),
    ("sv-mask-non-synthesizable", "builtin.module(sv-mask-non-synthesizable)",
     ["SVMaskNonSynthesizable"], False),
    ("hw-generator-callout",
     "builtin.module(hw-generator-callout{schema-name=fifo_gen "
     "generator-executable=echo})", ["HWGeneratorCalloutPass"], False),
    ("hw-export-module-hierarchy", "builtin.module(hw-export-module-hierarchy)",
     ["HWExportModuleHierarchy"], False),
    ("sv-trace-iverilog", "builtin.module(sv-trace-iverilog)",
     ["SVTraceIVerilog"], False),
    ("full pipeline", PIPELINE,
     ["HWStubExternalModules", "HWLegalizeModules", "HWCleanup",
      "PrettifyVerilog", "SVMaskNonSynthesizable", "HWExportModuleHierarchy"],
     False),
]

ROW = re.compile(r"^\s*([0-9.]+)\s+\(\s*[0-9.]+%\)\s+(.*?)\s*$")


def run(cmd):
    """Runs `cmd`, returning (exit code, stderr, peak RSS in KiB, wall s)."""
    import time
    with tempfile.TemporaryFile() as err:
        start = time.monotonic()
        proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=err)
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.monotonic() - start
        err.seek(0)
        text = err.read().decode(errors="replace")
    return os.waitstatus_to_exitcode(status), text, usage.ru_maxrss, wall


def timing_rows(text):
    """Maps each -mlir-timing list row name to its wall seconds."""
    rows = {}
    for line in text.splitlines():
        match = ROW.match(line)
        if match:
            rows[match.group(2)] = rows.get(match.group(2), 0.0) + float(
                match.group(1))
    return rows


class Bench:
    def __init__(self, svt_opt, runs):
        self.svt_opt = svt_opt
        self.runs = runs

    def measure(self, design, pipeline, names, threads=True):
        """Median pass time, median parse time and median peak RSS."""
        cmd = [self.svt_opt, design, "-o", os.devnull, "-mlir-timing",
               "-mlir-timing-display=list"]
        if pipeline:
            cmd.append(f"--pass-pipeline={pipeline}")
        if not threads:
            cmd.append("--mlir-disable-threading")
        passes, parses, rss = [], [], []
        for _ in range(self.runs):
            code, err, peak, _ = run(cmd)
            if "is not implemented yet" in err:
                return None
            if code != 0:
                raise RuntimeError(f"{' '.join(cmd)} failed:\n{err[-2000:]}")
            rows = timing_rows(err)
            passes.append(sum(rows.get(n, 0.0) for n in names))
            parses.append(rows.get("Parser", 0.0))
            rss.append(peak)
        return (statistics.median(passes), statistics.median(parses),
                statistics.median(rss))


def fmt(value, digits=3):
    return "not built" if value is None else f"{value:.{digits}f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--svt-opt", required=True)
    parser.add_argument("--modules", type=int, default=40,
                        help="module count of the small design (N)")
    parser.add_argument("--size", type=int, default=14,
                        help="statement groups per module")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--out", default=os.path.join(HERE, "results.md"))
    args = parser.parse_args()

    bench = Bench(args.svt_opt, args.runs)
    workdir = tempfile.mkdtemp(prefix="svt-bench-")
    designs = {}
    for label, modules in (("N", args.modules), ("10N", 10 * args.modules)):
        path = os.path.join(workdir, f"design-{label}.mlir")
        with open(path, "w") as f:
            f.write(gen_design.generate(1, modules, args.size, stress=False))
        code, err, _, _ = run([args.svt_opt, path, "-o", os.devnull])
        if code != 0:
            sys.exit(f"generated design {path} does not verify:\n{err[-2000:]}")
        ops = sum(1 for line in open(path) if "=" in line or "sv." in line)
        designs[label] = (path, modules, ops)

    lines = []
    emit = lines.append
    emit(f"Machine: {os.cpu_count()} cores. Median of {args.runs} runs; times "
         "in seconds from -mlir-timing; ratio = pass time / parse time of the "
         "same run.")
    emit("")
    emit("| design | modules | ~ops | parse | parse+print wall | peak RSS (MiB) |")
    emit("|---|---|---|---|---|---|")
    baseline = {}
    for label, (path, modules, ops) in designs.items():
        walls, rsss, parses = [], [], []
        for _ in range(args.runs):
            code, err, peak, wall = run(
                [args.svt_opt, path, "-o", os.devnull, "-mlir-timing",
                 "-mlir-timing-display=list"])
            walls.append(wall)
            rsss.append(peak)
            parses.append(timing_rows(err).get("Parser", 0.0))
        baseline[label] = (statistics.median(parses), statistics.median(rsss))
        emit(f"| {label} | {modules} | {ops} | {statistics.median(parses):.3f} "
             f"| {statistics.median(walls):.3f} "
             f"| {statistics.median(rsss) / 1024:.0f} |")
    emit("")
    emit("| pass | t(N) | ratio(N) | t(10N) | ratio(10N) | t(10N)/t(N) "
         "| threads speedup (10N) |")
    emit("|---|---|---|---|---|---|---|")
    pipeline_rss = None
    for label, pipeline, names, nested in PASSES:
        small = bench.measure(designs["N"][0], pipeline, names)
        large = bench.measure(designs["10N"][0], pipeline, names)
        if small is None or large is None:
            emit(f"| {label} | not built | | | | | |")
            continue
        scaling = large[0] / small[0] if small[0] > 0 else float("nan")
        speedup = ""
        if nested:
            serial = bench.measure(designs["10N"][0], pipeline, names,
                                   threads=False)
            speedup = f"{serial[0] / large[0]:.2f}x" if large[0] > 0 else ""
        if label == "full pipeline":
            pipeline_rss = large[2]
        emit(f"| {label} | {small[0]:.4f} | {small[0] / small[1]:.3f} "
             f"| {large[0]:.4f} | {large[0] / large[1]:.3f} | {scaling:.2f} "
             f"| {speedup} |")
    if pipeline_rss is not None:
        emit("")
        emit(f"Peak RSS of the full pipeline on 10N: {pipeline_rss / 1024:.0f} "
             f"MiB, {pipeline_rss / baseline['10N'][1]:.2f}x parse+print.")
    text = "\n".join(lines) + "\n"
    sys.stdout.write(text)
    with open(args.out, "w") as f:
        f.write("# Benchmark results\n\n" + text)


if __name__ == "__main__":
    main()
