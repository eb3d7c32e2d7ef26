"""The reports of the checkers: the tables and summary lines that
scripts/stress, scripts/equiv and scripts/formal print at the end of a run.
"""

import collections
import shlex

from .emit.tools import DEFAULT_TRANSLATE
from .prove.passes import COLUMNS, column_of
from .runs import write_failures
from .simulate.equiv import RUN_NAMES
from .simulate.simulators import ON_VERILATOR

STRESS_CLASSES = ["ok", "expected", "not-built", "fault", "crash", "bad-input"]


def stress_summary(
    done, seeds, elapsed, bad_seeds, failures, failures_path, counts, runs, status
):
    """The summary line of a stress run (also written to `status`) and its
    table of classes per run."""
    classes = STRESS_CLASSES
    summary = (
        f"stress: {done} of {seeds} seeds in {elapsed:.0f} s, "
        f"{len(bad_seeds)} failing seeds, {len(failures)} failing runs "
        f"(listed in {failures_path})"
    )
    print(summary)
    status.write(summary)
    print(f"{'run':<16}" + "".join(f"{c:>10}" for c in classes))
    for name in ["parse"] + [r[0] for r in runs]:
        if name in counts:
            print(
                f"{name:<16}"
                + "".join(f"{counts[name].get(c, 0):>10}" for c in classes)
            )


def problems_of(result):
    """The runs of a design that are not ok, and its own error: printed as
    soon as the design is done, so that a long run can be followed up before
    it ends, and counted in the progress lines."""
    problems = [
        f"{name}: {rec['status']}"
        for name, rec in result["runs"].items()
        if rec["status"] != "ok"
    ]
    if result["error"]:
        problems.append(f"failed: {result['error']}")
    return problems


def equiv_report(args, results, status_file):
    """Prints the table and the summary lines of an equiv run; the last line
    also goes to `status_file`. Returns the exit status."""
    stats = {
        n: {
            "designs": 0,
            "cycles": 0,
            "mismatches": 0,
            "failed": 0,
            "refined": 0,
            "verilator": 0,
            "simulator": 0,
        }
        for n in RUN_NAMES
    }
    failures = []
    errors = 0
    skipped = 0
    for r in sorted(results, key=lambda r: r["seed"]):
        base = f"scripts/equiv --seeds {r['seed']} --keep"
        if args.emitter != "svt-translate":
            base += f" --emitter {args.emitter}"
        elif args.svt_translate != DEFAULT_TRANSLATE:
            base += f" --svt-translate {shlex.quote(args.svt_translate)}"
        if any(x.get("verilator") for x in r["runs"].values()):
            base += " --verilator 1"
        if r["error"]:
            errors += 1
            failures.append(
                (r["seed"], "design", "failed", r["error"], base, r.get("kept"))
            )
        if r.get("skipped"):
            skipped += 1
            failures.append(
                (r["seed"], "design", "skipped", r["skipped"], base, r.get("kept"))
            )
        for name, rec in r["runs"].items():
            s = stats[name]
            s["designs"] += 1
            s["cycles"] += r["cycles"]
            s["refined"] += rec["refined"]
            s["verilator"] += 1 if rec["verilator"] else 0
            if rec["status"] == "mismatch":
                s["mismatches"] += 1
            elif rec["status"] == "failed":
                s["failed"] += 1
            elif rec["status"] == "simulator":
                s["simulator"] += 1
            if rec["status"] != "ok":
                failures.append(
                    (
                        r["seed"],
                        name,
                        rec["status"],
                        rec["detail"],
                        f"{base} --only {name}",
                        r.get("kept"),
                    )
                )
    print(
        f"{'run':<18}{'designs':>9}{'cycles':>11}{'verilator':>11}{'refined':>10}"
        f"{'mismatch':>10}{'failed':>8}{'simfault':>10}"
    )
    for name in RUN_NAMES:
        s = stats[name]
        if s["designs"]:
            print(
                f"{name:<18}{s['designs']:>9}{s['cycles']:>11}{s['verilator']:>11}"
                f"{s['refined']:>10}{s['mismatches']:>10}{s['failed']:>8}{s['simulator']:>10}"
            )
    if failures:
        write_failures(
            args.failures,
            [
                (
                    [f"seed {seed} run {run}: {status}: {detail}"]
                    + ([f"  files kept in {kept}"] if kept else []),
                    cmd,
                )
                for seed, run, status, detail, cmd, kept in failures
            ],
        )
        print(f"equiv: failures written to {args.failures}")
        for seed, run, status, detail, _, _ in failures[:10]:
            print(f"  seed {seed} {run}: {status}: {detail}")
    runs = sum(s["designs"] for s in stats.values())
    mismatches = sum(s["mismatches"] for s in stats.values())
    failed = errors + sum(s["failed"] for s in stats.values())
    if failed:
        print(f"equiv: {failed} runs failed to build or run")
    alone = sum(
        1
        for r in results
        for rec in r["runs"].values()
        if rec["status"] == "ok" and rec["detail"].startswith(ON_VERILATOR)
    )
    if alone:
        print(
            f"equiv: {alone} runs that Icarus could not simulate checked on "
            "Verilator alone"
        )
    simfaults = skipped + sum(s["simulator"] for s in stats.values())
    if simfaults:
        print(
            f"equiv: {skipped} designs and {simfaults - skipped} runs skipped for a "
            "fault of the simulator"
        )
    summary = f"equiv: {len(results)} designs, {runs} runs, {mismatches} mismatches"
    if failed or simfaults:
        summary += f", {failed} failed, {simfaults} simulator faults"
    print(summary)
    status_file.write(summary)
    if args.strict:
        failed += simfaults
    return 1 if mismatches or failed else 0


