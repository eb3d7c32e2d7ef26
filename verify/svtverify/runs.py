"""Runs over seeds, shared by scripts/stress, scripts/equiv and
scripts/formal: the seed list of the command line, the jobs in flight, the
time budget, the failure files that list reproducing commands and where they
go, and the status file that shows a run's progress and summary.
"""

import concurrent.futures
import os
import tempfile
import time

# The repository: verify/svtverify/ is two levels below it.
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def parse_seeds(text):
    """The seeds of a list of ranges and single seeds, e.g. 0-999,2048."""
    seeds = []
    for part in text.split(","):
        if "-" in part:
            lo, hi = part.split("-", 1)
            seeds += range(int(lo), int(hi) + 1)
        elif part:
            seeds.append(int(part))
    return seeds


def finished(pool, items, work, jobs, seconds, start):
    """Submits work(item) to the pool for each item, keeping at most twice
    `jobs` in flight, and yields (item, future) as each one finishes. No item
    is started once `seconds` (0: no bound) have passed since `start` (a
    time.monotonic() value); those already started run to the end."""
    limit = 2 * max(1, jobs)
    pending = {}
    it = iter(items)
    stopped = False
    while True:
        while not stopped and len(pending) < limit:
            if seconds and time.monotonic() - start > seconds:
                stopped = True
                break
            try:
                item = next(it)
            except StopIteration:
                stopped = True
                break
            pending[pool.submit(work, item)] = item
        if not pending:
            return
        done, _ = concurrent.futures.wait(
            pending, return_when=concurrent.futures.FIRST_COMPLETED
        )
        for future in done:
            yield pending.pop(future), future


def write_failures(path, failures):
    """Writes the failure file: per failure its comment lines (each written
    after "# ") and the command that reproduces it."""
    with open(path, "w") as f:
        for comments, command in failures:
            for line in comments:
                f.write(f"# {line}\n")
            f.write(command + "\n")


def build_folder():
    """The build folder: $SVT_BUILD_DIR as scripts/setup uses it, else build/
    of the repository."""
    return os.environ.get("SVT_BUILD_DIR") or os.path.join(ROOT, "build")


def failures_path(explicit, name, work=None):
    """Where a run's failure file goes: `explicit` (--failures) when given,
    else `name` in the --work folder when there is one, else in the build
    folder; never the current directory, so that a run started in the
    sources leaves nothing behind in them."""
    if explicit:
        return explicit
    folder = work or build_folder()
    os.makedirs(folder, exist_ok=True)
    return os.path.join(folder, name)


class Status:
    """A file of one line (--status) that shows how far a run is while it
    goes and holds its summary line once it ends; scripts/test reads it to
    report on its long entries. The line is replaced by a rename, so that a
    reader never sees half of it. Without a path nothing is written."""

    def __init__(self, path):
        self.path = os.path.abspath(path) if path else None
        if self.path:
            os.makedirs(os.path.dirname(self.path), exist_ok=True)

    def progress(self, line):
        """Shows how far the run is; the trailing "..." marks it as not the
        summary, so that a run that was stopped shows as unfinished."""
        self.write(line + " ...")

    def write(self, line):
        """Writes the summary line (or, through `progress`, a progress one)."""
        if not self.path:
            return
        fd, temporary = tempfile.mkstemp(
            dir=os.path.dirname(self.path), prefix=".status-"
        )
        try:
            with os.fdopen(fd, "w") as f:
                f.write(line.rstrip("\n") + "\n")
            os.replace(temporary, self.path)
        except BaseException:
            os.unlink(temporary)
            raise
