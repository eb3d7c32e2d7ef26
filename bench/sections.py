"""The benchmark's sections beyond the main table (used by run_bench.py).

  reference   rows that tell what a pass could cost at best: a pass that only
              walks every operation (bench-one-walk, in the benchmark's own
              driver svt-bench-opt), MLIR's cse and canonicalize nested on
              hw.module, each with the verifier on and off; then every pass
              as a multiple of the walk, with the verifier on and off
  shapes      the worst-case shapes of svtverify.designs.shapes at x1 and x10: each
              pass's growth t(10x)/t(x) against the parse time's own growth
              on the same designs
  threads     speedups of the module-nested passes and of the pipeline at 1,
              2, 4, 8 and all cores (the runs pinned with taskset, so that
              MLIR's thread pool takes that many threads), over serial runs
              (--mlir-disable-threading) interleaved with them, the verifier
              on and off, the machine's load average recorded with each run
  plot        time against design size for parse and every pass (PNG, with
              matplotlib), linked from the results

Nothing here asserts a figure; the targets are only marked.
"""

import os
import shutil
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "verify"))  # svtverify
from svtverify import designs as generators  # noqa: E402
from svtverify.designs import shapes as worst_shapes  # noqa: E402

NESTED = "Pipeline Collection : ['hw.module']"
VERIFIER_OFF = ("--verify-each=false",)

# (label, pipeline, timing rows, anchored on hw.module)
REFERENCES = [
    ("one walk", "builtin.module(bench-one-walk)", ["BenchOneWalk"], False),
    (
        "one walk on hw.module",
        "builtin.module(hw.module(bench-one-walk))",
        [NESTED],
        True,
    ),
    ("cse on hw.module", "builtin.module(hw.module(cse))", [NESTED], True),
    (
        "canonicalize on hw.module",
        "builtin.module(hw.module(canonicalize))",
        [NESTED],
        True,
    ),
]

# Targets, marked in the report (never asserted).
WALK_RATIO = 4.0
GROWTH_RATIO = 1.2
SPEEDUP = 3.0
SPEEDUP_CORES = 8


def div(a, b):
    return a / b if b > 0 else float("nan")


def mark(ok):
    return "yes" if ok else "**no**"


def loaded(loads, cores):
    """True when the machine was busy with other work during a measurement:
    its one-minute load average above half the cores."""
    return bool(loads) and max(loads) > cores / 2


def load_text(loads):
    if not loads:
        return ""
    low, high = min(loads), max(loads)
    return f"{low:.1f}" if high - low < 0.05 else f"{low:.1f}-{high:.1f}"


def reference(bench, designs, passes, results, emit, cores):
    """The reference rows, then every measured pass against the walk."""
    if not bench.bench_opt:
        emit("(No svt-bench-opt: the reference rows are left out.)")
        return {}
    emit("## Reference rows")
    emit("")
    emit(
        "What a pass over the whole design costs at the least: "
        "`bench-one-walk` visits every operation once and changes nothing "
        "(svt-bench-opt); cse and canonicalize are MLIR's own passes, "
        "nested on hw.module like ours. Verifier off: `--verify-each=false`."
    )
    emit("")
    emit("| reference | t(N) | t(10N) | t(10N)/t(N) | t(10N) verifier off " "| load |")
    emit("|---|---|---|---|---|---|")
    refs = {}
    for label, pipeline, rows, _ in REFERENCES:
        print(f"[bench] reference: {label}", file=sys.stderr)
        small = bench.measure(
            designs["N"][0], pipeline, rows, runs=3 * bench.runs, tool=bench.bench_opt
        )
        large = bench.measure(designs["10N"][0], pipeline, rows, tool=bench.bench_opt)
        off = bench.measure(
            designs["10N"][0], pipeline, rows, extra=VERIFIER_OFF, tool=bench.bench_opt
        )
        refs[label] = (small, large, off)
        loads = large.loads + off.loads
        emit(
            f"| {label} | {small.time:.4f} | {large.time:.4f} "
            f"| {div(large.time, small.time):.2f} | {off.time:.4f} "
            f"| {load_text(loads)}{' (loaded)' if loaded(loads, cores) else ''} |"
        )
    emit("")

    emit(
        "Every pass as a multiple of the walk with the same anchoring (the "
        "module-nested passes against the walk on hw.module, the others and "
        "the pipeline against the walk of the top-level module), on 10N."
    )
    emit("")
    emit(
        f"| pass | t(10N) | x walk | t(10N) verifier off | x walk, verifier "
        f"off | <= {WALK_RATIO:g}x |"
    )
    emit("|---|---|---|---|---|---|")
    worst = None
    for label, pipeline, rows, nested in passes:
        if label not in results:
            continue
        print(f"[bench] verifier off: {label}", file=sys.stderr)
        large = results[label][1]
        off = bench.measure(designs["10N"][0], pipeline, rows, extra=VERIFIER_OFF)
        walk = refs[
            "one walk on hw.module"
            if nested and label != "full pipeline"
            else "one walk"
        ]
        on_ratio = div(large.time, walk[1].time)
        off_ratio = div(off.time, walk[2].time)
        if label != "full pipeline" and (not worst or off_ratio > worst[1]):
            worst = (label, off_ratio)
        emit(
            f"| {label} | {large.time:.4f} | {on_ratio:.2f} "
            f"| {off.time:.4f} | {off_ratio:.2f} "
            f"| {'' if label == 'full pipeline' else mark(off_ratio <= WALK_RATIO)} |"
        )
    emit("")
    if worst:
        emit(
            f"Worst pass against the walk, verifier off: {worst[0]} at "
            f"{worst[1]:.2f}x (target {WALK_RATIO:g}x: "
            f"{mark(worst[1] <= WALK_RATIO)})."
        )
        emit("")
    return refs


