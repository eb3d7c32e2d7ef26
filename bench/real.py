"""The `real` section of the benchmark: designs written elsewhere
(svtverify.realdesigns), imported through Yosys (scripts/svt-import-verilog),
measured like the generated ones and beside Yosys on the same design.

Per design:

  - its size: the operations of the imported IR;
  - the baseline, parse+print of the imported IR (svt-opt without a pass:
    its -mlir-timing parse and print rows);
  - import: svt-translate --import-yosys-json on the netlist Yosys wrote, the
    translation's timing row less the print time of the same IR (the row
    also verifies and prints the result);
  - every pass alone and the recommended pipeline, with the timing rows of
    the main table;
  - emission: svt-translate --export-verilog, the translation's row less the
    parse time of the same input;

each as a ratio to the baseline. Beside Yosys (its own per-pass timing,
`yosys -d`, on the same files): `write_json` against our import (target
<= 2x), `write_verilog` against our emission (target <= 0.25x), and
`read_verilog; hierarchy; proc; opt` against import + pipeline. Last, the
exponent k of t ~ ops^k for each step, fitted by least squares on the
logarithms over the designs (target: linear, k <= 1.2).

Nothing here asserts a figure; the targets are only marked.
"""

import math
import os
import re
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "verify"))  # svtverify
from svtverify import realdesigns  # noqa: E402

# svt-translate's timing row of the translation in -mlir-output-format=json.
TRANSLATE_ROW = "Translate"

# Targets, marked in the report (never asserted).
IMPORT_RATIO = 2.0
EMIT_RATIO = 0.25
EXPONENT = 1.2


def mark(ok):
    return "yes" if ok else "**no**"


def count_ops(text):
    """The operations of a design as svt-opt prints it: one a line, apart
    from the lines that close regions and the location aliases."""
    return sum(
        1
        for line in text.splitlines()
        if line.strip()
        and not line.lstrip().startswith(("}", "#loc", "^"))
        and line.strip() != "module {"
    )


def yosys_rows(yosys, script, runs):
    """The median seconds of each pass in Yosys's own timing table
    (`yosys -d`) over `runs` runs of `script`."""
    samples = []
    for _ in range(runs):
        proc = subprocess.run(
            [yosys, "-d", "-p", script],
            stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT,
            text=True,
        )
        if proc.returncode != 0:
            raise RuntimeError(f"yosys -p '{script}' failed:\n{proc.stdout[-2000:]}")
        rows = {}
        for match in re.finditer(
            r"^\s*\d+%\s+\d+ calls?\s+([0-9.]+) sec (\S+)", proc.stdout, re.M
        ):
            rows[match.group(2)] = float(match.group(1))
        samples.append(rows)
    names = set().union(*samples)
    return {n: statistics.median(s.get(n, 0.0) for s in samples) for n in names}


def exponent(points):
    """The slope of log t over log ops (least squares), or None."""
    points = [
        (math.log(n), math.log(t))
        for n, t in points
        if n > 0 and t > 0 and not math.isnan(t)
    ]
    if len(points) < 2:
        return None
    mx = statistics.mean(x for x, _ in points)
    my = statistics.mean(y for _, y in points)
    sxx = sum((x - mx) ** 2 for x, _ in points)
    if sxx == 0:
        return None
    return sum((x - mx) * (y - my) for x, y in points) / sxx


def prepare(design, workdir):
    """The design's files as Yosys reads them (adapted copies in `workdir`
    where it needs them)."""
    files = []
    for path in design.files:
        if not design.adapt:
            files.append(path)
            continue
        with open(path) as stream:
            text = design.adapt(stream.read())
        copy = os.path.join(workdir, f"real-{design.name}-{os.path.basename(path)}")
        with open(copy, "w") as stream:
            stream.write(text)
        files.append(copy)
    return files


