#!/usr/bin/env python3
"""Measures every SVTransforms pass against parsing on generated designs.

Two designs come from svtverify.designs (scripts/gen-design): a small one of N modules and a large one
of 10N (by default N = 270 modules of 20 statement groups: about 90k and 900k
operations; the small one parses in about 0.25 s). For each it reports:

  - parse+print alone (svt-opt without a pass), the baseline: the parse time
    and print time that -mlir-timing reports, the wall time and peak RSS;
  - each of the nine passes alone and the full pipeline: the time that
    -mlir-timing reports for it, and that time as a ratio to the parse time
    of the same run;
  - the scaling ratio t(10N)/t(N) of each;
  - for the passes nested on hw.module (and the pipeline), the time with
    --mlir-disable-threading over the time with threads, as a speedup;
  - the peak RSS of each run as a ratio to parse+print alone.

The time of a pass is the wall time of its -mlir-timing row, which includes
the verifier run that follows it. For the passes nested on hw.module it is
the row of the whole nested pipeline ("Pipeline Collection"), which also
covers dispatching the modules to the threads. The time of the full pipeline
is the sum of its top-level rows. Every figure is the median of --runs runs
(of three times as many for the small design, whose short runs vary more;
ratios are taken per run, then the median). Nothing here asserts a figure;
the targets are only marked.

  run_bench.py --svt-opt build/bin/svt-opt [--modules 270] [--runs 3]
"""

import argparse
import json
import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "verify"))  # svtverify
import bytecode  # noqa: E402
import emission  # noqa: E402
import real  # noqa: E402
import sections  # noqa: E402
from svtverify import designs as generators  # noqa: E402

PIPELINE = (
    "builtin.module(hw-stub-external-modules,"
    "hw.module(hw-legalize-modules,hw-cleanup,prettify-verilog),"
    "sv-mask-non-synthesizable,hw-export-module-hierarchy)"
)
NESTED = "Pipeline Collection : ['hw.module']"

# (label, pipeline, timing rows whose wall times add up to its time, the
#  rows of the passes nested on hw.module, which are also measured with
#  threads off)
PASSES = [
    ("hw-cleanup", "builtin.module(hw.module(hw-cleanup))", [NESTED], ["HWCleanup"]),
    (
        "prettify-verilog",
        "builtin.module(hw.module(prettify-verilog))",
        [NESTED],
        ["PrettifyVerilog"],
    ),
    (
        "hw-legalize-modules",
        "builtin.module(hw.module(hw-legalize-modules))",
        [NESTED],
        ["HWLegalizeModules"],
    ),
    (
        "hw-eliminate-inout-ports",
        "builtin.module(hw-eliminate-inout-ports)",
        ["HWEliminateInOutPorts"],
        [],
    ),
    (
        "hw-stub-external-modules",
        "builtin.module(hw-stub-external-modules)",
        ["HWStubExternalModules"],
        [],
    ),
    (
        "sv-mask-non-synthesizable",
        "builtin.module(sv-mask-non-synthesizable)",
        ["SVMaskNonSynthesizable"],
        [],
    ),
    (
        "hw-generator-callout",
        "builtin.module(hw-generator-callout{schema-name=fifo_gen "
        "generator-executable=echo})",
        ["HWGeneratorCalloutPass"],
        [],
    ),
    (
        "hw-export-module-hierarchy",
        "builtin.module(hw-export-module-hierarchy)",
        ["HWExportModuleHierarchy"],
        [],
    ),
    ("sv-trace-iverilog", "builtin.module(sv-trace-iverilog)", ["SVTraceIVerilog"], []),
    (
        "full pipeline",
        PIPELINE,
        [
            "HWStubExternalModules",
            NESTED,
            "SVMaskNonSynthesizable",
            "HWExportModuleHierarchy",
        ],
        ["HWLegalizeModules", "HWCleanup", "PrettifyVerilog"],
    ),
]

# Targets, marked in the report (never asserted).
PASS_RATIO = 0.3
PIPELINE_RATIO = 1.5
SCALING = 11.0
SPEEDUP = 3.0
SPEEDUP_CORES = 8
RSS_RATIO = 1.25


class NotBuilt(Exception):
    """The pass exists only as a stub in this build."""


# Environment of every svt-opt run (--env adds to it).
ENV = dict(os.environ)


def run(cmd):
    """Runs `cmd`; returns (exit code, stderr text, peak RSS in KiB, wall s)."""
    with tempfile.TemporaryFile() as err:
        start = time.monotonic()
        proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=err, env=ENV)
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.monotonic() - start
        err.seek(0)
        text = err.read().decode(errors="replace")
    return os.waitstatus_to_exitcode(status), text, usage.ru_maxrss, wall


