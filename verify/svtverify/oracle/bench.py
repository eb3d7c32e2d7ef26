"""The module, the testbench and the comparison of the op oracle.

All outputs go into one module (`oracle`), printed by svt-translate; a
testbench reads the input vectors with $readmemb, applies each in turn and
prints every output in binary. Each printed bit is compared with the model:
on Icarus Verilog (four states) exactly, x included, except bits the model
leaves open; on Verilator (two states) at the bits the model knows.
"""

import multiprocessing
import os
import shutil
import subprocess

from .model import (
    LEAF,
    ArrayGet,
    ArrayIndexRead,
    ConstantX,
    ConstantZ,
    PartSelectRead,
    SameType,
    evaluate,
)
from .values import IntT, join

#
# Known faults of the simulators: outputs whose value the simulator gets
# wrong are left uncompared (and counted).
#


def icarus_fault(node, ops):
    """Icarus Verilog 11 computes a quotient of 0 in a continuous assignment
    of an unsigned division of more than 64 bits by one whose dividend is
    2^64 or more."""
    if not isinstance(node.op, SameType) or node.op.mnemonic != "divu":
        return False
    a, b = ops
    return a.width > 64 and a.known() and b.known() and b.v == 1 and a.v >> 64 != 0


def wraps(node):
    """Whether `node` is arithmetic whose result may have wrapped around:
    Verilator 5.006 checks the bounds of an index or a base on the value
    before it wrapped to the index's width."""
    return isinstance(node.op, SameType) and node.op.mnemonic in (
        "add",
        "sub",
        "mul",
        "shl",
    )


def verilator_fault(node, ops):
    """Verilator 5.006 divides the most negative 32-bit or 64-bit value by
    -1 as 0 rather than wrapping to the dividend (C's overflow, guarded),
    and reads a part select that is partly out of range as other bits than
    those in range."""
    if isinstance(node.op, SameType) and node.op.mnemonic == "divs":
        a, b = ops
        w = a.width
        return (
            w in (32, 64)
            and a.known()
            and b.known()
            and a.v == 1 << (w - 1)
            and b.v == (1 << w) - 1
        )
    if 1 in node.op.selecting and wraps(node.operands[1]):
        return True
    if isinstance(node.op, PartSelectRead):
        src, base = ops
        if src.width == 1 or not base.known():
            return False
        w = node.type.width
        low = base.v - (w - 1) if node.op.decrement else base.v
        return low < 0 or low + w > src.width
    return False


def icarus_x_index(node, ops):
    """Icarus Verilog 11 reads an element of a packed array at a constant
    index with x or z bits as 0 but for its lowest bit."""
    return (
        isinstance(node.op, (ArrayGet, ArrayIndexRead))
        and isinstance(node.operands[1].op, (ConstantX, ConstantZ))
        and node.operands[1].type.width > 0
    )


FAULTS = {
    "icarus": lambda node, ops: icarus_fault(node, ops) or icarus_x_index(node, ops),
    "verilator": verilator_fault,
}


#
# The module.
#


class Writer:
    """Collects the lines of the module body."""

    def __init__(self, leaf_ids):
        self.lines, self.count = [], 0
        self.leaf_ids = leaf_ids
        self.params = {}

    def emit(self, text):
        name = f"%v{self.count}"
        self.count += 1
        self.lines.append(f"  {name} = {text}")
        return name

    def constant(self, width, value):
        value &= (1 << width) - 1
        if width == 1:
            return self.emit(f"hw.constant {'true' if value else 'false'}")
        return self.emit(f"hw.constant {value} : i{width}")

    def parameter(self, width, value):
        key = (width, value)
        if key not in self.params:
            self.params[key] = f"P{len(self.params)}"
        return self.params[key]

    def wire(self, t, value):
        wire = self.emit(f"sv.wire : !hw.inout<{t.mlir()}>")
        self.lines.append(f"  sv.assign {wire}, {value} : {t.mlir()}")
        return wire

    def case(self, node, selector):
        width = node.operands[0].type.width
        item = node.attrs["item"]
        reg = self.emit("sv.reg : !hw.inout<i1>")
        t, f = f"%t{self.count}", f"%f{self.count}"
        self.count += 1
        self.lines += [
            "  sv.alwayscomb {",
            f"    sv.case {selector} : i{width}",
            f"    case b{item:0{width}b}: {{",
            f"      {t} = hw.constant true",
            f"      sv.bpassign {reg}, {t} : i1",
            "    }",
            "    default: {",
            f"      {f} = hw.constant false",
            f"      sv.bpassign {reg}, {f} : i1",
            "    }",
            "  }",
        ]
        return self.emit(f"sv.read_inout {reg} : !hw.inout<i1>")

    def value(self, node):
        if node.op is LEAF:
            return f"%l{self.leaf_ids[node.type]}_{node.attrs['index']}"
        names = [self.value(o) for o in node.operands]
        return node.op.write(node, names, self)


