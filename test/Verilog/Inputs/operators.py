#!/usr/bin/env python3
"""Checks the Verilog that svt-translate prints for the comb operators
against a model of their documented semantics.

Builds one module whose outputs are expressions over four inputs of each
width (1, 7, 8, 33, 64 and 65 bits): every arithmetic, shift, replication and
parity operator on the inputs themselves, then as the operand of an addition,
of a multiplexer, of a signed and an unsigned comparison, of a case
equality (which tells x from the known bits) and of a case selector, and with operands that are expressions themselves; then seeded
random trees of all comb operators. The inputs take every pair of the corner
values 0, 1, all ones, the sign bit alone, the largest positive value and a
random value, and random values.

The module is printed by svt-translate and driven by a testbench that reads
the input vectors with $readmemb and prints the outputs of a vector in
binary on a few lines; each bit is compared with the model, which computes in four states (division by zero
gives x, and x spreads as Verilog spreads it). Icarus Verilog must print
exactly the model's bits, x included; under Verilator (--simulator
verilator, two states) only the bits the model knows are compared.

Prints one line per mismatch and ends with
"operators: C checks of O outputs over V vectors, M mismatches on SIM".
"""

import argparse
import functools
import os
import random
import shutil
import subprocess
import sys

WIDTHS = (1, 7, 8, 33, 64, 65)
LEAVES = 4
BINARY = ("sub", "divu", "divs", "modu", "mods", "shl", "shru", "shrs")
VARIADIC = ("add", "mul", "and", "or", "xor")
PREDICATES = (
    "eq",
    "ne",
    "slt",
    "sle",
    "sgt",
    "sge",
    "ult",
    "ule",
    "ugt",
    "uge",
    "ceq",
    "cne",
)


#
# Four-state values: `v` holds the known bits, `x` marks the unknown ones.
#


class Val:
    def __init__(self, width, v=0, x=0):
        mask = (1 << width) - 1
        self.width, self.x = width, x & mask
        self.v = v & mask & ~self.x

    @staticmethod
    def unknown(width):
        return Val(width, 0, (1 << width) - 1)

    def known(self):
        return self.x == 0

    def signed(self):
        if self.width and self.v >> (self.width - 1):
            return self.v - (1 << self.width)
        return self.v

    def text(self):
        return "".join(
            "x" if self.x >> i & 1 else str(self.v >> i & 1)
            for i in reversed(range(self.width))
        )


def trunc_div(a, b):
    """The quotient rounded towards zero, as Verilog divides."""
    q = abs(a) // abs(b)
    return q if (a < 0) == (b < 0) else -q


def arith(width, operands, compute):
    """An arithmetic operator: any unknown bit makes the result unknown."""
    if not all(o.known() for o in operands):
        return Val.unknown(width)
    result = compute(*operands)
    return Val.unknown(width) if result is None else Val(width, result)


def shift(a, amount, kind):
    w = a.width
    if not amount.known():
        return Val.unknown(w)
    n = amount.v
    if kind == "shl":
        return Val(w, a.v << n if n < w else 0, a.x << n if n < w else 0)
    if kind == "shru":
        return Val(w, a.v >> n, a.x >> n)
    sign_v, sign_x = a.v >> (w - 1) & 1, a.x >> (w - 1) & 1
    n = min(n, w)
    fill = ((1 << n) - 1) << (w - n)
    return Val(
        w, a.v >> n | (fill if sign_v else 0), a.x >> n | (fill if sign_x else 0)
    )


def compare(pred, a, b, four_state):
    if pred in ("ceq", "cne"):
        # x is a value of its own to `===`; a two-state simulator has made
        # each x some value, so there only known operands decide.
        if not four_state and not (a.known() and b.known()):
            return Val.unknown(1)
        return Val(1, (a.v == b.v and a.x == b.x) == (pred == "ceq"))
    if pred in ("eq", "ne"):
        # Known bits that differ decide, whatever the unknown ones are.
        known = ~(a.x | b.x) & ((1 << a.width) - 1)
        if (a.v ^ b.v) & known:
            return Val(1, pred == "ne")
        if not (a.known() and b.known()):
            return Val.unknown(1)
        return Val(1, (a.v == b.v) == (pred == "eq"))
    if not (a.known() and b.known()):
        return Val.unknown(1)
    x, y = (a.signed(), b.signed()) if pred[0] == "s" else (a.v, b.v)
    return Val(1, {"lt": x < y, "le": x <= y, "gt": x > y, "ge": x >= y}[pred[1:]])


