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
    ):
        self.name = name
        self.files = files
        self.top = top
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
