"""How readable the emitted Verilog is, measured on sets of designs.

Each design goes through `svt-translate --recommended-pipeline
--export-split-verilog` in one step (so that the locations of its file
reach the output), and every file written is measured:

  names      the wires the emitter made (declarations less the registers
             and wires of the IR), and how many of them carry a name from
             the design rather than `_GEN`; among them the wires that hold
             a plain read of a named signal (`_GEN = x;` or `x_0 = x;`),
             whose value the IR names, and how many are named after it;
  lines      the longest line, and the lines longer than the limit;
  verilator  the warnings of `verilator --lint-only -Wall` with the given
             waivers, by category;
  iverilog   the warning lines of `iverilog -g2012`.

Outputs a tool cannot read (as scripts/lint-verilog decides) are left out
for that tool and counted.
"""

import os
import re
import shutil
import subprocess
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor

DECLARATION = re.compile(r"^  (?:  )?(?:wire|logic|struct)\b", re.M)
GENERATED = re.compile(r"^_GEN(?:_\d+)?$")
PIPELINE = (
    "builtin.module(hw-stub-external-modules,"
    "hw.module(hw-legalize-modules,hw-cleanup,prettify-verilog),"
    "sv-mask-non-synthesizable,hw-export-module-hierarchy)"
)
# An assignment of a plain read: `x = name;` or `assign x = name[3];`.
PLAIN_READ = re.compile(
    r"^\s*(?:assign\s+)?([A-Za-z_][\w$]*)\s*=\s*([A-Za-z_][\w$]*)"
    r"(?:\[[^\]]*\]|\.\w+)*;",
    re.M,
)
STORAGE = re.compile(r"=\s*sv\.(?:reg|wire)\b")
WARNING = re.compile(r"^%Warning-([A-Z0-9_]+):", re.M)
# Outputs a tool does not read (see scripts/lint-verilog).
UNREADABLE = {
    "verilator": re.compile(r"struct \{"),
    "iverilog": re.compile(
        r"struct packed \{[^}]*\} \[|'\{|\]\[(?s:.*)\[[A-Za-z_][^\]:]* [+-]: "
    ),
}
NO_DEFAULT = re.compile(r"^\s*parameter\b[^=\n]*(,|$)", re.M)


def run(argv, cwd=None, stdin=None, timeout=120):
    try:
        p = subprocess.run(
            argv, cwd=cwd, input=stdin, capture_output=True, text=True, timeout=timeout
        )
        return p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired:
        return -1, "", "timeout"


def declared_names(text):
    """The names the module-level declarations of `text` declare."""
    names = []
    for match in DECLARATION.finditer(text):
        depth, i = 0, match.start()
        while i < len(text):
            c = text[i]
            if c == "{":
                depth += 1
            elif c == "}":
                depth -= 1
            elif c in ";=" and depth == 0:
                break
            i += 1
        head = re.sub(r"\[[^\]]*\]", " ", text[match.start() : i])
        found = re.findall(r"[A-Za-z_][\w$]*", head[head.rfind("}") + 1 :])
        if found:
            names.append(found[-1])
    return names


class Measure:
    """The figures of one set of designs."""

    def __init__(self, name):
        self.name = name
        self.designs = 0
        self.emitted = 0
        self.wires = 0
        self.named = 0
        self.reads = 0
        self.named_reads = 0
        self.longest = 0
        self.lines = 0
        self.over = 0
        self.warnings = Counter()
        self.linted = 0
        self.icarus_warnings = 0
        self.icarus_checked = 0

    def row(self):
        share = 100.0 * self.named / self.wires if self.wires else 100.0
        reads = 100.0 * self.named_reads / self.reads if self.reads else 100.0
        warnings = ", ".join(f"{k} {v}" for k, v in sorted(self.warnings.items()))
        return (
            f"| {self.name} | {self.emitted}/{self.designs} | {self.wires} | "
            f"{share:.1f}% | {self.reads}: {reads:.1f}% | "
            f"{self.longest} | {self.over} | "
            f"{sum(self.warnings.values())} ({warnings or '-'}) in {self.linted} | "
            f"{self.icarus_warnings} in {self.icarus_checked} |"
        )


HEADER = (
    "| designs | emitted | emitter wires | with a design name "
    "| wires of a plain read: with its name | longest line "
    "| lines over the limit | verilator -Wall warnings | iverilog warnings |\n"
    "|---|---|---|---|---|---|---|---|---|"
)