class FormalTally:
    """The counts of a formal run: per pass run the designs and each
    column, the proofs by method, the constructs that stopped the reader or
    the pass, the failures and timeouts. Seeds are added in the order of
    the command line, so that the report does not depend on the order in
    which parallel jobs end."""

    def __init__(self, runs):
        self.table = collections.OrderedDict(
            (run.name, collections.Counter()) for run in runs
        )
        self.constructs = collections.defaultdict(collections.Counter)
        self.methods = collections.defaultdict(collections.Counter)
        self.failures = []
        self.designs = 0
        self.fully_proven = 0

    def add(self, seed, results):
        """Counts one seed's results [(run name, Result, input used,
        reproducing command)]."""
        self.designs += 1
        # The runs that apply to the design: the pass accepted it and Yosys
        # reads both sides.
        applied = [
            r
            for _, r, _, _ in results
            if r.status not in ("declined", "unreadable", "unemitted")
        ]
        if applied and all(r.status == "proven" for r in applied):
            self.fully_proven += 1
        for name, result, used, reproduce in results:
            column = column_of(result)
            counts = self.table.setdefault(name, collections.Counter())
            counts["designs"] += 1
            counts[column] += 1
            counts["legalized"] += used == "legalized"
            if column == "proven":
                kind = result.method.split(" ")[0]
                if "simulated correspondences" in result.method:
                    kind = "simulated"
                self.methods[name][kind] += 1
                # Proofs with a side that only Yosys 0.55 could read.
                self.methods[name]["0.55"] += "read by Yosys 0.55" in result.method
            if column in ("unreadable", "unemitted", "declined"):
                self.constructs[(column, name)][result.detail] += 1
            if column in ("failures", "timeout"):
                self.failures.append((seed, name, result, reproduce))

    def report(self, failures_path, status):
        """Prints the report and its last lines, the last one also to
        `status`; returns the failures."""
        formal_report(
            self.table, self.methods, self.constructs, self.failures, failures_path
        )
        proofs = sum(c["proven"] for c in self.table.values())
        failed = sum(c["failures"] for c in self.table.values())
        print(
            "designs proven through every pass that applies to them: %d"
            % self.fully_proven
        )
        summary = "formal: %d designs, %d proofs, %d failures" % (
            self.designs,
            proofs,
            failed,
        )
        print(summary)
        status.write(summary)
        return failed


def formal_report(table, methods, constructs, failures, failures_path):
    width = max([len(n) for n in table] + [4])
    print("%-*s %s" % (width, "pass", " ".join("%10s" % c for c in COLUMNS)))
    for name, counts in table.items():
        print("%-*s %s" % (width, name, " ".join("%10d" % counts[c] for c in COLUMNS)))
    if methods:
        print(
            "\nproofs by method (combinational / induction / strengthened by"
            " names / by simulated correspondences / pdr; with a side read by"
            " Yosys 0.55):"
        )
        for name, counts in methods.items():
            print(
                "  %-*s %d / %d / %d / %d / %d; %d"
                % (
                    width,
                    name,
                    counts["combinational"],
                    counts["induction"],
                    counts["strengthened"],
                    counts["simulated"],
                    counts["pdr"],
                    counts["0.55"],
                )
            )
    titles = {
        "unreadable": "not readable by Yosys (count, construct)",
        "unemitted": "not emitted (count, message)",
        "declined": "declined by the pass (count, message)",
    }
    for column, title in titles.items():
        rows = [
            (name, counts)
            for (kind, name), counts in constructs.items()
            if kind == column
        ]
        if not rows:
            continue
        print("\n%s:" % title)
        for name, counts in rows:
            for detail, count in counts.most_common(5):
                print("  %s: %d x %s" % (name, count, detail[:240]))
    if failures:
        print("\nfailures and timeouts:")
        for seed, name, result, reproduce in sorted(failures):
            print("  seed %d, %s: %s" % (seed, name, result.line()))
            for line in result.detail.splitlines():
                print("    " + line)
        write_failures(
            failures_path,
            [
                (["seed %d, %s: %s" % (seed, name, result.line())], reproduce)
                for seed, name, result, reproduce in sorted(failures)
            ],
        )
        print("reproducers written to %s" % failures_path)
