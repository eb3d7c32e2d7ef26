"""A second engine for the pairs that induction does not close: ABC's
property-directed reachability (IC3/PDR, `pdr` of Debian's yosys-abc) on a
two-valued encoding of the miter that keeps the three-valued rule exact.

The miter of the SAT proofs (both sides, the comparison of every output bit
where a gold x matches anything, the reset active in the first cycle) is
flattened by Yosys 0.23 with its registers stepped a clock cycle at a time;
Yosys 0.55's `xprop` then gives every signal two rails, its value and
whether it is x, through every cell as Yosys's x rules have it, with the
registers that start without a value starting x; the inputs' x rails are
tied to 0 (inputs are always defined). The property is that the miter's
trigger is never 1 nor x. ABC proves it for every reachable state, or
finds a counterexample, which the SAT model must then confirm: a bounded
check of that many cycles prints it in the usual form.
"""

import os
import re
import shutil
import subprocess

from .miter import vector
from .yosys import run_yosys

# What ABC says about the property.
PROVED = "Property proved"
ASSERTED = re.compile(r"was asserted in frame (\d+)")


def flip_flops_to_global_clock(rtlil):
    """Turns each $dff into a $ff, which takes its next value in every step:
    where every register takes the same edge of one clock, a step is a clock
    cycle, as in the SAT proofs. None when other registers remain."""
    if re.search(r"^\s*cell \$(?!dff |ff )\w*(dff|latch|sr)\w* ", rtlil, re.M):
        return None

    def rewrite(match):
        indent, name, body = match.groups()
        body = re.sub(r"^\s*parameter \\CLK_POLARITY .*\n", "", body, flags=re.M)
        body = re.sub(r"^\s*connect \\CLK .*\n", "", body, flags=re.M)
        return f"{indent}cell $ff {name}\n{body}"

    return re.sub(
        r"^(\s*)cell \$dff (\S+)\n(.*?)(?=^\s*end$)", rewrite, rtlil, flags=re.M | re.S
    )


def reset_top(inputs, reset, clock):
    """The miter under a top whose reset input is active in the first cycle
    (a register that starts at 1 and is 0 from the next cycle on)."""
    ports = ", ".join("in_" + n for n, _ in inputs)
    decls = "\n".join("  input wire %s in_%s;" % (vector(w), n) for n, w in inputs)
    conns = []
    for name, _ in inputs:
        if reset and name == reset[0]:
            conns.append(
                ".in_%s(formal_first_ ? 1'b%d : in_%s)" % (name, reset[1], name)
            )
        else:
            conns.append(".in_%s(in_%s)" % (name, name))
    conns.append(".trigger(trigger)")
    return (
        "module pdr_top(%s%strigger);\n%s\n  output wire trigger;\n"
        "  reg formal_first_ = 1'b1;\n"
        "  always @(posedge in_%s) formal_first_ <= 1'b0;\n"
        "  miter m(%s);\nendmodule\n"
        % (ports, ", " if ports else "", decls, clock, ", ".join(conns))
    )


def bad_top(inputs):
    """The two-rail top: defined inputs, one output that is 1 when the
    trigger is 1 or x."""
    ports = ", ".join(["in_" + n for n, _ in inputs] + ["bad"])
    decls = "\n".join("  input wire %s in_%s;" % (vector(w), n) for n, w in inputs)
    conns = []
    for name, width in inputs:
        conns.append(".in_%s_d(in_%s)" % (name, name))
        conns.append(".in_%s_x(%d'b0)" % (name, width))
    conns += [".trigger_d(trigger_d)", ".trigger_x(trigger_x)"]
    return (
        "module pdr_bad(%s);\n%s\n  output wire bad;\n  wire trigger_d, trigger_x;\n"
        "  pdr_top m(%s);\n  assign bad = trigger_d | trigger_x;\nendmodule\n"
        % (ports, decls, ", ".join(conns))
    )


def prove_by_pdr(workdir, yosys, second, inputs, reset, clock, timeout):
    """Runs the engine on the miter.sv, gold.il and gate.il of `workdir`.
    Returns ("proven", None), ("failed", frame), or ("undecided", why)."""
    abc = shutil.which("yosys-abc")
    if not second or not abc:
        return "undecided", "needs Yosys 0.55 and yosys-abc"
    with open(os.path.join(workdir, "pdr_top.sv"), "w") as f:
        f.write(reset_top(inputs, reset, clock))
    script = """read_rtlil gold.il
read_rtlil gate.il
read_verilog -sv miter.sv
read_verilog -sv pdr_top.sv
hierarchy -top pdr_top
proc
flatten
hierarchy -top pdr_top
setundef -undriven -undef
opt_clean
write_rtlil pdr-flat.il
"""
    status, log = run_yosys(yosys, script, workdir, timeout, "pdr-flatten")
    if status != 0:
        return "undecided", "flattening: " + first_error(log)
    with open(os.path.join(workdir, "pdr-flat.il")) as f:
        stepped = flip_flops_to_global_clock(f.read())
    if stepped is None:
        return "undecided", "registers other than one clock's"
    with open(os.path.join(workdir, "pdr-stepped.il"), "w") as f:
        f.write(stepped)
    with open(os.path.join(workdir, "pdr_bad.sv"), "w") as f:
        f.write(bad_top(inputs))
    # An x constant left after xprop would be 0 or 1 to ABC: write_aiger
    # refuses the design then, and the engine gives up.
    script = """read_rtlil pdr-stepped.il
xprop -split-inputs -split-outputs -required
read_verilog -sv pdr_bad.sv
hierarchy -top pdr_bad
flatten
opt_clean
write_rtlil pdr-xprop.il
techmap
aigmap
opt_clean
write_aiger -zinit pdr.aig
"""
    status, log = run_yosys(second, script, workdir, timeout, "pdr-encode")
    if status != 0:
        return "undecided", "encoding: " + first_error(log)
    try:
        proc = subprocess.run(
            [abc, "-c", "read_aiger pdr.aig; pdr -T %d" % max(1, timeout)],
            stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT,
            text=True,
            timeout=timeout + 10,
            cwd=workdir,
        )
    except subprocess.TimeoutExpired:
        return "undecided", "pdr timed out"
    with open(os.path.join(workdir, "pdr.log"), "w") as f:
        f.write(proc.stdout)
    if PROVED in proc.stdout:
        return "proven", None
    match = ASSERTED.search(proc.stdout)
    if match:
        return "failed", int(match.group(1))
    return "undecided", "pdr: no result"


def first_error(log):
    match = re.search(r"ERROR: (.*)", log)
    return match.group(1).strip() if match else "no message"
