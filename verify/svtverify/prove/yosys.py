"""Yosys as the proof engine: running a script, reading one side of a pair
(read_verilog -sv after the readable-text rewrites, hierarchy, proc,
flatten, memory, async2sync), what the reader left of it (ports, state,
clocks, assertion outputs), and the construct that stopped the reader.

Two readers: Debian's Yosys 0.23 reads every side first; the WebAssembly
build of Yosys 0.55 (npm package @yowasp/yosys, run by node through
yowasp-yosys.mjs) reads a side only where 0.23 refuses the text. Whichever
read it, the netlist goes on to 0.23 as RTLIL: the miter and the proofs run
there alike.
"""

import json
import os
import re
import shlex
import shutil
import subprocess

from .miter import observe_assertions
from .readable import readable_text, sized_indices

# The version of @yowasp/yosys that scripts/setup installs.
YOWASP_VERSION = "0.55.944"
# The repository: verify/svtverify/prove/ is three levels below it.
ROOT = os.path.dirname(
    os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
)
WRAPPER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "yowasp-yosys.mjs")


def find_second_reader(explicit=None):
    """The command that runs Yosys 0.55 (node, the wrapper, the folder the
    package is installed under), or None when node or the package is
    missing. The folder is `explicit`, else $SVT_YOWASP, else build/yowasp;
    "none" turns the second reader off."""
    prefix = (
        explicit
        or os.environ.get("SVT_YOWASP")
        or os.path.join(ROOT, "build", "yowasp")
    )
    if prefix == "none":
        return None
    node = shutil.which("node") or shutil.which("nodejs")
    package = os.path.join(prefix, "node_modules", "@yowasp", "yosys", "package.json")
    if not node or not os.path.exists(package):
        return None
    return [node, WRAPPER, os.path.abspath(prefix)]


def reader_name(yosys):
    """How a report names a reader: "0.55" for the second one."""
    return "0.55" if isinstance(yosys, list) else "0.23"


# Cell types that hold state from one clock edge to the next.
FLIP_FLOPS = {
    "$dff",
    "$dffe",
    "$adff",
    "$adffe",
    "$sdff",
    "$sdffe",
    "$sdffce",
    "$aldff",
    "$aldffe",
    "$dffsr",
    "$dffsre",
}
# Registers that a single implicit clock cannot model.
OTHER_STATE = {"$dlatch", "$adlatch", "$dlatchsr", "$sr", "$ff"}
FORMAL_CELLS = {"$assert", "$assume", "$cover", "$live", "$fair"}

RESET_NAMES = {
    "rst": 1,
    "reset": 1,
    "rst_n": 0,
    "rstn": 0,
    "reset_n": 0,
    "resetn": 0,
    "arst": 1,
    "arst_n": 0,
}


class Result:
    """The outcome of one proof.

    status is one of "proven", "bounded", "failed", "unreadable", "error";
    method says how ("combinational", "induction k", "strengthened
    induction k", "bounded d"); detail holds the construct that stopped the
    reader, the port mismatch, or the counterexample text."""

    def __init__(self, status, method="", detail=""):
        self.status = status
        self.method = method
        self.detail = detail

    def line(self):
        text = self.status
        if self.method:
            text += " (" + self.method + ")"
        return text


class Side:
    """What the reader left of one design: ports, state and clocks."""

    def __init__(self, name):
        self.name = name
        self.ports = {}  # name -> (direction, width)
        self.port_order = []
        self.driven = {}  # inout name -> driven inside the design
        self.registers = {}  # exposed register output -> width
        self.clocks = set()  # (port or None, polarity) of every flip-flop
        self.has_state = False
        self.needs_clk2ff = False
        self.assertion_ports = []
        self.conflicts = []  # variables with more than one driver
        self.reader = "0.23"  # the Yosys that read the text