def output_size(bench, path, pipeline, workdir):
    """The size in bytes of what svt-opt prints after `pipeline`."""
    out = os.path.join(workdir, "shape-output.mlir")
    bench.measure(path, pipeline, runs=1, output=out)
    size = os.path.getsize(out)
    os.remove(out)
    return size


def shapes(bench, passes, emit, workdir, cores):
    """The worst-shape table."""
    by_label = {p[0]: p for p in passes}
    emit("## Worst shapes")
    emit("")
    emit(
        "Each shape of `scripts/gen-shape` at its base size (x1) and ten "
        "times that (x10); growth is t(x10)/t(x1) of the pass's own timing "
        "row (for a module-nested pass the pass alone, without the "
        "verifier), "
        "over the parse time's own growth on the same two designs "
        f"(target <= {GROWTH_RATIO:g}). hw-export-module-hierarchy writes "
        "JSON whose size grows faster than the design on a deep hierarchy "
        "(its indentation grows with the depth), so its growth is taken per "
        "byte of output."
    )
    emit("")
    emit(
        "| shape | pass | operations x1 | t(x1) | t(x10) | growth "
        "| parse growth | ratio | met | load |"
    )
    emit("|---|---|---|---|---|---|---|---|---|---|")
    worst = {}
    for shape, (_, _, labels) in worst_shapes.SHAPES.items():
        paths, ops = {}, {}
        for scale in (1, 10):
            text = worst_shapes.generate(shape, scale)
            path = os.path.join(workdir, f"shape-{shape}-x{scale}.mlir")
            with open(path, "w") as f:
                f.write(text)
            paths[scale] = path
            ops[scale] = generators.count_ops(text)
        for label in labels:
            if label not in by_label:
                continue
            print(f"[bench] shape {shape}: {label}", file=sys.stderr)
            # A nested pass's own row: a shape has one module, whose
            # verification and dispatch are MLIR's, not the pass's.
            _, pipeline, rows, nested = by_label[label]
            rows = nested if nested else rows
            one = bench.measure(paths[1], pipeline, rows, runs=3 * bench.runs)
            ten = bench.measure(paths[10], pipeline, rows)
            growth = div(ten.time, one.time)
            parse_growth = div(ten.parse, one.parse)
            size_note = ""
            if label == "hw-export-module-hierarchy":
                plain = {
                    s: output_size(bench, paths[s], None, workdir) for s in (1, 10)
                }
                written = {
                    s: output_size(bench, paths[s], pipeline, workdir) - plain[s]
                    for s in (1, 10)
                }
                if written[1] > 0:
                    parse_growth = written[10] / written[1]
                    size_note = " (JSON bytes)"
            ratio = div(growth, parse_growth)
            loads = one.loads + ten.loads
            if label not in worst or ratio > worst[label][1]:
                worst[label] = (shape, ratio)
            emit(
                f"| {shape} | {label} | {ops[1]} | {one.time:.4f} "
                f"| {ten.time:.4f} | {growth:.2f} "
                f"| {parse_growth:.2f}{size_note} | {ratio:.2f} "
                f"| {mark(ratio <= GROWTH_RATIO)} "
                f"| {load_text(loads)}{' (loaded)' if loaded(loads, cores) else ''} |"
            )
    emit("")
    if worst:
        emit(
            "Worst shape per pass: "
            + "; ".join(
                f"{label}: {shape} {ratio:.2f}"
                for label, (shape, ratio) in sorted(worst.items())
            )
            + "."
        )
        emit("")
    return worst


