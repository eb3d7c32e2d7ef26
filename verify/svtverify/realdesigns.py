"""Real designs written elsewhere: where the packages and ../shared/designs
keep them (never copied into the project), their tops and testbenches, and
the exact rewrites some of them need before Yosys reads them.

Used by scripts/real-designs (import, passes, tools, testbenches, proofs)
and by the benchmark's `real` section.
"""

import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.realpath(__file__))))


def shared_designs():
    """../shared/designs beside the project (or beside the folder of its
    worktrees), or $SVT_SHARED_DESIGNS."""
    if os.environ.get("SVT_SHARED_DESIGNS"):
        return os.environ["SVT_SHARED_DESIGNS"]
    for up in ("..", os.path.join("..", "..")):
        folder = os.path.normpath(os.path.join(ROOT, up, "shared", "designs"))
        if os.path.isdir(folder):
            return folder
    return os.path.normpath(os.path.join(ROOT, "..", "shared", "designs"))


SHARED = shared_designs()
EXAMPLES = "/usr/share/doc/iverilog/examples"
YOSYS_SHARE = "/usr/share/yosys"


def module_text(path, name):
    """The text of module `name` in the file at `path`."""
    with open(path) as stream:
        return module_text_of(stream.read(), name)


def module_text_of(text, name):
    """The text of module `name` in `text`."""
    match = re.search(
        r"^\s*module\s+%s\b.*?^\s*endmodule\b[^\n]*" % re.escape(name),
        text,
        re.S | re.M,
    )
    if not match:
        raise ValueError("no module %s" % name)
    return match.group(0) + "\n"


def sqrt_for_yosys(text):
    """sqrt.vl names its output port by an expression, `.y(acc)`, which
    Yosys 0.23 does not read: the same port as a plain one driven by acc,
    and its sensitivity list `reset or posedge clk` as the asynchronous
    reset it stands for (Yosys rejects a mix of edges and levels)."""
    text = text.replace(
        "module sqrt32(clk, rdy, reset, x, .y(acc));",
        "module sqrt32(clk, rdy, reset, x, y);",
    )
    text = text.replace(
        "   output [15:0] acc;",
        "   output [15:0] y;\n   assign y = acc;",
    )
    text = text.replace(
        "always @(reset or posedge clk)", "always @(posedge reset or posedge clk)"
    )
    # The testbench (which Yosys does not parse: `$monitor($time,,...)`)
    # runs from the original file.
    text = text.replace(module_text_of(text, "main"), "")
    # `bit` is a keyword of SystemVerilog, which the proof reads the
    # original as (the output could not keep the name either).
    return re.sub(r"\bbit\b", "bit_", text)


def without_modules(names):
    """A rewrite that leaves the modules `names` out of a text."""

    def adapt(text):
        for name in names:
            text = text.replace(module_text_of(text, name), "")
        return text

    return adapt


class Design:
    """A real design: where it is, its top and its testbench."""

    def __init__(
        self,
        name,
        files,
        top,
        bench=None,
        watch=None,
        adapt=None,
        reference_adapted=False,
        defines=(),
        left_out=None,
        not_proven=None,
        skip=None,
    ):
        self.name = name
        self.files = files
        # None for a cell library: every module is kept, each is proven
        # alone with its default parameters.
        self.top = top
        self.library = top is None
        self.defines = list(defines)
        # Modules left out of a library, with the reason.
        self.left_out = dict(left_out or {})
        if self.left_out:
            adapt = without_modules(list(self.left_out))
        # Modules of a library kept but not proven, with the reason.
        self.not_proven = dict(not_proven or {})
        # Why the whole design is left out, or None.
        self.skip = skip
        # (file holding the testbench, its top module, extract it alone)
        self.bench = bench
        # Verilog of a watcher module added to the testbench, or None.
        self.watch = watch
        self.adapt = adapt
        # The testbench's reference runs on the adapted source, which the
        # original's behaviour cannot be read into exactly.
        self.reference_adapted = reference_adapted

    def missing(self):
        return [path for path in self.files if not os.path.exists(path)]

    def module_names(self):
        """The modules the design's own files declare, without those left
        out, in their order."""
        names = []
        for path in self.files:
            with open(path) as stream:
                for match in re.finditer(
                    r"^\s*module\s+(\\\S+|[A-Za-z_][\w$]*)", stream.read(), re.M
                ):
                    if match.group(1) not in self.left_out:
                        names.append(match.group(1))
        return names


TWO_DRIVERS = "writes one register from two always blocks (two drivers)"


def libraries():
    """Yosys's cell models: simlib.v and the vendors' cells_sim.v, each as a
    library (every module with its default parameters)."""
    found = [
        Design(
            "simlib",
            [os.path.join(YOSYS_SHARE, "simlib.v")],
            None,
            defines=["SIMLIB_NOCHECKS"],
            left_out={
                "\\$fsm": "Yosys 0.23's proc rejects it with its default "
                "parameters (an asynchronous reset to a non-constant value)",
                "\\$initstate": "a simulation model only: a counter that "
                "runs through a combinational loop from its initial values "
                "(Yosys's formal flow models the cell itself)",
            },
        )
    ]
    left_out = {
        "coolrunner2": {
            name: "a flip-flop on both clock edges with asynchronous controls, "
            "which Yosys 0.23 rejects"
            for name in ("FDDCP", "FTDCP", "FDDCPE")
        },
        "gatemate": {name: TWO_DRIVERS for name in ("CC_BRAM_20K", "CC_BRAM_40K")},
        "sf2": {"SLE": TWO_DRIVERS},
    }
    not_proven = {
        "ecp5": {
            "TRELLIS_IO": "its input mode drives the inout with a constant z "
            "and reads the inout back; Yosys's netlist keeps the constant in "
            "place of the net, so the read of what others drive is lost"
        }
    }
    skip = {"ice40": "Yosys 0.23 spends more than two minutes in proc on it"}
    vendors = sorted(
        name
        for name in (os.listdir(YOSYS_SHARE) if os.path.isdir(YOSYS_SHARE) else [])
        if os.path.exists(os.path.join(YOSYS_SHARE, name, "cells_sim.v"))
    )
    for vendor in vendors:
        found.append(
            Design(
                vendor + "-cells",
                [os.path.join(YOSYS_SHARE, vendor, "cells_sim.v")],
                None,
                left_out=left_out.get(vendor),
                not_proven=not_proven.get(vendor),
                skip=skip.get(vendor),
            )
        )
    return found


DESIGNS = [
    Design(
        "des",
        [os.path.join(EXAMPLES, "des.v")],
        "des",
        bench=(os.path.join(EXAMPLES, "des.v"), "top", True),
        watch="module svt_watch;\n"
        '  always @(top.ct) $strobe("%0t ct=%h", $time, top.ct);\n'
        "endmodule\n",
    ),
    Design(
        "sqrt",
        [os.path.join(EXAMPLES, "sqrt.vl")],
        "sqrt32",
        bench=(os.path.join(EXAMPLES, "sqrt.vl"), "main", True),
        adapt=sqrt_for_yosys,
        reference_adapted=True,
    ),
    Design("epfl-adder", [os.path.join(SHARED, "epfl-adder", "adder.v")], "top"),
    Design(
        "picorv32",
        [os.path.join(SHARED, "picorv32", "picorv32.v")],
        "picorv32",
        bench=(os.path.join(SHARED, "picorv32", "testbench_ez.v"), "testbench", False),
    ),
]

DESIGNS += libraries()