def run_yosys(yosys, script, workdir, timeout, log_name):
    """Runs a Yosys script in `workdir`, returning (exit status, log text).
    `yosys` is the path of a Yosys binary or the command of the second
    reader (find_second_reader), which sees only the files of `workdir`:
    the script names them relative to it."""
    script_path = os.path.join(workdir, log_name + ".ys")
    log_path = os.path.join(workdir, log_name + ".log")
    with open(script_path, "w") as f:
        f.write(script)
    command = list(yosys) if isinstance(yosys, list) else [yosys]
    try:
        proc = subprocess.run(
            command + ["-q", "-l", log_name + ".log", "-s", log_name + ".ys"],
            stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT,
            text=True,
            timeout=timeout,
            cwd=workdir,
        )
        status = proc.returncode
        output = proc.stdout
    except subprocess.TimeoutExpired:
        return None, ""
    log = ""
    if os.path.exists(log_path):
        with open(log_path, errors="replace") as f:
            log = f.read()
    return status, log + output


def describe_read_error(log, read, original):
    """Names the construct that stopped Yosys's reader: the error message
    and the line of the original source that it points at."""
    match = re.search(r"^(?:(\S+?):(\d+): )?ERROR: (.*)$", log, re.M)
    if not match:
        return "yosys stopped without an error message"
    message = match.group(3).strip()
    if match.group(1) and match.group(2):
        path = match.group(1)
        if os.path.basename(path) == os.path.basename(read):
            path = original
        try:
            with open(path) as f:
                lines = f.read().splitlines()
            number = int(match.group(2))
            if 0 < number <= len(lines):
                return "%s: `%s`" % (message, lines[number - 1].strip())
        except OSError:
            pass
    return message


def read_side(
    readers,
    path,
    top,
    role,
    defines,
    keep_assertions,
    workdir,
    timeout,
    nolatches=False,
):
    """Reads one design into <role>.il with the first of `readers` (Yosys
    commands: 0.23's path, then the second reader's command) that reads the
    text; returns a Side (its `reader` says which read it) or the Result of
    the last one, with what each reader said."""
    said = []
    for yosys in readers:
        side = read_with(
            yosys,
            path,
            top,
            role,
            defines,
            keep_assertions,
            workdir,
            timeout,
            nolatches,
        )
        if isinstance(side, Side) or side.status != "unreadable":
            break
        said.append(side.detail)
        # A latch in an always_comb block is read again with -nolatches by
        # the caller, by the same reader.
        if re.search(r"Latch inferred .* always_comb", side.detail):
            break
    if isinstance(side, Result) and len(said) > 1:
        side.detail = "; ".join(
            "%s (Yosys %s)" % (d, reader_name(r)) for d, r in zip(said, readers)
        )
    return side