def leaf_name(leaf_ids, t, i):
    return f"l{leaf_ids[t]}_{i}"


def module_text(roots, leaf_ids, leaves):
    out = Writer(leaf_ids)
    results = [out.value(root) for root in roots]
    ports = [
        f"in %{leaf_name(leaf_ids, t, i)} : {t.mlir()}"
        for t in leaf_ids
        for i in range(leaves)
    ]
    ports += [f"out o{k} : {root.type.mlir()}" for k, root in enumerate(roots)]
    params = ""
    if out.params:
        params = (
            "<"
            + ", ".join(f"{n}: i{w} = {v}" for (w, v), n in out.params.items())
            + ">"
        )
    types = ", ".join(root.type.mlir() for root in roots)
    return "\n".join(
        [f"hw.module @oracle{params}({', '.join(ports)}) {{"]
        + out.lines
        + [f"  hw.output {', '.join(results)} : {types}", "}", ""]
    )


def chunks(items, width_of, most):
    """`items` in runs whose widths add up to at most `most`."""
    run, bits = [], 0
    for item in items:
        w = width_of(item)
        if run and bits + w > most:
            yield run
            run, bits = [], 0
        run.append(item)
        bits += w
    if run:
        yield run


def testbench(roots, leaf_ids, leaves, count):
    """The testbench and the layout of its memory files (a list of leaf
    lists, one file each, the first leaf highest)."""
    all_leaves = [(t, i) for t in leaf_ids for i in range(leaves)]
    files = list(chunks(all_leaves, lambda ti: ti[0].bits(), 4000))
    lines = ["module oracle_tb;"]
    for t, i in all_leaves:
        lines.append(f"  logic [{t.bits() - 1}:0] {leaf_name(leaf_ids, t, i)};")
    for f, group in enumerate(files):
        bits = sum(t.bits() for t, _ in group)
        lines.append(f"  logic [{bits - 1}:0] m{f} [0:{count - 1}];")
    for k, root in enumerate(roots):
        lines.append(f"  wire [{root.type.bits() - 1}:0] o{k};")
    conns = [
        f".{leaf_name(leaf_ids, t, i)}({leaf_name(leaf_ids, t, i)})"
        for t, i in all_leaves
    ]
    conns += [f".o{k}(o{k})" for k in range(len(roots))]
    # One connection a line: Verilator reads lines of limited length.
    lines.append("  oracle dut(")
    lines.append(",\n".join(f"    {c}" for c in conns))
    lines.append("  );")
    lines += ["  integer n;", "  initial begin"]
    for f in range(len(files)):
        lines.append(f'    $readmemb("m{f}.mem", m{f});')
    lines.append(f"    for (n = 0; n < {count}; n = n + 1) begin")
    for f, group in enumerate(files):
        names = ", ".join(leaf_name(leaf_ids, t, i) for t, i in group)
        lines.append(f"      {{{names}}} = m{f}[n];")
    lines.append("      #1;")
    # Few lines per vector, the first output first; Verilator prints at most
    # 8192 bits at once.
    for run in chunks(range(len(roots)), lambda k: roots[k].type.bits(), 8000):
        outs = ", ".join(f"o{k}" for k in run)
        lines.append(f'      $display("%0d %b", n, {{{outs}}});')
    lines += ["    end", "    $finish;", "  end", "endmodule", ""]
    return "\n".join(lines), files


#
# Running the simulators.
#


class Failure(Exception):
    pass


def run(argv, cwd):
    p = subprocess.run(argv, cwd=cwd, capture_output=True, text=True)
    if p.returncode != 0:
        raise Failure(f"{' '.join(argv[:2])} failed:\n{p.stdout}{p.stderr}"[:4000])
    return p.stdout


def simulate(simulator, work):
    if simulator == "icarus":
        run(["iverilog", "-g2012", "-o", "tb.vvp", "oracle.sv", "tb.sv"], work)
        return run(["vvp", "-n", "tb.vvp"], work)
    run(
        [
            "verilator",
            "--binary",
            "-j",
            "3",
            "-Wno-fatal",
            "-Wno-lint",
            "-Wno-style",
            "-fno-dfg",
            "--timing",
            "--top-module",
            "oracle_tb",
            "--Mdir",
            "obj",
            "-o",
            "sim",
            "-CFLAGS",
            "-O0",
            "oracle.sv",
            "tb.sv",
        ],
        work,
    )
    return run([os.path.join(work, "obj", "sim")], work)


