"""The 4-state comparison of simulation traces: a bit that is x before a
pass may be anything after it (counted as refined), a z bit must stay z,
every other bit and the assertion failures of each cycle must be equal."""

import unittest

from svtverify.simulate.traces import compare, parse_trace


def trace(*cycles):
    """A trace of cycles, each a dict of output bits (no assertion fails)."""
    return [(values, []) for values in cycles]


class CompareTest(unittest.TestCase):
    def test_equal_traces(self):
        before = trace({"y": "0101"}, {"y": "1111"})
        self.assertEqual(
            compare(before, trace({"y": "0101"}, {"y": "1111"})), (None, 0)
        )

    def test_unknown_before_may_become_anything(self):
        before = trace({"y": "x1x0"})
        self.assertEqual(compare(before, trace({"y": "0110"})), (None, 2))
        # An unknown bit that stays unknown is no refinement.
        self.assertEqual(compare(before, trace({"y": "x1x0"})), (None, 0))
        # x before, z after: a change of an unknown bit counts as refined.
        self.assertEqual(compare(before, trace({"y": "z1x0"})), (None, 1))

    def test_released_bit_stays_released(self):
        # A z bit is a line let go of: driving it, to a value or to x,
        # changes what the net does.
        before = trace({"io": "zz01"})
        self.assertEqual(compare(before, trace({"io": "zz01"})), (None, 0))
        for after in ("xz01", "z001", "1z01"):
            diff, _ = compare(before, trace({"io": after}))
            self.assertEqual(diff, f"cycle 0: output io is {after}, was zz01")

    def test_released_bit_is_not_compared_between_two_state_traces(self):
        # Verilator shows a released bit as 0 or 1; the 4-state trace that
        # decides which bits count makes it free there.
        known = trace({"io": "z1"})
        self.assertEqual(
            compare(trace({"io": "01"}), trace({"io": "11"}), known), (None, 1)
        )

    def test_defined_bit_may_not_change(self):
        diff, _ = compare(trace({"y": "01"}), trace({"y": "11"}))
        self.assertEqual(diff, "cycle 0: output y is 11, was 01")

    def test_defined_bit_may_not_become_unknown(self):
        diff, _ = compare(trace({"y": "0"}, {"y": "1"}), trace({"y": "0"}, {"y": "x"}))
        self.assertEqual(diff, "cycle 1: output y is x, was 1")

    def test_known_trace_decides_which_bits_may_differ(self):
        # Verilator's 2-state traces are compared at the bits that Icarus
        # found defined before the pass.
        known = trace({"y": "x0"})
        self.assertEqual(
            compare(trace({"y": "10"}), trace({"y": "00"}), known), (None, 1)
        )
        diff, _ = compare(trace({"y": "10"}), trace({"y": "11"}), known)
        self.assertEqual(diff, "cycle 0: output y is 11, was 10")

    def test_missing_output_and_cycle_count(self):
        diff, _ = compare(trace({"y": "0"}), trace({}))
        self.assertEqual(diff, "cycle 0: output y is None, was 0")
        diff, _ = compare(trace({"y": "0"}), trace({"y": "0"}, {"y": "0"}))
        self.assertEqual(diff, "1 cycles before, 2 after")

    def test_assertion_failures_must_agree(self):
        before = [({"y": "0"}, ["u1.chk1"])]
        self.assertEqual(compare(before, [({"y": "0"}, ["u1.chk1"])]), (None, 0))
        diff, _ = compare(before, [({"y": "0"}, [])])
        self.assertEqual(diff, "cycle 0: assertion failures [], were ['u1.chk1']")


class ParseTraceTest(unittest.TestCase):
    def test_failures_belong_to_the_next_printed_cycle(self):
        text = (
            "C 0 01 x\n"
            "%Error: tb.sv:3: Assertion failed in TOP.tb.dut.u1.chk2: boom\n"
            "%Error: tb.sv:3: Assertion failed in TOP.tb.dut.blk.chk1: boom\n"
            "C 1 11 0\n"
        )
        self.assertEqual(
            parse_trace(text, ["a", "b"]),
            [({"a": "01", "b": "x"}, []), ({"a": "11", "b": "0"}, ["chk1", "u1.chk2"])],
        )


if __name__ == "__main__":
    unittest.main()
