#!/usr/bin/env python3
"""Writes a random but valid hardware design in the textual hw/sv/comb IR.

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

  gen_design.py --seed 1 --modules 20 --size 10 > design.mlir

`--size` is the number of statement groups per module (ten kinds, taken in
turn). `--stress` draws much more varied small designs (odd widths, i0
indices, non-power-of-two arrays, empty modules, deep chains, several tops)
for robustness testing. `--sim` writes a closed design for simulation
(bench/gen_sim.py) and a JSON description of its top's ports beside it.
"""

import argparse
import random
import re
import sys


# -- default mode ---------------------------------------------------------------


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
        b.nested("sv.alwaysff(posedge %clk)",
                 lambda i: i.op(f"sv.passign {r}, {v} : i8"))

        def second(i):
            x = i.fresh("x")
            i.op(f"{x} = comb.add {v}, {c} : i8")
            i.op(f"sv.passign {r}, {x} : i8")
        b.nested("sv.alwaysff(posedge %clk)", second)
        b.nested("sv.always posedge %clk",
                 lambda i: i.op(f"sv.passign {r}, {v} : i8"))
        b.nested("sv.always posedge %clk",
                 lambda i: i.nested("sv.if %cond", lambda t: t.op(
                     f"sv.passign {r}, {c} : i8")))
        b.nested("sv.always negedge %clk",
                 lambda i: i.op(f"sv.passign {r}, {v} : i8"))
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
        b.nested(f"sv.ifdef @{macro}", lambda i: wire(i, zero),
                 lambda e: e.nested(f"sv.ifdef @{other}", lambda i: wire(i, v)))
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
            i.nested("sv.if %cond",
                     lambda y: y.op(f"sv.passign {r}, {x} : i8"),
                     lambda y: y.op(f"sv.passign {r}, {s} : i8"))
            i.nested(f"sv.ifdef.procedural @{self.MACROS[0]}",
                     lambda y: y.op(f"sv.bpassign {r}, {t} : i8"))
            i.nested(f"sv.ifdef.procedural @{self.MACROS[0]}",
                     lambda y: y.op(f"sv.bpassign {r}, {s} : i8"))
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
                i.op(f"{nxt} = hw.struct_inject {cur}[\"{f}\"], {val} : {ty}")
                cur = nxt
            n0 = i.fresh("s")
            i.op(f"{n0} = hw.struct_extract {base}[\"n\"] : {ty}")
            n1 = i.fresh("s")
            i.op(f"{n1} = hw.struct_inject {n0}[\"y\"], {v} : {inner}")
            nxt = i.fresh("s")
            i.op(f"{nxt} = hw.struct_inject {cur}[\"n\"], {n1} : {ty}")
            i.op(f"sv.passign {r}, {nxt} : {ty}")
        b.nested("sv.alwaysff(posedge %clk)", body)

        flat = "!hw.struct<p: i8, q: i8>"
        r2 = self.reg(b, flat, name="pair")

        def overwrite(i):
            s0 = i.fresh("s")
            i.op(f"{s0} = hw.struct_create ({c}, {c}) : {flat}")
            s1 = i.fresh("s")
            i.op(f"{s1} = hw.struct_inject {s0}[\"p\"], {v} : {flat}")
            s2 = i.fresh("s")
            i.op(f"{s2} = hw.struct_inject {s1}[\"q\"], {c} : {flat}")
            i.op(f"sv.passign {r2}, {s2} : {flat}")
        b.nested("sv.alwaysff(posedge %clk)", overwrite)
        whole = self.read(b, r, ty)
        f = b.fresh("f")
        b.op(f"{f} = hw.struct_extract {whole}[\"a\"] : {ty}")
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
        b.nested("sv.always posedge %clk",
                 lambda i: i.op(f"sv.passign {r}, {n} : i8"))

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
            b.op(f"{p} = hw.param.value \"DEPTH\" : i32")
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
        b.nested("sv.alwaysff(posedge %clk)",
                 lambda i: i.op(f"sv.passign {mem}, {a2} : {ty}"))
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
        b.nested(f"sv.ifdef @{self.MACROS[1]}",
                 lambda i: i.op('sv.assert_property %en on posedge %clk : i1'))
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
            i.nested("sv.if %rst",
                     lambda t: t.op(f"sv.passign {r}, {one} : i8"),
                     lambda e: e.op(f"sv.passign {r}, {mx} : i8"))
        b.nested("sv.alwaysff(posedge %clk)", body)
        return mx

    GROUPS = ("group_always", "group_initial_ifdef", "group_procedural_if",
              "group_struct", "group_array_assign", "group_nots",
              "group_constants", "group_arrays", "group_assertions",
              "group_mixed")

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
            b.op(f"{res} = hw.instance \"u{i}\" @{child.name}{params}("
                 f"clk: %clk : i1, rst: %rst : i1, din: {out} : i8, "
                 f"sel: %sel : i8, bus: {bus} : !hw.inout<i8>) -> (dout: i8)"
                 f"{attr}")
            mixed = b.fresh("x")
            if wire:
                driven = self.read(b, wire)
                b.op(f"{mixed} = comb.xor {res}, {v}, {driven} : i8")
            else:
                b.op(f"{mixed} = comb.xor {res}, {v} : i8")
            out = mixed
        for i, ext in enumerate(m.externs):
            res = b.fresh("o")
            b.op(f"{res} = hw.instance \"ext{i}\" @{ext}(a: {out} : i8) -> (y: i8)")
            out = res
        for i, gen in enumerate(m.generated):
            res = b.fresh("o")
            b.op(f"{res} = hw.instance \"gen{i}\" @{gen}(clk: %clk : i1, "
                 f"d: {out} : i8) -> (q: i8)")
            out = res
        b.op(f"hw.output {out} : i8")

    def render(self, m):
        params = "<DEPTH: i32 = 4>" if m.param else ""
        ports = ["in %clk : i1", "in %rst : i1", "in %din : i8", "in %sel : i8",
                 "out dout : i8"]
        if m.has_bus:
            ports.append("inout %bus : i8")
        attrs = ""
        if m.level == 0:
            attrs = (' attributes {firrtl.moduleHierarchyFile = '
                     '[#hw.output_file<"hierarchy.json">]}')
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

    out = ['module attributes {hw.loweringOptions = '
           '"disallowPackedArrays,disallowClockedAssertions"} {']
    for macro in DesignGenerator.MACROS:
        out.append(f"  sv.macro.decl @{macro}")
    out.append("  hw.module.extern @Ext0(in a : i8, out y : i8)")
    out.append('  hw.module.extern @Ext1(in a : i8, out y : i8) '
               'attributes {verilogName = "ext_one"}')
    out.append('  hw.generator.schema @FifoSchema, "fifo_gen", ["WIDTH", "KIND"]')
    out.append('  hw.generator.schema @RamSchema, "ram_gen", ["DEPTH"]')
    out.append("  hw.module.generated @Gen0, @FifoSchema(in clk : i1, in d : i8, "
               'out q : i8) attributes {KIND = "fifo", WIDTH = 8 : i32}')
    out.append("  hw.module.generated @Gen1, @RamSchema(in clk : i1, in d : i8, "
               "out q : i8) attributes {DEPTH = 16 : i32}")
    # Leaves first, so the text reads bottom-up like emitted Verilog.
    for m in sorted(mods, key=lambda m: -m.level):
        out.append(gen.render(m))
    out.append("}")
    return "\n".join(out) + "\n"


