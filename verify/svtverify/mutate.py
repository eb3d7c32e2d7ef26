"""Planted faults: does every checker kill the faults it should?

Each file in verify/mutants/ is one plausible fault as a patch of the
sources (its first paragraph says what it does). `run` copies the source
tree out of the way, builds svt-opt and svt-translate there once, then per
fault applies the patch, rebuilds, runs scripts/equiv and scripts/formal on
a fixed seed range (and the op oracle on Icarus), records which of them
report a failure, and takes the patch back. `check` only tries that every
patch still applies to the tree, which is cheap enough for the test command.
"""

import concurrent.futures
import os
import shutil
import subprocess
import tempfile
import time

CHECKERS = ("equiv", "formal", "oracle")


def catalogue(root):
    folder = os.path.join(root, "verify", "mutants")
    return sorted(
        os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".patch")
    )


def describe(patch):
    """The first line of the patch's description."""
    with open(patch) as f:
        return f.readline().strip()


def applies(patch, tree, reverse=False, check=False):
    argv = ["git", "apply", "-p1"]
    if reverse:
        argv.append("-R")
    if check:
        argv.append("--check")
    argv.append(patch)
    p = subprocess.run(argv, cwd=tree, capture_output=True, text=True)
    return p.returncode == 0, p.stderr.strip()


def check(root):
    """Every patch applies to the sources at `root`; returns the failing ones."""
    bad = []
    patches = catalogue(root)
    for patch in patches:
        ok, err = applies(patch, root, check=True)
        if not ok:
            bad.append((patch, err))
            print(f"mutate: {os.path.basename(patch)} does not apply: {err}")
    print(f"mutate: {len(patches) - len(bad)} of {len(patches)} faults apply")
    return bad


def copy_tree(root, dest):
    """The files git knows of (tracked and untracked, not ignored)."""
    files = subprocess.run(
        ["git", "ls-files", "-co", "--exclude-standard", "-z"],
        cwd=root,
        capture_output=True,
        check=True,
    ).stdout.split(b"\0")
    for name in files:
        if not name:
            continue
        src = os.path.join(root, name.decode())
        if not os.path.isfile(src):
            continue
        dst = os.path.join(dest, name.decode())
        # Only files that differ are written, with a new time, so that the
        # build of an earlier copy is brought up to date and no further.
        if os.path.isfile(dst) and same_bytes(src, dst):
            continue
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        shutil.copy(src, dst)


def same_bytes(a, b):
    with open(a, "rb") as f, open(b, "rb") as g:
        return f.read() == g.read()


def build(tree, builddir, jobs, log):
    if not os.path.isfile(os.path.join(builddir, "build.ninja")):
        subprocess.run(
            [
                "cmake",
                "-G",
                "Ninja",
                "-S",
                tree,
                "-B",
                builddir,
                "-DCMAKE_BUILD_TYPE=Release",
            ],
            check=True,
            stdout=log,
            stderr=subprocess.STDOUT,
        )
    p = subprocess.run(
        ["ninja", "-C", builddir, f"-j{jobs}", "svt-opt", "svt-translate"],
        stdout=log,
        stderr=subprocess.STDOUT,
    )
    return p.returncode == 0


def last_line(text):
    lines = [line for line in text.splitlines() if line.strip()]
    return lines[-1] if lines else ""


def run_checker(name, tree, builddir, args, work):
    """Runs one checker of the copy; (killed, summary line)."""
    bindir = os.path.join(builddir, "bin")
    tools = [
        "--svt-opt",
        os.path.join(bindir, "svt-opt"),
        "--svt-translate",
        os.path.join(bindir, "svt-translate"),
    ]
    if name == "equiv":
        argv = [os.path.join(tree, "scripts", "equiv"), "--seeds", args.equiv_seeds]
        argv += tools + ["--jobs", str(args.jobs), "--quiet"]
        argv += ["--failures", os.path.join(work, "equiv-failures.txt")]
    elif name == "formal":
        argv = [os.path.join(tree, "scripts", "formal"), "--seeds", args.formal_seeds]
        argv += tools + ["--jobs", str(args.jobs)]
        argv += ["--failures", os.path.join(work, "formal-failures.txt")]
    else:
        argv = [os.path.join(tree, "scripts", "op-oracle"), tools[2], tools[3]]
        argv += ["--work", os.path.join(work, "oracle"), "--jobs", str(args.jobs)]
    p = subprocess.run(argv, cwd=work, capture_output=True, text=True)
    return p.returncode == 1, last_line(p.stdout)


