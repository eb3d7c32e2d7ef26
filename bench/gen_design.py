#!/usr/bin/env python3
"""Writes a random but valid hardware design in the textual hw/sv/comb IR.

The design exercises every SVTransforms pass on realistic shapes: a hierarchy
of modules several levels deep with instances (some marked doNotPrint),
external and generated modules, always/always_ff/initial/ifdef blocks with
equivalent conditions, struct and array aggregate assignments, multi-use nots,
constants used across nested blocks, packed-array producers and dynamic
lookups, the six assertion kinds, inout ports read and written through
instances, and a "firrtl.moduleHierarchyFile" on the top module.

  gen_design.py --seed 1 --modules 20 --size 10 > design.mlir

`--size` scales the number of statement groups per module. `--stress` draws
much more varied small designs (odd widths, i0 indices, non-power-of-two
arrays, empty modules, deep chains, several tops) for robustness testing.
"""

import argparse
import random
import sys


class Module:
    """One generated module: its name, ports and body text."""

    def __init__(self, name, level):
        self.name = name
        self.level = level
        self.inputs = []  # (name, type)
        self.outputs = []  # (name, type)
        self.inouts = []  # (name, element type)
        self.lines = []
        self.counter = 0

    def fresh(self, prefix="v"):
        self.counter += 1
        return f"%{prefix}{self.counter}"


