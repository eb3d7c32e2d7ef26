"""Random closed designs that a Verilog simulator can run.

A design is a hierarchy of hw.modules below one top module `Top` whose ports
are a clock `clk`, a synchronous reset `rst` (active high), data inputs and
outputs of random widths and now and then an inout port. Every register is
reset or set by an initial block, so that after reset the outputs depend only
on the inputs, except where a construct yields unknown bits on purpose
(out-of-range array indices, the outputs of external modules, which the
simulation replaces by stubs driving X). Those values are tracked as
"unclean" and never reach an assertion, so that assertion failures are the
same on a 4-state and a 2-state simulator, nor the condition of an if or a
case: an unknown condition takes the else branch or the default, which a
more defined version of the design need not take, so a defined output could
change where only unknown bits were made known.

The bodies hold every construct the passes rewrite: always, always_ff,
always_comb and initial blocks with if, case, casez and casex statements,
procedural and graph ifdefs, registers, wires, instances several levels deep
with inout ports between levels, packed arrays (create, concat, aggregate
constants, multiplexers, registers; constant, out-of-range and dynamic
indices; one-element and non-power-of-two sizes; type aliases), struct
registers updated through inject chains, multi-use nots (also as clocks),
constants used across blocks, parameters and every assertion kind.

Array registers are also register files: written through dynamic indices
in every kind of procedural block (blocking and non-blocking, nested in ifs
and cases, indices in and past the range), arrays of arrays written cell by
cell and row by row, behind aliases, and wire arrays driven element by
element (sim_storage).

Every design holds arrays only in shapes hw-legalize-modules takes apart
(slices, whole-array reads and element-update chains included), so every
emission-option set applies to it: its flavour is "legal". The flavour
"free" (shapes that pass would reject) is kept in the sidecar for the
checkers, which skip such designs where packed arrays are forbidden.

`generate(seed)` returns (mlir_text, sidecar) where the sidecar describes the
top's ports, the external modules and the flavour, so that a testbench needs
no Verilog parsing.
"""

import random

from .core import Choices
from .sim_aggregates import SimAggregates
from .sim_groups import SimGroups
from .sim_storage import SimStorage
from .sim_types import WIDTHS, Block, Module, Val


