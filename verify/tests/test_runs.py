"""Runs over seeds: the seed list of the command line, the jobs in flight and
the time budget."""

import concurrent.futures
import threading
import time
import unittest

from svtverify.runs import finished, parse_seeds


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


if __name__ == "__main__":
    unittest.main()