def real(bench, passes, pipeline, emit, workdir, translate, importer, yosys):
    """Emits the real-designs tables (see the module's description).
    `passes` are the main table's (label, pipeline, rows, nested) entries;
    `pipeline` is the recommended pipeline's label among them."""
    if not (yosys and os.path.exists(translate) and os.path.exists(importer)):
        emit("## Real designs\n\nyosys, svt-translate or svt-import-verilog missing.\n")
        return
    measured = []
    for design in realdesigns.DESIGNS:
        if design.missing() or design.skip:
            why = design.skip or "not found"
            print(f"[bench] real: {design.name}: {why}", file=sys.stderr)
            continue
        print(f"[bench] real: {design.name}", file=sys.stderr)
        files = prepare(design, workdir)
        mlir = os.path.join(workdir, f"real-{design.name}.mlir")
        netlist = os.path.join(workdir, f"real-{design.name}.json")
        proc = subprocess.run(
            [sys.executable, importer, "--keep-json", netlist, "-o", mlir]
            + (["--library"] if design.library else ["--top", design.top])
            + ["-D" + define for define in design.defines]
            + ["-I" + os.path.dirname(path) for path in design.files]
            + files,
            stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT,
            text=True,
        )
        if proc.returncode != 0:
            emit(f"{design.name}: import failed: {proc.stdout.strip()[-300:]}")
            continue
        with open(mlir) as stream:
            ops = count_ops(stream.read())
        base = bench.measure(mlir)
        baseline = base.parse + base.print
        imported = bench.measure(
            netlist, rows=[TRANSLATE_ROW], tool=translate, extra=["--import-yosys-json"]
        )
        import_time = max(imported.time - base.print, 0.0)
        steps = {}
        for label, pipe, rows, _ in passes:
            try:
                steps[label] = bench.measure(mlir, pipe, rows).time
            except RuntimeError:
                # sv-trace-iverilog needs one top; a cell library has many.
                steps[label] = float("nan")
        emission = bench.measure(
            mlir, rows=[TRANSLATE_ROW], tool=translate, extra=["--export-verilog"]
        )
        emit_time = max(emission.time - base.parse, 0.0)
        options = "".join(f" -D{define}" for define in design.defines) + "".join(
            f" -I{os.path.dirname(path)}" for path in design.files
        )
        reads = " ".join(f"read_verilog{options} {path};" for path in files)
        top = f" -top {design.top}" if design.top else ""
        front = f"{reads} hierarchy -check{top}; proc;"
        written = yosys_rows(
            yosys,
            f"{front} memory_collect; write_json {workdir}/yosys-{design.name}.json;"
            f" write_verilog {workdir}/yosys-{design.name}.v",
            bench.runs,
        )
        optimised = yosys_rows(yosys, f"{front} opt", bench.runs)
        measured.append(
            {
                "name": design.name,
                "ops": ops,
                "baseline": baseline,
                "import": import_time,
                "steps": steps,
                "emission": emit_time,
                "write_json": written.get("write_json", 0.0),
                "write_verilog": written.get("write_verilog", 0.0),
                "front": sum(optimised.values()),
            }
        )
    if not measured:
        return

    labels = [label for label, _, _, _ in passes]
    emit("## Real designs")
    emit("")
    emit(
        "Designs written elsewhere (scripts/real-designs' list), imported "
        "through Yosys; every step as a multiple of parse+print of the "
        "imported IR (its -mlir-timing parse and print rows, in seconds in "
        "the third column). import: the translation of Yosys's netlist less "
        "the printing of its result; emission: svt-translate "
        "--export-verilog less the parse of its input."
    )
    emit("")
    emit(
        "| design | operations | parse+print | import | "
        + " | ".join(labels)
        + " | emission |"
    )
    emit("|---|---|---|---|" + "---|" * len(labels) + "---|")
    for m in measured:
        b = m["baseline"]
        cells = [
            "n/a" if math.isnan(m["steps"][label]) else f"{m['steps'][label] / b:.3f}"
            for label in labels
        ]
        emit(
            f"| {m['name']} | {m['ops']} | {b:.4f} | {m['import'] / b:.3f} | "
            + " | ".join(cells)
            + f" | {m['emission'] / b:.3f} |"
        )
    emit("")
    emit(
        "Beside Yosys on the same design (seconds; Yosys's own per-pass "
        "timing, `yosys -d`): its `write_json` against our import of that "
        "netlist, its `write_verilog` against our emission of the imported "
        "design, and its `read_verilog; hierarchy; proc; opt` against our "
        "import + the recommended pipeline."
    )
    emit("")
    emit(
        "| design | write_json | import | x | write_verilog | emission | x "
        "| read_verilog..opt | import + pipeline | x |"
    )
    emit("|---|---|---|---|---|---|---|---|---|---|")

    def ratio(a, b):
        return a / b if b > 0 else float("nan")

    for m in measured:
        ours = m["import"] + m["steps"][pipeline]
        emit(
            f"| {m['name']} | {m['write_json']:.4f} | {m['import']:.4f} "
            f"| {ratio(m['import'], m['write_json']):.2f} "
            f"| {m['write_verilog']:.4f} | {m['emission']:.4f} "
            f"| {ratio(m['emission'], m['write_verilog']):.2f} "
            f"| {m['front']:.4f} | {ours:.4f} | {ratio(ours, m['front']):.2f} |"
        )
    emit("")

    fits = {"import": exponent([(m["ops"], m["import"]) for m in measured])}
    for label in labels:
        fits[label] = exponent([(m["ops"], m["steps"][label]) for m in measured])
    fits["emission"] = exponent([(m["ops"], m["emission"]) for m in measured])
    fits["parse+print"] = exponent([(m["ops"], m["baseline"]) for m in measured])
    sizes = sorted(m["ops"] for m in measured)
    emit(
        f"Exponent k of t ~ operations^k, least squares on the logarithms over "
        f"the {len(measured)} designs ({sizes[0]} to {sizes[-1]} operations):"
    )
    emit("")
    emit("| step | k |")
    emit("|---|---|")
    for label, k in fits.items():
        emit(f"| {label} | {'' if k is None else f'{k:.2f}'} |")
    emit("")
    worst_import = max(measured, key=lambda m: ratio(m["import"], m["write_json"]))
    worst_emit = max(measured, key=lambda m: ratio(m["emission"], m["write_verilog"]))
    known = {k: v for k, v in fits.items() if v is not None and k != "parse+print"}
    emit("| target | met | worst |")
    emit("|---|---|---|")
    value = ratio(worst_import["import"], worst_import["write_json"])
    emit(
        f"| import <= {IMPORT_RATIO:g}x Yosys's write_json | "
        f"{mark(value <= IMPORT_RATIO)} | {worst_import['name']}: {value:.2f}x |"
    )
    value = ratio(worst_emit["emission"], worst_emit["write_verilog"])
    emit(
        f"| emission <= {EMIT_RATIO:g}x Yosys's write_verilog | "
        f"{mark(value <= EMIT_RATIO)} | {worst_emit['name']}: {value:.2f}x |"
    )
    if known:
        step, k = max(known.items(), key=lambda kv: kv[1])
        emit(
            f"| every step linear in design size (k <= {EXPONENT:g}) | "
            f"{mark(k <= EXPONENT)} | {step}: {k:.2f} |"
        )
    emit("")