class SimGenerator(Choices, SimGroups, SimAggregates, SimStorage):
    def __init__(self, seed, narrow=False, modules=None):
        self.rng = random.Random(seed)
        self.seed = seed
        # The number of hw.modules to make (Top included, external modules
        # not); None lets the seed choose between two and seven.
        self.modules = modules
        # Narrow designs (for the SAT-based proofs) have at most three
        # statement groups per module and no value wider than 16 bits; the
        # random choices are the same, so a seed keeps its shape.
        self.narrow = narrow
        # Drawn as it was when half the designs held shapes that
        # hw-legalize-modules rejected; it lowers all of them now.
        self.chance(0.5)
        self.legal = True
        self.macros_used = set()
        self.synthesis_decl = False
        self.externs = []
        self.aliases = {}

    # -- choices -----------------------------------------------------------

    def pick(self, seq):
        choice = super().pick(seq)
        if self.narrow and isinstance(choice, int) and choice > 16:
            return 16
        return choice

    def width(self):
        return self.pick(WIDTHS)

    # -- values ------------------------------------------------------------

    def emit(self, b, text):
        b.lines.append(text)

    def const(self, m, b, width, value=None):
        name = m.fresh("c")
        if value is None:
            value = self.rng.getrandbits(width) if width else 0
        if width == 1:
            self.emit(b, f"{name} = hw.constant {'true' if value & 1 else 'false'}")
        else:
            self.emit(b, f"{name} = hw.constant {value} : i{width}")
        return Val(name, width, True, True)

    def fit(self, m, b, v, width):
        """`v` cut or widened to `width` bits."""
        if v.width == width:
            return v
        if v.width > width:
            low = self.rng.randint(0, v.width - width)
            name = m.fresh()
            self.emit(
                b,
                f"{name} = comb.extract {v.name} from {low} : (i{v.width}) -> i{width}",
            )
            return Val.of(name, width, v)
        # Replicate and cut: concat copies, then extract.
        parts = []
        total = 0
        while total < width:
            parts.append(v)
            total += v.width
        name = m.fresh()
        self.emit(
            b,
            f"{name} = comb.concat {', '.join(p.name for p in parts)} : "
            + ", ".join(f"i{p.width}" for p in parts),
        )
        cat = Val.of(name, total, v)
        return self.fit(m, b, cat, width) if total != width else cat

    def source(self, b, clean, width=None):
        """A visible value: any, a clean one, or (clean == "stable") a
        stable one; mostly one at least `width` bits wide, so that few values
        are made by replication."""
        if clean == "stable":
            vals = [v for v in b.visible() if v.stable]
        else:
            vals = [v for v in b.visible() if v.clean or not clean]
        if width is not None and self.chance(0.8):
            wide = [v for v in vals if v.width >= width]
            if wide:
                return self.pick(wide)
        return self.pick(vals)

    def value(self, m, b, width, clean=False, depth=2):
        """An expression of `width` bits built from the visible values."""
        r = self.rng.random()
        if depth <= 0 or r < 0.3:
            if self.chance(0.1):
                return self.const(m, b, width)
            return self.fit(m, b, self.source(b, clean, width), width)
        a = self.value(m, b, width, clean, depth - 1)
        if r < 0.45 and self.chance(0.4):
            return self.arith(m, b, a, width, clean, depth - 1)
        if r < 0.45:
            c = self.value(m, b, width, clean, depth - 1)
            op = self.pick(["add", "xor", "and", "or"])
            name = m.fresh()
            self.emit(b, f"{name} = comb.{op} {a.name}, {c.name} : i{width}")
            return Val.of(name, width, a, c)
        if r < 0.55:
            cond = self.cond(m, b, clean, depth - 1)
            c = self.value(m, b, width, clean, depth - 1)
            name = m.fresh()
            two = " bin" if self.chance(0.1) else ""
            self.emit(
                b, f"{name} = comb.mux{two} {cond.name}, {a.name}, {c.name} : i{width}"
            )
            return Val.of(name, width, a, c, cond)
        if r < 0.62:
            return self.bit_not(m, b, a)
        if r < 0.7 and width >= 2:
            cut = self.rng.randint(1, width - 1)
            hi = self.value(m, b, width - cut, clean, depth - 1)
            lo = self.fit(m, b, a, cut)
            name = m.fresh()
            self.emit(
                b, f"{name} = comb.concat {hi.name}, {lo.name} : i{width - cut}, i{cut}"
            )
            return Val.of(name, width, hi, lo)
        if r < 0.8 and width == 1:
            return self.cond(m, b, clean, depth - 1)
        return a

    ARITH = ["sub", "mul", "divu", "divs", "modu", "mods", "shl", "shru", "shrs"]

    def arith(self, m, b, a, width, clean, depth):
        """`a` under a subtraction, multiplication, division, remainder or
        shift, or a replication or parity of `width` bits."""
        kind = self.pick(self.ARITH + ["replicate", "parity"])
        if self.narrow and width > 8 and kind[:3] in ("mul", "div", "mod"):
            # Wide multipliers and dividers make the proofs slow.
            kind = "sub"
        name = m.fresh()
        two = " bin" if self.chance(0.1) else ""
        if kind == "parity":
            v = self.value(m, b, self.width(), clean, depth)
            self.emit(b, f"{name} = comb.parity{two} {v.name} : i{v.width}")
            return self.replicate(m, b, Val.of(name, 1, v), width)
        if kind == "replicate":
            k = self.pick([k for k in range(1, width + 1) if width % k == 0])
            return self.replicate(m, b, self.value(m, b, k, clean, depth), width)
        if kind.startswith("sh"):
            c = self.shift_amount(m, b, width, clean, depth)
        else:
            c = self.value(m, b, width, clean, depth)
        result = Val.of(name, width, a, c)
        if kind[:3] in ("div", "mod"):
            if self.chance(0.8):
                # A divisor that is never zero keeps the value defined. Icarus
                # Verilog 11 divides wrongly by one above 64 bits in a
                # continuous assignment (and rightly in procedural code), so
                # there the divisor is never one either.
                low = 2 if width > 64 else 1
                k = self.const(m, b, width, low)
                nonzero = m.fresh()
                self.emit(b, f"{nonzero} = comb.or {c.name}, {k.name} : i{width}")
                c = Val.of(nonzero, width, c)
                result = Val.of(name, width, a, c)
            else:
                # Division by zero yields x.
                result = Val(name, width, False)
        self.emit(b, f"{name} = comb.{kind}{two} {a.name}, {c.name} : i{width}")
        return result

    def shift_amount(self, m, b, width, clean, depth):
        """A shift amount, mostly below twice the width. Verilator 5.006
        rejects an amount of more than 32 bits that it can fold to a constant
        past 32 bits, so a wider amount is a narrow value under zeros."""
        narrow = min(width, width.bit_length() + 1)
        if narrow == width or (width <= 32 and self.chance(0.2)):
            return self.value(m, b, width, clean, depth)
        v = self.value(m, b, narrow, clean, depth)
        zeros = self.const(m, b, width - narrow, 0)
        name = m.fresh()
        self.emit(
            b,
            f"{name} = comb.concat {zeros.name}, {v.name} : i{width - narrow}, i{narrow}",
        )
        return Val.of(name, width, v)

    def replicate(self, m, b, v, width):
        """`v` repeated to `width` bits, a multiple of its width."""
        if v.width == width and self.chance(0.7):
            return v
        name = m.fresh()
        self.emit(b, f"{name} = comb.replicate {v.name} : (i{v.width}) -> i{width}")
        return Val.of(name, width, v)

    def cond(self, m, b, clean=False, depth=1):
        a = self.source(b, clean)
        if a.width == 1 and self.chance(0.4):
            return a
        c = self.value(m, b, a.width, clean, max(0, depth - 1))
        preds = ["eq", "ne", "ult", "ule", "ugt", "uge", "slt", "sge"]
        # A case equality tells x from the known bits, so a pass that makes
        # an unknown bit known may change it: only defined values are
        # compared so.
        if clean and a.clean and c.clean:
            preds += ["ceq", "cne"]
        pred = self.pick(preds)
        name = m.fresh()
        self.emit(b, f"{name} = comb.icmp {pred} {a.name}, {c.name} : i{a.width}")
        return Val.of(name, 1, a, c)

    def bit_not(self, m, b, a):
        ones = self.const(m, b, a.width, (1 << a.width) - 1)
        name = m.fresh("n")
        self.emit(b, f"{name} = comb.xor {a.name}, {ones.name} : i{a.width}")
        return Val.of(name, a.width, a)

    # -- storage -----------------------------------------------------------

    def reg(self, m, b, ty, name=None):
        r = m.fresh("r")
        named = f' name "{name}"' if name else ""
        self.emit(b, f"{r} = sv.reg{named} : !hw.inout<{ty}>")
        return r

    def read(self, m, b, inout, ty):
        v = m.fresh("q")
        self.emit(b, f"{v} = sv.read_inout {inout} : !hw.inout<{ty}>")
        return v

    def nested(self, b, header, fill, else_fill=None, procedural=True):
        inner = Block(b, procedural)
        fill(inner)
        lines = [header + " {"] + ["  " + l for l in inner.lines]
        if else_fill is not None:
            other = Block(b, procedural)
            else_fill(other)
            lines += ["} else {"] + ["  " + l for l in other.lines]
        lines.append("}")
        b.lines += lines

    def clocked(self, m, b, fill, clock="%clk"):
        """A clocked block on the rising clock edge in one of the forms."""
        kind = self.pick(["ff", "ff", "always"])
        head = (
            f"sv.alwaysff(posedge {clock})"
            if kind == "ff"
            else f"sv.always posedge {clock}"
        )
        self.nested(b, head, fill)

    def reset_if(self, m, b, reg, ty, reset_value, update):
        """`if (rst) reg <= reset_value; else update(...)`."""
        self.nested(
            b,
            "sv.if %rst",
            lambda t: self.emit(t, f"sv.passign {reg}, {reset_value(t)} : {ty}"),
            update,
        )

    # -- modules -----------------------------------------------------------

    def instance(self, m, b, child, k, bus_free):
        args = ["clk: %clk : i1", "rst: %rst : i1"]
        # Nets the child drives are read only after the instance, so that no
        # input of the child depends on them (a combinational loop).
        driven = []
        for (n, w), clean in zip(child.inputs, child.in_clean):
            args.append(f"{n}: {self.value(m, b, w, clean).name} : i{w}")
        for n, w in child.inouts:
            own = [p for p in bus_free if p[1] == w]
            if own and self.chance(0.7):
                port = own[0]
                bus_free.remove(port)
                target = f"%{port[0]}"
            else:
                target = m.fresh("w")
                self.emit(b, f"{target} = sv.wire : !hw.inout<i{w}>")
                driven.append((target, w))
            args.append(f"{n}: {target} : !hw.inout<i{w}>")
        params = ""
        if child.params and self.chance(0.7):
            params = (
                "<"
                + ", ".join(
                    f"{n}: i32 = {self.rng.randint(0, 200)}" for n, _ in child.params
                )
                + ">"
            )
        results = [m.fresh("o") for _ in child.outputs]
        lhs = f"{', '.join(results)} = " if results else ""
        outs = ", ".join(f"{n}: i{w}" for n, w in child.outputs)
        kind = "ext" if child.level < 0 else "u"
        self.emit(
            b,
            f'{lhs}hw.instance "{kind}{k}" @{child.name}{params}('
            f"{', '.join(args)}) -> ({outs})",
        )
        for r, (_, w), clean in zip(results, child.outputs, child.out_clean):
            b.vals.append(Val(r, w, clean != False, clean == "stable"))
        for target, w in driven:
            b.vals.append(Val(self.read(m, b, target, f"i{w}"), w, False))

    def module_body(self, m):
        b = Block(None, False)
        for (n, w), clean in zip(m.inputs, m.in_clean):
            b.vals.append(Val(f"%{n}", w, clean != False, clean == "stable"))
        b.vals.append(Val("%rst", 1, True, True))
        for n, _ in m.params:
            p = m.fresh("p")
            self.emit(b, f'{p} = hw.param.value "{n}" : i32')
            b.vals.append(Val(p, 32, True, True))
        # Inout ports: driven here or by a child instance.
        bus_free = list(m.inouts)
        count = self.rng.randint(2, 6)
        groups = [
            self.pick(self.GROUPS)
            for _ in range(min(count, 3) if self.narrow else count)
        ]
        if self.chance(0.5):
            groups.append("group_array_free")
        if m.level == 0:
            groups.append("group_assertions")
        items = groups + [("inst", k) for k in range(len(m.children))]
        self.rng.shuffle(items)
        for item in items:
            if isinstance(item, tuple):
                child = m.children[item[1]]
                if self.macros_used and self.chance(0.1) and child.level >= 0:
                    # An instance inside conditional compilation, in both
                    # branches, so that it exists whether or not the macro is
                    # defined (the branches share nothing).
                    macro = self.pick(sorted(self.macros_used))
                    saved = list(b.vals)
                    self.nested(
                        b,
                        f"sv.ifdef @{macro}",
                        lambda t: self.instance(m, t, child, item[1], []),
                        procedural=False,
                    )
                    b.vals = saved
                    self.instance(m, b, child, item[1] + 100, bus_free)
                else:
                    self.instance(m, b, child, item[1], bus_free)
            else:
                getattr(self, item)(m, b)
        for n, w in bus_free:
            v = self.value(m, b, w)
            self.emit(b, f"sv.assign %{n}, {v.name} : i{w}")
        for n, w in m.inouts:
            if self.chance(0.5):
                b.vals.append(Val(self.read(m, b, f"%{n}", f"i{w}"), w, False))
        values = self.observe(m, b)
        m.out_clean = ["stable" if v.stable else v.clean for v in values]
        outs = [v.name for v in values]
        if outs:
            self.emit(
                b,
                f"hw.output {', '.join(outs)} : "
                + ", ".join(f"i{w}" for _, w in m.outputs),
            )
        else:
            self.emit(b, "hw.output")
        return b.lines

    def fold(self, m, b, v, width):
        """`v` brought to `width` bits so that every bit of it counts: the
        exclusive or of its `width`-bit pieces, or `v` widened."""
        if v.width <= width:
            return self.fit(m, b, v, width)
        pieces = []
        for low in range(0, v.width, width):
            w = min(width, v.width - low)
            name = m.fresh()
            self.emit(
                b, f"{name} = comb.extract {v.name} from {low} : (i{v.width}) -> i{w}"
            )
            pieces.append(self.fit(m, b, Val.of(name, w, v), width))
        return self.xor_all(m, b, pieces, width)

    def xor_all(self, m, b, vals, width):
        if len(vals) == 1:
            return vals[0]
        name = m.fresh()
        self.emit(b, f"{name} = comb.xor {', '.join(v.name for v in vals)} : i{width}")
        return Val.of(name, width, *vals)

    def observe(self, m, b):
        """The module's output values: together they depend on every value
        of the body, so that a change anywhere shows at the top. Values that
        may be unknown all go to the last output, so that they cannot hide
        the defined ones behind x bits (with one output they are left
        out)."""
        outs = m.outputs
        if not outs:
            return []
        seen = set()
        pool = [v for v in b.vals if not (v.name in seen or seen.add(v.name))]
        clean = [v for v in pool if v.clean]
        unclean = [v for v in pool if not v.clean]
        groups = [[] for _ in outs]
        defined = len(outs) - 1 if len(outs) > 1 and unclean else len(outs)
        for k, v in enumerate(clean):
            groups[k % defined].append(v)
        if defined < len(outs):
            groups[-1] += unclean
        values = []
        for (_, w), group in zip(outs, groups):
            if not group:
                values.append(self.value(m, b, w))
                continue
            values.append(self.xor_all(m, b, [self.fold(m, b, v, w) for v in group], w))
        return values

    def header(self, m):
        ports = ["in %clk : i1", "in %rst : i1"]
        ports += [f"in %{n} : i{w}" for n, w in m.inputs]
        ports += [f"out {n} : i{w}" for n, w in m.outputs]
        ports += [f"inout %{n} : i{w}" for n, w in m.inouts]
        params = ""
        if m.params:
            params = "<" + ", ".join(f"{n}: i32 = {d}" for n, d in m.params) + ">"
        return f"hw.module @{m.name}{params}({', '.join(ports)})"

    def make_ports(self, m):
        prefix = "in" if m.level == 0 else "x"
        for k in range(self.rng.randint(1, 5 if m.level == 0 else 3)):
            m.inputs.append((f"{prefix}{k}", self.width()))
        for k in range(
            self.rng.randint(3, 5) if m.level == 0 else self.rng.randint(1, 3)
        ):
            width = self.pick([8, 13, 16, 32, 65]) if m.level == 0 else self.width()
            m.outputs.append((f"{'out' if m.level == 0 else 'y'}{k}", width))
        if self.chance(0.35):
            for k in range(self.rng.randint(1, 2)):
                m.inouts.append((f"io{k}", self.pick([1, 3, 8, 65])))
        if m.level > 0 and self.chance(0.2):
            m.params.append(("W", self.rng.randint(0, 100)))
        # Whether the instances pass only defined values to an input.
        m.in_clean = [
            "stable" if m.level == 0 or self.chance(0.4) else self.chance(0.5)
            for _ in m.inputs
        ]

    def level_sizes(self):
        """The number of modules on each level below Top."""
        if self.modules is None:
            depth = self.rng.randint(1, 3)
            return [self.rng.randint(1, 2) for _ in range(depth)]
        below = self.modules - 1
        if below <= 0:
            return []
        # Up to three levels, each with at least one module, the others
        # spread at random.
        sizes = [1] * self.rng.randint(1, min(3, below))
        for _ in range(below - len(sizes)):
            sizes[self.rng.randrange(len(sizes))] += 1
        return sizes

    def generate(self):
        levels = [[Module("Top", 0)]]
        for lvl, size in enumerate(self.level_sizes(), 1):
            levels.append([Module(f"M{lvl}_{k}", lvl) for k in range(size)])
        for ms in levels:
            for m in ms:
                self.make_ports(m)
        if self.chance(0.3):
            e = Module("Ext0", -1)
            e.inputs = [("a", self.width())]
            e.outputs = [("y", self.width())]
            e.in_clean = [False]
            e.out_clean = [False]
            self.externs.append(e)
        for lvl, ms in enumerate(levels[:-1]):
            below = levels[lvl + 1]
            for m in ms:
                m.children = [self.pick(below) for _ in range(self.rng.randint(1, 2))]
            for c in below:
                if not any(c in m.children for m in ms):
                    self.pick(ms).children.append(c)
        for e in self.externs:
            self.pick([m for ms in levels for m in ms]).children.append(e)

        blocks = []
        for ms in reversed(levels):
            for m in ms:
                blocks.append(
                    [self.header(m) + " {"]
                    + ["  " + l for l in self.module_body(m)]
                    + ["}"]
                )
        lines = []
        options = ""
        if self.chance(0.3):
            opts = [
                o
                for o in (
                    "disallowPackedArrays",
                    "disallowClockedAssertions",
                    "exprInEventControl",
                )
                if (o != "disallowPackedArrays" or self.legal) and self.chance(0.5)
            ]
            if opts:
                options = ",".join(opts)
        lines.append(
            f'module attributes {{hw.loweringOptions = "{options}"}} {{'
            if options
            else "module {"
        )
        for macro in sorted(self.macros_used):
            lines.append(f"  sv.macro.decl @{macro}")
        if self.synthesis_decl:
            lines.append("  sv.macro.decl @SYNTHESIS")
        for e in self.externs:
            lines.append(
                f"  hw.module.extern @{e.name}(in clk : i1, in rst : i1, "
                + ", ".join(
                    [f"in {n} : i{w}" for n, w in e.inputs]
                    + [f"out {n} : i{w}" for n, w in e.outputs]
                )
                + ")"
            )
        for block in blocks:
            lines += ["  " + l for l in block]
        lines.append("}")
        top = levels[0][0]
        sidecar = {
            "seed": self.seed,
            "top": top.name,
            "clock": "clk",
            "reset": "rst",
            "inputs": top.inputs,
            "outputs": top.outputs,
            "inouts": top.inouts,
            "externs": [
                {
                    "name": e.name,
                    "inputs": [["clk", 1], ["rst", 1]] + e.inputs,
                    "outputs": e.outputs,
                }
                for e in self.externs
            ],
            "flavour": "legal" if self.legal else "free",
            "options": options,
        }
        return "\n".join(lines) + "\n", sidecar


def generate(seed, narrow=False, modules=None):
    """(design text, sidecar dictionary) of the simulatable design `seed`;
    `narrow` keeps it small (see SimGenerator), `modules` sets the number of
    modules (Top included) instead of the seed."""
    return SimGenerator(seed, narrow, modules).generate()