def icarus_fault(kind, ops):
    """Icarus Verilog 11 computes a quotient of 0 in a continuous assignment
    of an unsigned division of more than 64 bits by one whose dividend is
    2^64 or more (the procedural division is right)."""
    if kind != "divu":
        return False
    a, b = ops
    return a.width > 64 and a.known() and b.known() and b.v == 1 and a.v >> 64 != 0


def verilator_fault(kind, ops):
    """Verilator 5.006 divides the most negative 64-bit value by -1 as 0
    rather than wrapping to the dividend (C's overflow, guarded)."""
    if kind not in ("divs", "mods"):
        return False
    a, b = ops
    return (
        a.width == 64
        and a.known()
        and b.known()
        and a.v == 1 << 63
        and b.v == (1 << 64) - 1
    )


FAULTS = {"icarus": icarus_fault, "verilator": verilator_fault}


def evaluate(node, leaves, faults=None, is_fault=None, four_state=True):
    """The value of `node` for the input values `leaves`, on a four-state
    or a two-state simulator; adds to `faults` the kinds of operators whose
    value the simulator gets wrong here, as `is_fault` tells."""
    kind, width = node["kind"], node["width"]
    if kind == "leaf":
        return Val(width, leaves[(width, node["index"])])
    if kind == "const":
        return Val(width, node["value"])
    ops = [evaluate(o, leaves, faults, is_fault, four_state) for o in node["operands"]]
    if faults is not None and is_fault(kind, ops):
        faults.add(kind)
    if kind in ("add", "mul"):
        combine = (lambda p, q: p + q) if kind == "add" else (lambda p, q: p * q)
        return arith(width, ops, lambda *o: functools.reduce(combine, (v.v for v in o)))
    if kind in ("and", "or", "xor"):
        acc = ops[0]
        for o in ops[1:]:
            if kind == "and":
                zero = (~acc.v & ~acc.x) | (~o.v & ~o.x)
                acc = Val(width, acc.v & o.v, (acc.x | o.x) & ~zero)
            elif kind == "or":
                acc = Val(width, acc.v | o.v, (acc.x | o.x) & ~(acc.v | o.v))
            else:
                acc = Val(width, acc.v ^ o.v, acc.x | o.x)
        return acc
    if kind == "sub":
        return arith(width, ops, lambda a, b: a.v - b.v)
    if kind in ("divu", "modu"):

        def unsigned(a, b):
            if b.v == 0:
                return None
            return a.v // b.v if kind == "divu" else a.v % b.v

        return arith(width, ops, unsigned)
    if kind in ("divs", "mods"):

        def signed(a, b):
            if b.v == 0:
                return None
            q = trunc_div(a.signed(), b.signed())
            return q if kind == "divs" else a.signed() - q * b.signed()

        return arith(width, ops, signed)
    if kind in ("shl", "shru", "shrs"):
        return shift(ops[0], ops[1], kind)
    if kind == "icmp":
        return compare(node["pred"], ops[0], ops[1], four_state)
    if kind == "mux":
        c, t, f = ops
        if c.known():
            return t if c.v else f
        same = ~(t.v ^ f.v) & ~t.x & ~f.x
        return Val(width, t.v, ~same)
    if kind == "parity":
        a = ops[0]
        return Val(1, bin(a.v).count("1") & 1) if a.known() else Val.unknown(1)
    if kind == "replicate":
        a, v, x = ops[0], 0, 0
        for _ in range(width // a.width):
            v, x = v << a.width | a.v, x << a.width | a.x
        return Val(width, v, x)
    if kind == "concat":
        v, x = 0, 0
        for o in ops:
            v, x = v << o.width | o.v, x << o.width | o.x
        return Val(width, v, x)
    if kind == "extract":
        a, low = ops[0], node["low"]
        return Val(width, a.v >> low, a.x >> low)
    if kind == "case":
        # A case on the operand with a single all-ones pattern; an unknown
        # selector matches no pattern.
        a = ops[0]
        return Val(1, a.known() and a.v == (1 << a.width) - 1)
    raise ValueError(kind)


#
# Expression trees.
#


def leaf(width, index):
    return {"kind": "leaf", "width": width, "index": index}


def op(kind, width, *operands, **attrs):
    node = {"kind": kind, "width": width, "operands": list(operands)}
    node.update(attrs)
    return node


def widen(bit, width):
    """An i1 as a value of `width` bits: its replication."""
    return bit if width == 1 else op("replicate", width, bit)


def divisors(width):
    return [k for k in range(1, width + 1) if width % k == 0]


def table(width):
    """Every operator alone and in the contexts that test its printing."""
    a, b, c, d = (leaf(width, i) for i in range(LEAVES))
    roots = []
    for kind in BINARY + ("mul",):
        root = op(kind, width, a, b)
        roots += [
            root,
            op("add", width, root, c),
            op("mux", width, op("icmp", 1, c, d, pred="ult"), root, c),
            op("mux", width, op("icmp", 1, c, d, pred="ult"), c, root),
            widen(op("icmp", 1, root, c, pred="slt"), width),
            widen(op("icmp", 1, root, c, pred="ult"), width),
            widen(op("icmp", 1, c, root, pred="eq"), width),
            widen(op("icmp", 1, root, op(kind, width, c, b), pred="ceq"), width),
            widen(op("icmp", 1, c, root, pred="cne"), width),
            op(kind, width, op("xor", width, a, c), op("sub", width, b, d)),
            op("sub", width, c, root),
            op("shl", width, root, d),
            op("divs", width, root, op("or", width, d, const(width, 1))),
            op(kind, width, op("add", width, a, c), op("mul", width, b, d, c)),
            widen(op("case", 1, root), width),
        ]
    # Constant amounts: past 32 bits the emitter prints another one.
    for kind in ("shl", "shru", "shrs"):
        for amount in (width - 1, width, -1, 1 << (width - 1)):
            roots.append(op(kind, width, a, const(width, amount)))
    for k in divisors(width):
        piece = op("extract", k, a, low=width - k)
        roots += [
            op("replicate", width, piece),
            op("add", width, op("replicate", width, piece), b),
        ]
    roots += [
        widen(op("parity", 1, a), width),
        widen(op("parity", 1, op("xor", width, a, b)), width),
        op("xor", width, widen(op("parity", 1, a), width), c),
        widen(op("xor", 1, op("parity", 1, a), const(1, 1)), width),
    ]
    return roots


def const(width, value):
    return {"kind": "const", "width": width, "value": value & ((1 << width) - 1)}


def random_tree(rng, width, depth):
    if depth == 0 or rng.random() < 0.15:
        if rng.random() < 0.2:
            return const(width, rng.choice(corners(width, rng)))
        return leaf(width, rng.randrange(LEAVES))
    sub = lambda: random_tree(rng, width, depth - 1)  # noqa: E731
    choice = rng.random()
    if choice < 0.45:
        kind = rng.choice(BINARY)
        return op(
            kind,
            width,
            sub(),
            shift_amount(rng, kind, width, sub),
            bin=rng.random() < 0.2,
        )
    if choice < 0.6:
        kind = rng.choice(VARIADIC)
        n = rng.choice((2, 2, 3))
        return op(kind, width, *[sub() for _ in range(n)], bin=rng.random() < 0.2)
    if choice < 0.7:
        cond = op("icmp", 1, sub(), sub(), pred=rng.choice(PREDICATES))
        return op("mux", width, cond, sub(), sub())
    if choice < 0.78:
        bit = op("icmp", 1, sub(), sub(), pred=rng.choice(PREDICATES))
        return widen(bit, width)
    if choice < 0.84:
        return widen(op("parity", 1, sub()), width)
    if choice < 0.9:
        k = rng.choice(divisors(width))
        return op(
            "replicate",
            width,
            op("extract", k, sub(), low=rng.randrange(width - k + 1)),
        )
    if choice < 0.95 and width > 1:
        cut = rng.randrange(1, width)
        high = op("extract", width - cut, sub(), low=rng.randrange(cut + 1))
        low = op("extract", cut, sub(), low=rng.randrange(width - cut + 1))
        return op("concat", width, high, low)
    return op("xor", width, sub(), const(width, -1))


def shift_amount(rng, kind, width, sub):
    """The right operand of `kind`. Verilator 5.006 rejects a shift amount
    of more than 32 bits that it can fold to a constant past 32 bits (which
    it does even for `a - a`), so above 32 bits an amount is an input, or an
    expression of six bits under constant zeros."""
    if width <= 32 or not kind.startswith("sh"):
        return sub()
    if rng.random() < 0.5:
        return leaf(width, rng.randrange(LEAVES))
    low = op("extract", 6, sub(), low=rng.randrange(width - 5))
    return op("concat", width, const(width - 6, 0), low)


def corners(width, rng):
    ones = (1 << width) - 1
    sign = 1 << (width - 1)
    return [0, 1, ones, sign, sign - 1, rng.getrandbits(width)]


#
# Printing the module and the testbench.
#


class Module:
    def __init__(self):
        self.lines, self.count = [], 0

    def value(self, node):
        kind, width = node["kind"], node["width"]
        if kind == "leaf":
            return f"%l{node['index']}_{width}"
        if kind == "const":
            return self.emit(f"hw.constant {node['value']} : i{width}")
        if kind == "case":
            return self.case(node)
        names = [self.value(o) for o in node["operands"]]
        types = ", ".join(f"i{o['width']}" for o in node["operands"])
        operand_type = f"i{node['operands'][0]['width']}"
        two = "bin " if node.get("bin") else ""
        if kind == "icmp":
            return self.emit(
                f"comb.icmp {node['pred']} {', '.join(names)} : {operand_type}"
            )
        if kind == "mux":
            return self.emit(f"comb.mux {', '.join(names)} : i{width}")
        if kind == "parity":
            return self.emit(f"comb.parity {two}{names[0]} : {operand_type}")
        if kind == "replicate":
            return self.emit(
                f"comb.replicate {names[0]} : ({operand_type}) -> i{width}"
            )
        if kind == "extract":
            return self.emit(
                f"comb.extract {names[0]} from {node['low']} : ({operand_type}) -> i{width}"
            )
        if kind == "concat":
            return self.emit(f"comb.concat {', '.join(names)} : {types}")
        return self.emit(f"comb.{kind} {two}{', '.join(names)} : i{width}")

    def emit(self, text):
        name = f"%v{self.count}"
        self.count += 1
        self.lines.append(f"  {name} = {text}")
        return name

    def case(self, node):
        """A register set by a case on the operand inside always_comb: the
        operand is printed as the case selector."""
        width = node["operands"][0]["width"]
        reg = self.emit("sv.reg : !hw.inout<i1>")
        self.lines.append("  sv.alwayscomb {")
        saved, self.lines = self.lines, []
        selector = self.value(node["operands"][0])
        body = self.lines
        self.lines = saved
        self.lines += ["  " + line for line in body]
        t, f = f"%t{self.count}", f"%f{self.count}"
        self.count += 1
        self.lines += [
            f"    sv.case {selector} : i{width}",
            f"    case b{'1' * width}: {{",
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


def build(roots):
    module = Module()
    outputs = [module.value(root) for root in roots]
    ports = [f"in %l{i}_{w} : i{w}" for w in WIDTHS for i in range(LEAVES)]
    ports += [f"out o{k} : i{root['width']}" for k, root in enumerate(roots)]
    types = ", ".join(f"i{root['width']}" for root in roots)
    return "\n".join(
        [f"hw.module @operators({', '.join(ports)}) {{"]
        + module.lines
        + [f"  hw.output {', '.join(outputs)} : {types}", "}", ""]
    )


def testbench(roots, count):
    lines = ["module operators_tb;"]
    leaves = [(w, i) for w in WIDTHS for i in range(LEAVES)]
    for w, i in leaves:
        lines.append(f"  logic [{w - 1}:0] l{i}_{w};")
        lines.append(f"  logic [{w - 1}:0] m{i}_{w} [0:{count - 1}];")
    for k, root in enumerate(roots):
        lines.append(f"  wire [{root['width'] - 1}:0] o{k};")
    connections = [f".l{i}_{w}(l{i}_{w})" for w, i in leaves]
    connections += [f".o{k}(o{k})" for k in range(len(roots))]
    lines.append(f"  operators dut({', '.join(connections)});")
    lines.append("  integer n;")
    lines.append("  initial begin")
    for w, i in leaves:
        lines.append(f'    $readmemb("l{i}_{w}.mem", m{i}_{w});')
    lines.append(f"    for (n = 0; n < {count}; n = n + 1) begin")
    for w, i in leaves:
        lines.append(f"      l{i}_{w} = m{i}_{w}[n];")
    lines.append("      #1;")
    # Few lines per vector, the outputs in binary, the first output first;
    # Verilator prints at most 8192 bits at once.
    chunk, bits = [], 0
    for k, root in enumerate(roots + [None]):
        if root is None or (chunk and bits + root["width"] > 8000):
            lines.append(f'      $display("%0d %b", n, {{{", ".join(chunk)}}});')
            chunk, bits = [], 0
        if root is not None:
            chunk.append(f"o{k}")
            bits += root["width"]
    lines += ["    end", "    $finish;", "  end", "endmodule", ""]
    return "\n".join(lines)


def vectors(rng):
    """Input values per vector: every pair of corners on the first two
    inputs, with the other two zero and then corners, then random ones."""
    result = []
    per_width = {w: corners(w, rng) for w in WIDTHS}
    n = len(per_width[WIDTHS[0]])
    for p in range(n):
        for q in range(n):
            for extra in (0, 1):
                vector = {}
                for w in WIDTHS:
                    cs = per_width[w]
                    vector[(w, 0)], vector[(w, 1)] = cs[p], cs[q]
                    for i in (2, 3):
                        vector[(w, i)] = rng.choice(cs) if extra else 0
                result.append(vector)
    for _ in range(24):
        result.append(
            {(w, i): rng.getrandbits(w) for w in WIDTHS for i in range(LEAVES)}
        )
    return result


def run(argv, cwd):
    p = subprocess.run(argv, cwd=cwd, capture_output=True, text=True)
    if p.returncode != 0:
        sys.exit(f"operators: {' '.join(argv[:2])} failed:\n{p.stdout}{p.stderr}")
    return p.stdout


def simulate(args, work):
    if args.simulator == "icarus":
        run(["iverilog", "-g2012", "-o", "tb.vvp", "operators.sv", "tb.sv"], work)
        return run(["vvp", "-n", "tb.vvp"], work)
    run(
        [
            "verilator",
            "--binary",
            "-j",
            "2",
            "-Wno-fatal",
            "-Wno-lint",
            "-Wno-style",
            "--timing",
            "--top-module",
            "operators_tb",
            "--Mdir",
            "obj",
            "-o",
            "sim",
            "-CFLAGS",
            "-O0",
            "operators.sv",
            "tb.sv",
        ],
        work,
    )
    return run([os.path.join(work, "obj", "sim")], work)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--svt-translate", required=True)
    parser.add_argument(
        "--simulator", choices=("icarus", "verilator"), default="icarus"
    )
    parser.add_argument("--work", required=True, help="a folder for the files")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--trees", type=int, default=40, help="random trees per width")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    roots = []
    for w in WIDTHS:
        roots += table(w)
        roots += [random_tree(rng, w, 4) for _ in range(args.trees)]
    inputs = vectors(rng)

    if os.path.isdir(args.work):
        shutil.rmtree(args.work)
    os.makedirs(args.work)
    with open(os.path.join(args.work, "operators.mlir"), "w") as f:
        f.write(build(roots))
    run(
        [
            args.svt_translate,
            "--export-verilog",
            "operators.mlir",
            "-o",
            "operators.sv",
        ],
        args.work,
    )
    with open(os.path.join(args.work, "tb.sv"), "w") as f:
        f.write(testbench(roots, len(inputs)))
    for w in WIDTHS:
        for i in range(LEAVES):
            with open(os.path.join(args.work, f"l{i}_{w}.mem"), "w") as f:
                f.writelines(Val(w, vec[(w, i)]).text() + "\n" for vec in inputs)

    lines = {}
    for line in simulate(args, args.work).splitlines():
        fields = line.split()
        if len(fields) == 2 and fields[0].isdigit():
            lines[int(fields[0])] = lines.get(int(fields[0]), "") + fields[1].lower()
    printed = {}
    for n, bits in lines.items():
        for k, root in enumerate(roots):
            printed[(n, k)] = bits[: root["width"]]
            bits = bits[root["width"] :]

    checks = mismatches = relaxed = 0
    for n, vector in enumerate(inputs):
        for k, root in enumerate(roots):
            faults = set()
            four_state = args.simulator == "icarus"
            want = evaluate(root, vector, faults, FAULTS[args.simulator], four_state)
            want = want.text()
            got = printed.get((n, k))
            checks += 1
            # Where the simulator is known to compute a wrong value, the
            # output is left uncompared (and counted).
            strict = args.simulator == "icarus" and not faults
            relaxed += bool(faults)
            if got is None:
                ok = False
            elif strict:
                ok = got == want
            elif faults:
                ok = len(got) == len(want)
            else:
                ok = all(g == w for g, w in zip(got, want) if w != "x") and len(
                    got
                ) == len(want)
            if not ok:
                mismatches += 1
                if mismatches <= 20:
                    inputs_text = ", ".join(
                        f"l{i}={vector[(root['width'], i)]:#x}" for i in range(LEAVES)
                    )
                    print(
                        f"o{k} (i{root['width']}) at {inputs_text}: want {want}, got {got}"
                    )
    if relaxed:
        print(
            f"operators: {relaxed} checks not compared: a known fault of {args.simulator} decides them"
        )
    print(
        f"operators: {checks} checks of {len(roots)} outputs over {len(inputs)} vectors, "
        f"{mismatches} mismatches on {args.simulator}"
    )
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
