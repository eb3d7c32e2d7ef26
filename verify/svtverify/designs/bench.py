"""The benchmark's default design: random but valid, on realistic shapes.

The default design exercises every SVTransforms pass on realistic shapes: a
hierarchy of modules six levels deep with instances (some marked doNotPrint,
some with parameters), external and generated modules with their schemas,
always/always_ff/initial/ifdef blocks with equivalent conditions, struct
inject chains (nested, repeated fields, full overwrites) and whole-array
non-blocking assignments, multi-use nots, constants and expressions used
across nested blocks, packed-array producers (create, concat, aggregate
constant, mux, register) with constant and dynamic lookups under the emission
options "disallowPackedArrays,disallowClockedAssertions", the six assertion
kinds (clocked and not; the property kinds also inside procedural code),
inout ports read
and written through instances, and a "firrtl.moduleHierarchyFile" on the top
module Top. Every pass alone and the recommended pipeline accept it.

Array element-update chains (concatenations of slices) are left out of the
default design: with packed arrays forbidden, hw-legalize-modules rejects
every hw.array_slice, so such a design could not pass it.

`size` is the number of statement groups per module (ten kinds, taken in
turn).
"""

import random

from .core import index_width


class Body:
    """The text of one block being generated, with fresh SSA names."""

    def __init__(self, module, indent):
        self.module = module
        self.indent = indent
        self.lines = module.lines

    def op(self, text):
        self.lines.append("  " * self.indent + text)

    def fresh(self, prefix="v"):
        return self.module.fresh(prefix)

    def nested(self, header, build, else_build=None):
        """Writes `header {`, the body built by `build(inner)`, and `}`."""
        self.op(header + " {")
        build(Body(self.module, self.indent + 1))
        if else_build is not None:
            self.op("} else {")
            else_build(Body(self.module, self.indent + 1))
        self.op("}")


