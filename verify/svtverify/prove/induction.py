"""The proof strategy of one pair: a combinational SAT call for a design
without state; temporal induction from the reset state, first strengthened
by the equality of the registers both sides share, then of the outputs
alone; a bounded check when induction does not close. Clocking: registers
on one edge step a clock cycle per SAT step, on both edges half a cycle
(half_cycle_registers), anything else goes through clk2fflogic. A failure
is rendered as a counterexample.
"""

import collections
import os
import random
import re
import shutil
import sys
import tempfile
import time

from ..emit.tools import find_tool
from .miter import build_miter, is_observation, map_ports
from .pdr import prove_by_pdr
from .yosys import RESET_NAMES, Result, read_side, run_yosys


def half_cycle_registers(rtlil):
    """Turns every flip-flop into one that takes its next value in each SAT
    step in which its clock stands at the level before its edge: a
    positive-edge register when the clock is 0, a negative-edge one when it
    is 1. With the clock a free input, each step is then half a clock cycle
    that ends in the edge the clock's value announces, and every register
    is one state element, which induction needs (clk2fflogic keeps a
    sampled copy of the clock and of each input per register, which an
    arbitrary induction state sets apart between both sides)."""

    def rewrite(match):
        indent, name, body = match.groups()
        polarity = re.search(r"parameter \\CLK_POLARITY (?:1')?([01])", body)
        clock = re.search(r"connect \\CLK (.*)", body)
        level = 1 - int(polarity.group(1))
        return (
            f"{indent}cell $dffe {name}\n{body}"
            f"{indent}  parameter \\EN_POLARITY 1'{level}\n"
            f"{indent}  connect \\EN {clock.group(1)}\n{indent}end"
        )

    return re.sub(
        r"^(\s*)cell \$dff (\S+)\n(.*?)^\s*end$", rewrite, rtlil, flags=re.M | re.S
    )


SAT_ROW = re.compile(r"^\s+(?:(init|\d+)\s+)?\\(\S+)\s+(\S+)\s+(\S+)\s+([01xz]+)$")


def parse_trace(log):
    """The last counterexample table in a sat log: {step: {signal: bits}}."""
    tables = []
    current = None
    for line in log.splitlines():
        if re.match(r"^\s+(Time\s+)?Signal Name", line):
            current = collections.defaultdict(dict)
            tables.append(current)
            continue
        match = SAT_ROW.match(line)
        if match and current is not None:
            # A combinational proof prints one step without a time column.
            current[match.group(1) or "1"][match.group(2)] = match.group(5)
    return tables[-1] if tables else {}


def format_bits(bits):
    return "%d'b%s" % (len(bits), bits)


def render_counterexample(trace, checks, inputs, clocks, step_name):
    """Inputs of each step up to the first failing one, and the outputs that
    differ there with both values. step_name is "cycle" (one clock cycle per
    step), "step" (half cycles, clocks shown) or "" (combinational)."""
    steps = sorted(int(s) for s in trace if s != "init")
    if step_name:
        lines = [
            "counterexample (registers start unknown; inputs %s by %s):"
            % (step_name, step_name)
        ]
    else:
        lines = ["counterexample:"]
    first = None
    for step in steps:
        values = trace[str(step)]
        # Clocks are shown only where each step is a half cycle and they
        # are free inputs; otherwise every step is one clock cycle.
        shown = " ".join(
            "%s=%s"
            % (
                name,
                values["in_" + name]
                if name in clocks
                else format_bits(values["in_" + name]),
            )
            for name, _ in inputs
            if "in_" + name in values and (name not in clocks or step_name == "step")
        )
        where = "%s %d" % (step_name, step) if step_name else "inputs"
        lines.append("  %s: %s" % (where, shown or "(none)"))
        failing = [c for c in checks if values.get(c[0]) == "0"]
        if failing:
            first = (step, failing, values)
            break
    if first is None:
        lines.append("  (no failing step found in the trace)")
        return "\n".join(lines)
    step, failing, values = first
    where = "%s %d, " % (step_name, step) if step_name else ""
    for index, (_, kind, label, gold_wire, gate_wire) in enumerate(failing):
        what = {"output": "output", "register": "register", "assertions": "number of"}[
            kind
        ]
        shown = []
        for bits in (values.get(gold_wire), values.get(gate_wire)):
            if not bits:
                shown.append("?")
            elif kind == "assertions" and set(bits) <= {"0", "1"}:
                shown.append(str(int(bits, 2)))
            else:
                shown.append(format_bits(bits))
        lines.append(
            "%s: %s%s %s: before %s, after %s"
            % (
                "first difference" if index == 0 else "also different",
                where,
                what,
                label,
                shown[0],
                shown[1],
            )
        )
    return "\n".join(lines)