def thread_counts(cores):
    counts = [n for n in (1, 2, 4, 8) if n < cores]
    return counts + [cores]


def threads(bench, passes, design, emit, cores, rounds):
    """The thread sweep on `design` (path, label)."""
    taskset = shutil.which("taskset")
    if not taskset:
        emit("(No taskset: the thread sweep is left out.)")
        return {}
    path, name = design
    counts = thread_counts(cores)
    emit("## Threads")
    emit("")
    emit(
        f"Speedup on {name} = serial time (`--mlir-disable-threading`) over "
        "the time with threads, the runs pinned to the first n cores with "
        "taskset (MLIR's thread pool then takes n threads). For the passes "
        "the time is the nested pipeline's row (dispatch included); for the "
        "pipeline the sum of its top-level rows. Serial and threaded runs "
        f"alternate, {rounds} rounds; medians. Load: the one-minute load "
        "average before the runs of the row; a row run while it exceeded "
        "half the cores is marked loaded."
    )
    emit("")
    emit(
        "| pass | verifier | serial | "
        + " | ".join(f"{n} core{'s' if n > 1 else ''}" for n in counts)
        + " | load |"
    )
    emit("|---|---|---|" + "---|" * len(counts) + "---|")
    sweep = {}
    for label, pipeline, rows, nested in passes:
        if not nested:
            continue
        for verifier in (True, False):
            print(
                f"[bench] threads: {label}, verifier " f"{'on' if verifier else 'off'}",
                file=sys.stderr,
            )
            extra = () if verifier else VERIFIER_OFF
            serial, threaded, loads = [], {n: [] for n in counts}, []
            for _ in range(rounds):
                sample = bench.measure(
                    path, pipeline, rows, threads=False, runs=1, extra=extra
                )
                serial.append(sample.time)
                loads += sample.loads
                for n in counts:
                    sample = bench.measure(
                        path,
                        pipeline,
                        rows,
                        runs=1,
                        extra=extra,
                        prefix=(taskset, "-c", f"0-{n - 1}"),
                    )
                    threaded[n].append(sample.time)
                    loads += sample.loads
            base = statistics.median(serial)
            speedups = {n: div(base, statistics.median(threaded[n])) for n in counts}
            sweep[(label, verifier)] = (base, speedups, loads)
            emit(
                f"| {label} | {'on' if verifier else 'off'} | {base:.3f} | "
                + " | ".join(f"{speedups[n]:.2f}x" for n in counts)
                + f" | {load_text(loads)}"
                f"{' (loaded)' if loaded(loads, cores) else ''} |"
            )
    emit("")
    pipeline = [v for (label, _), v in sweep.items() if label == "full pipeline"]
    if pipeline and cores >= SPEEDUP_CORES:
        best = max(v[1][max(counts)] for v in pipeline)
        emit(
            f"Pipeline with threads, best of verifier on/off on {cores} "
            f"cores: {best:.2f}x its serial time (target {SPEEDUP:g}x: "
            f"{mark(best >= SPEEDUP)})."
        )
        emit("")
    return sweep


