"""The pairing of ports in the miter after hw-eliminate-inout-ports: an inout
P of the top before becomes P_rd (what the net carries, an input) and/or
P_wr (what the design drives, an output) after."""

import unittest

from svtverify.prove.miter import map_ports
from svtverify.prove.yosys import Side


def side(name, ports, driven=None):
    """A top with `ports` [(name, direction, width)] in that order."""
    result = Side(name)
    for port, direction, width in ports:
        result.ports[port] = (direction, width)
        result.port_order.append(port)
    result.driven = dict(driven or {})
    return result


def mapping(gold, gate, renames=None):
    return map_ports(gold, gate, "_rd", "_wr", renames or {})


class MapPortsTest(unittest.TestCase):
    def test_driven_inout_is_compared_with_the_write_port(self):
        gold = side("gold", [("a", "input", 1), ("io", "inout", 4)], {"io": True})
        gate = side(
            "gate",
            [("a", "input", 1), ("io_rd", "input", 4), ("io_wr", "output", 4)],
        )
        inputs, compares, gold_conns, gate_conns, extra = mapping(gold, gate)
        self.assertEqual(inputs, [("a", 1)])
        self.assertEqual(compares, [("io", "gold_io", "gate_io_wr", 4)])
        self.assertEqual(gold_conns, {"a": "in_a", "io": "gold_io"})
        # The gate reads back what it drives, as the net would carry it.
        self.assertEqual(
            gate_conns,
            {"a": "in_a", "io_wr": "gate_io_wr", "io_rd": "gate_io_wr"},
        )
        self.assertEqual(extra, [("gold_io", 4), ("gate_io_wr", 4)])

    def test_read_only_inout_reads_one_shared_input(self):
        gold = side("gold", [("io", "inout", 2)], {"io": False})
        gate = side("gate", [("io_rd", "input", 2)])
        inputs, compares, gold_conns, gate_conns, _ = mapping(gold, gate)
        self.assertEqual(inputs, [("io", 2)])
        self.assertEqual(compares, [])
        self.assertEqual(gold_conns, {"io": "in_io"})
        self.assertEqual(gate_conns, {"io_rd": "in_io"})

    def test_unused_inout_reads_a_free_input(self):
        gold = side("gold", [("io", "inout", 2)], {"io": False})
        inputs, _, gold_conns, gate_conns, _ = mapping(gold, side("gate", []))
        self.assertEqual(inputs, [("io", 2)])
        self.assertEqual(gold_conns, {"io": "in_io"})
        self.assertEqual(gate_conns, {})

    def test_kept_inout_is_compared_when_driven(self):
        gold = side("gold", [("io", "inout", 3)], {"io": True})
        gate = side("gate", [("io", "inout", 3)], {"io": True})
        _, compares, _, gate_conns, _ = mapping(gold, gate)
        self.assertEqual(compares, [("io", "gold_io", "gate_io", 3)])
        self.assertEqual(gate_conns, {"io": "gate_io"})

    def test_driven_inout_without_write_port_is_refused(self):
        gold = side("gold", [("io", "inout", 1)], {"io": True})
        gate = side("gate", [("io_rd", "input", 1)])
        with self.assertRaisesRegex(
            ValueError, "inout io is driven before but " "has no output after"
        ):
            mapping(gold, gate)

    def test_write_port_of_other_width_is_refused(self):
        gold = side("gold", [("io", "inout", 4)], {"io": False})
        gate = side("gate", [("io_wr", "output", 3)])
        with self.assertRaisesRegex(
            ValueError, r"port io_wr \(output, 3 bits\) only after"
        ):
            mapping(gold, gate)

    def test_renamed_port(self):
        gold = side("gold", [("d", "input", 8), ("q", "output", 8)])
        gate = side("gate", [("d", "input", 8), ("q_out", "output", 8)])
        _, compares, _, gate_conns, _ = mapping(gold, gate, {"q": "q_out"})
        self.assertEqual(compares, [("q", "gold_q", "gate_q", 8)])
        self.assertEqual(gate_conns, {"d": "in_d", "q_out": "gate_q"})


if __name__ == "__main__":
    unittest.main()