def read_with(
    yosys, path, top, role, defines, keep_assertions, workdir, timeout, nolatches
):
    with open(path) as f:
        source = f.read()
    original = path
    prepared = readable_text(source)
    if isinstance(yosys, list):
        prepared = sized_indices(prepared)
        if prepared is None:
            return Result(
                "unreadable",
                "",
                "a signed index of a packed array of two or more dimensions",
            )
    # The second reader sees only the files of workdir.
    if prepared != source or isinstance(yosys, list):
        path = os.path.join(workdir, role + "-readable.sv")
        with open(path, "w") as f:
            f.write(prepared)
    define_flags = " ".join("-D" + d for d in defines)
    top_flag = "-top " + top if top else "-auto-top"
    formal = "" if keep_assertions else "chformal -remove\n"
    read_path = os.path.relpath(path, workdir)
    if read_path.startswith(".."):
        read_path = os.path.abspath(path)
    read_path = shlex.quote(read_path)
    # What Yosys 0.55 makes that 0.23, which runs the proofs, does not know:
    # the scopes flatten records, formal checks and prints as $check and
    # $print cells (lowered to $assert and the like, prints dropped).
    newer = newer_checks = ""
    if isinstance(yosys, list):
        newer = "delete t:$scopeinfo t:$print\n"
        newer_checks = "chformal -lower\n"
    # Yosys defines SYNTHESIS unless told not to; only --define sets it.
    latches = "-nolatches " if nolatches else ""
    script = f"""read_verilog -sv -nosynthesis {latches}{define_flags} {read_path}
hierarchy -check {top_flag}
proc
flatten
{newer}memory
opt_clean
async2sync
{newer_checks}dffunmap
opt_clean
check
{formal}rename -top {role}
write_json {role}.json
expose -dff
write_rtlil {role}-exposed.il
"""
    status, log = run_yosys(yosys, script, workdir, timeout, role + "-read")
    if status is None:
        return Result("error", "", "yosys timed out reading " + path)
    if status != 0:
        # The rewrites keep line numbers: the line shown is the source's.
        return Result("unreadable", "", describe_read_error(log, path, original))
    with open(os.path.join(workdir, role + ".json")) as f:
        netlist = json.load(f)
    module = netlist["modules"].get(role)
    if module is None:
        return Result("error", "", "no top module after reading " + path)
    side = Side(role)
    side.reader = reader_name(yosys)
    # Two processes writing one variable race in Verilog; Yosys keeps both
    # drivers, which the SAT model cannot resolve.
    side.conflicts = sorted(
        set(
            re.findall(
                r"multiple conflicting drivers for [^\n]*?\\(\S+?)(?: \[\d+\])?:", log
            )
        )
    )
    bit_owner = {}
    input_bits = {}
    for name, port in module["ports"].items():
        direction = port["direction"]
        side.ports[name] = (direction, len(port["bits"]))
        side.port_order.append(name)
        for bit in port["bits"]:
            if isinstance(bit, int) and direction in ("input", "inout"):
                input_bits.setdefault(bit, name)
            bit_owner.setdefault(bit, name)
    cell_outputs = set()
    driver = {}
    for cell in module["cells"].values():
        for port_name, direction in cell.get("port_directions", {}).items():
            if direction == "output":
                for bit in cell["connections"][port_name]:
                    if isinstance(bit, int):
                        cell_outputs.add(bit)
                        driver[bit] = cell

    def clock_of(bit, polarity):
        """(input port, active edge) of a clock net: the port itself or its
        negation; (None, edge) for any other net."""
        if bit in input_bits:
            return input_bits[bit], polarity
        cell = driver.get(bit)
        if (
            cell
            and cell["type"] in ("$not", "$logic_not")
            and len(cell["connections"]["A"]) == 1
            and cell["connections"]["A"][0] in input_bits
        ):
            return input_bits[cell["connections"]["A"][0]], 1 - polarity
        return None, polarity

    for cell in module["cells"].values():
        kind = cell["type"]
        if kind in FORMAL_CELLS:
            continue
        if kind in FLIP_FLOPS:
            side.has_state = True
            clk = cell["connections"]["CLK"][0]
            polarity = int(str(cell["parameters"].get("CLK_POLARITY", "1")), 2)
            side.clocks.add(
                clock_of(clk, polarity) if isinstance(clk, int) else (None, polarity)
            )
        elif kind in OTHER_STATE or kind.startswith("$mem"):
            side.has_state = True
            side.needs_clk2ff = True
    for name, port in module["ports"].items():
        if port["direction"] != "inout":
            continue
        driven = False
        for bit in port["bits"]:
            if not isinstance(bit, int) or bit in cell_outputs:
                driven = True
            elif input_bits.get(bit, name) != name:
                driven = True
        side.driven[name] = driven
    with open(os.path.join(workdir, role + "-exposed.il")) as f:
        exposed = f.read()
    for match in re.finditer(
        r"^\s*wire (?:width (\d+) )?output \d+ \\(\S+)$", exposed, re.M
    ):
        name = match.group(2)
        if name not in side.ports:
            side.registers[name] = int(match.group(1) or 1)
    observed, side.assertion_ports = observe_assertions(exposed)
    with open(os.path.join(workdir, role + ".il"), "w") as f:
        f.write(observed)
    return side
