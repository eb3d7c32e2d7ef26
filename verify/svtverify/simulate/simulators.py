"""Icarus and Verilator runs of a testbench, and the known faults of Icarus
Verilog 11 that are told apart from faults of a pass."""

import hashlib
import os
import re
import shutil
import subprocess

from ..emit import reference
from ..emit.tools import first_line
from .structure import externs_of, module_ports
from .testbench import extern_stubs, testbench
from .traces import parse_trace

CYCLES = 300

# -- traces ------------------------------------------------------------------


# Icarus Verilog 11 aborts on some always_comb blocks and loops forever on
# others that settle under always @*; such runs say nothing about the design.
SIM_FAULT = "simulator fault"
DYNAMIC_INNER_SELECT = "Array index expressions must be constant here"
# Icarus Verilog 11 also drops signals from the sensitivity of an always_comb
# block when a later always_comb block of the module reads one of its signals
# through a constant select: the earlier block then misses changes of its
# other inputs and keeps a stale value. A mismatch found on a design with
# always_comb blocks is therefore simulated again with every always_comb
# read as always @*; when that comparison is clean the mismatch is counted as
# a fault of the simulator, never as equal.
ALWAYS_COMB = re.compile(r"\balways_comb\b")
COMB_FAULT = (
    f"{SIM_FAULT}: icarus loses always_comb sensitivity " "(equal with always @*)"
)
# A variant that Icarus aborts on or never finishes is checked on Verilator
# alone, at the bits Icarus found defined before the pass.
ON_VERILATOR = "checked on verilator alone"
# The simulators of a variant.
BOTH, COMB_AS_STAR, VERILATOR = "both", "icarus-star", "verilator"


def masked(checks):
    """Whether a run masks the verification code, so that it is simulated
    once more with SYNTHESIS defined."""
    return any(c in ("masked-ifdef", "masked-delete") for c in checks)


CONCURRENT = re.compile(
    r"(?:\b[A-Za-z_][\w$]*\s*:\s*)?\b(?:assert|assume|cover)\s+property\b"
)


def strip_concurrent(text):
    """`text` without its concurrent assertion statements (label, property
    and action up to the semicolon)."""
    out, pos = [], 0
    while True:
        m = CONCURRENT.search(text, pos)
        if not m:
            out.append(text[pos:])
            return "".join(out)
        out.append(text[pos : m.start()])
        i, depth = m.end(), 0
        while i < len(text):
            if text[i] == "(":
                depth += 1
            elif text[i] == ")":
                depth -= 1
            elif text[i] == ";" and depth == 0:
                break
            i += 1
        # A statement position after an event control, else or case label
        # needs the null statement; elsewhere nothing is left.
        before = "".join(out).rstrip()
        statement = before.endswith((")", ":")) or re.search(r"(?<!`)\belse$", before)
        out.append(";" if statement else "")
        pos = i + 1


