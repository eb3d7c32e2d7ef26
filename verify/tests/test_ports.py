"""The pairing of ports after hw-eliminate-inout-ports: an inout P of the top
before becomes P_rd (what the net carries, an input) and/or P_wr (what the
design drives, an output) after; the miter of the proof and the testbench
of the simulation connect both to what P was."""

import unittest

from svtverify.prove.miter import map_ports
from svtverify.prove.yosys import Side
from svtverify.simulate.testbench import testbench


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


SIDECAR = {
    "top": "Top",
    "clock": "clk",
    "reset": "rst",
    "inputs": [["a", 8]],
    "outputs": [["y", 8]],
    "inouts": [["io", 4]],
}


def instance_line(ports):
    text = testbench(SIDECAR, ports, 10, 9)
    return next(line.strip() for line in text.splitlines() if " dut(" in line)


class TestbenchPortsTest(unittest.TestCase):
    BEFORE = [("in", "clk", 1), ("in", "rst", 1), ("in", "a", 8), ("out", "y", 8)]

    def test_inout_is_connected_to_its_net(self):
        self.assertEqual(
            instance_line(self.BEFORE + [("inout", "io", 4)]),
            "Top dut(.clk(clk), .rst(rst), .a(a), .y(y), .io(io));",
        )

    def test_split_ports_are_connected_to_the_same_net(self):
        ports = self.BEFORE + [("in", "io_rd", 4), ("out", "io_wr", 4)]
        self.assertEqual(
            instance_line(ports),
            "Top dut(.clk(clk), .rst(rst), .a(a), .y(y), .io_rd(io), .io_wr(io));",
        )

    def test_read_port_alone(self):
        self.assertEqual(
            instance_line(self.BEFORE + [("in", "io_rd", 4)]),
            "Top dut(.clk(clk), .rst(rst), .a(a), .y(y), .io_rd(io));",
        )

    def test_port_without_counterpart_is_refused(self):
        for port in [("out", "io_rd", 4), ("in", "io_wr", 4), ("in", "b_rd", 1)]:
            with self.assertRaisesRegex(ValueError, "has no counterpart"):
                instance_line(self.BEFORE + [port])


if __name__ == "__main__":
    unittest.main()
