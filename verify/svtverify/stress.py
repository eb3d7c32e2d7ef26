"""Stress runs of svt-opt: the runs of a seed's design, how one run is
classified (crash, not built, expected, ok, fault), the determinism and
round-trip checks, and the batching of seeds through -split-input-file.
scripts/stress is the command line; its help says what each class means.
"""

import os
import random
import re
import shlex
import shutil
import subprocess
import tempfile
import time

from . import designs
from .emit.tools import ROOT

PIPELINE = (
    "hw-stub-external-modules,"
    "hw.module(hw-legalize-modules,hw-cleanup,prettify-verilog),"
    "sv-mask-non-synthesizable,hw-export-module-hierarchy"
)
CALLOUT = "hw-generator-callout{schema-name=fifo_gen " "generator-executable=echo}"


def shuffled(seed):
    """A pass list drawn from the seed: some of the passes, in any order, with
    options of their own. Four neighbouring seeds share one, so that batches
    stay large."""
    rng = random.Random(seed // 4 * 7919 + 17)
    outer = [
        lambda: "hw-stub-external-modules",
        lambda: "hw-export-module-hierarchy",
        lambda: rng.choice(
            [
                "hw-eliminate-inout-ports",
                "hw-eliminate-inout-ports{read-suffix=_i " "write-suffix=_o}",
                "hw-eliminate-inout-ports{read-suffix= " "write-suffix=_wr}",
            ]
        ),
        lambda: "sv-mask-non-synthesizable{mode=%s macro=%s}"
        % (
            rng.choice(["ifdef", "delete"]),
            rng.choice(["SYNTHESIS", "VERILATOR", "M0", "NEW_MACRO", '""']),
        ),
        lambda: "sv-trace-iverilog{top-only=%s module=%s dir-name=%s}"
        % (
            rng.choice(["true", "false", "false"]),
            rng.choice(['""', "M0", "M1", "Ext0"]),
            rng.choice(["./", "out/", '""']),
        ),
        lambda: (
            "hw-generator-callout{schema-name=%s generator-executable=echo "
            "generator-executable-arguments=%s}"
            % (rng.choice(["fifo_gen", "other_gen"]), rng.choice(['""', "a;;b", "-x"]))
        ),
    ]
    inner = [
        lambda: "hw-legalize-modules",
        lambda: "prettify-verilog",
        lambda: "hw-cleanup{merge-always-blocks=%s}" % rng.choice(["true", "false"]),
    ]
    steps = []
    for _ in range(rng.randint(2, 8)):
        if rng.random() < 0.4:
            group = [rng.choice(inner)() for _ in range(rng.randint(1, 3))]
            steps.append("hw.module(" + ",".join(group) + ")")
        else:
            steps.append(rng.choice(outer)())
    return "builtin.module(" + ",".join(steps) + ")"


# (name, pass pipeline): every pass alone, some with other options, the
# pipeline, and the pipeline with the remaining passes around it.
RUNS = [
    ("stub", "builtin.module(hw-stub-external-modules)"),
    ("legalize", "builtin.module(hw.module(hw-legalize-modules))"),
    ("cleanup", "builtin.module(hw.module(hw-cleanup))"),
    (
        "cleanup-nomerge",
        "builtin.module(hw.module(hw-cleanup{merge-always-blocks=false}))",
    ),
    ("prettify", "builtin.module(hw.module(prettify-verilog))"),
    ("mask", "builtin.module(sv-mask-non-synthesizable)"),
    ("mask-delete", "builtin.module(sv-mask-non-synthesizable{mode=delete})"),
    ("export", "builtin.module(hw-export-module-hierarchy)"),
    ("inout", "builtin.module(hw-eliminate-inout-ports)"),
    ("trace", "builtin.module(sv-trace-iverilog{top-only=false})"),
    ("trace-top", "builtin.module(sv-trace-iverilog)"),
    ("callout", f"builtin.module({CALLOUT})"),
    ("pipeline", f"builtin.module({PIPELINE})"),
    (
        "all",
        f"builtin.module({CALLOUT},hw-eliminate-inout-ports,{PIPELINE},"
        "sv-trace-iverilog{top-only=false})",
    ),
    # Passes in an order and with options drawn from the seed.
    ("shuffled", shuffled),
    # Every pass once more on what the passes made of the design.
    (
        "all-twice",
        f"builtin.module({CALLOUT},hw-eliminate-inout-ports,"
        f"{PIPELINE},sv-trace-iverilog{{top-only=false}},"
        f"{CALLOUT},hw-eliminate-inout-ports,{PIPELINE},"
        "sv-trace-iverilog{top-only=false})",
    ),
]

# Diagnostics that a pass documents as its failure (exit status 1).
FAILS = {
    "hw-legalize-modules": [
        r"hw-legalize-modules cannot lower ",
        r"cannot lower a clocked assertion inside a procedural region",
    ],
    "sv-mask-non-synthesizable": [
        r"pass 'sv-mask-non-synthesizable' needs a non-empty 'macro' in "
        r"'ifdef' mode"
    ],
    "hw-eliminate-inout-ports": [
        r"'[\w.]+' op uses hw\.inout port .* but the operation itself is "
        r"unsupported\.",
        r"'hw\.module' op multiple writers of inout port .* is unsupported\.",
        r"'hw\.module' op cannot replace inout port .*: the module already "
        r"has a port named .*",
        r"'hw\.module' op cannot replace inout port .*: its new input and "
        r"output would both be named .*",
        r"'hw\.instance' op connects inout port .*, which its module writes, "
        r"from a procedural region; the assignment that replaces it cannot "
        r"stand there",
        r"'hw\.instance' op connects inout port .*, which its module writes, "
        r"to a register that is also written procedurally; the continuous "
        r"assignment that replaces the connection cannot stand beside that "
        r"write",
        r"cycle detected in instance graph",
    ],
    "sv-trace-iverilog": [
        r"Expected exactly one top level node",
        r"top module is not a HWModuleOp",
        r"cycle detected in instance graph",
    ],
}
# Diagnostics that a pass documents as reported without failing.
SOFT = {
    "hw-export-module-hierarchy": [
        r"instance '.*' of module '@.*' closes a cycle in the instance " r"hierarchy",
        r"element .* of \"firrtl\.moduleHierarchyFile\" is not an output "
        r"file; it is skipped",
        r"the instance hierarchy for .* needs more than \d+ names; the file "
        r"is skipped",
    ],
    "hw-generator-callout": [
        r"portname attribute .* value specified on the rtl\.module\.generated "
        r"operation is not handled, only integer and string types supported\.",
        r"portname attribute .* is missing on the rtl\.module\.generated "
        r"operation\.",
        r"cannot replace the generated module by an external module named "
        r"'.*': the name is already taken",
        r"cannot replace the generated module by an external module: its "
        r"Verilog name is empty",
        r"cannot find executable '.*' in path '.*'",
        r"cannot generate a unique temporary file name",
        r"execution of '.*' failed",
        r"execution of '.*' did not produce any output file named '.*'",
    ],
    "hw-legalize-modules": [
        r"unknown lowering option '.*'",
        r"'hw\.loweringOptions' must be a string attribute",
    ],
    "prettify-verilog": [
        r"unknown lowering option '.*'",
        r"'hw\.loweringOptions' must be a string attribute",
    ],
}
CRASH = re.compile(
    r"LLVM ERROR:|Assertion [`'].*' failed|^Stack dump:|"
    r"PLEASE submit a bug report|ERROR: AddressSanitizer|"
    r"ERROR: LeakSanitizer|: runtime error: |"
    r"UndefinedBehaviorSanitizer",
    re.M,
)
ERROR = re.compile(r"^(?:.*?:\d+:\d+: |<unknown>:0: |[^:\s]*: )?error: (.*)$")
NOT_BUILT = "is not implemented yet"
DIAG = re.compile(r"^(.*?):(\d+):(\d+): (?:error|warning|note|remark): ")
PASS_ARG = re.compile(r"[a-z][a-z-]+[a-z]")


def passes_of(pipeline):
    return set(PASS_ARG.findall(pipeline)) & (
        set(FAILS)
        | set(SOFT)
        | {
            "hw-stub-external-modules",
            "hw-cleanup",
            "prettify-verilog",
            "sv-mask-non-synthesizable",
            "hw-export-module-hierarchy",
        }
    )


def allowed(table, pipeline):
    pats = []
    for p in passes_of(pipeline):
        pats += table.get(p, [])
    return [re.compile(p) for p in pats]


def errors_of(stderr):
    out = []
    for line in stderr.splitlines():
        m = ERROR.match(line)
        if m:
            out.append(m.group(1))
    return out


def classify(rc, stderr, pipeline, timed_out=False, printed=False):
    """Returns (class, detail) of one svt-opt run; see the file comment.
    `printed`: the run wrote its output, so the pipeline succeeded, and an
    exit status of 1 only says that errors were reported on the way."""
    if printed and rc == 1:
        if not errors_of(stderr):
            return "fault", "exit status 1 without a diagnostic"
        rc = 0
    if timed_out:
        return "crash", "timeout"
    if rc < 0 or rc > 1:
        return "crash", f"exit status {rc}"
    m = CRASH.search(stderr)
    if m:
        return "crash", m.group(0)
    if NOT_BUILT in stderr:
        return "not-built", ""
    errors = errors_of(stderr)
    soft = allowed(SOFT, pipeline)
    fails = allowed(FAILS, pipeline)
    if rc == 0:
        bad = [e for e in errors if not any(p.search(e) for p in soft)]
        if bad:
            return "fault", "error reported by a succeeding run: " + bad[0]
        return "ok", ""
    if not errors:
        return "fault", "failed without a diagnostic"
    bad = [e for e in errors if not any(p.search(e) for p in fails + soft)]
    if bad:
        return "fault", "unexpected diagnostic: " + bad[0]
    if not any(any(p.search(e) for p in fails) for e in errors):
        return "fault", "failed with only non-failing diagnostics"
    return "expected", ""


class Runner:
    """Runs seeds, batched through -split-input-file or one by one."""

    def __init__(self, args):
        self.svt_opt = os.path.abspath(args.svt_opt)
        self.timeout = args.timeout
        self.determinism = not args.no_determinism
        self.roundtrip = not args.no_roundtrip
        self.max_modules = args.max_modules
        self.max_size = args.max_size
        self.work = args.work
        self.keep = args.keep
        self.runs = [r for r in RUNS if not args.only or r[0] in args.only]

    def svt(self, cwd, argv, stdin=None, timeout=None):
        env = dict(os.environ, TMPDIR=cwd)
        for attempt in range(5):
            try:
                p = subprocess.run(
                    [self.svt_opt] + argv,
                    cwd=cwd,
                    env=env,
                    input=stdin,
                    capture_output=True,
                    timeout=timeout or self.timeout,
                )
                return (
                    p.returncode,
                    p.stdout,
                    p.stderr.decode(errors="replace"),
                    False,
                )
            except subprocess.TimeoutExpired as e:
                return (
                    -1,
                    e.stdout or b"",
                    (e.stderr or b"").decode(errors="replace"),
                    True,
                )
            except OSError:
                # The binary is being rebuilt under a long run: wait for it.
                if attempt == 4:
                    raise
                time.sleep(2**attempt)

    def reproducer(self, seed, argv):
        gen = (
            f"python3 {shlex.quote(os.path.join(ROOT, 'scripts', 'gen-design'))}"
            f" --stress --seed {seed} --modules {self.max_modules}"
            f" --size {self.max_size}"
        )
        return f"{gen} | {shlex.quote(self.svt_opt)} " + " ".join(
            shlex.quote(a) for a in argv
        )

    def design(self, seed):
        return designs.generate(seed, self.max_modules, self.max_size, True)

    # -- one seed at a time -------------------------------------------------

    def parse_one(self, seed, cwd, path):
        rc, _, err, to = self.svt(cwd, [path])
        cls, detail = classify(rc, err, "", to)
        if cls == "ok":
            return None
        cls = "crash" if cls == "crash" else "bad-input"
        return ("parse", cls, detail or first_error(err), self.reproducer(seed, []))

    def run_one(self, seed, cwd, path, name, pipeline):
        """One run of one seed with its checks: (name, class, detail, command)."""
        argv = [path, f"--pass-pipeline={pipeline}", "-verify-each"]
        rc, out, err, to = self.svt(cwd, argv)
        cls, detail = classify(rc, err, pipeline, to, printed=bool(out.strip()))
        cmd = self.reproducer(seed, argv[1:])
        if cls in ("ok", "expected") and self.determinism:
            for extra in ([], ["--mlir-disable-threading"]):
                rc2, out2, err2, _ = self.svt(cwd, argv + extra)
                if (rc2, out2, err2) != (rc, out, err):
                    cls = "fault"
                    what = "threads off" if extra else "second run"
                    detail = f"nondeterministic output ({what})"
                    cmd = self.reproducer(seed, argv[1:] + extra)
                    break
        if cls == "ok" and self.roundtrip:
            cls, detail = self.roundtrip_one(cwd, out, cls, detail)
        return (name, cls, detail, cmd)

    def roundtrip_one(self, cwd, out, cls, detail):
        rc3, out3, err3, to3 = self.svt(cwd, ["-"], stdin=out)
        if rc3 == 0 and out3 == out:
            return cls, detail
        cls3, _ = classify(rc3, err3, "", to3)
        return (
            "crash" if cls3 == "crash" else "fault",
            "output does not parse back: " + first_error(err3)
            if rc3 != 0
            else "output prints back differently",
        )

    def seed(self, seed):
        """Runs one seed alone; returns a list of (run, class, detail, command)."""
        cwd = tempfile.mkdtemp(prefix=f"seed{seed}-", dir=self.work)
        path = os.path.join(cwd, "design.mlir")
        with open(path, "w") as f:
            f.write(self.design(seed))
        results = []
        try:
            bad = self.parse_one(seed, cwd, path)
            if bad:
                results.append(bad)
                return results
            for name, pipeline in self.runs:
                if callable(pipeline):
                    pipeline = pipeline(seed)
                results.append(self.run_one(seed, cwd, path, name, pipeline))
            return results
        finally:
            self.cleanup(cwd, {seed: results})

    def cleanup(self, cwd, by_seed):
        """Removes a working directory, keeping failing designs if asked."""
        if self.keep:
            for seed, res in by_seed.items():
                if any(r[1] in ("bad-input", "crash", "fault") for r in res):
                    with open(os.path.join(self.work, f"seed-{seed}.mlir"), "w") as f:
                        f.write(self.design(seed))
        shutil.rmtree(cwd, ignore_errors=True)

    # -- batches ------------------------------------------------------------

    def batch(self, seeds):
        """Runs several seeds as the chunks of one -split-input-file input.

        One svt-opt process handles every chunk of a run (each chunk gets its
        own context and pass manager), which saves the process start-up that
        dominates small designs. The per-chunk outcome is read back from the
        output (a failed chunk prints nothing) and from the diagnostics (whose
        line numbers fall into one chunk). Whatever cannot be attributed to a
        chunk, such as a crash of the process, is run again one seed at a
        time. Returns {seed: [(run, class, detail, command)]}.
        """
        if len(seeds) == 1:
            return {seeds[0]: self.seed(seeds[0])}
        cwd = tempfile.mkdtemp(prefix=f"batch{seeds[0]}-", dir=self.work)
        results = {s: [] for s in seeds}
        try:
            designs = {s: self.design(s) for s in seeds}
            good = list(seeds)
            path, bounds = self.write_batch(cwd, "parse.mlir", good, designs)
            chunks = self.run_batch(cwd, [path], path, bounds)
            if chunks is None:
                return {s: self.seed(s) for s in seeds}
            for s, (ok, _, err) in zip(good, chunks):
                cls, detail = classify(0 if ok else 1, err, "")
                if cls != "ok":
                    results[s].append(
                        (
                            "parse",
                            "bad-input",
                            detail or first_error(err),
                            self.reproducer(s, []),
                        )
                    )
            good = [s for s in good if not results[s]]
            if not good:
                return results
            path, bounds = self.write_batch(cwd, "design.mlir", good, designs)
            singles = {}
            for s in good:
                single = os.path.join(cwd, f"seed{s}.mlir")
                with open(single, "w") as f:
                    f.write(designs[s])
                singles[s] = single
            for name, pipeline in self.runs:
                if not callable(pipeline):
                    for s, res in self.batch_run(
                        cwd, path, bounds, good, singles, name, pipeline
                    ).items():
                        results[s].append(res)
                    continue
                # A pipeline per seed: one batch per pipeline.
                groups = {}
                for s in good:
                    groups.setdefault(pipeline(s), []).append(s)
                for k, (text, group) in enumerate(groups.items()):
                    gpath, gbounds = self.write_batch(
                        cwd, f"{name}{k}.mlir", group, designs
                    )
                    for s, res in self.batch_run(
                        cwd, gpath, gbounds, group, singles, name, text
                    ).items():
                        results[s].append(res)
            return results
        finally:
            self.cleanup(cwd, results)

    @staticmethod
    def write_batch(cwd, name, seeds, designs):
        path = os.path.join(cwd, name)
        bounds = []
        line = 1
        with open(path, "w") as f:
            for k, s in enumerate(seeds):
                text = designs[s]
                if k:
                    f.write("// -----\n")
                    line += 1
                n = text.count("\n")
                bounds.append((line, line + n - 1))
                f.write(text)
                line += n
        return path, bounds

    def run_batch(self, cwd, argv, path, bounds, stdin=None):
        """One -split-input-file run: per chunk (succeeded, output, stderr),
        or None when the outcome cannot be split into chunks."""
        rc, out, err, to = self.svt(
            cwd, ["--split-input-file"] + argv, stdin=stdin, timeout=self.timeout * 2
        )
        if to or rc not in (0, 1) or CRASH.search(err):
            return None
        pieces = out.split(b"// -----\n")
        if len(pieces) != len(bounds):
            return None
        errs = split_diagnostics(err, path, bounds)
        if errs is None:
            return None
        chunks = [(bool(p.strip()), p, e) for p, e in zip(pieces, errs)]
        if rc == 0 and not all(c[0] for c in chunks):
            return None
        return chunks

    def batch_run(self, cwd, path, bounds, seeds, singles, name, pipeline):
        """One run of the pass list over a batch, with its checks."""
        argv = [path, f"--pass-pipeline={pipeline}", "-verify-each"]
        first = self.run_batch(cwd, argv, path, bounds)
        if first is None:
            return {s: self.run_one(s, cwd, singles[s], name, pipeline) for s in seeds}
        out = {}
        classes = {}
        for s, (ok, _, err) in zip(seeds, first):
            classes[s] = classify(0 if ok else 1, err, pipeline)
            out[s] = (name, classes[s][0], classes[s][1], self.reproducer(s, argv[1:]))
        if self.determinism:
            for extra in ([], ["--mlir-disable-threading"]):
                again = self.run_batch(cwd, argv + extra, path, bounds)
                what = "threads off" if extra else "second run"
                for k, s in enumerate(seeds):
                    if out[s][1] not in ("ok", "expected"):
                        continue
                    if again is None:
                        out[s] = self.run_one(s, cwd, singles[s], name, pipeline)
                    elif again[k] != first[k]:
                        out[s] = (
                            name,
                            "fault",
                            f"nondeterministic output ({what})",
                            self.reproducer(s, argv[1:] + extra),
                        )
        if self.roundtrip:
            oks = [k for k, s in enumerate(seeds) if out[s][1] == "ok"]
            if oks:
                text = b"// -----\n".join(first[k][1] for k in oks)
                back = self.run_batch(
                    cwd,
                    ["-"],
                    "<stdin>",
                    chunk_bounds([first[k][1] for k in oks]),
                    stdin=text,
                )
                for j, k in enumerate(oks):
                    s = seeds[k]
                    if back is not None and back[j][1].rstrip() == first[k][1].rstrip():
                        continue
                    cls, detail = self.roundtrip_one(
                        cwd, first[k][1].rstrip(b"\n") + b"\n", "ok", ""
                    )
                    out[s] = (name, cls, detail, out[s][3])
        return out


def split_diagnostics(stderr, path, bounds):
    """Splits svt-opt's diagnostics by the chunk their line falls in; None
    when some text belongs to no chunk."""
    per = [[] for _ in bounds]
    current = None
    for line in stderr.splitlines(keepends=True):
        m = DIAG.match(line)
        if m:
            current = None
            if m.group(1) == path:
                n = int(m.group(2))
                for k, (lo, hi) in enumerate(bounds):
                    if lo <= n <= hi:
                        current = per[k]
                        break
        if current is None:
            return None
        current.append(line)
    return ["".join(p) for p in per]


def chunk_bounds(texts):
    """Line ranges of `texts` joined by split markers."""
    bounds = []
    line = 1
    for k, t in enumerate(texts):
        if k:
            line += 1
        n = t.count(b"\n")
        bounds.append((line, line + max(n, 1) - 1))
        line += n
    return bounds


def first_error(stderr):
    errors = errors_of(stderr)
    if errors:
        return errors[0]
    lines = [l for l in stderr.splitlines() if l.strip()]
    return lines[0] if lines else ""