class Generator:
    def __init__(self, rng, stress):
        self.rng = rng
        self.stress = stress
        self.macros = ["SYNTHESIS", "VERILATOR", "ASSERT_ON"]

    # -- small helpers --------------------------------------------------------

    def width(self):
        if self.stress:
            return self.rng.choice([1, 1, 2, 3, 5, 8, 13, 16, 32, 64, 65])
        return self.rng.choice([1, 4, 8, 8, 16, 32])

    def array_len(self):
        if self.stress:
            return self.rng.choice([1, 2, 3, 4, 5, 7, 8, 9])
        return self.rng.choice([2, 3, 4, 4, 8])

    @staticmethod
    def index_width(n):
        return max(0, (n - 1).bit_length())

    def const(self, m, width, value=None, out=None):
        name = m.fresh("c")
        if value is None:
            value = self.rng.randrange(0, 1 << min(width, 16)) if width else 0
        (out if out is not None else m.lines).append(
            f"{name} = hw.constant {value} : i{width}")
        return name

    # -- statement groups ------------------------------------------------------

    def group_always(self, m, clk, data):
        """Two equivalent always_ff blocks and two always blocks on one clock."""
        w, v = data
        reg = m.fresh("r")
        m.lines.append(f"{reg} = sv.reg : !hw.inout<i{w}>")
        for _ in range(2):
            m.lines.append(f"sv.alwaysff(posedge {clk}) {{")
            m.lines.append(f"  sv.passign {reg}, {v} : i{w}")
            m.lines.append("}")
        for edge in ("posedge", "posedge", "negedge"):
            m.lines.append(f"sv.always {edge} {clk} {{")
            m.lines.append(f"  sv.passign {reg}, {v} : i{w}")
            m.lines.append("}")
        return reg

    def group_initial_ifdef(self, m, data):
        w, v = data
        reg = m.fresh("r")
        m.lines.append(f"{reg} = sv.reg : !hw.inout<i{w}>")
        for _ in range(2):
            m.lines.append("sv.initial {")
            m.lines.append(f"  sv.bpassign {reg}, {v} : i{w}")
            m.lines.append("}")
        macro = self.rng.choice(self.macros[1:])
        for with_else in (False, True):
            m.lines.append(f"sv.ifdef @{macro} {{")
            wire = m.fresh("w")
            m.lines.append(f"  {wire} = sv.wire : !hw.inout<i{w}>")
            m.lines.append(f"  sv.assign {wire}, {v} : i{w}")
            if with_else:
                m.lines.append("} else {")
                m.lines.append(f"  sv.ifdef @{macro} {{")
                m.lines.append("  }")
            m.lines.append("}")

    def group_procedural_if(self, m, clk, cond, data):
        """Neighbouring ifs on one condition, separated by an expression."""
        w, v = data
        reg = m.fresh("r")
        m.lines.append(f"{reg} = sv.reg : !hw.inout<i{w}>")
        c = self.const(m, w)
        m.lines.append(f"sv.always posedge {clk} {{")
        m.lines.append(f"  sv.if {cond} {{")
        m.lines.append(f"    sv.passign {reg}, {c} : i{w}")
        m.lines.append("  }")
        x = m.fresh("x")
        m.lines.append(f"  {x} = comb.xor {v}, {c} : i{w}")
        m.lines.append(f"  sv.if {cond} {{")
        m.lines.append(f"    sv.passign {reg}, {x} : i{w}")
        m.lines.append("  } else {")
        m.lines.append(f"    sv.passign {reg}, {v} : i{w}")
        m.lines.append("  }")
        m.lines.append(f"  sv.ifdef.procedural @{self.macros[1]} {{")
        m.lines.append(f"    sv.bpassign {reg}, {c} : i{w}")
        m.lines.append("  }")
        m.lines.append(f"  sv.ifdef.procedural @{self.macros[1]} {{")
        m.lines.append(f"    sv.bpassign {reg}, {v} : i{w}")
        m.lines.append("  }")
        m.lines.append("}")

    def group_struct(self, m, clk, data):
        """A struct register updated field by field through an inject chain."""
        w, v = data
        fields = ["a", "b", "c", "d"][: self.rng.randint(2, 4)]
        ty = "!hw.struct<" + ", ".join(f"{f}: i{w}" for f in fields) + ">"
        reg = m.fresh("r")
        m.lines.append(f"{reg} = sv.reg : !hw.inout<{ty}>")
        m.lines.append(f"sv.always posedge {clk} {{")
        cur = m.fresh("s")
        m.lines.append(f"  {cur} = sv.read_inout {reg} : !hw.inout<{ty}>")
        for f in self.rng.sample(fields, self.rng.randint(1, len(fields))):
            nxt = m.fresh("s")
            m.lines.append(f"  {nxt} = hw.struct_inject {cur}[\"{f}\"], {v} : {ty}")
            cur = nxt
        m.lines.append(f"  sv.passign {reg}, {cur} : {ty}")
        m.lines.append("}")

    def group_array_update(self, m, clk, data):
        """An array register updated element by element through concat links."""
        w, v = data
        n = max(3, self.array_len())
        iw = self.index_width(n)
        ty = f"!hw.array<{n}xi{w}>"
        reg = m.fresh("r")
        m.lines.append(f"{reg} = sv.reg : !hw.inout<{ty}>")
        m.lines.append(f"sv.always posedge {clk} {{")
        base = m.fresh("a")
        m.lines.append(f"  {base} = sv.read_inout {reg} : !hw.inout<{ty}>")
        # Element 0 replaced: slice [1, n) above a single create.
        one = m.fresh("c")
        m.lines.append(f"  {one} = hw.constant 1 : i{iw}")
        hi = m.fresh("a")
        m.lines.append(
            f"  {hi} = hw.array_slice {base}[{one}] : ({ty}) -> !hw.array<{n - 1}xi{w}>")
        single = m.fresh("a")
        m.lines.append(f"  {single} = hw.array_create {v} : i{w}")
        upd = m.fresh("a")
        m.lines.append(
            f"  {upd} = hw.array_concat {hi}, {single} : !hw.array<{n - 1}xi{w}>, !hw.array<1xi{w}>")
        m.lines.append(f"  sv.passign {reg}, {upd} : {ty}")
        m.lines.append("}")

    def group_nots(self, m, data):
        """A bitwise not with several users, constants used in nested blocks."""
        w, v = data
        ones = self.const(m, w, (1 << w) - 1)
        n = m.fresh("n")
        m.lines.append(f"{n} = comb.xor {v}, {ones} : i{w}")
        for _ in range(3):
            wire = m.fresh("w")
            m.lines.append(f"{wire} = sv.wire : !hw.inout<i{w}>")
            m.lines.append(f"sv.assign {wire}, {n} : i{w}")
        reg = m.fresh("r")
        m.lines.append(f"{reg} = sv.reg : !hw.inout<i{w}>")
        m.lines.append("sv.initial {")
        a = m.fresh("x")
        m.lines.append(f"  {a} = comb.and {n}, {ones} : i{w}")
        m.lines.append(f"  sv.bpassign {reg}, {a} : i{w}")
        m.lines.append("}")

    def group_arrays(self, m, clk, idx_src, data):
        """Packed-array producers read by constant and dynamic indices."""
        w, v = data
        n = self.array_len()
        iw = self.index_width(n)
        elems = [v] + [self.const(m, w) for _ in range(n - 1)]
        self.rng.shuffle(elems)
        arr = m.fresh("a")
        m.lines.append(f"{arr} = hw.array_create {', '.join(elems)} : i{w}")
        k = self.const(m, iw, self.rng.randrange(n) if n > 1 else 0)
        e = m.fresh("e")
        m.lines.append(f"{e} = hw.array_get {arr}[{k}] : !hw.array<{n}xi{w}>, i{iw}")
        idx = self.narrow(m, idx_src, iw)
        d = m.fresh("e")
        m.lines.append(f"{d} = hw.array_get {arr}[{idx}] : !hw.array<{n}xi{w}>, i{iw}")
        reg = m.fresh("r")
        m.lines.append(f"{reg} = sv.reg : !hw.inout<i{w}>")
        m.lines.append(f"sv.alwaysff(posedge {clk}) {{")
        s = m.fresh("x")
        m.lines.append(f"  {s} = comb.add {e}, {d} : i{w}")
        m.lines.append(f"  sv.passign {reg}, {s} : i{w}")
        m.lines.append("}")
        # An array register written whole and read element by element.
        mem = m.fresh("m")
        m.lines.append(f"{mem} = sv.reg name \"mem\" : !hw.inout<!hw.array<{n}xi{w}>>")
        src = m.fresh("a")
        m.lines.append(f"{src} = hw.array_create {', '.join(reversed(elems))} : i{w}")
        m.lines.append(f"sv.alwaysff(posedge {clk}) {{")
        m.lines.append(f"  sv.passign {mem}, {src} : !hw.array<{n}xi{w}>")
        m.lines.append("}")
        k2 = self.const(m, iw, 0)
        el = m.fresh("m")
        m.lines.append(
            f"{el} = sv.array_index_inout {mem}[{k2}] : !hw.inout<!hw.array<{n}xi{w}>>, i{iw}")
        rd = m.fresh("e")
        m.lines.append(f"{rd} = sv.read_inout {el} : !hw.inout<i{w}>")
        return (w, rd)

    def group_assertions(self, m, clk, cond):
        m.lines.append(f"sv.assert_property {cond} on posedge {clk} label \"p0\" : i1")
        m.lines.append(f"sv.assume_property {cond} enable {cond} : i1")
        m.lines.append(f"sv.cover_property {cond} on negedge {clk} : i1")
        m.lines.append(f"sv.assert.concurrent posedge {clk}, {cond} label \"c0\" : i1")
        m.lines.append(f"sv.always posedge {clk} {{")
        m.lines.append(f"  sv.assume.concurrent posedge {clk}, {cond} : i1")
        m.lines.append(f"  sv.cover.concurrent negedge {clk}, {cond} : i1")
        m.lines.append(f"  sv.assert_property {cond} on posedge {clk} : i1")
        m.lines.append(f"  sv.cover_property {cond} : i1")
        m.lines.append("}")

    def narrow(self, m, value, width):
        """Makes an index of `width` bits out of a 8-bit value."""
        w8, v = value
        if width == w8:
            return v
        if width == 0:
            return self.const(m, 0, 0)
        if width < w8:
            r = m.fresh("i")
            m.lines.append(f"{r} = comb.extract {v} from 0 : (i{w8}) -> i{width}")
            return r
        zero = self.const(m, width - w8, 0)
        r = m.fresh("i")
        m.lines.append(f"{r} = comb.concat {zero}, {v} : i{width - w8}, i{w8}")
        return r

    # -- modules ---------------------------------------------------------------

    def build_module(self, m, children, size, externs, generated):
        clk, rst = "%clk", "%rst"
        m.inputs = [("clk", "i1"), ("rst", "i1"), ("din", "i8")]
        m.outputs = [("dout", "i8")]
        m.inouts = [("bus", "i8")] if m.level > 0 else []
        data = (8, "%din")
        cond = m.fresh("cond")
        m.lines.append(f"{cond} = comb.icmp eq %din, %din : i8")
        if m.inouts:
            # The inout port: read once, written once.
            rd = m.fresh("b")
            m.lines.append(f"{rd} = sv.read_inout %bus : !hw.inout<i8>")
            m.lines.append(f"sv.assign %bus, %din : i8")
            data = (8, rd)
        groups = max(1, size)
        for g in range(groups):
            kind = g % 7
            if kind == 0:
                self.group_always(m, clk, data)
            elif kind == 1:
                self.group_initial_ifdef(m, data)
            elif kind == 2:
                self.group_procedural_if(m, clk, cond, data)
            elif kind == 3:
                self.group_struct(m, clk, data)
                self.group_array_update(m, clk, data)
            elif kind == 4:
                self.group_nots(m, data)
            elif kind == 5:
                data8 = self.group_arrays(m, clk, (8, "%din"), (8, data[1]))
                data = data8
            else:
                self.group_assertions(m, clk, cond)
        out = data[1]
        for i, child in enumerate(children):
            wire = m.fresh("w")
            m.lines.append(f"{wire} = sv.wire : !hw.inout<i8>")
            dnp = " {doNotPrint}" if i == 1 else ""
            res = m.fresh("o")
            m.lines.append(
                f"{res} = hw.instance \"u{i}\" @{child.name}(clk: %clk : i1, rst: %rst : i1, "
                f"din: {out} : i8, bus: {wire} : !hw.inout<i8>) -> (dout: i8){dnp}")
            out = res
        for i, ext in enumerate(externs):
            res = m.fresh("o")
            m.lines.append(
                f"{res} = hw.instance \"ext{i}\" @{ext}(a: {out} : i8) -> (y: i8)")
            out = res
        for i, gen in enumerate(generated):
            res = m.fresh("o")
            m.lines.append(
                f"{res} = hw.instance \"gen{i}\" @{gen}(clk: %clk : i1, d: {out} : i8) -> (q: i8)")
            out = res
        m.lines.append(f"hw.output {out} : i8")

    def render(self, m, extra_attrs=""):
        ports = [f"in %{n} : {t}" for n, t in m.inputs]
        ports += [f"out {n} : {t}" for n, t in m.outputs]
        ports += [f"inout %{n} : {t}" for n, t in m.inouts]
        attrs = f" attributes {{{extra_attrs}}}" if extra_attrs else ""
        out = [f"  hw.module @{m.name}({', '.join(ports)}){attrs} {{"]
        out += [f"    {line}" for line in m.lines]
        out.append("  }")
        return "\n".join(out)