class Simulators:
    """Emission and simulation of one design's variants (the base of
    Equiv), with the settings of the command line."""

    def __init__(self, args):
        self.args = args
        self.svt_opt = args.svt_opt
        self.translate = args.svt_translate
        self.traces = {}  # of the design being run, by the text simulated

    def run(self, argv, cwd, timeout=None, stdin=None):
        try:
            p = subprocess.run(
                argv,
                cwd=cwd,
                input=stdin,
                capture_output=True,
                text=True,
                timeout=timeout or self.args.timeout,
            )
            return p.returncode, p.stdout, p.stderr
        except subprocess.TimeoutExpired:
            return -1, "", "timeout"

    def emit(self, cwd, ir_path, out_path, emitter=None):
        if (emitter or self.args.emitter) == "reference":
            rc, out, err = self.run(
                [self.svt_opt, ir_path, "--mlir-print-op-generic"], cwd
            )
            if rc != 0:
                return f"generic printing failed: {first_line(err)}"
            try:
                out = reference.emit(out)
            except (ValueError, KeyError, IndexError, AttributeError) as e:
                return f"reference emission failed: {e!r}"
        else:
            rc, out, err = self.run([self.translate, "--export-verilog", ir_path], cwd)
            if rc != 0:
                return f"emission failed: {first_line(err)}"
        with open(os.path.join(cwd, out_path), "w") as f:
            f.write(out)
        return None

    def icarus(self, cwd, tag, files, defines=(), comb_as_star=False):
        """Compiles and runs under Icarus Verilog, which cannot parse every
        concurrent assertion (and skips those it can parse): copies of the
        files without them are compiled, with always_comb read as always @*
        when `comb_as_star` is set."""
        exe = os.path.join(cwd, f"{tag}.vvp")
        copies = []
        for name in files:
            with open(os.path.join(cwd, name)) as f:
                text = f.read()
            text = strip_concurrent(text)
            if comb_as_star:
                text = ALWAYS_COMB.sub("always @*", text)
            copy = f"iv_{tag}_{os.path.basename(name)}"
            with open(os.path.join(cwd, copy), "w") as f:
                f.write(text)
            copies.append(copy)
        files = copies
        argv = ["iverilog", "-g2012", "-gsupported-assertions", "-o", exe]
        argv += [f"-D{d}" for d in defines] + files
        rc, _, err = self.run(argv, cwd)
        if rc != 0:
            if rc in (-6, 134) or "assert:" in err:
                return None, f"{SIM_FAULT}: iverilog aborted: {first_line(err)}"
            if DYNAMIC_INNER_SELECT in err:
                # Icarus Verilog 11 cannot select below a dynamic index of a
                # multi-dimensional packed array (a[i][j]), which the language
                # allows and Verilator reads.
                return None, (
                    f"{SIM_FAULT}: iverilog cannot select below a dynamic "
                    f"index: {first_line(err)}"
                )
            return None, f"iverilog failed: {first_line(err)}"
        rc, out, err = self.run(["vvp", "-n", exe], cwd)
        if rc == -1 and err == "timeout":
            return None, f"{SIM_FAULT}: vvp does not finish"
        if rc != 0:
            return None, f"vvp failed: {first_line(err or out)}"
        return out, None

    VERILATOR_FLAGS = [
        "--assert",
        "-Wno-fatal",
        "-Wno-lint",
        "-Wno-style",
        "--x-assign",
        "0",
        "--x-initial",
        "0",
        "--timescale",
        "1ns/1ns",
        "-O0",
        "--top-module",
        "equiv_tb",
        "-CFLAGS",
        "-O0",
    ]

    def verilator(self, cwd, tag, files, defines=()):
        """Verilates and builds the testbench with the runtime objects made
        once by `prepare_verilator`, then runs it."""
        mdir = os.path.join(cwd, f"obj_{tag}")
        argv = [
            "verilator",
            "--cc",
            "--exe",
            "--main",
            "--timing",
            "--Mdir",
            mdir,
            "-o",
            "sim",
        ] + self.VERILATOR_FLAGS
        argv += [f"+define+{d}" for d in defines] + files
        rc, _, err = self.run(argv, cwd)
        if rc != 0:
            return None, f"verilator failed: {first_line(err)}"
        for obj in os.listdir(self.args.vlib):
            if obj.endswith(".o"):
                shutil.copy(os.path.join(self.args.vlib, obj), mdir)
                os.utime(os.path.join(mdir, obj))
        rc, _, err = self.run(
            [
                "make",
                "-s",
                "-C",
                mdir,
                "-f",
                "Vequiv_tb.mk",
                "OPT_FAST=-O0",
                "OPT_SLOW=-O0",
                "OPT_GLOBAL=-O0",
            ],
            cwd,
            timeout=self.args.timeout * 4,
        )
        if rc != 0:
            return None, f"verilator build failed: {first_line(err)}"
        rc, out, err = self.run(
            [os.path.join(mdir, "sim"), "+verilator+error+limit+1000000"], cwd
        )
        if rc != 0:
            return None, f"verilator simulation failed: {first_line(err or out)}"
        return out, None

    def simulate(
        self,
        cwd,
        sidecar,
        names,
        stim_bits,
        use_verilator,
        tag,
        ir,
        verilog,
        defines=(),
        engine=BOTH,
    ):
        """(Icarus trace or None, Verilator trace or None, error) of one
        variant, simulated by `engine`: BOTH (Verilator when `use_verilator`),
        COMB_AS_STAR (Icarus alone, always_comb read as always @*) or
        VERILATOR (Verilator alone)."""
        use_verilator = engine == VERILATOR or (engine == BOTH and use_verilator)
        if use_verilator and self.args.vlib is None:
            return None, None, "verilator not prepared"
        ports = module_ports(ir, sidecar["top"])
        if ports is None:
            return None, None, "top module missing"
        try:
            tb = testbench(sidecar, ports, CYCLES, stim_bits)
        except ValueError as e:
            return None, None, str(e)
        with open(os.path.join(cwd, f"tb_{tag}.sv"), "w") as f:
            f.write(tb)
        with open(os.path.join(cwd, f"stubs_{tag}.sv"), "w") as f:
            f.write(extern_stubs(sidecar, externs_of(ir)))
        files = [verilog, f"stubs_{tag}.sv", f"tb_{tag}.sv"]
        # A variant whose Verilog and testbench equal one simulated before
        # has its traces: they are taken over, not simulated again.
        key = hashlib.sha256(
            "\0".join(
                [open(os.path.join(cwd, f)).read() for f in files]
                + list(defines)
                + [str(use_verilator), engine]
            ).encode()
        ).hexdigest()
        if key in self.traces:
            return self.traces[key]
        result = self.simulate_files(
            cwd, names, use_verilator, tag, files, defines, engine
        )
        self.traces[key] = result
        return result

    def simulate_files(self, cwd, names, use_verilator, tag, files, defines, engine):
        itrace = None
        if engine != VERILATOR:
            out, err = self.icarus(cwd, tag, files, defines, engine == COMB_AS_STAR)
            if err:
                return None, None, err
            itrace = parse_trace(out, names)
        vtrace = None
        if use_verilator:
            out, err = self.verilator(cwd, tag, files, defines)
            if err:
                return None, None, err
            vtrace = parse_trace(out, names)
        return itrace, vtrace, None


def prepare_verilator(work):
    """Builds Verilator's runtime objects once, in `work`/vlib, so that each
    testbench only compiles its own model. Returns the directory or None."""
    vlib = os.path.join(work, "vlib")
    os.makedirs(vlib, exist_ok=True)
    with open(os.path.join(vlib, "equiv_tb.sv"), "w") as f:
        f.write("module equiv_tb; initial #1 $finish; endmodule\n")
    argv = [
        "verilator",
        "--binary",
        "--Mdir",
        vlib,
        "-o",
        "sim",
    ] + Simulators.VERILATOR_FLAGS
    p = subprocess.run(argv + ["equiv_tb.sv"], cwd=vlib, capture_output=True, text=True)
    if p.returncode != 0:
        print(f"equiv: cannot build Verilator's runtime: {first_line(p.stderr)}")
        return None
    return vlib