X_BITS = str.maketrans("01xz", "0011")
V_BITS = str.maketrans("01xz", "0100")
Z_BITS = str.maketrans("01xz", "0001")


def matches(got, want, simulator):
    """Whether the printed bits `got` are the model's value `want`: equal
    where the model knows the bit, and on a four-state simulator x where
    the model says x (not where it leaves the bit open)."""
    if len(got) != want.width:
        return False
    got_x = int(got.translate(X_BITS), 2)
    got_v = int(got.translate(V_BITS), 2)
    known = ((1 << want.width) - 1) & ~want.x
    if got_x & known or (got_v ^ want.v) & known:
        return False
    if simulator == "icarus":
        strict = want.x & ~want.free
        got_z = int(got.translate(Z_BITS), 2)
        return got_x & strict == strict and got_z & strict == want.z
    return True


def check(
    roots, inputs, leaf_ids, leaves, simulator, svt_translate, work, report, jobs=3
):
    """Writes, prints, simulates and compares; returns (checks, mismatches,
    relaxed) and calls `report(k, vector index, want, got)` per mismatch."""
    if os.path.isdir(work):
        shutil.rmtree(work)
    os.makedirs(work)
    with open(os.path.join(work, "oracle.mlir"), "w") as f:
        f.write(module_text(roots, leaf_ids, leaves))
    run([svt_translate, "--export-verilog", "oracle.mlir", "-o", "oracle.sv"], work)
    tb, files = testbench(roots, leaf_ids, leaves, len(inputs))
    with open(os.path.join(work, "tb.sv"), "w") as f:
        f.write(tb)
    for k, group in enumerate(files):
        with open(os.path.join(work, f"m{k}.mem"), "w") as f:
            for vector in inputs:
                f.write(join([vector[ti] for ti in group]).mem() + "\n")

    lines = {}
    for line in simulate(simulator, work).splitlines():
        fields = line.split()
        if len(fields) == 2 and fields[0].isdigit():
            n = int(fields[0])
            lines[n] = lines.get(n, "") + fields[1].lower()

    offsets = [0]
    for root in roots:
        offsets.append(offsets[-1] + root.type.bits())
    _JOB.update(roots=roots, inputs=inputs, lines=lines, offsets=offsets)
    _JOB["simulator"] = simulator
    spans = [(k, min(k + 200, len(roots))) for k in range(0, len(roots), 200)]
    checks = mismatches = relaxed = 0
    with multiprocessing.get_context("fork").Pool(jobs) as pool:
        for part in pool.imap(compare_span, spans):
            checks += part[0]
            relaxed += part[1]
            for k, n, want, got in part[2]:
                mismatches += 1
                report(k, n, want, got)
    return checks, mismatches, relaxed


# What the forked workers compare: set before the pool starts.
_JOB = {}


def compare_span(span):
    """Compares outputs [first, last) over every vector: (checks, relaxed,
    mismatches as (output, vector, wanted text, printed text))."""
    roots, inputs, lines = _JOB["roots"], _JOB["inputs"], _JOB["lines"]
    offsets, simulator = _JOB["offsets"], _JOB["simulator"]
    is_fault = FAULTS[simulator]
    checks = relaxed = 0
    bad = []
    for k in range(*span):
        root = roots[k]
        for n, vector in enumerate(inputs):
            got = lines.get(n, "")[offsets[k] : offsets[k + 1]]
            faults = []
            want = evaluate(
                root, vector, lambda node, ops: faults.append(is_fault(node, ops))
            )
            checks += 1
            if any(faults):
                relaxed += 1
            elif not matches(got, want, simulator):
                bad.append((k, n, want.text(), got))
    return checks, relaxed, bad


def describe(node):
    """The expression as a short prefix form, for a mismatch."""
    if node.op is LEAF:
        return f"{node.type.mlir()}#{node.attrs['index']}"
    inner = ", ".join(describe(o) for o in node.operands)
    attrs = "".join(f" {k}={v}" for k, v in node.attrs.items() if k != "value")
    return f"{node.op.name}{attrs} : {node.type.mlir()}({inner})"


__all__ = ["check", "describe", "module_text", "testbench", "IntT"]
