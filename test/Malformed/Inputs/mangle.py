#!/usr/bin/env python3
"""Feeds svt-opt damaged copies of a design and checks each is refused cleanly.

  mangle.py SVT_OPT DESIGN WORKDIR [PIPELINE]

The damaged inputs: every prefix of DESIGN cut at every STEP-th byte (5) (each
lacks at least the closing brace of the design), and a fixed set of garbage
inputs (random bytes, NUL bytes, invalid UTF-8, a line of a million
characters, an over-long integer, unbalanced brackets). They are the chunks of
one -split-input-file input, so that one process parses them all; each chunk
must print nothing (it failed) and get at least one "error:" diagnostic on one
of its own lines, and the process must end with exit status 1, not by a
signal. Prints one summary line; exits with 1 on the first problem.
"""

import random
import re
import subprocess
import sys

STEP = 5


def garbage():
    rng = random.Random(7)
    yield bytes(rng.randrange(256) for _ in range(300)).replace(b"\n", b" ")
    yield b"hw.module @A(in %a : i1) {\x00 %x = \x00 }\n"
    yield b"hw.module @\xff\xfe(in %a : i1) {}\n"
    yield b'hw.module @A(in %a : i1) { sv.verbatim "' + b"x" * 1000000 + b"\n"
    yield b"hw.module @A() { %c = hw.constant " + b"9" * 5000 + b" : i8 }\n"
    yield b"hw.module @A() { sv.initial { sv.initial { }\n"
    yield b"hw.module @A() ]]]] }\n"
    yield b"module { module { hw.module @A( }\n"
    yield b'"builtin.module"() ({\n'


def main():
    svt_opt, design, work = sys.argv[1:4]
    pipeline = sys.argv[4] if len(sys.argv) > 4 else None
    text = open(design, "rb").read().rstrip()
    chunks = [text[:cut] for cut in range(1, len(text), STEP)]
    chunks += list(garbage())

    path = f"{work}/mangled.mlir"
    bounds = []
    line = 1
    with open(path, "wb") as f:
        for k, chunk in enumerate(chunks):
            if k:
                # The marker ends the chunk's last line and takes one more.
                f.write(b"\n// -----\n")
                line += 2
            n = chunk.count(b"\n") + 1
            bounds.append((line, line + n - 1))
            f.write(chunk)
            line += n - 1

    argv = [svt_opt, path, "--split-input-file"]
    if pipeline:
        argv += [f"--pass-pipeline={pipeline}", "-verify-each"]
    p = subprocess.run(argv, capture_output=True)
    if p.returncode != 1:
        sys.exit(f"mangle: exit status {p.returncode}, expected 1")
    err = p.stderr.decode(errors="replace")
    if re.search(r"LLVM ERROR|Stack dump|PLEASE submit", err):
        sys.exit("mangle: crash report in the diagnostics")
    pieces = p.stdout.split(b"// -----\n")
    if len(pieces) != len(chunks):
        sys.exit(f"mangle: {len(pieces)} outputs for {len(chunks)} inputs")
    errors = [0] * len(chunks)
    diag = re.compile(re.escape(path) + r":(\d+):\d+: error: ")
    for m in diag.finditer(err):
        n = int(m.group(1))
        for k, (lo, hi) in enumerate(bounds):
            # An error at the end of a chunk's text lands on the marker line.
            if lo <= n <= hi + 1:
                errors[k] += 1
                break
    for k, chunk in enumerate(chunks):
        if pieces[k].strip():
            sys.exit(f"mangle: input {k} was accepted:\n{chunk[-200:]!r}")
        if not errors[k]:
            sys.exit(
                f"mangle: input {k} was refused without a diagnostic "
                f"on its lines:\n{chunk[-200:]!r}"
            )
    print(f"mangle: {len(chunks)} damaged inputs refused, each with a " f"diagnostic")


if __name__ == "__main__":
    main()
