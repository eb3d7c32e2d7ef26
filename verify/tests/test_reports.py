"""The checkers' reports: the summary line of an equiv run goes to its
status file, and its failures to the failure file, also when a run failed."""

import argparse
import contextlib
import io
import os
import tempfile
import unittest

from svtverify.emit.tools import DEFAULT_TRANSLATE
from svtverify.reports import equiv_report
from svtverify.runs import Status


def result(seed, status):
    """One seed's result with a single run, "cleanup", of `status`."""
    run = {"status": status, "detail": "cycle 3: output y", "refined": 0}
    run["verilator"] = False
    return {"seed": seed, "runs": {"cleanup": run}, "cycles": 300, "error": None}


class EquivReportTest(unittest.TestCase):
    def test_summary_and_failures_of_a_run_with_a_mismatch(self):
        with tempfile.TemporaryDirectory() as folder:
            args = argparse.Namespace(
                emitter="svt-translate",
                svt_translate=DEFAULT_TRANSLATE,
                failures=os.path.join(folder, "equiv-failures.txt"),
                strict=False,
            )
            status = Status(os.path.join(folder, "equiv.status"))
            with contextlib.redirect_stdout(io.StringIO()) as out:
                code = equiv_report(
                    args, [result(4, "ok"), result(9, "mismatch")], status
                )
            self.assertEqual(code, 1)
            last = out.getvalue().splitlines()[-1]
            self.assertEqual(last, "equiv: 2 designs, 2 runs, 1 mismatches")
            with open(status.path) as f:
                self.assertEqual(f.read(), last + "\n")
            with open(args.failures) as f:
                self.assertIn("--seeds 9 --keep --only cleanup", f.read())


if __name__ == "__main__":
    unittest.main()
