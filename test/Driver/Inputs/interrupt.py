"""Interrupts svt-opt and svt-translate while they write an output file.

Each tool reads a design from a pipe that stays open, so it waits with its
temporary output file created; it then gets SIGINT, SIGTERM or SIGHUP, with
SIGINT inherited as handled and as ignored. Every run must end with exit
status 128+signal and leave the old output file as it was and no temporary.
"""

import glob
import os
import signal
import subprocess
import sys
import time


def run(tool, args, directory, signum, ignore_sigint):
    output = os.path.join(directory, "out")
    with open(output, "w") as f:
        f.write("old\n")

    def prepare():
        if ignore_sigint:
            signal.signal(signal.SIGINT, signal.SIG_IGN)

    process = subprocess.Popen(
        [tool, *args, "-", "-o", output],
        stdin=subprocess.PIPE,
        stderr=subprocess.DEVNULL,
        preexec_fn=prepare,
    )
    process.stdin.write(b"hw.module @Top(in %a : i1) {\n")
    process.stdin.flush()
    deadline = time.monotonic() + 20
    while not glob.glob(output + ".tmp-*"):
        if time.monotonic() > deadline or process.poll() is not None:
            process.kill()
            return "no temporary output file appeared"
        time.sleep(0.01)
    process.send_signal(signum)
    status = process.wait(timeout=20)
    problems = []
    if status != 128 + signum:
        problems.append(f"exit status {status}, not {128 + signum}")
    with open(output) as f:
        if f.read() != "old\n":
            problems.append("the old output file changed")
    if glob.glob(output + ".tmp-*"):
        problems.append("a temporary was left")
    return "; ".join(problems)


def main():
    svt_opt, svt_translate, directory = sys.argv[1:4]
    tools = [(svt_opt, []), (svt_translate, ["--export-verilog"])]
    cases = [
        (signal.SIGINT, False),
        (signal.SIGINT, True),
        (signal.SIGTERM, False),
        (signal.SIGHUP, False),
    ]
    failures = 0
    for tool, args in tools:
        for signum, ignore in cases:
            problem = run(tool, args, directory, signum, ignore)
            if problem:
                failures += 1
                name = os.path.basename(tool)
                how = " (SIGINT ignored)" if ignore else ""
                print(f"{name} {signum.name}{how}: {problem}")
    runs = len(tools) * len(cases)
    print(f"interrupt: {runs} runs, {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