def applicable(checker, name):
    """The op oracle reads only the emitter's output of its own designs, so
    it runs on the emitter's faults alone."""
    return checker != "oracle" or name.startswith("emit-")


def run_checkers(name, tree, builddir, args, scratch):
    """The checkers of one fault, side by side; {checker: (killed, line)}."""

    def one(checker):
        work = os.path.join(scratch, "work-" + checker)
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
        return checker, run_checker(checker, tree, builddir, args, work)

    wanted = [c for c in args.checkers if applicable(c, name)]
    if args.all_checkers:
        first, later = wanted, []
    else:
        # The proofs, the slowest, only for a fault the simulation missed.
        first = [c for c in wanted if c != "formal"]
        later = [c for c in wanted if c == "formal"]
    with concurrent.futures.ThreadPoolExecutor(len(first) or 1) as pool:
        verdicts = dict(pool.map(one, first))
    if later and not verdicts.get("equiv", (False,))[0]:
        verdicts.update(map(one, later))
    return verdicts


def run(root, args):
    patches = catalogue(root)
    if args.only:
        patches = [
            p for p in patches if any(o in os.path.basename(p) for o in args.only)
        ]
    # A given folder keeps the copy and its build for the next run, which
    # then rebuilds only what changed.
    scratch = args.work or tempfile.mkdtemp(prefix="mutate-")
    os.makedirs(scratch, exist_ok=True)
    # The catalogue as it is now: the sources may change during a long run.
    saved = os.path.join(scratch, "mutants")
    shutil.rmtree(saved, ignore_errors=True)
    os.makedirs(saved)
    for patch in patches:
        shutil.copy(patch, saved)
    patches = [os.path.join(saved, os.path.basename(p)) for p in patches]
    tree = os.path.join(scratch, "src")
    builddir = os.path.join(scratch, "build")
    rows = []
    start = time.monotonic()
    try:
        copy_tree(root, tree)
        with open(os.path.join(scratch, "build.log"), "w") as log:
            print("mutate: building the copy", flush=True)
            if not build(tree, builddir, args.jobs, log):
                print(f"mutate: the unchanged copy does not build (see {log.name})")
                return 1
            for n, patch in enumerate(patches, 1):
                name = os.path.basename(patch)[: -len(".patch")]
                ok, err = applies(patch, tree)
                if not ok:
                    rows.append((name, describe(patch), "does not apply", {}))
                    continue
                try:
                    if not build(tree, builddir, args.jobs, log):
                        rows.append((name, describe(patch), "does not build", {}))
                        continue
                    verdicts = run_checkers(name, tree, builddir, args, scratch)
                    killed = [c for c in args.checkers if verdicts.get(c, (0,))[0]]
                    rows.append((name, describe(patch), "", verdicts))
                    elapsed = time.monotonic() - start
                    print(
                        f"mutate: {n}/{len(patches)} {name}: "
                        f"{'killed by ' + ', '.join(killed) if killed else 'SURVIVED'}"
                        f" ({elapsed:.0f}s)",
                        flush=True,
                    )
                finally:
                    applies(patch, tree, reverse=True)
            build(tree, builddir, args.jobs, log)
    finally:
        if not args.work:
            shutil.rmtree(scratch, ignore_errors=True)
    table = kill_table(rows, args)
    print(table)
    if args.table:
        with open(args.table, "w") as f:
            f.write(table + "\n")
    survived = [r for r in rows if not r[2] and not any(v[0] for v in r[3].values())]
    broken = [r for r in rows if r[2]]
    killed_by_sim_or_proof = sum(
        1
        for r in rows
        if not r[2] and (r[3].get("equiv", (0,))[0] or r[3].get("formal", (0,))[0])
    )
    print(
        f"mutate: {len(rows)} faults, {killed_by_sim_or_proof} killed by equiv or "
        f"formal, {len(survived)} survived, {len(broken)} not run"
    )
    return 1 if survived or broken else 0


def kill_table(rows, args):
    head = "| fault | what it does | " + " | ".join(args.checkers) + " |"
    lines = [head, "|" + "---|" * (2 + len(args.checkers))]
    for name, text, problem, verdicts in rows:
        cells = []
        for c in args.checkers:
            if problem:
                cells.append(problem)
            elif c not in verdicts:
                cells.append("" if not applicable(c, name) else "not run")
            else:
                cells.append("killed" if verdicts[c][0] else "-")
        lines.append(f"| `{name}` | {text} | " + " | ".join(cells) + " |")
    return "\n".join(lines)