def sat_outcome(log):
    """Classifies a sat log: ("proven", steps), ("failed", None),
    ("undecided", steps) or ("error", message)."""
    if re.search(r"Induction step proven: SUCCESS", log):
        steps = re.findall(r"\[induction step (\d+)\]", log)
        return "proven", int(steps[-1]) if steps else 1
    if re.search(r"SAT proof finished - no model found: SUCCESS", log):
        return "proven", 0
    if re.search(
        r"model found for base case: FAIL|SAT proof finished - " r"model found: FAIL",
        log,
    ):
        return "failed", None
    match = re.search(r"proved base case for (\d+) steps: SUCCESS", log)
    if match:
        return "undecided", int(match.group(1))
    if "Reached maximum number of time steps -> proof failed" in log:
        steps = re.findall(r"Base case for induction length (\d+) proven", log)
        return "undecided", int(steps[-1]) if steps else 0
    if re.search(r"timed out|Interrupted SAT solver", log):
        return "error", "SAT solver timed out"
    match = re.search(r"ERROR: (.*)", log)
    return "error", match.group(1) if match else "unrecognised sat output"


ELEMENT_NAME = re.compile(r"^(.*?)(?:_(\d+))?$")


def register_candidates(gold, gate):
    """The register equalities that strengthen the induction, as (label,
    gold register, its width, low bit, gate register, width): the registers
    both sides name alike, and the elements of an array register that
    hw-legalize-modules split into registers of the array's name (element 0
    keeps the name, element k + 1 gets the suffix _k, as the emitter makes
    names unique). A wrong guess is refuted by the base case and dropped."""
    found = [
        (name, name, width, 0, name, width)
        for name, width in sorted(gold.items())
        if not is_observation(name) and gate.get(name) == width
    ]
    elements = collections.defaultdict(dict)
    for name, width in gate.items():
        base, suffix = ELEMENT_NAME.match(name).groups()
        index = 0 if suffix is None else int(suffix) + 1
        elements[name if suffix is None else base][index] = width
    for name, width in sorted(gold.items()):
        if is_observation(name) or gate.get(name) == width:
            continue
        parts = elements.get(name, {})
        element_width = parts.get(0)
        if not element_width or width % element_width or width == element_width:
            continue
        for index in range(width // element_width):
            if parts.get(index) != element_width:
                continue
            gate_name = name if index == 0 else "%s_%d" % (name, index - 1)
            found.append(
                (
                    "%s[%d]" % (name, index),
                    name,
                    width,
                    index * element_width,
                    gate_name,
                    element_width,
                )
            )
    return found


# The most register pairs a simulation tries.
MAX_GUESSES = 400


def guess_correspondences(gold, gate, named, inputs, reset, attempt, steps, seed=1):
    """The register equalities that a simulation of `steps` steps from reset
    on random inputs (reset inactive after the first step) does not refute:
    of every gold register with every gate register of its width, beyond
    the `named` ones. [] when there are none to try."""
    known = {(c[1], c[4]) for c in named}
    pairs = [
        ("%s=%s" % (g, t), g, width, 0, t, width)
        for g, width in sorted(gold.items())
        for t, other in sorted(gate.items())
        if width == other
        and (g, t) not in known
        and not is_observation(g)
        and not is_observation(t)
    ]
    if not pairs or len(pairs) > MAX_GUESSES:
        return []
    rng = random.Random(seed)
    stimuli = []
    for step in range(1, steps + 1):
        for name, width in inputs:
            if reset and name == reset[0]:
                value = reset[1] if step == 1 else 1 - reset[1]
                value = "1'b%d" % value
            else:
                value = "%d'b%s" % (
                    width,
                    "".join(rng.choice("01") for _ in range(width)),
                )
            stimuli.append("-set-at %d in_%s %s" % (step, name, value))
    _, checks, log = attempt("simulate", named + pairs, steps, stimuli=stimuli)
    # A simulation finds a model and proves nothing: only its trace counts.
    trace = parse_trace(log)
    if not trace:
        return []
    kept = []
    for check in checks:
        if check[1] != "register":
            continue
        if all(trace[s].get(check[0]) == "1" for s in trace if s != "init"):
            kept.append(check[2])
    return [c for c in named + pairs if c[0] in kept]


def prove_pair(
    before,
    after,
    top=None,
    defines=(),
    reset=None,
    clocks=None,
    depth=20,
    induction=6,
    renames=None,
    read_suffix="_rd",
    write_suffix="_wr",
    assertions=True,
    timeout=120,
    yosys=None,
    workdir=None,
    verbose=False,
    second=None,
    reader="auto",
):
    """Proves that `after` refines `before`; returns a Result. `second` is
    the command of the second reader (find_second_reader); `reader` says
    who reads each side: "auto" Yosys 0.23 and `second` where 0.23 refuses
    the text, "0.23" or "0.55" that one alone. The proofs run on 0.23."""
    yosys = yosys or find_tool("yosys")
    if reader == "0.55" and not second:
        return Result("error", "", "Yosys 0.55 (@yowasp/yosys, node) not found")
    own_dir = workdir is None
    workdir = workdir or tempfile.mkdtemp(prefix="formal-")
    try:
        notes = []
        result = _prove_pair(
            before,
            after,
            top,
            list(defines),
            reset,
            clocks,
            depth,
            induction,
            renames or {},
            read_suffix,
            write_suffix,
            assertions,
            timeout,
            yosys,
            workdir,
            verbose,
            notes,
            {"auto": [yosys, second], "0.23": [yosys], "0.55": [second]}[reader],
        )
        if notes and result.status in ("proven", "bounded", "failed"):
            result.method += "".join(notes)
        return result
    finally:
        if own_dir:
            shutil.rmtree(workdir, ignore_errors=True)


def _prove_pair(
    before,
    after,
    top,
    defines,
    reset,
    clocks,
    depth,
    induction,
    renames,
    read_suffix,
    write_suffix,
    assertions,
    timeout,
    yosys,
    workdir,
    verbose,
    notes,
    readers,
):
    deadline = time.monotonic() + timeout
    # An always_comb block that leaves a variable unassigned on some path
    # makes Yosys's reader stop ("Latch inferred"). The emitter writes such
    # blocks for temporaries that are read only where they are assigned;
    # both sides are then read again with -nolatches, which gives the
    # variable an unknown value where it would hold: the same for every
    # value that is read.
    for nolatches in (False, True):
        sides = []
        for path, role in ((before, "gold"), (after, "gate")):
            side = read_side(
                [r for r in readers if r],
                path,
                top,
                role,
                defines,
                assertions,
                workdir,
                timeout,
                nolatches,
            )
            if isinstance(side, Result):
                if side.status == "unreadable":
                    side.detail = (
                        "before: " if role == "gold" else "after: "
                    ) + side.detail
                break
            sides.append(side)
        if (
            len(sides) == 2
            or nolatches
            or not re.search(r"Latch inferred .* always_comb", side.detail)
        ):
            break
        notes.append("; always_comb latches hold unknown")
    if len(sides) != 2:
        return side
    gold, gate = sides
    newer = [n for n, s in (("before", gold), ("after", gate)) if s.reader == "0.55"]
    if newer:
        notes.append("; %s read by Yosys 0.55" % " and ".join(newer))
    if gold.conflicts:
        return Result(
            "unreadable",
            "",
            "before: %s driven from more than "
            "one process" % ", ".join(gold.conflicts),
        )
    if gate.conflicts:
        return Result(
            "failed",
            "drivers",
            "after: %s driven from more than "
            "one process" % ", ".join(gate.conflicts),
        )
    try:
        mapping = map_ports(gold, gate, read_suffix, write_suffix, renames)
    except ValueError as error:
        return Result("failed", "ports", str(error))
    inputs = mapping[0]
    input_names = {n for n, _ in inputs}
    if reset is None:
        reset = next(
            (
                (n, v)
                for n, v in RESET_NAMES.items()
                if n in input_names and dict(inputs)[n] == 1
            ),
            None,
        )
    elif reset:
        name, _, value = reset.partition("=")
        reset = (name, int(value or "1"))
    clock_edges = gold.clocks | gate.clocks
    clock_ports = {c for c, _ in clock_edges if c}
    if clocks:
        clock_ports |= set(clocks)
    sequential = gold.has_state or gate.has_state
    # How time is stepped: "cycle" when every register takes the same edge
    # of one clock input (a SAT step is a clock cycle); "half" when they
    # take both edges of one clock input (a step is half a cycle, see
    # half_cycle_registers); "clk2ff" otherwise (latches, other clocks).
    mode = "comb"
    if sequential:
        clock_names = {c for c, _ in clock_edges}
        if (
            gold.needs_clk2ff
            or gate.needs_clk2ff
            or None in clock_names
            or len(clock_names) != 1
        ):
            mode = "clk2ff"
        elif len(clock_edges) == 1:
            mode = "cycle"
        else:
            mode = "half"
    step_name = {"comb": "", "cycle": "cycle"}.get(mode, "step")
    steps_per_cycle = 1 if mode == "cycle" else 2
    if mode == "half":
        for role in ("gold", "gate"):
            path = os.path.join(workdir, role + ".il")
            with open(path) as f:
                text = f.read()
            with open(path, "w") as f:
                f.write(half_cycle_registers(text))

    candidates = []
    if sequential:
        candidates = register_candidates(gold.registers, gate.registers)

    attempts = []

    def attempt(kind, chosen, steps, stimuli=None):
        miter, checks = build_miter(gold, gate, mapping, chosen, assertions)
        with open(os.path.join(workdir, "miter.sv"), "w") as f:
            f.write(miter)
        lowering = "clk2fflogic\ndffunmap\n" if mode == "clk2ff" else ""
        flags = [
            "-prove trigger 0",
            "-set-def-inputs",
            "-enable_undef",
            "-show-inputs",
            "-show-outputs",
        ]
        remaining = max(5, int(deadline - time.monotonic()))
        flags.append("-timeout %d" % remaining)
        if sequential:
            flags.append("-set-init-undef")
            if reset:
                flags.append("-set-at 1 in_%s %d" % reset)
            if stimuli is not None:
                # A simulation: every input set in every step, no proof.
                flags = [f for f in flags if not f.startswith("-prove")]
                flags.append("-seq %d" % steps)
                flags += stimuli
            elif kind == "bounded":
                flags.append("-tempinduct-baseonly -maxsteps %d" % steps)
            else:
                flags.append("-tempinduct -maxsteps %d" % steps)
        script = f"""read_rtlil gold.il
read_rtlil gate.il
read_verilog -sv miter.sv
hierarchy -top miter
proc
flatten
setundef -undriven -undef
opt_clean
{lowering}sat {" ".join(flags)} miter
"""
        started = time.monotonic()
        attempts.append(kind)
        status, log = run_yosys(
            yosys, script, workdir, remaining + 10, "sat-%d-%s" % (len(attempts), kind)
        )
        outcome = ("error", "yosys timed out") if status is None else sat_outcome(log)
        if verbose:
            print(
                "formal: %s, %d steps, %d registers: %s %s (%.1f s)"
                % (
                    kind,
                    steps,
                    len(chosen),
                    outcome[0],
                    outcome[1],
                    time.monotonic() - started,
                ),
                file=sys.stderr,
            )
        return outcome, checks, log

    if not sequential:
        (outcome, info), checks, log = attempt("comb", [], 0)
        if outcome == "proven":
            return Result("proven", "combinational")
        if outcome == "failed":
            return Result(
                "failed",
                "combinational",
                render_counterexample(
                    parse_trace(log), checks, inputs, clock_ports, step_name
                ),
            )
        return Result("error", "combinational", info)

    def strengthened(chosen, what):
        """Induction on the outputs and the equalities `chosen`; equalities
        that the base case refutes are dropped, one round at a time. A
        Result, or None when it did not close."""
        for _ in range(8):
            if not chosen:
                return None
            (outcome, info), checks, log = attempt(
                "induct", chosen, 2 * steps_per_cycle
            )
            if outcome == "proven":
                return Result(
                    "proven", "%s %d, %d registers" % (what, info, len(chosen))
                )
            if outcome == "error":
                return Result("error", what, info)
            if outcome != "failed":
                return None
            trace = parse_trace(log)
            failing = []
            for step in sorted(int(s) for s in trace if s != "init"):
                failing = [c for c in checks if trace[str(step)].get(c[0]) == "0"]
                if failing:
                    break
            if not failing or any(c[1] != "register" for c in failing):
                return Result(
                    "failed",
                    "base case",
                    render_counterexample(
                        trace, checks, inputs, clock_ports, step_name
                    ),
                )
            refuted = {c[2] for c in failing}
            chosen = [c for c in chosen if c[0] not in refuted]
        return None

    # First the outputs together with the equality of the registers that
    # both sides name alike: passes keep most registers, and such a
    # property is often inductive in one or two steps. Register equalities
    # that the base case refutes are dropped, one round at a time; an
    # output that the base case refutes is a failure.
    result = strengthened(list(candidates), "strengthened induction")
    if result:
        return result
    (outcome, info), checks, log = attempt("induct", [], induction * steps_per_cycle)
    if outcome == "proven":
        return Result("proven", "induction %d" % info)
    if outcome == "failed":
        return Result(
            "failed",
            "base case",
            render_counterexample(
                parse_trace(log), checks, inputs, clock_ports, step_name
            ),
        )
    if outcome == "error":
        return Result("error", "induction", info)
    # Then the equalities of registers that a pass renamed or moved: every
    # pair of registers of one width, the two sides simulated from reset on
    # random inputs, and those equal all along tried as above (the proof
    # checks each guess).
    guessed = guess_correspondences(
        gold.registers, gate.registers, candidates, inputs, reset, attempt, depth
    )
    result = strengthened(guessed, "induction on simulated correspondences")
    if result:
        return result
    # Then property-directed reachability on the two-rail encoding, where
    # every register takes the same edge of one clock.
    if mode == "cycle" and readers[-1] and isinstance(readers[-1], list):
        miter, checks = build_miter(gold, gate, mapping, [], assertions)
        with open(os.path.join(workdir, "miter.sv"), "w") as f:
            f.write(miter)
        (clock,) = {c for c, _ in clock_edges}
        started = time.monotonic()
        outcome, info = prove_by_pdr(
            workdir,
            yosys,
            readers[-1],
            inputs,
            reset,
            clock,
            max(5, int(deadline - time.monotonic())),
        )
        if verbose:
            print(
                "formal: pdr: %s %s (%.1f s)"
                % (outcome, info, time.monotonic() - started),
                file=sys.stderr,
            )
        if outcome == "proven":
            return Result("proven", "pdr")
        if outcome == "failed":
            # The SAT model must show the counterexample too.
            (outcome, _), checks, log = attempt("bounded", [], info + 2)
            if outcome == "failed":
                return Result(
                    "failed",
                    "pdr, bounded",
                    render_counterexample(
                        parse_trace(log), checks, inputs, clock_ports, step_name
                    ),
                )
            return Result(
                "error",
                "pdr",
                "a counterexample in cycle %d that the SAT model does not show"
                % (info + 1),
            )
    (outcome, info), checks, log = attempt("bounded", [], depth)
    if outcome == "undecided":
        return Result(
            "bounded", "%d %ss from reset; induction did not close" % (info, step_name)
        )
    if outcome == "failed":
        return Result(
            "failed",
            "bounded",
            render_counterexample(
                parse_trace(log), checks, inputs, clock_ports, step_name
            ),
        )
    return Result("error", "bounded", info)
