"""Runs over seeds, shared by scripts/stress, scripts/equiv and
scripts/formal: the seed list of the command line, the jobs in flight, the
time budget, and the failure files that list reproducing commands.
"""

import concurrent.futures
import time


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