class Measurer:
    def __init__(self, svt_opt, svt_translate, waivers, limit, jobs, two_step):
        self.two_step = two_step
        self.svt_opt = svt_opt
        self.svt_translate = svt_translate
        self.waivers = waivers
        self.limit = limit
        self.jobs = jobs
        self.work = tempfile.mkdtemp(prefix="measure-verilog-")

    def close(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def measure_one(self, index, text, measure):
        base = os.path.join(self.work, f"{measure.name}-{index}")
        source = base + ".mlir"
        with open(source, "w") as f:
            f.write(text)
        outdir = base + ".d"
        rc, ir, _ = run([self.svt_opt, source, "--pass-pipeline=" + PIPELINE])
        if rc != 0:
            return None
        storage = len(STORAGE.findall(ir))
        if self.two_step:
            # A driver without the one-step options: its passes in svt-opt.
            source = base + ".after.mlir"
            with open(source, "w") as f:
                f.write(ir)
            passes = []
        else:
            passes = ["--recommended-pipeline"]
        rc, _, _ = run(
            [self.svt_translate]
            + passes
            + ["--export-split-verilog", f"--output-dir={outdir}", source]
        )
        if rc != 0:
            return None
        return outdir, storage

    def files(self, outdir):
        with open(os.path.join(outdir, "filelist.f")) as f:
            return [line.strip() for line in f if line.strip()]

    def lint(self, outdir, texts, measure):
        joined = "\n".join(texts)
        if NO_DEFAULT.search(joined) or not re.search(r"^module ", joined, re.M):
            return
        if shutil.which("verilator") and not UNREADABLE["verilator"].search(joined):
            _, _, err = run(
                [
                    "verilator",
                    "--lint-only",
                    "-Wall",
                    "-Wno-fatal",
                    self.waivers,
                    "-f",
                    "filelist.f",
                ],
                cwd=outdir,
            )
            if "Internal Error" not in err:
                measure.linted += 1
                measure.warnings.update(WARNING.findall(err))
        if shutil.which("iverilog") and not UNREADABLE["iverilog"].search(joined):
            rc, out, err = run(
                [
                    "iverilog",
                    "-g2012",
                    "-gsupported-assertions",
                    "-o",
                    # iverilog marks its output executable: never /dev/null.
                    os.path.join(outdir, "lint.vvp"),
                    "-c",
                    "filelist.f",
                ],
                cwd=outdir,
            )
            if rc == 0:
                measure.icarus_checked += 1
                measure.icarus_warnings += sum(
                    "warning" in line for line in (out + err).splitlines()
                )

    def measure(self, name, texts):
        """Measures the designs `texts`; returns the Measure."""
        measure = Measure(name)
        measure.designs = len(texts)
        with ThreadPoolExecutor(self.jobs) as pool:
            results = list(
                pool.map(
                    lambda item: self.measure_one(item[0], item[1], measure),
                    enumerate(texts),
                )
            )
        for result in results:
            if result is None:
                continue
            outdir, storage = result
            measure.emitted += 1
            texts = self.read(outdir)
            declared = [name for text in texts for name in declared_names(text)]
            made = max(len(declared) - storage, 0)
            generated = sum(bool(GENERATED.match(name)) for name in declared)
            measure.wires += made
            measure.named += max(made - generated, 0)
            # The wires that hold a read of a named signal: the IR names
            # their value.
            names = set(declared)
            for text in texts:
                for target, source in PLAIN_READ.findall(text):
                    snapshot = GENERATED.match(target) or re.fullmatch(
                        re.escape(source) + r"_\d+", target
                    )
                    if target in names and snapshot and not GENERATED.match(source):
                        measure.reads += 1
                        measure.named_reads += not GENERATED.match(target)
            for text in texts:
                for line in text.splitlines():
                    measure.lines += 1
                    measure.longest = max(measure.longest, len(line))
                    measure.over += len(line) > self.limit
        with ThreadPoolExecutor(self.jobs) as pool:
            list(
                pool.map(
                    lambda r: self.lint(r[0], self.read(r[0]), measure),
                    [r for r in results if r],
                )
            )
        return measure

    def read(self, outdir):
        texts = []
        for path in self.files(outdir):
            with open(os.path.join(outdir, path)) as f:
                texts.append(f.read())
        return texts