def timing_rows(text):
    """Maps each row of the JSON -mlir-timing list to its wall seconds."""
    start = text.find("[\n{")
    if start < 0:
        return {}
    try:
        rows = json.loads(text[start : text.rindex("]") + 1])
    except ValueError:
        return {}
    return {row["name"]: row["wall"]["duration"] for row in rows if "name" in row}


class Sample:
    """The medians of several runs of one command line, and the machine's
    load average (one minute) before each run."""

    def __init__(self, times, parses, prints, walls, rss, rows, loads=()):
        self.time = statistics.median(times)
        self.rows = {
            name: statistics.median(r[name] for r in rows)
            for name in rows[0]
            if all(name in r for r in rows)
        }
        self.parse = statistics.median(parses)
        self.print = statistics.median(prints)
        self.wall = statistics.median(walls)
        self.rss = statistics.median(rss)
        self.ratio = statistics.median(
            t / p if p > 0 else float("nan") for t, p in zip(times, parses)
        )
        self.times = list(times)
        self.parses = list(parses)
        self.loads = list(loads)


class Bench:
    def __init__(self, svt_opt, runs, bench_opt=None):
        self.svt_opt = svt_opt
        self.bench_opt = bench_opt
        self.runs = runs

    def measure(
        self,
        design,
        pipeline=None,
        rows=(),
        threads=True,
        output=os.devnull,
        runs=None,
        extra=(),
        prefix=(),
        tool=None,
    ):
        """Runs svt-opt (or `tool`) on `design`; `extra` are more options,
        `prefix` a command that the run goes through (such as taskset)."""
        cmd = (
            list(prefix)
            + [
                tool or self.svt_opt,
                design,
                "-o",
                output,
                "-mlir-timing",
                "-mlir-timing-display=list",
                "-mlir-output-format=json",
            ]
            + list(extra)
        )
        if pipeline:
            cmd.append(f"--pass-pipeline={pipeline}")
        if not threads:
            cmd.append("--mlir-disable-threading")
        times, parses, prints, walls, rss, allrows = [], [], [], [], [], []
        loads = []
        for _ in range(runs or self.runs):
            loads.append(os.getloadavg()[0])
            code, err, peak, wall = run(cmd)
            if "is not implemented yet" in err:
                raise NotBuilt()
            if code != 0:
                raise RuntimeError(f"{' '.join(cmd)} failed:\n{err[-3000:]}")
            found = timing_rows(err)
            missing = [r for r in rows if r not in found]
            if missing:
                raise RuntimeError(f"{' '.join(cmd)}: no timing row {missing}")
            times.append(sum(found[r] for r in rows))
            parses.append(found.get("Parser", 0.0))
            prints.append(found.get("Output", 0.0))
            walls.append(wall)
            rss.append(peak)
            allrows.append(found)
        return Sample(times, parses, prints, walls, rss, allrows, loads)


