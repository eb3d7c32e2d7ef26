"""The testbench of a simulated design: a seeded stimulus table, a top that
drives the inputs after reset and prints every output and inout each cycle
(inout ports split by hw-eliminate-inout-ports mapped to one net), and stub
modules for the external modules, whose outputs are unknown."""

import random

# -- testbench -----------------------------------------------------------------


def stimulus(sidecar, cycles):
    """Rows of (rst, inputs...) per cycle, from the design's seed."""
    rng = random.Random(sidecar["seed"] * 7919 + 1)
    rows = []
    for cyc in range(cycles + 1):
        rst = 1 if cyc < 2 or rng.random() < 0.02 else 0
        rows.append([rst] + [rng.getrandbits(w) for _, w in sidecar["inputs"]])
    return rows


def write_stimulus(path, sidecar, rows):
    widths = [1] + [w for _, w in sidecar["inputs"]]
    total = sum(widths)
    with open(path, "w") as f:
        for row in rows:
            word = 0
            for v, w in zip(row, widths):
                word = (word << w) | v
            f.write(f"{word:0{(total + 3) // 4}x}\n")
    return total


def vrange(width):
    return f"[{width - 1}:0] " if width > 1 else ""


def testbench(sidecar, ports, cycles, stim_bits):
    """Testbench text for a variant of the top with `ports` (as printed in its
    IR), or raises ValueError when a port cannot be mapped."""
    ins = dict((n, w) for n, w in sidecar["inputs"])
    outs = dict((n, w) for n, w in sidecar["outputs"])
    ios = dict((n, w) for n, w in sidecar["inouts"])
    conns = []
    for direction, name, width in ports:
        if name in (sidecar["clock"], sidecar["reset"]) and direction == "in":
            conns.append(f".{name}({name})")
        elif direction == "in" and name in ins:
            conns.append(f".{name}({name})")
        elif direction == "out" and name in outs:
            conns.append(f".{name}({name})")
        elif direction == "inout" and name in ios:
            conns.append(f".{name}({name})")
        elif direction == "in" and name.endswith("_rd") and name[:-3] in ios:
            conns.append(f".{name}({name[:-3]})")
        elif direction == "out" and name.endswith("_wr") and name[:-3] in ios:
            conns.append(f".{name}({name[:-3]})")
        else:
            raise ValueError(f"port {direction} {name} of the top has no counterpart")
    lines = [
        "`timescale 1ns/1ns",
        "module equiv_tb;",
        "  reg clk = 0;",
        "  reg rst = 1;",
    ]
    for n, w in sidecar["inputs"]:
        lines.append(f"  reg {vrange(w)}{n} = 0;")
    for n, w in sidecar["outputs"]:
        lines.append(f"  wire {vrange(w)}{n};")
    for n, w in sidecar["inouts"]:
        lines.append(f"  wire {vrange(w)}{n};")
    lines.append(f"  reg [{stim_bits - 1}:0] stim [0:{cycles}];")
    lines.append("  integer cyc;")
    lines.append(f"  {sidecar['top']} dut({', '.join(conns)});")
    targets = ", ".join(["rst"] + [n for n, _ in sidecar["inputs"]])
    shown = [n for n, _ in sidecar["outputs"]] + [n for n, _ in sidecar["inouts"]]
    fmt = " ".join(["C %0d"] + ["%b"] * len(shown))
    args = ", ".join(["cyc"] + shown)
    lines += [
        "  initial begin",
        '    $readmemh("stim.hex", stim);',
        f"    {{{targets}}} = stim[0];",
        f"    for (cyc = 0; cyc < {cycles}; cyc = cyc + 1) begin",
        "      #5 clk = 1;",
        f"      #2 {{{targets}}} = stim[cyc + 1];",
        "      #3 clk = 0;",
        f'      #3 $display("{fmt}", {args});',
        "    end",
        "    $finish;",
        "  end",
        "endmodule",
    ]
    return "\n".join(lines) + "\n"


def extern_stubs(sidecar, externs):
    """Verilog modules driving X for the external modules still in a design."""
    out = []
    for e in sidecar["externs"]:
        if e["name"] not in externs:
            continue
        ports = [f"input {vrange(w)}{n}" for n, w in e["inputs"]]
        ports += [f"output {vrange(w)}{n}" for n, w in e["outputs"]]
        out.append(f"module {e['name']}({', '.join(ports)});")
        for n, w in e["outputs"]:
            out.append(f"  assign {n} = {w}'bx;")
        out.append("endmodule")
    return "\n".join(out) + "\n"