class DesignGenerator:
    """Builds the default design: realistic module bodies in a hierarchy.

    Every shape is one that all passes accept alone and in the pipeline, with
    the emission options forbidding packed arrays and clocked assertions: the
    array values are all ones that hw-legalize-modules can take apart (no
    slices, no whole-array reads), and clocked property assertions stand only
    in graph regions, where their lowering can put an always block.
    """

    MACROS = ["VERILATOR", "ASSERT_ON"]
    KINDS = 10

    def __init__(self, rng):
        self.rng = rng

    # -- small helpers --------------------------------------------------------

    def const(self, b, width, value=None):
        name = b.fresh("c")
        if value is None:
            value = self.rng.randrange(0, 1 << min(width, 16)) if width else 0
        b.op(f"{name} = hw.constant {value} : i{width}")
        return name

    def index(self, b, n, src="%sel"):
        """A dynamic index for an array of n elements, cut out of `src`."""
        iw = index_width(n)
        if iw == 0:
            return self.const(b, 0, 0)
        r = b.fresh("i")
        b.op(f"{r} = comb.extract {src} from 0 : (i8) -> i{iw}")
        return r

    def reg(self, b, ty="i8", name=None):
        r = b.fresh("r")
        named = f' name "{name}"' if name else ""
        b.op(f"{r} = sv.reg{named} : !hw.inout<{ty}>")
        return r

    def read(self, b, inout, ty="i8"):
        v = b.fresh("q")
        b.op(f"{v} = sv.read_inout {inout} : !hw.inout<{ty}>")
        return v

    # -- statement groups, each returning a new i8 data value -----------------

    def group_always(self, b, v, m):
        """Equivalent always_ff and always blocks on one clock, for merging."""
        r = self.reg(b, name="q")
        c = self.const(b, 8)
        b.nested(
            "sv.alwaysff(posedge %clk)", lambda i: i.op(f"sv.passign {r}, {v} : i8")
        )

        def second(i):
            x = i.fresh("x")
            i.op(f"{x} = comb.add {v}, {c} : i8")
            i.op(f"sv.passign {r}, {x} : i8")

        b.nested("sv.alwaysff(posedge %clk)", second)
        b.nested("sv.always posedge %clk", lambda i: i.op(f"sv.passign {r}, {v} : i8"))
        b.nested(
            "sv.always posedge %clk",
            lambda i: i.nested(
                "sv.if %cond", lambda t: t.op(f"sv.passign {r}, {c} : i8")
            ),
        )
        b.nested("sv.always negedge %clk", lambda i: i.op(f"sv.passign {r}, {v} : i8"))
        return self.read(b, r)

    def group_initial_ifdef(self, b, v, m):
        """Initial blocks and ifdefs on one macro, one with an else branch."""
        r = self.reg(b)
        zero = self.const(b, 8, 0)
        b.nested("sv.initial", lambda i: i.op(f"sv.bpassign {r}, {zero} : i8"))
        b.nested("sv.initial", lambda i: i.op(f"sv.bpassign {r}, {v} : i8"))
        macro = self.rng.choice(self.MACROS)
        other = [x for x in self.MACROS if x != macro][0]

        def wire(i, src):
            w = i.fresh("w")
            i.op(f"{w} = sv.wire : !hw.inout<i8>")
            i.op(f"sv.assign {w}, {src} : i8")

        b.nested(f"sv.ifdef @{macro}", lambda i: wire(i, v))
        b.nested(
            f"sv.ifdef @{macro}",
            lambda i: wire(i, zero),
            lambda e: e.nested(f"sv.ifdef @{other}", lambda i: wire(i, v)),
        )
        return self.read(b, r)

    def group_procedural_if(self, b, v, m):
        """Neighbouring same-condition ifs and procedural ifdefs, separated by
        an expression, and body expressions used only inside the block."""
        r = self.reg(b)
        c = self.const(b, 8)
        s = b.fresh("s")
        b.op(f"{s} = comb.add {v}, {c} : i8")
        t = b.fresh("s")
        b.op(f"{t} = comb.or {v}, {c} : i8")

        def body(i):
            i.nested("sv.if %cond", lambda x: x.op(f"sv.passign {r}, {c} : i8"))
            x = i.fresh("x")
            i.op(f"{x} = comb.xor {v}, {c} : i8")
            i.nested(
                "sv.if %cond",
                lambda y: y.op(f"sv.passign {r}, {x} : i8"),
                lambda y: y.op(f"sv.passign {r}, {s} : i8"),
            )
            i.nested(
                f"sv.ifdef.procedural @{self.MACROS[0]}",
                lambda y: y.op(f"sv.bpassign {r}, {t} : i8"),
            )
            i.nested(
                f"sv.ifdef.procedural @{self.MACROS[0]}",
                lambda y: y.op(f"sv.bpassign {r}, {s} : i8"),
            )

        b.nested("sv.always posedge %clk", body)
        return self.read(b, r)

    def group_struct(self, b, v, m):
        """Struct registers updated field by field through inject chains: on a
        read of the register (with a nested struct and a field updated twice)
        and over a fresh value with every field updated."""
        inner = "!hw.struct<x: i8, y: i8>"
        fields = ["a", "b", "c"]
        ty = f"!hw.struct<a: i8, b: i8, c: i8, n: {inner}>"
        r = self.reg(b, ty, name="st")
        c = self.const(b, 8)

        def body(i):
            cur = i.fresh("s")
            i.op(f"{cur} = sv.read_inout {r} : !hw.inout<{ty}>")
            base = cur
            updates = self.rng.sample(fields, self.rng.randint(1, 3))
            updates.append(updates[0])  # one field updated twice
            for k, f in enumerate(updates):
                nxt = i.fresh("s")
                val = v if k % 2 == 0 else c
                i.op(f'{nxt} = hw.struct_inject {cur}["{f}"], {val} : {ty}')
                cur = nxt
            n0 = i.fresh("s")
            i.op(f'{n0} = hw.struct_extract {base}["n"] : {ty}')
            n1 = i.fresh("s")
            i.op(f'{n1} = hw.struct_inject {n0}["y"], {v} : {inner}')
            nxt = i.fresh("s")
            i.op(f'{nxt} = hw.struct_inject {cur}["n"], {n1} : {ty}')
            i.op(f"sv.passign {r}, {nxt} : {ty}")

        b.nested("sv.alwaysff(posedge %clk)", body)

        flat = "!hw.struct<p: i8, q: i8>"
        r2 = self.reg(b, flat, name="pair")

        def overwrite(i):
            s0 = i.fresh("s")
            i.op(f"{s0} = hw.struct_create ({c}, {c}) : {flat}")
            s1 = i.fresh("s")
            i.op(f'{s1} = hw.struct_inject {s0}["p"], {v} : {flat}')
            s2 = i.fresh("s")
            i.op(f'{s2} = hw.struct_inject {s1}["q"], {c} : {flat}')
            i.op(f"sv.passign {r2}, {s2} : {flat}")

        b.nested("sv.alwaysff(posedge %clk)", overwrite)
        whole = self.read(b, r, ty)
        f = b.fresh("f")
        b.op(f'{f} = hw.struct_extract {whole}["a"] : {ty}')
        return f

    def group_array_assign(self, b, v, m):
        """Non-blocking assignments of whole arrays: one element created in
        place, and a register of several elements written from a create."""
        one = "!hw.array<1xi8>"
        r = self.reg(b, one, name="single")

        def body(i):
            a = i.fresh("a")
            i.op(f"{a} = hw.array_create {v} : i8")
            i.op(f"sv.passign {r}, {a} : {one}")

        b.nested("sv.alwaysff(posedge %clk)", body)
        k0 = self.const(b, 0, 0)
        e = b.fresh("m")
        b.op(f"{e} = sv.array_index_inout {r}[{k0}] : !hw.inout<{one}>, i0")
        return self.read(b, e)

    def group_nots(self, b, v, m):
        """A bitwise not with users in the body and in nested blocks, and one
        also read by an extract (which keeps it whole)."""
        ones = self.const(b, 8, 255)
        n = b.fresh("n")
        b.op(f"{n} = comb.xor {v}, {ones} : i8")
        for _ in range(2):
            w = b.fresh("w")
            b.op(f"{w} = sv.wire : !hw.inout<i8>")
            b.op(f"sv.assign {w}, {n} : i8")
        r = self.reg(b)
        b.nested("sv.always posedge %clk", lambda i: i.op(f"sv.passign {r}, {n} : i8"))

        def init(i):
            a = i.fresh("x")
            i.op(f"{a} = comb.and {n}, {v} : i8")
            i.op(f"sv.bpassign {r}, {a} : i8")

        b.nested("sv.initial", init)
        n2 = b.fresh("n")
        b.op(f"{n2} = comb.xor {v}, {ones} : i8")
        lo = b.fresh("x")
        b.op(f"{lo} = comb.extract {n2} from 0 : (i8) -> i4")
        hi = b.fresh("x")
        b.op(f"{hi} = comb.concat {lo}, {lo} : i4, i4")
        out = b.fresh("x")
        b.op(f"{out} = comb.add {hi}, {n2} : i8")
        return out

    def group_constants(self, b, v, m):
        """A constant used in the body and inside several nested blocks."""
        k = self.const(b, 8)
        w = b.fresh("w")
        b.op(f"{w} = sv.wire : !hw.inout<i8>")
        b.op(f"sv.assign {w}, {k} : i8")
        r = self.reg(b)

        def first(i):
            i.op(f"sv.passign {r}, {k} : i8")
            i.nested("sv.if %en", lambda t: t.op(f"sv.passign {r}, {k} : i8"))

        b.nested("sv.always posedge %clk", first)

        def second(i):
            x = i.fresh("x")
            i.op(f"{x} = comb.add {v}, {k} : i8")
            i.op(f"sv.passign {r}, {x} : i8")

        b.nested("sv.alwaysff(posedge %clk)", second)
        if m.param:
            p = b.fresh("p")
            b.op(f'{p} = hw.param.value "DEPTH" : i32')
            p8 = b.fresh("p")
            b.op(f"{p8} = comb.extract {p} from 0 : (i32) -> i8")
            b.nested("sv.initial", lambda i: i.op(f"sv.bpassign {r}, {p8} : i8"))
        return self.read(b, r)

    def group_arrays(self, b, v, m):
        """Packed-array producers (create, concat, aggregate constant, mux,
        register) read by constant and dynamic indices."""
        n = self.rng.choice([2, 3, 4, 4, 8])
        iw = index_width(n)
        ty = f"!hw.array<{n}xi8>"
        elems = [v] + [self.const(b, 8) for _ in range(n - 1)]
        self.rng.shuffle(elems)
        a = b.fresh("a")
        b.op(f"{a} = hw.array_create {', '.join(elems)} : i8")
        a2 = b.fresh("a")
        b.op(f"{a2} = hw.array_create {', '.join(reversed(elems))} : i8")
        k = self.const(b, iw, self.rng.randrange(n))
        g0 = b.fresh("e")
        b.op(f"{g0} = hw.array_get {a}[{k}] : {ty}, i{iw}")
        idx = self.index(b, n)
        g1 = b.fresh("e")
        b.op(f"{g1} = hw.array_get {a}[{idx}] : {ty}, i{iw}")
        # Concatenation of two creates.
        tail = b.fresh("a")
        b.op(f"{tail} = hw.array_create {v}, {elems[0]} : i8")
        cat = b.fresh("a")
        total = n + 2
        tw = index_width(total)
        b.op(f"{cat} = hw.array_concat {a}, {tail} : {ty}, !hw.array<2xi8>")
        kc = self.const(b, tw, self.rng.randrange(total))
        g2 = b.fresh("e")
        b.op(f"{g2} = hw.array_get {cat}[{kc}] : !hw.array<{total}xi8>, i{tw}")
        # An aggregate constant read by a dynamic index.
        vals = ", ".join(f"{self.rng.randrange(256)} : i8" for _ in range(3))
        ac = b.fresh("a")
        b.op(f"{ac} = hw.aggregate_constant [{vals}] : !hw.array<3xi8>")
        idx3 = self.index(b, 3)
        g3 = b.fresh("e")
        b.op(f"{g3} = hw.array_get {ac}[{idx3}] : !hw.array<3xi8>, i2")
        # A multiplexer of arrays.
        mx = b.fresh("a")
        b.op(f"{mx} = comb.mux %cond, {a}, {a2} : {ty}")
        g4 = b.fresh("e")
        b.op(f"{g4} = hw.array_get {mx}[{k}] : {ty}, i{iw}")
        # A register written whole and read by constant and dynamic indices.
        mem = self.reg(b, ty, name="mem")
        b.nested(
            "sv.alwaysff(posedge %clk)",
            lambda i: i.op(f"sv.passign {mem}, {a2} : {ty}"),
        )
        k0 = self.const(b, iw, 0)
        e0 = b.fresh("m")
        b.op(f"{e0} = sv.array_index_inout {mem}[{k0}] : !hw.inout<{ty}>, i{iw}")
        r0 = self.read(b, e0)
        ed = b.fresh("m")
        b.op(f"{ed} = sv.array_index_inout {mem}[{idx}] : !hw.inout<{ty}>, i{iw}")
        rd = self.read(b, ed)
        # A dynamic lookup inside procedural code.
        r = self.reg(b)

        def body(i):
            g = i.fresh("e")
            i.op(f"{g} = hw.array_get {a}[{idx}] : {ty}, i{iw}")
            s = i.fresh("x")
            i.op(f"{s} = comb.add {g}, {g0} : i8")
            i.op(f"sv.passign {r}, {s} : i8")

        b.nested("sv.always posedge %clk", body)
        out = b.fresh("x")
        b.op(f"{out} = comb.xor {g1}, {g2}, {g3}, {g4}, {r0}, {rd} : i8")
        return out

    def group_assertions(self, b, v, m):
        """The six assertion kinds in the body, clocked and not, and the
        property kinds inside procedural code, where they carry no clock: a
        concurrent assertion always has a clock, which hw-legalize-modules
        cannot move out of procedural code when clocked assertions are
        forbidden."""
        b.op('sv.assert_property %cond on posedge %clk label "p0" : i1')
        b.op("sv.assume_property %cond on negedge %clk enable %en : i1")
        b.op("sv.cover_property %en : i1")
        b.op('sv.assert.concurrent posedge %clk, %cond label "c0" : i1')
        b.op("sv.assume.concurrent posedge %clk, %en : i1")
        b.op("sv.cover.concurrent negedge %clk, %cond : i1")

        def body(i):
            i.op("sv.assert_property %cond : i1")
            i.op("sv.assume_property %cond enable %en : i1")
            i.nested("sv.if %en", lambda t: t.op("sv.cover_property %cond : i1"))

        b.nested("sv.always posedge %clk", body)
        b.nested(
            f"sv.ifdef @{self.MACROS[1]}",
            lambda i: i.op("sv.assert_property %en on posedge %clk : i1"),
        )
        return v

    def group_mixed(self, b, v, m):
        """Ordinary logic: a mux tree and a counter register."""
        r = self.reg(b, name="count")
        cur = self.read(b, r)
        one = self.const(b, 8, 1)
        inc = b.fresh("x")
        b.op(f"{inc} = comb.add {cur}, {one} : i8")
        mx = b.fresh("x")
        b.op(f"{mx} = comb.mux %en, {inc}, {v} : i8")

        def body(i):
            i.nested(
                "sv.if %rst",
                lambda t: t.op(f"sv.passign {r}, {one} : i8"),
                lambda e: e.op(f"sv.passign {r}, {mx} : i8"),
            )

        b.nested("sv.alwaysff(posedge %clk)", body)
        return mx

    GROUPS = (
        "group_always",
        "group_initial_ifdef",
        "group_procedural_if",
        "group_struct",
        "group_array_assign",
        "group_nots",
        "group_constants",
        "group_arrays",
        "group_assertions",
        "group_mixed",
    )

    # -- modules ---------------------------------------------------------------

    def build(self, m, size):
        b = Body(m, 2)
        b.op("%cond = comb.icmp eq %din, %sel : i8")
        b.op("%en = comb.icmp ult %din, %sel : i8")
        v = "%din"
        if m.has_bus:
            # The inout port is read here; it is written here unless the
            # first child drives it.
            v = self.read(b, "%bus")
            if not m.children:
                b.op("sv.assign %bus, %din : i8")
        for g in range(max(1, size)):
            v = getattr(self, self.GROUPS[g % len(self.GROUPS)])(b, v, m)
        out = v
        for i, (child, dnp) in enumerate(m.children):
            # The child drives its inout port (itself or through its own
            # first child): the parent's port for the first child, a wire
            # that the parent reads for the others.
            wire = None
            if i == 0 and m.has_bus:
                bus = "%bus"
            else:
                bus = wire = b.fresh("w")
                b.op(f"{bus} = sv.wire : !hw.inout<i8>")
            params = "<DEPTH: i32 = 8>" if child.param else ""
            res = b.fresh("o")
            attr = " {doNotPrint}" if dnp else ""
            b.op(
                f'{res} = hw.instance "u{i}" @{child.name}{params}('
                f"clk: %clk : i1, rst: %rst : i1, din: {out} : i8, "
                f"sel: %sel : i8, bus: {bus} : !hw.inout<i8>) -> (dout: i8)"
                f"{attr}"
            )
            mixed = b.fresh("x")
            if wire:
                driven = self.read(b, wire)
                b.op(f"{mixed} = comb.xor {res}, {v}, {driven} : i8")
            else:
                b.op(f"{mixed} = comb.xor {res}, {v} : i8")
            out = mixed
        for i, ext in enumerate(m.externs):
            res = b.fresh("o")
            b.op(f'{res} = hw.instance "ext{i}" @{ext}(a: {out} : i8) -> (y: i8)')
            out = res
        for i, gen in enumerate(m.generated):
            res = b.fresh("o")
            b.op(
                f'{res} = hw.instance "gen{i}" @{gen}(clk: %clk : i1, '
                f"d: {out} : i8) -> (q: i8)"
            )
            out = res
        b.op(f"hw.output {out} : i8")

    def render(self, m):
        params = "<DEPTH: i32 = 4>" if m.param else ""
        ports = [
            "in %clk : i1",
            "in %rst : i1",
            "in %din : i8",
            "in %sel : i8",
            "out dout : i8",
        ]
        if m.has_bus:
            ports.append("inout %bus : i8")
        attrs = ""
        if m.level == 0:
            attrs = (
                " attributes {firrtl.moduleHierarchyFile = "
                '[#hw.output_file<"hierarchy.json">]}'
            )
        out = [f"  hw.module @{m.name}{params}({', '.join(ports)}){attrs} {{"]
        out += m.lines
        out.append("  }")
        return "\n".join(out)