def generate(seed, modules, size, stress):
    rng = random.Random(seed)
    gen = Generator(rng, stress)
    out = []
    opts = ["disallowPackedArrays", "disallowClockedAssertions"]
    out.append(f'module attributes {{hw.loweringOptions = "{",".join(opts)}"}} {{')
    for macro in gen.macros[1:]:
        out.append(f"  sv.macro.decl @{macro}")
    out.append("  hw.module.extern @Ext0(in a : i8, out y : i8)")
    out.append("  hw.module.extern @Ext1(in a : i8, out y : i8) attributes {verilogName = \"ext_one\"}")
    out.append('  hw.generator.schema @Schema, "fifo_gen", ["WIDTH", "KIND"]')
    out.append("  hw.module.generated @Gen0, @Schema(in clk : i1, in d : i8, out q : i8) "
               "attributes {WIDTH = 8 : i32, KIND = \"fifo\"}")

    # Levels: module 0 is the top, then a tree whose depth grows with count.
    count = max(1, modules)
    mods = []
    for i in range(count):
        level = 0 if i == 0 else 1 + (i - 1) % max(1, min(5, count - 1))
        mods.append(Module("Top" if i == 0 else f"M{i}", level))
    by_level = {}
    for m in mods:
        by_level.setdefault(m.level, []).append(m)
    # Every module below the top gets one parent on the level above, so the
    # top is the only module nothing instantiates; some get a second parent.
    children_of = {m.name: [] for m in mods}
    for m in mods:
        if m.level == 0:
            continue
        parents = by_level[m.level - 1]
        chosen = rng.sample(parents, min(len(parents), rng.choice([1, 1, 2])))
        for parent in chosen:
            children_of[parent.name].append(m)
    for m in mods:
        children = children_of[m.name]
        externs = ["Ext0", "Ext1"] if m.level == 0 or rng.random() < 0.3 else []
        generated = ["Gen0"] if m.level == 0 or rng.random() < 0.2 else []
        msize = size if not stress else rng.randint(0, size)
        gen.build_module(m, children, msize, externs, generated)
    # Render leaves first so the text reads bottom-up like emitted Verilog.
    for m in sorted(mods, key=lambda m: -m.level):
        extra = ""
        if m.name == "Top":
            extra = 'firrtl.moduleHierarchyFile = [#hw.output_file<"hierarchy.json">]'
        out.append(gen.render(m, extra))
    out.append("}")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--modules", type=int, default=8)
    parser.add_argument("--size", type=int, default=7,
                        help="statement groups per module")
    parser.add_argument("--stress", action="store_true",
                        help="small, highly varied designs")
    parser.add_argument("-o", "--output", default="-")
    args = parser.parse_args()
    text = generate(args.seed, args.modules, args.size, args.stress)
    if args.output == "-":
        sys.stdout.write(text)
    else:
        with open(args.output, "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
