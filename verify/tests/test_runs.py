"""Runs over seeds: the seed list of the command line, the jobs in flight,
the time budget, where the failure files go and the status file."""

import concurrent.futures
import os
import tempfile
import threading
import time
import unittest
from unittest import mock

from svtverify.runs import Status, failures_path, finished, parse_seeds


class ParseSeedsTest(unittest.TestCase):
    def test_ranges_and_single_seeds(self):
        self.assertEqual(parse_seeds("3,7-9,2048"), [3, 7, 8, 9, 2048])
        self.assertEqual(parse_seeds("5"), [5])
        self.assertEqual(parse_seeds(""), [])


class FinishedTest(unittest.TestCase):
    def test_every_item_once_with_at_most_twice_the_jobs_in_flight(self):
        lock = threading.Lock()
        running, most = [0], [0]

        def work(item):
            with lock:
                running[0] += 1
                most[0] = max(most[0], running[0])
            time.sleep(0.01)
            with lock:
                running[0] -= 1
            return item * item

        with concurrent.futures.ThreadPoolExecutor(8) as pool:
            done = {
                item: future.result()
                for item, future in finished(
                    pool, range(20), work, 2, 0, time.monotonic()
                )
            }
        self.assertEqual(done, {i: i * i for i in range(20)})
        self.assertLessEqual(most[0], 4)

    def test_nothing_starts_after_the_budget(self):
        with concurrent.futures.ThreadPoolExecutor(2) as pool:
            started_long_ago = time.monotonic() - 10
            items = list(finished(pool, range(5), str, 2, 1, started_long_ago))
        self.assertEqual(items, [])

    def test_a_failing_item_is_handed_back_as_its_future(self):
        def work(item):
            raise ValueError(item)

        with concurrent.futures.ThreadPoolExecutor(1) as pool:
            ((item, future),) = finished(pool, [7], work, 1, 0, time.monotonic())
        self.assertEqual(item, 7)
        self.assertIsInstance(future.exception(), ValueError)


class FailuresPathTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.root = self.folder.name

    def test_an_explicit_path_is_kept(self):
        self.assertEqual(failures_path("x/f.txt", "equiv-failures.txt"), "x/f.txt")

    def test_the_work_folder_comes_before_the_build_folder(self):
        work = os.path.join(self.root, "work")
        with mock.patch.dict(os.environ, {"SVT_BUILD_DIR": self.root}):
            path = failures_path(None, "formal-failures.txt", work)
        self.assertEqual(path, os.path.join(work, "formal-failures.txt"))
        self.assertTrue(os.path.isdir(work))

    def test_without_work_the_build_folder_never_the_current_directory(self):
        build = os.path.join(self.root, "build")
        cwd = os.path.join(self.root, "cwd")
        os.mkdir(cwd)
        here = os.getcwd()
        os.chdir(cwd)
        self.addCleanup(os.chdir, here)
        with mock.patch.dict(os.environ, {"SVT_BUILD_DIR": build}):
            path = failures_path(None, "equiv-failures.txt")
        self.assertEqual(path, os.path.join(build, "equiv-failures.txt"))
        self.assertEqual(os.listdir(cwd), [])


class StatusTest(unittest.TestCase):
    def test_each_line_replaces_the_last_and_nothing_else_is_left(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "deep", "equiv.status")
            status = Status(path)
            status.progress("equiv: 1 of 2 designs")
            with open(path) as f:
                self.assertEqual(f.read(), "equiv: 1 of 2 designs ...\n")
            status.write("equiv: 2 designs, 12 runs, 0 mismatches\n")
            with open(path) as f:
                self.assertEqual(f.read(), "equiv: 2 designs, 12 runs, 0 mismatches\n")
            self.assertEqual(os.listdir(os.path.dirname(path)), ["equiv.status"])

    def test_without_a_path_nothing_is_written(self):
        with tempfile.TemporaryDirectory() as folder:
            here = os.getcwd()
            os.chdir(folder)
            try:
                Status(None).write("stress: 0 of 1 seeds")
            finally:
                os.chdir(here)
            self.assertEqual(os.listdir(folder), [])


if __name__ == "__main__":
    unittest.main()