def plot(
    bench, passes, designs, results, baseline, emit, out_dir, workdir, modules, size
):
    """Time against design size, for parse and every pass, as a PNG."""
    try:
        import matplotlib

        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        emit(
            "(No matplotlib: the plot is left out; scripts/bench installs "
            "python3-matplotlib.)"
        )
        return
    # A third size between N and 10N, so the lines show their shape.
    mid = os.path.join(workdir, "design-3N.mlir")
    text = generators.generate(1, 3 * modules, size, stress=False)
    with open(mid, "w") as f:
        f.write(text)
    sizes = {
        "N": designs["N"][2],
        "3N": generators.count_ops(text),
        "10N": designs["10N"][2],
    }
    mid_base = bench.measure(mid)
    series = {"parse": [baseline["N"].parse, mid_base.parse, baseline["10N"].parse]}
    for label, pipeline, rows, _ in passes:
        if label not in results:
            continue
        print(f"[bench] plot: {label} on 3N", file=sys.stderr)
        sample = bench.measure(mid, pipeline, rows)
        series[label] = [results[label][0].time, sample.time, results[label][1].time]
    xs = [sizes["N"], sizes["3N"], sizes["10N"]]
    fig, ax = plt.subplots(figsize=(8, 6))
    for label, ys in series.items():
        style = "k-o" if label == "parse" else "-o"
        ax.plot(
            xs,
            ys,
            style,
            label=label,
            linewidth=2 if label == "parse" else 1,
            markersize=3,
        )
    ax.set_xscale("log")
    ax.set_yscale("log")
    ax.set_xlabel("operations in the design")
    ax.set_ylabel("time (s, -mlir-timing wall)")
    ax.set_title("SVTransforms passes against design size (threads on)")
    ax.grid(True, which="both", alpha=0.3)
    ax.legend(fontsize=7, loc="upper left")
    fig.tight_layout()
    png = os.path.join(out_dir, "results-scaling.png")
    fig.savefig(png, dpi=100)
    plt.close(fig)
    emit("## Time against design size")
    emit("")
    emit("![time against design size](results-scaling.png)")
    emit("")
    emit(
        "Parse and every pass on N, 3N and 10N (log-log; a line parallel to "
        "parse grows like parse)."
    )
    emit("")


# (label, pipeline, timing rows, with threads, extra options)
ALLOCATOR_ROWS = [
    ("parse+print", None, [], True, ()),
    (
        "hw-cleanup, verifier off, threads",
        "builtin.module(hw.module(hw-cleanup))",
        [NESTED],
        True,
        VERIFIER_OFF,
    ),
    (
        "hw-cleanup, verifier off, serial",
        "builtin.module(hw.module(hw-cleanup))",
        [NESTED],
        False,
        VERIFIER_OFF,
    ),
]


def allocator(bench, passes, design, other, emit, cores, rounds):
    """svt-opt against `other`, the same driver built with another
    allocator, run alternately on `design` (path, label)."""
    path, name = design
    pipeline = next(p for p in passes if p[0] == "full pipeline")
    rows = ALLOCATOR_ROWS + [
        ("full pipeline, threads", pipeline[1], pipeline[2], True, ()),
        ("full pipeline, serial", pipeline[1], pipeline[2], False, ()),
    ]
    emit("## Allocator")
    emit("")
    emit(
        f"This build's svt-opt (`{bench.svt_opt}`) against `{other}`, run "
        f"alternately on {name}, {rounds} rounds; medians. Time: the row's "
        "time (parse for parse+print); RSS: peak resident memory."
    )
    emit("")
    emit("| run | time | time, other | RSS (MiB) | RSS, other (MiB) | load |")
    emit("|---|---|---|---|---|---|")
    for label, pipe, timing, threaded, extra in rows:
        print(f"[bench] allocator: {label}", file=sys.stderr)
        mine, theirs = [], []
        for _ in range(rounds):
            mine.append(
                bench.measure(path, pipe, timing, threads=threaded, runs=1, extra=extra)
            )
            theirs.append(
                bench.measure(
                    path,
                    pipe,
                    timing,
                    threads=threaded,
                    runs=1,
                    extra=extra,
                    tool=other,
                )
            )

        def med(samples, attr):
            return statistics.median(getattr(s, attr) for s in samples)

        attr = "time" if timing else "parse"
        loads = [l for s in mine + theirs for l in s.loads]
        emit(
            f"| {label} | {med(mine, attr):.3f} | {med(theirs, attr):.3f} "
            f"| {med(mine, 'rss') / 1024:.0f} | {med(theirs, 'rss') / 1024:.0f} "
            f"| {load_text(loads)}{' (loaded)' if loaded(loads, cores) else ''} |"
        )
    emit("")