def mark(ok):
    return "yes" if ok else "**no**"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--svt-opt", required=True)
    parser.add_argument(
        "--modules", type=int, default=270, help="module count of the small design (N)"
    )
    parser.add_argument(
        "--size", type=int, default=20, help="statement groups per module"
    )
    parser.add_argument(
        "--runs", type=int, default=3, help="runs per figure, at least 3 (median)"
    )
    parser.add_argument(
        "--only",
        action="append",
        default=[],
        help="measure only this pass (repeatable)",
    )
    parser.add_argument(
        "--out",
        default=os.path.join(HERE, "results.md"),
        help="where the table goes ('-' for nowhere)",
    )
    parser.add_argument(
        "--env",
        action="append",
        default=[],
        metavar="NAME=VALUE",
        help="set for every svt-opt run, for example "
        "GLIBC_TUNABLES=glibc.malloc.tcache_count=65535",
    )
    parser.add_argument(
        "--bench-opt",
        help="the benchmark driver with the reference pass "
        "(default: svt-bench-opt beside svt-opt)",
    )
    parser.add_argument(
        "--sections",
        default="main,reference,shapes,threads,plot,emission,bytecode,real",
        help="comma-separated sections to run: main (the "
        "table above the targets), reference, shapes, "
        "threads, plot, emission, bytecode, real (designs written "
        "elsewhere, beside Yosys), and allocator (needs "
        "--compare-svt-opt)",
    )
    parser.add_argument(
        "--compare-svt-opt",
        help="svt-opt built another way (for example with "
        "-DSVT_USE_JEMALLOC=OFF) for the allocator section",
    )
    parser.add_argument(
        "--svt-translate",
        help="the emitter driver (default: svt-translate " "beside svt-opt)",
    )
    parser.add_argument(
        "--thread-rounds",
        type=int,
        default=3,
        help="rounds of serial and threaded runs per row of " "the thread sweep",
    )
    args = parser.parse_args()
    if args.runs < 3:
        parser.error("--runs must be at least 3")
    for setting in args.env:
        name, _, value = setting.partition("=")
        ENV[name] = value

    load_start = os.getloadavg()
    wanted = set(args.sections.split(","))
    bench_opt = args.bench_opt or os.path.join(
        os.path.dirname(os.path.abspath(args.svt_opt)), "svt-bench-opt"
    )
    bench = Bench(
        args.svt_opt, args.runs, bench_opt if os.path.exists(bench_opt) else None
    )
    cores = os.cpu_count() or 1
    workdir = tempfile.mkdtemp(prefix="svt-bench-")
    designs = {}
    for label, modules in (("N", args.modules), ("10N", 10 * args.modules)):
        path = os.path.join(workdir, f"design-{label}.mlir")
        text = generators.generate(1, modules, args.size, stress=False)
        with open(path, "w") as f:
            f.write(text)
        code, err, _, _ = run([args.svt_opt, path, "-o", os.devnull])
        if code != 0:
            sys.exit(f"generated design {path} does not verify:\n{err[-2000:]}")
        designs[label] = (path, modules, generators.count_ops(text))
        print(
            f"[bench] design {label}: {modules} modules, "
            f"{designs[label][2]} operations",
            file=sys.stderr,
        )

    lines = []
    emit = lines.append
    emit(
        f"Machine: {cores} cores ({platform.machine()}), "
        f"{time.strftime('%Y-%m-%d')}. Designs from `scripts/gen-design "
        f"--seed 1 --size {args.size}`; median of {args.runs} runs (N: "
        f"{3 * args.runs}); times in "
        "seconds as -mlir-timing reports them (wall)."
        + (f" Environment: `{' '.join(args.env)}`." if args.env else "")
    )
    emit("")
    emit(
        "| design | modules | operations | parse | print "
        "| parse+print wall | peak RSS (MiB) |"
    )
    emit("|---|---|---|---|---|---|---|")
    baseline = {}
    for label, (path, modules, ops) in designs.items():
        base = bench.measure(path, runs=3 * args.runs if label == "N" else None)
        baseline[label] = base
        emit(
            f"| {label} | {modules} | {ops} | {base.parse:.3f} "
            f"| {base.print:.3f} | {base.wall:.3f} | {base.rss / 1024:.0f} |"
        )
    emit("")
    emit(
        "x parse: the pass time over the parse time of the same run. "
        "threads: the time with --mlir-disable-threading over the time with "
        f"threads on {cores} cores, for the whole nested pipeline and, in "
        "parentheses, for the rows of the nested passes alone (without the "
        "serial work of the pass manager around them). RSS: peak RSS of "
        "the run over parse+print alone."
    )
    emit("")
    emit(
        "| pass | t(N) | x parse (N) | t(10N) | x parse (10N) | t(10N)/t(N) "
        "| serial t(10N) | threads speedup (10N) | RSS (10N) |"
    )
    emit("|---|---|---|---|---|---|---|---|---|")
    results = {}
    selected = [p for p in PASSES if not args.only or p[0] in args.only]
    output_rss = None
    for label, pipeline, rows, nested in (
        selected if wanted & {"main", "reference", "plot"} else []
    ):
        print(f"[bench] {label}", file=sys.stderr)
        output = os.devnull
        if label == "full pipeline":
            output = os.path.join(workdir, "pipeline-output-10N.mlir")
        try:
            # The small design's runs are short and noisier; they are cheap,
            # so they are repeated three times as often.
            small = bench.measure(designs["N"][0], pipeline, rows, runs=3 * args.runs)
            large = bench.measure(designs["10N"][0], pipeline, rows, output=output)
            serial = (
                bench.measure(designs["10N"][0], pipeline, rows, threads=False)
                if nested
                else None
            )
        except NotBuilt:
            emit(f"| {label} | not built | | | | | | | |")
            continue
        scaling = large.time / small.time if small.time > 0 else float("nan")
        speedup = None
        if serial and large.time > 0:
            speedup = serial.time / large.time
        inner = None
        if serial:
            threaded = sum(large.rows.get(r, 0.0) for r in nested)
            alone = sum(serial.rows.get(r, 0.0) for r in nested)
            inner = alone / threaded if threaded > 0 else None
        rss = large.rss / baseline["10N"].rss
        results[label] = (small, large, scaling, speedup, rss, inner)
        threads = ""
        if speedup:
            threads = f"{speedup:.2f}x" + (f" ({inner:.2f}x)" if inner else "")
        emit(
            f"| {label} | {small.time:.4f} | {small.ratio:.3f} "
            f"| {large.time:.4f} | {large.ratio:.3f} | {scaling:.2f} "
            f"| {f'{serial.time:.4f}' if serial else ''} "
            f"| {threads} | {rss:.2f} |"
        )
        if output != os.devnull:
            # The pipeline's output is larger than its input: the peak RSS of
            # parse+print of that output tells the share of the growth.
            output_rss = bench.measure(output).rss

    emit("")
    emit("Targets (marked, not asserted):")
    emit("")
    emit("| target | met | worst |")
    emit("|---|---|---|")
    passes = {k: v for k, v in results.items() if k != "full pipeline"}
    if passes:
        worst = max(passes.items(), key=lambda kv: max(kv[1][0].ratio, kv[1][1].ratio))
        value = max(worst[1][0].ratio, worst[1][1].ratio)
        emit(
            f"| every pass alone <= {PASS_RATIO}x parse | "
            f"{mark(value <= PASS_RATIO)} | {worst[0]}: {value:.3f}x |"
        )
    if "full pipeline" in results:
        small, large = results["full pipeline"][:2]
        value = max(small.ratio, large.ratio)
        emit(
            f"| full pipeline <= {PIPELINE_RATIO}x parse | "
            f"{mark(value <= PIPELINE_RATIO)} | {value:.3f}x |"
        )
    if results:
        worst = max(results.items(), key=lambda kv: kv[1][2])
        emit(
            f"| t(10N)/t(N) <= {SCALING:g} for every pass | "
            f"{mark(worst[1][2] <= SCALING)} "
            f"| {worst[0]}: {worst[1][2]:.2f} |"
        )
    speedups = {k: v[3] for k, v in passes.items() if v[3] is not None}
    if speedups:
        worst = min(speedups.items(), key=lambda kv: kv[1])
        inner = passes[worst[0]][5]
        note = "" if cores >= SPEEDUP_CORES else f" (only {cores} cores)"
        emit(
            f"| module-nested passes >= {SPEEDUP:g}x faster with threads "
            f"({cores} cores) | {mark(worst[1] >= SPEEDUP)}{note} "
            f"| {worst[0]}: {worst[1]:.2f}x"
            + (f" (pass rows {inner:.2f}x)" if inner else "")
            + " |"
        )
    if "full pipeline" in results:
        rss = results["full pipeline"][4]
        note = ""
        if output_rss:
            own = results["full pipeline"][1].rss / output_rss
            note = (
                f"; {own:.2f}x parse+print of the pipeline's own output "
                f"({output_rss / 1024:.0f} MiB)"
            )
        emit(
            f"| pipeline peak RSS <= {RSS_RATIO}x parse+print | "
            f"{mark(rss <= RSS_RATIO)} | {rss:.2f}x{note} |"
        )

    emit("")
    if "reference" in wanted:
        sections.reference(bench, designs, selected, results, emit, cores)
    if "shapes" in wanted:
        sections.shapes(bench, selected, emit, workdir, cores)
    if "threads" in wanted:
        sections.threads(
            bench, selected, (designs["10N"][0], "10N"), emit, cores, args.thread_rounds
        )
    if "allocator" in wanted and args.compare_svt_opt:
        sections.allocator(
            bench,
            PASSES,
            (designs["10N"][0], "10N"),
            args.compare_svt_opt,
            emit,
            cores,
            args.thread_rounds,
        )
    if "plot" in wanted:
        out_dir = (
            os.path.dirname(os.path.abspath(args.out)) if args.out != "-" else workdir
        )
        sections.plot(
            bench,
            selected,
            designs,
            results,
            baseline,
            emit,
            out_dir,
            workdir,
            args.modules,
            args.size,
        )

    if "emission" in wanted:
        emission.emission(
            bench,
            designs,
            emit,
            workdir,
            args.svt_translate
            or os.path.join(
                os.path.dirname(os.path.abspath(args.svt_opt)), "svt-translate"
            ),
        )

    if "bytecode" in wanted:
        print("[bench] bytecode", file=sys.stderr)
        bytecode.bytecode(bench, designs, emit, workdir)

    if "real" in wanted:
        tools = os.path.dirname(os.path.abspath(args.svt_opt))
        real.real(
            bench,
            selected,
            "full pipeline",
            emit,
            workdir,
            args.svt_translate or os.path.join(tools, "svt-translate"),
            os.path.join(tools, "svt-import-verilog"),
            shutil.which("yosys"),
        )

    load = os.getloadavg()
    emit(
        f"Load average of the machine at the start of the run: "
        f"{load_start[0]:.1f}; at the end: {load[0]:.1f} (other work "
        "running beside it slows the thread speedups most)."
    )
    text = "\n".join(lines) + "\n"
    sys.stdout.write(text)
    if args.out != "-":
        with open(args.out, "w") as f:
            f.write(
                "# Benchmark results\n\n"
                "Written by `scripts/bench` (bench/run_bench.py).\n\n" + text
            )


if __name__ == "__main__":
    main()