class DesignModule:
    """One module of the default design and its place in the hierarchy."""

    def __init__(self, name, level, param):
        self.name = name
        self.level = level
        self.param = param
        self.has_bus = level > 0
        self.children = []  # (module, doNotPrint)
        self.externs = []
        self.generated = []
        self.lines = []
        self.counter = 0

    def fresh(self, prefix="v"):
        self.counter += 1
        return f"%{prefix}{self.counter}"


def generate_default(seed, modules, size, depth=6):
    """The default design: `modules` modules on `depth` levels below one top
    module Top, each with `size` statement groups."""
    rng = random.Random(seed)
    gen = DesignGenerator(rng)
    count = max(1, modules)
    levels = max(1, min(depth - 1, count - 1))
    mods = [DesignModule("Top", 0, False)]
    for i in range(1, count):
        mods.append(DesignModule(f"M{i}", 1 + (i - 1) % levels, i % 3 == 0))
    by_level = {}
    for m in mods:
        by_level.setdefault(m.level, []).append(m)
    # Every module below the top has a parent on the level above, so Top is
    # the only module that nothing instantiates; some have a second parent.
    for m in mods[1:]:
        parents = by_level[m.level - 1]
        for parent in rng.sample(parents, min(len(parents), rng.choice([1, 1, 2]))):
            parent.children.append(m)
    for m in mods:
        # The second instance of a module body is not printed.
        m.children = [(c, i == 1) for i, c in enumerate(m.children)]
        if m.level == 0 or rng.random() < 0.3:
            m.externs = ["Ext0", "Ext1"]
        if m.level == 0 or rng.random() < 0.2:
            m.generated = ["Gen0", "Gen1"]
        gen.build(m, size)

    out = [
        "module attributes {hw.loweringOptions = "
        '"disallowPackedArrays,disallowClockedAssertions"} {'
    ]
    for macro in DesignGenerator.MACROS:
        out.append(f"  sv.macro.decl @{macro}")
    out.append("  hw.module.extern @Ext0(in a : i8, out y : i8)")
    out.append(
        "  hw.module.extern @Ext1(in a : i8, out y : i8) "
        'attributes {verilogName = "ext_one"}'
    )
    out.append('  hw.generator.schema @FifoSchema, "fifo_gen", ["WIDTH", "KIND"]')
    out.append('  hw.generator.schema @RamSchema, "ram_gen", ["DEPTH"]')
    out.append(
        "  hw.module.generated @Gen0, @FifoSchema(in clk : i1, in d : i8, "
        'out q : i8) attributes {KIND = "fifo", WIDTH = 8 : i32}'
    )
    out.append(
        "  hw.module.generated @Gen1, @RamSchema(in clk : i1, in d : i8, "
        "out q : i8) attributes {DEPTH = 16 : i32}"
    )
    # Leaves first, so the text reads bottom-up like emitted Verilog.
    for m in sorted(mods, key=lambda m: -m.level):
        out.append(gen.render(m))
    out.append("}")
    return "\n".join(out) + "\n"