def count_ops(text):
    """The number of operations in a design written by this generator: every
    line except those that only close or separate regions."""
    return sum(1 for line in text.splitlines()
               if line.strip() and not line.lstrip().startswith("}"))


def generate(seed, modules, size, stress):
    """The design text: the default design, or a stress design."""
    if stress:
        return generate_stress(seed, modules, size)
    return generate_default(seed, modules, size)


# -- stress designs -------------------------------------------------------------
#
# `--stress` draws small designs whose shape is decided by the seed alone:
# every hw, sv, comb and emit operation kind, nested procedural and graph
# regions, odd widths (i0 indices, i1, 13, 65 bits), non-power-of-two, one- and
# zero-element arrays, unpacked arrays, structs, type aliases, empty modules,
# deep instance chains, several top modules, clocked and unclocked assertions,
# inout ports, parameters, external and generated modules, output files and
# verbatim text with symbol references. Most designs satisfy what every pass
# requires of its input; a few break one pass's precondition on purpose (two
# writers of an inout port, an inout port used by an element access, a
# generator attribute of an unsupported kind, an unknown lowering option) so
# that the diagnostic paths run too.


class SType:
    """A hardware type: kind "int", "array", "uarray", "struct" or "alias"."""

    def __init__(self, kind, width=0, count=0, elem=None, fields=(), name=""):
        self.kind = kind
        self.width = width
        self.count = count
        self.elem = elem
        self.fields = tuple(fields)
        self.name = name
        self.text = self._render()

    def _render(self):
        if self.kind == "int":
            return f"i{self.width}"
        if self.kind in ("array", "uarray"):
            tag = "array" if self.kind == "array" else "uarray"
            return f"!hw.{tag}<{self.count}x{self.elem.text}>"
        if self.kind == "struct":
            body = ", ".join(f"{n}: {t.text}" for n, t in self.fields)
            return f"!hw.struct<{body}>"
        return f"!hw.typealias<@types::@{self.name}, {self.elem.text}>"

    def canon(self):
        t = self
        while t.kind == "alias":
            t = t.elem
        return t

    def bits(self):
        c = self.canon()
        if c.kind == "int":
            return c.width
        if c.kind in ("array", "uarray"):
            return c.count * c.elem.bits()
        return sum(t.bits() for _, t in c.fields)

    def __eq__(self, other):
        return isinstance(other, SType) and self.text == other.text

    def __hash__(self):
        return hash(self.text)


def IntT(width):
    return SType("int", width=width)


I1 = IntT(1)


def index_width(count):
    return (count - 1).bit_length() if count > 1 else 0


IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_$.]*$")


def quoted(text):
    """An MLIR string literal holding `text`."""
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def sym(name):
    """A symbol reference, quoted when the name is no bare identifier."""
    return f"@{name}" if IDENT.match(name) else "@" + quoted(name)


def key(name):
    """A port or field name as instances print it."""
    return name if IDENT.match(name) else quoted(name)


class Scope:
    """The lines and visible values of one block."""

    def __init__(self, parent, procedural, indent):
        self.parent = parent
        self.procedural = procedural
        self.indent = indent
        self.lines = []
        self.values = {}  # type text -> [names]

    def visible(self, ty):
        out = []
        s = self
        while s is not None:
            out += s.values.get(ty.text, [])
            s = s.parent
        return out

    def add(self, name, ty):
        self.values.setdefault(ty.text, []).append(name)

    def sees(self, other):
        """True when values of `other` are visible here."""
        s = self
        while s is not None:
            if s is other:
                return True
            s = s.parent
        return False

    def root(self):
        s = self
        while s.parent is not None:
            s = s.parent
        return s


class SModule:
    """One module of a stress design and what is known of its ports."""

    def __init__(self, name, kind):
        self.name = name
        self.kind = kind  # "module", "extern" or "generated"
        self.inputs = []  # (name, SType)
        self.outputs = []
        self.inouts = []
        self.params = []  # (name, width, default)
        self.verilog_name = None
        self.attrs = []
        self.children = []
        self.counter = 0
        self.syms = set()
        self.storage = []  # (name, element SType, kind, scope)

    def fresh(self, prefix="v"):
        self.counter += 1
        return f"%{prefix}{self.counter}"

    def fresh_sym(self, base):
        name = base
        k = 0
        while name in self.syms:
            k += 1
            name = f"{base}_{k}"
        self.syms.add(name)
        return name

    def ssa(self, name):
        """The block argument of a port."""
        if IDENT.match(name):
            return f"%{name}"
        return "%q" + "".join(c if c.isalnum() else "_" for c in name)

    def port_text(self, with_ssa):
        parts = []
        def port(direction, n, t):
            if not with_ssa:
                return f"{direction} {key(n)} : {t.text}"
            named = "" if IDENT.match(n) else f' "{n}"'
            return f"{direction} {self.ssa(n)}{named} : {t.text}"
        for n, t in self.inputs:
            parts.append(port("in", n, t))
        for n, t in self.outputs:
            parts.append(f"out {key(n)} : {t.text}")
        for n, t in self.inouts:
            parts.append(port("inout", n, t))
        return parts

    def param_text(self):
        if not self.params:
            return ""
        return "<" + ", ".join(f"{n}: i{w} = {d}" for n, w, d in self.params) + ">"


class StressGenerator:
    MACROS = ["SYNTHESIS", "VERILATOR", "ASSERT_ON", "FOO"]
    ICMP = ["eq", "ne", "slt", "sle", "sgt", "sge", "ult", "ule", "ugt", "uge"]

    def __init__(self, rng, max_modules, max_size):
        self.rng = rng
        self.max_modules = max(1, max_modules)
        self.max_size = max(1, max_size)
        self.aliases = []
        self.declared_macros = []
        self.schema = "fifo_gen"
        self.required = []
        # Set for designs whose emission options forbid packed arrays or
        # clocked assertions: arrays then appear only in the shapes that
        # hw-legalize-modules lowers, so that its rewrites run to the end.
        self.legal = False
        # Set for designs without any sv operation, in which a pass that
        # creates the first ones must have loaded the dialect itself.
        self.pure = False

    # -- choices --------------------------------------------------------------

    def chance(self, p):
        return self.rng.random() < p

    def pick(self, seq):
        return self.rng.choice(seq)

    def width(self):
        if self.chance(0.01):
            return self.pick([0, 127, 1000])
        return self.pick([1, 1, 1, 2, 3, 4, 5, 8, 8, 13, 16, 32, 64, 65])

    def rand_type(self, depth=0):
        r = self.rng.random()
        if self.pure and (0.72 <= r < 0.77 or r >= 0.92):
            r = 0  # neither unpacked arrays nor aliases: no value without sv
        if depth >= 2 or r < 0.55:
            if self.pure:
                return IntT(max(1, self.width()))
            return IntT(self.width())
        if r < 0.72:
            if self.legal:
                return IntT(self.width())
            count = self.pick([1, 2, 3, 4, 5, 7, 8, 9] * 8 +
                              ([16, 33] if self.pure else [0, 16, 33]))
            return SType("array", count=count, elem=self.rand_type(depth + 1))
        if r < 0.77:
            count = self.pick([1, 2, 3, 5])
            return SType("uarray", count=count, elem=self.rand_type(depth + 1))
        if r < 0.92:
            names = self.rng.sample(["a", "b", "c", "d", "e"], self.rng.randint(1, 4))
            return SType("struct", fields=[(n, self.rand_type(depth + 1)) for n in names])
        return self.alias(self.rand_type(depth + 1))

    def alias(self, inner):
        for a in self.aliases:
            if a.elem == inner:
                return a
        a = SType("alias", elem=inner, name=f"t{len(self.aliases)}")
        self.aliases.append(a)
        return a

    def const_line(self, name, width, value=None):
        """`name = hw.constant ...` of `width` bits, i1 in either form."""
        if value is None:
            value = self.const_int(width)
        if width == 1:
            if self.chance(0.2):
                return f"{name} = hw.constant {1 if value == 'true' else 0} : i1"
            return f"{name} = hw.constant {value}"
        return f"{name} = hw.constant {value} : i{width}"

    def const_int(self, width):
        if width == 0:
            return 0
        if width == 1:
            return self.pick(["true", "false"])
        choice = self.rng.random()
        if choice < 0.2:
            return (1 << width) - 1  # all ones
        if choice < 0.3:
            return -1 if width > 1 else 0
        return self.rng.randrange(0, 1 << min(width, 20))

    def const_field(self, ty):
        """A field of an aggregate constant, or None if `ty` has none."""
        c = ty.canon()
        if c.kind == "int":
            if c.width == 0:
                return None
            v = self.const_int(c.width)
            if v in ("true", "false"):
                v = 1 if v == "true" else 0
            if isinstance(v, int) and v < 0:
                v = (1 << c.width) - 1
            return f"{v} : i{c.width}"
        if c.kind in ("array", "uarray"):
            if c.count == 0:
                return None
            parts = [self.const_field(c.elem) for _ in range(c.count)]
        else:
            parts = [self.const_field(t) for _, t in c.fields]
        if any(p is None for p in parts):
            return None
        return "[" + ", ".join(parts) + "]"

    # -- expressions ----------------------------------------------------------

    def emit(self, scope, line):
        scope.lines.append(line)

    def value(self, m, scope, ty, depth=2):
        """Returns the name of a value of type `ty`, emitting what makes it."""
        have = scope.visible(ty)
        if have and (depth <= 0 or self.chance(0.45)):
            return self.pick(have)
        name = self.make_value(m, scope, ty, depth)
        scope.add(name, ty)
        return name

    def make_value(self, m, scope, ty, depth):
        rng = self.rng
        c = ty.canon()
        options = ["x"]
        if self.legal and c.kind == "array":
            options = ["create", "create", "aggconst"]
            if depth > 0:
                options += ["concat", "mux"]
        elif ty.kind != "alias":
            if c.kind == "int":
                options += ["const"] * 3
                if depth > 0 and c.width > 0:
                    options += ["variadic", "variadic", "not", "concat",
                                "extract", "arrayget", "structextract", "read",
                                "param", "mux"]
                    if c.width == 1:
                        options += ["icmp", "icmp"]
            elif c.kind == "array" and c.count == 0:
                options += ["mux", "read", "slice"] if depth > 0 else []
            elif c.kind == "array":
                if c.count > 0:
                    options += ["create", "create", "aggconst"]
                    if depth > 0:
                        options += ["concat", "slice", "mux", "read", "arrayget"]
            elif c.kind == "uarray":
                options += ["aggconst", "read"]
            else:
                options += ["screate", "screate", "aggconst"]
                if depth > 0:
                    options += ["inject", "mux", "read"]
        else:
            options += ["read", "mux"] if depth > 0 else []
        if self.pure:
            options = [o for o in options if o not in ("x", "read")]
        while True:
            kind = self.pick(options)
            name = self.try_make(m, scope, ty, c, kind, depth - 1)
            if name is not None:
                return name

    def try_make(self, m, scope, ty, c, kind, depth):
        rng = self.rng
        name = m.fresh()
        if kind == "x":
            self.emit(scope, f"{name} = sv.constantX : {ty.text}")
            return name
        if kind == "const":
            self.emit(scope, self.const_line(name, c.width))
            return name
        if kind == "variadic":
            op = self.pick(["and", "or", "xor", "add"])
            n = self.pick([1, 2, 2, 2, 3])
            args = [self.value(m, scope, ty, depth) for _ in range(n)]
            two = " bin" if self.chance(0.2) else ""
            self.emit(scope, f"{name} = comb.{op}{two} {', '.join(args)} : {ty.text}")
            return name
        if kind == "not":
            if c.width == 0:
                return None
            a = self.value(m, scope, ty, depth)
            ones = m.fresh("c")
            self.emit(scope, self.const_line(ones, c.width, (1 << c.width) - 1 if c.width > 1 else "true"))
            self.emit(scope, f"{name} = comb.xor {a}, {ones} : {ty.text}")
            return name
        if kind == "icmp":
            t = IntT(self.pick([1, 2, 8, 13, 64]))
            a = self.value(m, scope, t, depth)
            b = self.value(m, scope, t, depth)
            self.emit(scope, f"{name} = comb.icmp {self.pick(self.ICMP)} {a}, {b} : {t.text}")
            return name
        if kind == "concat" and c.kind == "array":
            return self.array_concat(m, scope, ty, depth)
        if kind == "concat":
            if c.width < 2:
                return None
            cut = rng.randint(1, c.width - 1)
            widths = [cut, c.width - cut]
            if c.width > 2 and self.chance(0.3):
                cut2 = rng.randint(1, widths[1] - 1) if widths[1] > 1 else 0
                if cut2:
                    widths = [cut, cut2, c.width - cut - cut2]
            args = [self.value(m, scope, IntT(w), depth) for w in widths]
            self.emit(scope, f"{name} = comb.concat {', '.join(args)} : "
                      + ", ".join(f"i{w}" for w in widths))
            return name
        if kind == "extract":
            wide = c.width + rng.randint(0, 9)
            low = rng.randint(0, wide - c.width)
            a = self.value(m, scope, IntT(wide), depth)
            self.emit(scope, f"{name} = comb.extract {a} from {low} : (i{wide}) -> {ty.text}")
            return name
        if kind == "mux":
            cond = self.value(m, scope, I1, depth)
            a = self.value(m, scope, ty, depth)
            b = self.value(m, scope, ty, depth)
            two = " bin" if self.chance(0.2) else ""
            self.emit(scope, f"{name} = comb.mux{two} {cond}, {a}, {b} : {ty.text}")
            return name
        if kind == "arrayget":
            count = self.pick([1, 2, 3, 4, 5, 7, 9])
            arr_t = SType("array", count=count, elem=ty)
            arr = self.value(m, scope, arr_t, depth)
            idx = self.index(m, scope, count, depth)
            self.emit(scope, f"{name} = hw.array_get {arr}[{idx}] : {arr_t.text}, i{index_width(count)}")
            return name
        if kind == "structextract":
            fields = [(n, self.rand_type(2)) for n in self.rng.sample(["p", "q", "r"], rng.randint(0, 2))]
            fields.append(("f", ty))
            self.rng.shuffle(fields)
            st = SType("struct", fields=fields)
            s = self.value(m, scope, st, depth)
            self.emit(scope, f"{name} = hw.struct_extract {s}[\"f\"] : {st.text}")
            return name
        if kind == "read":
            store = [s[0] for s in m.storage if s[1] == ty and scope.sees(s[3])]
            if not store:
                if scope.procedural and self.chance(0.5):
                    return None
                store = [self.declare_reg(m, scope, ty)]
            target = self.pick(store)
            self.emit(scope, f"{name} = sv.read_inout {target} : !hw.inout<{ty.text}>")
            return name
        if kind == "param":
            params = [p for p in m.params if p[1] == c.width]
            if not params:
                return None
            self.emit(scope, f"{name} = hw.param.value \"{self.pick(params)[0]}\" : {ty.text}")
            return name
        if kind == "create":
            args = [self.value(m, scope, c.elem, depth) for _ in range(c.count)]
            self.emit(scope, f"{name} = hw.array_create {', '.join(args)} : {c.elem.text}")
            return name
        if kind == "aggconst":
            field = self.const_field(ty)
            if field is None:
                return None
            self.emit(scope, f"{name} = hw.aggregate_constant {field} : {ty.text}")
            return name
        if kind == "slice":
            bigger = c.count + rng.randint(1, 4)
            src_t = SType("array", count=bigger, elem=c.elem)
            src = self.value(m, scope, src_t, depth)
            idx = self.index(m, scope, bigger, depth, limit=bigger - c.count)
            self.emit(scope, f"{name} = hw.array_slice {src}[{idx}] : ({src_t.text}) -> {ty.text}")
            return name
        if kind == "screate":
            args = [self.value(m, scope, t, depth) for _, t in c.fields]
            self.emit(scope, f"{name} = hw.struct_create ({', '.join(args)}) : {ty.text}")
            return name
        if kind == "inject":
            fname, ftype = self.pick(c.fields)
            base = self.value(m, scope, ty, depth)
            v = self.value(m, scope, ftype, depth)
            self.emit(scope, f"{name} = hw.struct_inject {base}[\"{fname}\"], {v} : {ty.text}")
            return name
        return None

    def array_concat(self, m, scope, ty, depth):
        c = ty.canon()
        parts = []
        left = c.count
        while left > 0:
            n = self.rng.randint(1, left)
            parts.append(n)
            left -= n
        types = [SType("array", count=n, elem=c.elem) for n in parts]
        args = [self.value(m, scope, t, depth) for t in types]
        name = m.fresh()
        self.emit(scope, f"{name} = hw.array_concat {', '.join(args)} : "
                  + ", ".join(t.text for t in types))
        return name

    def index(self, m, scope, count, depth, limit=None, constant=False):
        """An index into `count` elements: a constant or a computed value."""
        w = index_width(count)
        t = IntT(w)
        if w == 0 or constant or self.chance(0.5):
            name = m.fresh("i")
            hi = count - 1 if limit is None else min(limit, count - 1)
            v = self.rng.randint(0, max(0, hi)) if w else 0
            if w == 1:
                v = "true" if v else "false"
            self.emit(scope, self.const_line(name, w, v))
            return name
        return self.value(m, scope, t, depth)

    # -- storage --------------------------------------------------------------

    def declare_reg(self, m, scope, ty, name_it=None):
        reg = m.fresh("r")
        parts = [f"{reg} = sv.reg"]
        if name_it or self.chance(0.4):
            parts.append(f"name \"{name_it or 'r' + reg[2:]}\"")
        if self.chance(0.25):
            parts.append(f"sym @{m.fresh_sym(self.pick(['r', 'u0', 'x']))}")
        if self.chance(0.15) and not scope.procedural:
            init = self.value(m, scope, ty, 0)
            parts.append(f"init {init}")
        self.emit(scope, " ".join(parts) + f" : !hw.inout<{ty.text}>")
        m.storage.append((reg, ty, "reg", scope))
        return reg

    def declare_wire(self, m, scope, ty):
        wire = m.fresh("w")
        named = f" name \"w{wire[2:]}\"" if self.chance(0.4) else ""
        self.emit(scope, f"{wire} = sv.wire{named} : !hw.inout<{ty.text}>")
        m.storage.append((wire, ty, "wire", scope))
        return wire

    def sub_access(self, m, scope, store, ty, depth):
        """An inout of a part of `store` (element, field or bits), or None."""
        c = ty.canon()
        name = m.fresh("s")
        inout = f"!hw.inout<{ty.text}>"
        if c.kind in ("array", "uarray") and c.count > 0:
            idx = self.index(m, scope, c.count, depth, constant=self.legal)
            self.emit(scope, f"{name} = sv.array_index_inout {store}[{idx}] : {inout}, i{index_width(c.count)}")
            return name, c.elem
        if c.kind == "struct":
            fname, ftype = self.pick(c.fields)
            self.emit(scope, f"{name} = sv.struct_field_inout {store}[\"{fname}\"] : {inout}")
            return name, ftype
        if c.kind == "int" and c.width >= 1 and ty.kind == "int":
            width = self.rng.randint(1, c.width)
            bw = max(1, self.pick([1, 2, 3, 4, 7]))
            base = self.value(m, scope, IntT(bw), depth)
            dec = " decrement" if self.chance(0.3) else ""
            self.emit(scope, f"{name} = sv.indexed_part_select_inout {store}[{base}{dec} : {width}] : {inout}, i{bw}")
            return name, IntT(width)
        return None

    # -- statements -----------------------------------------------------------

    def graph_stmt(self, m, scope, budget, nest):
        r = self.rng.random()
        if self.pure:
            r = 1.0
        if r < 0.14:
            ty = self.rand_type()
            wire = self.declare_wire(m, scope, ty)
            if self.chance(0.8):
                dest, dty = wire, ty
                if self.chance(0.2):
                    sub = self.sub_access(m, scope, wire, ty, 1)
                    if sub:
                        dest, dty = sub
                self.emit(scope, f"sv.assign {dest}, {self.value(m, scope, dty)} : {dty.text}")
        elif r < 0.52:
            self.proc_block(m, scope, budget, nest)
        elif r < 0.62 and nest < 3:
            self.ifdef(m, scope, budget, nest, procedural=False)
        elif r < 0.76:
            self.assertion(m, scope)
        elif r < 0.82:
            self.verbatim(m, scope)
        elif r < 0.90:
            ty = self.rand_type()
            if self.legal and self.chance(0.5):
                self.array_register(m, scope)
            else:
                self.declare_reg(m, scope, ty)
        else:
            # A free-standing expression tree, sometimes unused.
            self.value(m, scope, self.rand_type(), 3)

    def array_register(self, m, scope):
        """An array register written whole and read element by element."""
        count = self.pick([1, 2, 3, 4, 5, 7, 8])
        ty = SType("array", count=count, elem=IntT(self.width()))
        reg = self.declare_reg(m, scope, ty)
        clk = self.value(m, scope, I1, 1)
        body = self.region(m, scope, True, lambda inner: self.emit(
            inner, f"sv.passign {reg}, {self.value(m, inner, ty, 2)} : {ty.text}"))
        scope.lines += [f"sv.alwaysff(posedge {clk}) {{"] + body + ["}"]
        for _ in range(self.rng.randint(0, 2)):
            sub = self.sub_access(m, scope, reg, ty, 0)
            v = m.fresh()
            self.emit(scope, f"{v} = sv.read_inout {sub[0]} : !hw.inout<{sub[1].text}>")
            scope.add(v, sub[1])

    def proc_block(self, m, scope, budget, nest):
        kind = self.pick(["always", "always", "alwaysff", "alwaysff",
                          "alwayscomb", "initial", "initial"])
        attrs = ""
        if self.chance(0.1):
            attrs = " attributes {sv.attributes = [#sv.attribute<\"keep\">]}"
        if kind == "always":
            n = self.pick([0, 1, 1, 1, 2, 3])
            events = []
            for _ in range(n):
                clk = self.value(m, scope, I1, 1)
                events.append(f"{self.pick(['posedge', 'posedge', 'negedge', 'edge'])} {clk}")
            head = "sv.always " + ", ".join(events) + attrs + " {" if events else f"sv.always{attrs} {{"
        elif kind == "alwaysff":
            clk = self.value(m, scope, I1, 1)
            head = f"sv.alwaysff({self.pick(['posedge', 'negedge'])} {clk}){attrs} {{"
        elif kind == "alwayscomb":
            head = f"sv.alwayscomb{attrs} {{"
        else:
            head = f"sv.initial{attrs} {{"
        body = self.region(m, scope, True, self.stmts(
            m, self.proc_stmt, self.rng.randint(0, budget), max(1, budget // 2), nest))
        scope.lines += [head] + body + ["}"]

    def block_run(self, m, scope):
        """Many equivalent procedural blocks in one body, which hw-cleanup
        merges in a long chain; some carry SV attributes, which break it."""
        kind = self.pick(["always", "alwaysff", "initial"])
        clk = self.value(m, scope, I1, 1)
        head = {"always": f"sv.always posedge {clk}",
                "alwaysff": f"sv.alwaysff(posedge {clk})",
                "initial": "sv.initial"}[kind]
        for _ in range(self.rng.randint(5, 40)):
            attrs = ""
            if self.chance(0.05):
                attrs = " attributes {sv.attributes = [#sv.attribute<\"keep\">]}"
            body = self.region(m, scope, True, self.stmts(
                m, self.proc_stmt, self.rng.randint(0, 2), 1, 4))
            scope.lines += [head + attrs + " {"] + body + ["}"]

    def region(self, m, scope, procedural, fill):
        """Lines of a nested body filled by `fill(inner)`, indented."""
        inner = Scope(scope, procedural, scope.indent + 1)
        fill(inner)
        return ["  " + line for line in inner.lines]

    def stmts(self, m, step, count, budget, nest):
        def fill(inner):
            for _ in range(count):
                step(m, inner, budget, nest + 1)
        return fill

    def writable(self, m, scope):
        regs = [s for s in m.storage if s[2] == "reg" and scope.sees(s[3])]
        if not regs or self.chance(0.2):
            # A new register in the module body, which is a graph region, so
            # that its declaration may follow the block being built.
            ty = self.rand_type()
            return self.declare_reg(m, scope.root(), ty), ty
        reg, ty, _, _ = self.pick(regs)
        return reg, ty

    def proc_stmt(self, m, scope, budget, nest):
        r = self.rng.random()
        if r < 0.4 or nest > 5:
            dest, ty = self.writable(m, scope)
            if self.chance(0.3):
                sub = self.sub_access(m, scope, dest, ty, 1)
                if sub:
                    dest, ty = sub
            op = self.pick(["passign", "passign", "bpassign"])
            if self.legal and ty.canon().kind == "array":
                op = "passign"
            self.emit(scope, f"sv.{op} {dest}, {self.value(m, scope, ty)} : {ty.text}")
        elif r < 0.55:
            cond = self.value(m, scope, I1, 2)
            lines = [f"sv.if {cond} {{"] + self.region(m, scope, True, self.stmts(
                m, self.proc_stmt, self.rng.randint(0, budget), max(1, budget // 2), nest))
            if self.chance(0.5):
                lines += ["} else {"] + self.region(m, scope, True, self.stmts(
                    m, self.proc_stmt, self.rng.randint(0, budget), max(1, budget // 2), nest))
            scope.lines += lines + ["}"]
        elif r < 0.65:
            self.case(m, scope, budget, nest)
        elif r < 0.73:
            self.ifdef(m, scope, budget, nest, procedural=True)
        elif r < 0.87:
            self.assertion(m, scope)
        elif r < 0.92:
            self.verbatim(m, scope)
        elif r < 0.95:
            self.declare_reg(m, scope, self.rand_type())
        else:
            self.value(m, scope, self.rand_type(), 2)

    def case(self, m, scope, budget, nest):
        w = self.pick([0, 1, 2, 3, 4, 8])
        cond = self.value(m, scope, IntT(w), 1)
        style = self.pick(["", "casex ", "casez "])
        lines = [f"sv.case {style}{cond} : i{w}"]
        seen = set()
        for _ in range(self.rng.randint(0, 4)):
            bits = "".join(self.pick("01" if not style or self.chance(0.6) else "01xz")
                           for _ in range(w))
            if bits in seen:
                continue
            seen.add(bits)
            lines += [f"case b{bits}: {{"] + self.region(m, scope, True, self.stmts(
                m, self.proc_stmt, self.rng.randint(0, max(1, budget // 2)), 1, nest)) + ["}"]
        if self.chance(0.6):
            lines += ["default: {"] + self.region(m, scope, True, self.stmts(
                m, self.proc_stmt, self.rng.randint(0, 1), 1, nest)) + ["}"]
        scope.lines += lines

    def macro(self):
        return self.pick(self.declared_macros)

    def ifdef(self, m, scope, budget, nest, procedural):
        if not self.declared_macros:
            return
        op = "sv.ifdef.procedural" if procedural else "sv.ifdef"
        step = self.proc_stmt if procedural else self.graph_stmt
        lines = [f"{op} @{self.macro()} {{"] + self.region(m, scope, procedural, self.stmts(
            m, step, self.rng.randint(0, budget), max(1, budget // 2), nest))
        if self.chance(0.4):
            lines += ["} else {"] + self.region(m, scope, procedural, self.stmts(
                m, step, self.rng.randint(0, budget), max(1, budget // 2), nest))
        scope.lines += lines + ["}"]

    def assertion(self, m, scope):
        prop = self.value(m, scope, I1, 2)
        if self.chance(0.55):
            op = self.pick(["assert_property", "assume_property", "cover_property"])
            text = f"sv.{op} {prop}"
            if self.chance(0.6) and not (self.legal and scope.procedural):
                clk = self.value(m, scope, I1, 1)
                text += f" on {self.pick(['posedge', 'negedge', 'edge'])} {clk}"
            if self.chance(0.4):
                text += f" enable {self.value(m, scope, I1, 1)}"
            if self.chance(0.4):
                text += f" label \"{self.pick(['p', 'q', 'check'])}{m.counter}\""
            self.emit(scope, text + " : i1")
        else:
            op = self.pick(["assert.concurrent", "assume.concurrent", "cover.concurrent"])
            clk = self.value(m, scope, I1, 1)
            label = f" label \"c{m.counter}\"" if self.chance(0.4) else ""
            self.emit(scope, f"sv.{op} {self.pick(['posedge', 'negedge', 'edge'])} {clk}, {prop}{label} : i1")

    def verbatim(self, m, scope):
        symbols = []
        if self.chance(0.5) and self.module_names:
            symbols.append(sym(self.pick(self.module_names)))
        if self.chance(0.3) and m.syms:
            symbols.append(f"#hw.innerNameRef<{sym(m.name)}::@{self.pick(sorted(m.syms))}>")
        operands = []
        for _ in range(self.rng.randint(0, 2)):
            ty = self.rand_type(1)
            operands.append((self.value(m, scope, ty, 1), ty))
        n = len(symbols) + len(operands)
        text = "// " + " ".join(f"{{{{{k}}}}}" for k in range(n)) + (" {{ plain }}" if self.chance(0.2) else "")
        line = f"sv.verbatim \"{text}\""
        if operands:
            line += " (" + ", ".join(v for v, _ in operands) + ") : " + ", ".join(t.text for _, t in operands)
        if symbols:
            line += " {symbols = [" + ", ".join(symbols) + "]}"
        self.emit(scope, line)

    # -- modules --------------------------------------------------------------

    def make_ports(self, m, empty):
        if empty:
            return
        names = iter((f"p{k}" if not self.chance(0.05) else
                      self.pick([f"p {k}", f"in{k}", f"p{k}.x"]))
                     for k in range(100))
        for _ in range(self.rng.randint(0, 4)):
            m.inputs.append((next(names), self.rand_type()))
        if self.chance(0.6):
            m.inputs.append(("clk", I1))
        for _ in range(self.rng.randint(0, 3)):
            m.outputs.append((f"o{len(m.outputs)}", self.rand_type()))
        if self.chance(0.35) and not self.pure:
            for _ in range(self.rng.randint(1, 2)):
                m.inouts.append((next(names), self.rand_type(1)))
            if self.chance(0.04):
                # The name hw-eliminate-inout-ports would give a new port.
                n, t = m.inouts[0]
                if self.chance(0.5):
                    m.inputs.append((n + "_rd", t))
                else:
                    m.outputs.append((n + "_wr", t))
        if self.chance(0.2):
            m.params.append(("W", 32, self.rng.randint(0, 64)))
            if self.chance(0.4):
                m.params.append(("N", self.pick([1, 8, 64]), 1))

    def instance(self, m, scope, child, index):
        args = []
        for n, t in child.inputs:
            args.append(f"{key(n)}: {self.value(m, scope, t, 1)} : {t.text}")
        for n, t in child.inouts:
            same = [s[0] for s in m.storage if s[1] == t and scope.sees(s[3])]
            if same and self.chance(0.7):
                target = self.pick(same)
            else:
                # Wires stand in graph regions only.
                target = self.declare_wire(
                    m, scope.root() if scope.procedural else scope, t)
            args.append(f"{key(n)}: {target} : !hw.inout<{t.text}>")
        results = [(m.fresh("o"), t) for _, t in child.outputs]
        name = f"u{index}"
        isym = ""
        if self.chance(0.4):
            isym = f" sym @{m.fresh_sym(self.pick([name, 'inst', 'r']))}"
        params = ""
        if child.params and self.chance(0.6):
            chosen = self.rng.sample(child.params, self.rng.randint(1, len(child.params)))
            params = "<" + ", ".join(f"{n}: i{w} = {self.rng.randint(0, 1 if w == 1 else 9)}"
                                     for n, w, _ in chosen) + ">"
        outs = ", ".join(f"{key(n)}: {t.text}" for (n, t) in child.outputs)
        lhs = ", ".join(r for r, _ in results)
        lhs = f"{lhs} = " if results else ""
        dnp = " {doNotPrint}" if self.chance(0.15) else ""
        self.emit(scope, f"{lhs}hw.instance \"{name}\"{isym} {sym(child.name)}{params}("
                  f"{', '.join(args)}) -> ({outs}){dnp}")
        for r, t in results:
            scope.add(r, t)

    def body(self, m, size):
        scope = Scope(None, False, 2)
        for n, t in m.inputs:
            scope.add(m.ssa(n), t)
        for n, t in m.inouts:
            m.storage.append((m.ssa(n), t, "port", scope))
        # The inout ports: read, and written by at most one assignment, as
        # hw-eliminate-inout-ports requires; now and then not.
        for n, t in m.inouts:
            if self.chance(0.6):
                v = m.fresh()
                self.emit(scope, f"{v} = sv.read_inout {m.ssa(n)} : !hw.inout<{t.text}>")
                scope.add(v, t)
            writers = 1 if self.chance(0.5) else 0
            if self.chance(0.05):
                writers = 2
            for _ in range(writers):
                self.emit(scope, f"sv.assign {m.ssa(n)}, {self.value(m, scope, t, 1)} : {t.text}")
            if self.chance(0.04):
                sub = self.sub_access(m, scope, m.ssa(n), t, 0)
                if sub:
                    v = m.fresh()
                    self.emit(scope, f"{v} = sv.read_inout {sub[0]} : !hw.inout<{sub[1].text}>")
        order = list(range(size)) + [("inst", k) for k in range(len(m.children))]
        self.rng.shuffle(order)
        for item in order:
            if isinstance(item, tuple):
                child = m.children[item[1]]
                if self.chance(0.03) and not self.pure:
                    # An instance among procedural statements.
                    body = self.region(m, scope, True,
                                       lambda inner: self.instance(m, inner, child, item[1]))
                    scope.lines += ["sv.initial {"] + body + ["}"]
                elif self.chance(0.1) and self.declared_macros:
                    # An instance inside conditional compilation.
                    head = f"sv.ifdef @{self.macro()} {{"
                    body = self.region(m, scope, False,
                                       lambda inner: self.instance(m, inner, child, item[1]))
                    scope.lines += [head] + body + ["}"]
                else:
                    self.instance(m, scope, child, item[1])
            else:
                self.graph_stmt(m, scope, max(1, size // 2), 0)
        if self.chance(0.04) and not self.pure:
            self.block_run(m, scope)
        outs = [self.value(m, scope, t, 2) for _, t in m.outputs]
        if outs:
            self.emit(scope, f"hw.output {', '.join(outs)} : "
                      + ", ".join(t.text for _, t in m.outputs))
        else:
            self.emit(scope, "hw.output")
        return scope.lines

    def generate(self):
        rng = self.rng
        out = []
        opts = [o for o in ("disallowPackedArrays", "disallowClockedAssertions",
                            "exprInEventControl") if self.chance(0.35)]
        if self.chance(0.03):
            opts.append("notAnOption")
        attrs = []
        self.legal = bool(opts) and self.chance(0.6)
        self.pure = self.chance(0.06)
        if opts or self.chance(0.1):
            attrs.append(f"hw.loweringOptions = \"{', '.join(opts) if self.chance(0.2) else ','.join(opts)}\"")
        out.append(f"module attributes {{{', '.join(attrs)}}} {{" if attrs else "module {")

        for macro in self.MACROS:
            if self.chance(0.45) and not self.pure:
                self.declared_macros.append(macro)
        top_lines = []
        if ("SYNTHESIS" not in self.declared_macros and not self.pure and
                self.chance(0.1)):
            # The masking pass looks its macro up by Verilog name.
            top_lines.append('sv.macro.decl @SYN_MACRO ("SYNTHESIS")')
        for macro in self.declared_macros:
            if self.chance(0.2):
                top_lines.append(f"sv.macro.decl @{macro}[\"a\", \"b\"] (\"{macro}\")")
            else:
                top_lines.append(f"sv.macro.decl @{macro}")

        count = rng.randint(1, self.max_modules)
        names = []
        for k in range(count):
            if k == 0 and "SYNTHESIS" not in self.declared_macros and self.chance(0.1):
                names.append("SYNTHESIS")  # a module taking the macro's name
            elif self.chance(0.04):
                # Names that are no Verilog identifier; some read as a
                # placeholder of verbatim text or hold a quote.
                names.append(self.pick([f"m {k}", f"{{{{{k}}}}}", f'q"{k}',
                                        f"b\\{k}"]))
            else:
                names.append(f"M{k}")
        mods = [SModule(n, "module") for n in names]
        externs = [SModule(f"Ext{k}", "extern") for k in range(rng.randint(0, 2))]
        gens = [SModule(f"Gen{k}", "generated") for k in range(rng.randint(0, 2))]
        self.module_names = names + [e.name for e in externs] + [g.name for g in gens]
        for e in externs + gens:
            self.make_ports(e, self.chance(0.1))
            if e.kind == "generated" and self.chance(0.5):
                e.params = []
            if self.chance(0.4):
                e.verilog_name = f"{e.name.lower()}_v"
            if e.kind == "generated" and self.chance(0.03):
                e.verilog_name = ""  # no name for the external module

        # Hierarchy: module k instantiates only modules after it, so the
        # graph has no cycle; a chain makes it deep, missing links several tops.
        chain = self.chance(0.3)
        for k, m in enumerate(mods):
            later = mods[k + 1:]
            if chain and later:
                m.children.append(later[0])
            for other in later:
                if self.chance(0.25) and other not in m.children:
                    m.children.append(other)
            for leaf in externs + gens:
                if self.chance(0.3):
                    m.children.append(leaf)
            if self.chance(0.1) and m.children:
                m.children.append(self.pick(m.children))  # a second instance
            if self.chance(0.01):
                m.children.append(self.pick(mods[:k + 1]))  # an instance cycle
        for m in mods:
            empty = self.chance(0.12)
            self.make_ports(m, empty)
            m.size = 0 if empty else rng.randint(0, self.max_size)

        module_blocks = []
        for m in mods:
            lines = self.body(m, m.size)
            mattrs = []
            if self.chance(0.25):
                files = [f"#hw.output_file<\"{self.pick(['hier.json', 'h/top.json', 'x.json'])}\">"
                         for _ in range(self.pick([1, 1, 2]))]
                mattrs.append(f"firrtl.moduleHierarchyFile = [{', '.join(files)}]")
            if self.chance(0.1):
                mattrs.append(f"verilogName = {quoted(m.name.lower() + '_v')}")
            attr_text = f" attributes {{{', '.join(mattrs)}}}" if mattrs else ""
            head = f"hw.module {sym(m.name)}{m.param_text()}({', '.join(m.port_text(True))}){attr_text} {{"
            module_blocks.append([head] + ["  " + line for line in lines] + ["}"])

        # Schemas and generated modules: attributes the generator receives.
        if gens:
            self.required = rng.sample(["WIDTH", "DEPTH", "KIND", "NAME"], rng.randint(0, 3))
            top_lines.append(f"hw.generator.schema @Schema, \"{self.schema}\", "
                             f"[{', '.join(chr(34) + r + chr(34) for r in self.required)}]")
            if self.chance(0.2):
                top_lines.append("hw.generator.schema @Other, \"other_gen\", []")
        for e in externs:
            vn = f" attributes {{verilogName = \"{e.verilog_name}\"}}" if e.verilog_name else ""
            top_lines.append(f"hw.module.extern {sym(e.name)}{e.param_text()}({', '.join(e.port_text(False))}){vn}")
        for g in gens:
            gattrs = []
            for r in self.required:
                if self.chance(0.03):
                    gattrs.append(f"{r} = [1]")  # not an integer or a string
                elif self.chance(0.03):
                    continue  # missing
                elif r in ("WIDTH", "DEPTH"):
                    w = self.pick([8, 32, 64, 65, 128])
                    v = self.pick([0, 1, (1 << w) - 1, (1 << (w - 1)) - 1, self.rng.randrange(0, 256)])
                    gattrs.append(f"{r} = {v} : i{w}")
                else:
                    gattrs.append(f"{r} = \"{self.pick(['fifo', 'a b', ''])}\"")
            if g.verilog_name is not None:
                gattrs.append(f"verilogName = \"{g.verilog_name}\"")
            schema = "@Other" if self.chance(0.15) and any("@Other" in l for l in top_lines) else "@Schema"
            at = f" attributes {{{', '.join(gattrs)}}}" if gattrs else ""
            top_lines.append(f"hw.module.generated {sym(g.name)}, {schema}{g.param_text()}({', '.join(g.port_text(False))}){at}")

        blocks = [[line] for line in top_lines] + module_blocks
        if self.chance(0.25) and not self.pure:
            fsym = " sym @extra" if self.chance(0.5) else ""
            fname = self.pick(["extra.txt", "extra.txt", "hier.json"])
            blocks.append([f"emit.file \"{fname}\"{fsym} {{",
                           f"  sv.verbatim \"// {{{{0}}}}\" {{symbols = [{sym(self.module_names[0])}]}}",
                           "}"])

        # Declarations and definitions in a shuffled order: symbols may be
        # used before they are defined.
        rng.shuffle(blocks)
        for block in blocks:
            out += ["  " + line for line in block]
        out.append("}")
        return "\n".join(out) + "\n"


def generate_stress(seed, max_modules, max_size):
    """A small design whose shape the seed decides, for robustness runs."""
    return StressGenerator(random.Random(seed), max_modules, max_size).generate()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--modules", type=int, default=8)
    parser.add_argument("--size", type=int, default=None,
                        help="statement groups per module (default: 10, "
                        "each kind once; 7 with --stress)")
    parser.add_argument("--stress", action="store_true",
                        help="small, highly varied designs")
    parser.add_argument("--sim", action="store_true",
                        help="a closed design for simulation (bench/gen_sim.py); "
                        "its port description goes to --sidecar")
    parser.add_argument("--sidecar", default=None,
                        help="with --sim: where the JSON port description goes "
                        "(default: the output file with .json appended)")
    parser.add_argument("-o", "--output", default="-")
    args = parser.parse_args()
    if args.sim:
        return write_sim(args)
    if args.size is None:
        args.size = 7 if args.stress else len(DesignGenerator.GROUPS)
    text = generate(args.seed, args.modules, args.size, args.stress)
    if args.output == "-":
        sys.stdout.write(text)
    else:
        with open(args.output, "w") as f:
            f.write(text)


def write_sim(args):
    import json
    import gen_sim
    text, sidecar = gen_sim.generate(args.seed)
    if args.output == "-":
        sys.stdout.write(text)
    else:
        with open(args.output, "w") as f:
            f.write(text)
    path = args.sidecar or (args.output + ".json" if args.output != "-" else None)
    if path:
        with open(path, "w") as f:
            json.dump(sidecar, f, indent=1)


if __name__ == "__main__":
    main()
