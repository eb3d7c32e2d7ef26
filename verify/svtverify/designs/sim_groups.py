"""The statement groups of the simulation designs (see sim)."""

from .core import index_width
from .sim_types import MACROS, Block, Val


class SimGroups:
    """Statement groups of SimGenerator: each adds one construct family to a
    module body."""

    def group_register(self, m, b):
        """A reset register with if/case logic in its clocked block."""
        w = self.width()
        reg = self.reg(m, b, f"i{w}", name=self.pick(["r", "state", "acc", None]))
        clean = self.chance(0.7)
        cur = Val(self.read(m, b, reg, f"i{w}"), w, clean)

        def update(e):
            e.vals.append(cur)
            shape = self.rng.random()
            if shape < 0.4:
                self.emit(e, f"sv.passign {reg}, {self.value(m, e, w, clean).name} : i{w}")
            elif shape < 0.7:
                c = self.cond(m, e, True)
                self.nested(e, f"sv.if {c.name}",
                            lambda t: self.emit(t, f"sv.passign {reg}, {self.value(m, t, w, clean).name} : i{w}"),
                            (lambda f: self.emit(f, f"sv.passign {reg}, {self.value(m, f, w, clean).name} : i{w}"))
                            if self.chance(0.6) else None)
            else:
                self.case(m, e, lambda t: self.emit(
                    t, f"sv.passign {reg}, {self.value(m, t, w, clean).name} : i{w}"))

        self.clocked(m, b, lambda i: self.reset_if(
            m, i, reg, f"i{w}", lambda t: self.const(m, t, w).name, update))
        b.vals.append(cur)

    def case(self, m, b, fill):
        """A case, casez or casex statement on a clean selector."""
        w = self.pick([1, 2, 2, 3, 4])
        sel = self.fit(m, b, self.source(b, True), w)
        style = self.pick(["", "casez ", "casex "])
        lines = [f"sv.case {style}{sel.name} : i{w}"]
        seen = set()
        for _ in range(self.rng.randint(1, 4)):
            if style == "casez ":
                alphabet = "01z" if self.chance(0.5) else "01"
            elif style == "casex ":
                alphabet = "01xz" if self.chance(0.5) else "01"
            else:
                alphabet = "01"
            bits = "".join(self.pick(alphabet) for _ in range(w))
            if bits in seen:
                continue
            seen.add(bits)
            inner = Block(b, True)
            fill(inner)
            lines += [f"case b{bits}: {{"] + ["  " + l for l in inner.lines] + ["}"]
        if self.chance(0.7):
            inner = Block(b, True)
            fill(inner)
            lines += ["default: {"] + ["  " + l for l in inner.lines] + ["}"]
        b.lines += lines

    def group_same_condition(self, m, b):
        """Neighbouring procedural ifs on one condition value, with a pure
        expression between them, and neighbouring procedural ifdefs on one
        macro: the first writes stay first when they are merged."""
        w = self.width()
        r1 = self.reg(m, b, f"i{w}", name="p")
        r2 = self.reg(m, b, f"i{w}", name="p")
        macro = self.pick(MACROS)
        self.macros_used.add(macro)

        def update(e):
            c = self.cond(m, e, True)
            self.nested(e, f"sv.if {c.name}", lambda t: self.emit(
                t, f"sv.passign {r1}, {self.value(m, t, w, True).name} : i{w}"))
            x = self.value(m, e, w, True)
            self.nested(e, f"sv.if {c.name}",
                        lambda t: [self.emit(t, f"sv.passign {r1}, {x.name} : i{w}"),
                                   self.emit(t, f"sv.passign {r2}, {self.value(m, t, w, True).name} : i{w}")],
                        lambda f: self.emit(f, f"sv.passign {r2}, {x.name} : i{w}"))
            self.nested(e, f"sv.ifdef.procedural @{macro}", lambda t: self.emit(
                t, f"sv.passign {r2}, {self.value(m, t, w, True).name} : i{w}"))
            self.nested(e, f"sv.ifdef.procedural @{macro}",
                        lambda t: self.emit(t, f"sv.passign {r1}, {x.name} : i{w}"),
                        lambda f: self.emit(f, f"sv.passign {r1}, {self.value(m, f, w, True).name} : i{w}"))
        self.clocked(m, b, lambda i: self.reset_if(
            m, i, r1, f"i{w}", lambda t: self.const(m, t, w).name,
            lambda e: [self.emit(e, f"sv.passign {r2}, {self.const(m, e, w).name} : i{w}"), update(e)]))
        b.vals += [Val(self.read(m, b, r1, f"i{w}"), w, False),
                   Val(self.read(m, b, r2, f"i{w}"), w, False)]

    def group_part_select(self, m, b):
        """A register written piecewise through indexed part selects with a
        dynamic base, increasing and decreasing."""
        w = self.pick([8, 13, 16, 65])
        reg = self.reg(m, b, f"i{w}", name="bits")
        width = self.rng.randint(1, min(4, w))
        bw = self.pick([2, 3, 4])
        base = self.fit(m, b, self.source(b, True, bw), bw)
        dec = " decrement" if self.chance(0.4) else ""
        part = m.fresh("s")
        self.emit(b, f"{part} = sv.indexed_part_select_inout {reg}[{base.name}{dec} : {width}] : !hw.inout<i{w}>, i{bw}")
        self.clocked(m, b, lambda i: self.reset_if(
            m, i, reg, f"i{w}", lambda t: self.const(m, t, w).name,
            lambda e: self.emit(e, f"sv.passign {part}, {self.value(m, e, width, True).name} : i{width}")))
        b.vals.append(Val(self.read(m, b, reg, f"i{w}"), w, False))

    def group_nested_arrays(self, m, b):
        """An aggregate constant of an array of arrays, a row read by a
        constant index and an element of it by a dynamic one. Free designs
        only: hw-legalize-modules reports the row read, an array value, before
        it reaches the constant that would give it its elements."""
        if self.legal:
            return self.group_arrays(m, b)
        rows = self.pick([1, 2, 3, 4])
        cols = self.pick([1, 2, 3, 5])
        elem = self.pick([1, 4, 8])
        row_t = f"!hw.array<{cols}xi{elem}>"
        ty = f"!hw.array<{rows}x{row_t}>"
        text = ", ".join("[" + ", ".join(f"{self.rng.getrandbits(elem)} : i{elem}"
                                          for _ in range(cols)) + "]" for _ in range(rows))
        ac = m.fresh("a")
        self.emit(b, f"{ac} = hw.aggregate_constant [{text}] : {ty}")
        k, inside = self.index(m, b, rows, False, self.chance(0.1))
        row = m.fresh("a")
        self.emit(b, f"{row} = hw.array_get {ac}[{k.name}] : {ty}, i{index_width(rows)}")
        b.vals.append(self.get(m, b, row, row_t, cols, elem, inside))

    def group_comb(self, m, b):
        """An always_comb block: a default assignment, then if/case."""
        w = self.width()
        reg = self.reg(m, b, f"i{w}")
        clean = self.chance(0.8)

        def body(i):
            self.emit(i, f"sv.bpassign {reg}, {self.value(m, i, w, clean).name} : i{w}")
            if self.chance(0.5):
                c = self.cond(m, i, True)
                self.nested(i, f"sv.if {c.name}", lambda t: self.emit(
                    t, f"sv.bpassign {reg}, {self.value(m, t, w, clean).name} : i{w}"))
            else:
                self.case(m, i, lambda t: self.emit(
                    t, f"sv.bpassign {reg}, {self.value(m, t, w, clean).name} : i{w}"))
        self.nested(b, "sv.alwayscomb", body)
        b.vals.append(Val(self.read(m, b, reg, f"i{w}"), w, clean))

    def group_initial(self, m, b):
        """A register set by an initial block and counted up on the clock,
        with a constant used both in the body and in the blocks."""
        w = self.width()
        reg = self.reg(m, b, f"i{w}", name="count")
        k = self.const(m, b, w)
        one = self.const(m, b, w, 1)
        cur = self.read(m, b, reg, f"i{w}")
        self.nested(b, "sv.initial", lambda i: self.emit(i, f"sv.bpassign {reg}, {k.name} : i{w}"))

        def step(i):
            x = m.fresh()
            self.emit(i, f"{x} = comb.add {cur}, {one.name} : i{w}")
            en = self.cond(m, i, True)
            self.nested(i, f"sv.if {en.name}", lambda t: self.emit(t, f"sv.passign {reg}, {x} : i{w}"))
        # Counting starts after reset: at the first edge the other registers
        # are not reset yet, and an unknown condition of an if takes its else
        # branch, which a more defined design need not take.
        self.clocked(m, b, lambda i: self.nested(
            i, "sv.if %rst", lambda t: None, step))
        s = m.fresh()
        self.emit(b, f"{s} = comb.xor {cur}, {k.name} : i{w}")
        b.vals.append(Val(s, w))

    def group_ifdef(self, m, b):
        """Wires assigned in both branches of a graph ifdef, and a procedural
        ifdef choosing a register's next value."""
        macro = self.pick(MACROS)
        self.macros_used.add(macro)
        w = self.width()
        wire = m.fresh("w")
        self.emit(b, f"{wire} = sv.wire : !hw.inout<i{w}>")
        a = self.value(m, b, w)
        c = self.value(m, b, w)
        self.nested(b, f"sv.ifdef @{macro}",
                    lambda t: self.emit(t, f"sv.assign {wire}, {a.name} : i{w}"),
                    lambda e: self.emit(e, f"sv.assign {wire}, {c.name} : i{w}"),
                    procedural=False)
        b.vals.append(Val.of(self.read(m, b, wire, f"i{w}"), w, a, c))
        if self.chance(0.6):
            reg = self.reg(m, b, f"i{w}")

            def update(e):
                self.nested(e, f"sv.ifdef.procedural @{macro}",
                            lambda t: self.emit(t, f"sv.passign {reg}, {self.value(m, t, w, True).name} : i{w}"),
                            lambda f: self.emit(f, f"sv.passign {reg}, {self.value(m, f, w, True).name} : i{w}"))
            self.clocked(m, b, lambda i: self.reset_if(
                m, i, reg, f"i{w}", lambda t: self.const(m, t, w).name, update))
            b.vals.append(Val(self.read(m, b, reg, f"i{w}"), w))

    def group_nots(self, m, b):
        """A not used in the body and in nested blocks, one also read by an
        extract, and now and then a not as a clock."""
        a = self.value(m, b, self.width())
        n = self.bit_not(m, b, a)
        reg = self.reg(m, b, f"i{a.width}")
        self.clocked(m, b, lambda i: self.reset_if(
            m, i, reg, f"i{a.width}", lambda t: self.const(m, t, a.width).name,
            lambda e: self.emit(e, f"sv.passign {reg}, {n.name} : i{a.width}")))
        x = m.fresh()
        self.emit(b, f"{x} = comb.and {n.name}, {a.name} : i{a.width}")
        b.vals += [Val.of(x, a.width, a), Val(self.read(m, b, reg, f"i{a.width}"), a.width, a.clean)]
        if a.width > 1 and self.chance(0.5):
            e = m.fresh()
            self.emit(b, f"{e} = comb.extract {n.name} from 1 : (i{a.width}) -> i{a.width - 1}")
            b.vals.append(Val.of(e, a.width - 1, a))
        if self.chance(0.3):
            # A register on the falling edge through a not of the clock.
            ones = self.const(m, b, 1, 1)
            nclk = m.fresh("n")
            self.emit(b, f"{nclk} = comb.xor %clk, {ones.name} : i1")
            w = self.width()
            r2 = self.reg(m, b, f"i{w}")
            head = self.pick([f"sv.always posedge {nclk}", f"sv.alwaysff(posedge {nclk})"])
            self.nested(b, head, lambda i: self.reset_if(
                m, i, r2, f"i{w}", lambda t: self.const(m, t, w).name,
                lambda e: self.emit(e, f"sv.passign {r2}, {self.value(m, e, w, True).name} : i{w}")))
            y = m.fresh()
            self.emit(b, f"{y} = comb.and {nclk}, {self.fit(m, b, self.source(b, True), 1).name} : i1")
            # The and of the not is no data: read in a block on the same clock,
            # it would race with the clock edge.
            b.vals.append(Val(self.read(m, b, r2, f"i{w}"), w))

    def array_type(self, n, elem):
        ty = f"!hw.array<{n}xi{elem}>"
        if self.chance(0.15):
            name = self.aliases.setdefault(ty, f"arr{len(self.aliases)}")
            return f"!hw.typealias<@types::@{name}, {ty}>", ty
        return ty, ty

    def index(self, m, b, n, dynamic, out_of_range=False):
        """An index into n elements: a constant (past the end when asked
        and possible) or a clean value."""
        iw = index_width(n)
        if iw == 0:
            return self.const(m, b, 0, 0), True
        if dynamic:
            return self.fit(m, b, self.source(b, True), iw), (1 << iw) == n
        hi = (1 << iw) - 1 if out_of_range else n - 1
        v = self.rng.randint(n, hi) if out_of_range and hi >= n else self.rng.randint(0, n - 1)
        return self.const(m, b, iw, v), v < n

    def get(self, m, b, arr, ty, n, elem, clean, dynamic=None, oor=None):
        if dynamic is None:
            dynamic = self.chance(0.5)
        if oor is None:
            oor = self.chance(0.15)
        idx, inside = self.index(m, b, n, dynamic, oor)
        name = m.fresh("e")
        self.emit(b, f"{name} = hw.array_get {arr}[{idx.name}] : {ty}, i{index_width(n)}")
        return Val(name, elem, clean and inside)

    def group_arrays(self, m, b):
        """Array producers read by constant and dynamic indices."""
        n = self.pick([1, 2, 3, 4, 5, 7, 8])
        elem = self.pick([1, 3, 8, 13, 65])
        ty, plain = self.array_type(n, elem)
        elems = [self.value(m, b, elem) for _ in range(n)]
        clean = all(e.clean for e in elems)
        a = m.fresh("a")
        self.emit(b, f"{a} = hw.array_create {', '.join(e.name for e in elems)} : i{elem}")
        arr, aty = a, plain
        if ty != plain:
            # Values of an alias type: aggregate constants of the alias and a
            # multiplexer of them, which keeps the type.
            consts = []
            for _ in range(2):
                vals = ", ".join(f"{self.rng.getrandbits(elem)} : i{elem}" for _ in range(n))
                ac = m.fresh("a")
                self.emit(b, f"{ac} = hw.aggregate_constant [{vals}] : {ty}")
                consts.append(ac)
            c = self.cond(m, b, True)
            mx = m.fresh("a")
            self.emit(b, f"{mx} = comb.mux {c.name}, {consts[0]}, {consts[1]} : {ty}")
            b.vals.append(self.get(m, b, mx, ty, n, elem, True))
        outs = [self.get(m, b, arr, aty, n, elem, clean) for _ in range(self.rng.randint(1, 3))]
        shape = self.rng.random()
        if shape < 0.35:
            # A concatenation of two creates.
            k = self.rng.randint(1, 3)
            tail = [self.value(m, b, elem) for _ in range(k)]
            t = m.fresh("a")
            self.emit(b, f"{t} = hw.array_create {', '.join(e.name for e in tail)} : i{elem}")
            cat = m.fresh("a")
            self.emit(b, f"{cat} = hw.array_concat {arr}, {t} : {aty}, !hw.array<{k}xi{elem}>")
            outs.append(self.get(m, b, cat, f"!hw.array<{n + k}xi{elem}>", n + k, elem,
                                 clean and all(e.clean for e in tail)))
        elif shape < 0.6:
            # An aggregate constant.
            vals = ", ".join(f"{self.rng.getrandbits(elem)} : i{elem}" for _ in range(n))
            ac = m.fresh("a")
            self.emit(b, f"{ac} = hw.aggregate_constant [{vals}] : {aty}")
            outs.append(self.get(m, b, ac, aty, n, elem, True))
        elif shape < 0.8:
            # A multiplexer of arrays.
            other = [self.value(m, b, elem) for _ in range(n)]
            o = m.fresh("a")
            self.emit(b, f"{o} = hw.array_create {', '.join(e.name for e in other)} : i{elem}")
            c = self.cond(m, b)
            mx = m.fresh("a")
            self.emit(b, f"{mx} = comb.mux {c.name}, {arr}, {o} : {aty}")
            outs.append(self.get(m, b, mx, aty, n, elem,
                                 clean and c.clean and all(e.clean for e in other)))
        else:
            # A lookup inside procedural code.
            reg = self.reg(m, b, f"i{elem}")
            res = []

            def update(e):
                g = self.get(m, e, arr, aty, n, elem, clean)
                res.append(g)
                self.emit(e, f"sv.passign {reg}, {g.name} : i{elem}")
            self.clocked(m, b, lambda i: self.reset_if(
                m, i, reg, f"i{elem}", lambda t: self.const(m, t, elem).name, update))
            outs.append(Val(self.read(m, b, reg, f"i{elem}"), elem, res[0].clean))
        b.vals += outs

    def group_array_reg(self, m, b):
        """An array register written whole (reset to an aggregate constant)
        and read through constant and dynamic element selects."""
        n = self.pick([1, 2, 3, 4, 5, 8])
        elem = self.pick([1, 3, 8, 65])
        ty = f"!hw.array<{n}xi{elem}>"
        mem = self.reg(m, b, ty, name="mem")
        iw = index_width(n)

        def update(e):
            elems = [self.value(m, e, elem, True) for _ in range(n)]
            a = m.fresh("a")
            self.emit(e, f"{a} = hw.array_create {', '.join(x.name for x in elems)} : i{elem}")
            self.emit(e, f"sv.passign {mem}, {a} : {ty}")

        def reset(t):
            vals = ", ".join(f"{self.rng.getrandbits(elem)} : i{elem}" for _ in range(n))
            ac = m.fresh("a")
            self.emit(t, f"{ac} = hw.aggregate_constant [{vals}] : {ty}")
            return ac
        self.clocked(m, b, lambda i: self.reset_if(m, i, mem, ty, reset, update))
        for _ in range(self.rng.randint(1, 3)):
            dynamic = self.chance(0.5)
            idx, inside = self.index(m, b, n, dynamic, self.chance(0.1))
            sel = m.fresh("m")
            self.emit(b, f"{sel} = sv.array_index_inout {mem}[{idx.name}] : !hw.inout<{ty}>, i{iw}")
            b.vals.append(Val(self.read(m, b, sel, f"i{elem}"), elem, inside))

    def group_array_free(self, m, b):
        """Shapes only free designs hold: slices, whole-array reads and an
        element-update chain on an array register."""
        n = self.pick([2, 3, 4, 5, 8])
        elem = self.pick([1, 3, 8, 13])
        ty = f"!hw.array<{n}xi{elem}>"
        iw = index_width(n)
        mem = self.reg(m, b, ty, name="vec")

        def reset(t):
            vals = ", ".join(f"{self.rng.getrandbits(elem)} : i{elem}" for _ in range(n))
            ac = m.fresh("a")
            self.emit(t, f"{ac} = hw.aggregate_constant [{vals}] : {ty}")
            return ac

        def update(e):
            cur = m.fresh("a")
            self.emit(e, f"{cur} = sv.read_inout {mem} : !hw.inout<{ty}>")
            x = self.value(m, e, elem, True)
            one = m.fresh("a")
            self.emit(e, f"{one} = hw.array_create {x.name} : i{elem}")
            res = m.fresh("a")
            k = self.rng.randint(0, n - 1)
            if k == n - 1:
                lo = m.fresh("a")
                z = self.const(m, e, iw, 0)
                self.emit(e, f"{lo} = hw.array_slice {cur}[{z.name}] : ({ty}) -> !hw.array<{n - 1}xi{elem}>")
                self.emit(e, f"{res} = hw.array_concat {one}, {lo} : !hw.array<1xi{elem}>, !hw.array<{n - 1}xi{elem}>")
            elif k == 0:
                hi = m.fresh("a")
                o = self.const(m, e, iw, 1)
                self.emit(e, f"{hi} = hw.array_slice {cur}[{o.name}] : ({ty}) -> !hw.array<{n - 1}xi{elem}>")
                self.emit(e, f"{res} = hw.array_concat {hi}, {one} : !hw.array<{n - 1}xi{elem}>, !hw.array<1xi{elem}>")
            else:
                hi, lo = m.fresh("a"), m.fresh("a")
                ch = self.const(m, e, iw, k + 1)
                cl = self.const(m, e, iw, 0)
                self.emit(e, f"{hi} = hw.array_slice {cur}[{ch.name}] : ({ty}) -> !hw.array<{n - k - 1}xi{elem}>")
                self.emit(e, f"{lo} = hw.array_slice {cur}[{cl.name}] : ({ty}) -> !hw.array<{k}xi{elem}>")
                self.emit(e, f"{res} = hw.array_concat {hi}, {one}, {lo} : !hw.array<{n - k - 1}xi{elem}>, "
                          f"!hw.array<1xi{elem}>, !hw.array<{k}xi{elem}>")
            self.emit(e, f"sv.passign {mem}, {res} : {ty}")
        self.clocked(m, b, lambda i: self.reset_if(m, i, mem, ty, reset, update))
        whole = m.fresh("a")
        self.emit(b, f"{whole} = sv.read_inout {mem} : !hw.inout<{ty}>")
        # A slice of the whole value, read by a dynamic index.
        if n >= 3:
            sw = n - 1
            low, _ = self.index(m, b, n, False)
            low = self.const(m, b, iw, self.rng.randint(0, n - sw))
            sl = m.fresh("a")
            self.emit(b, f"{sl} = hw.array_slice {whole}[{low.name}] : ({ty}) -> !hw.array<{sw}xi{elem}>")
            b.vals.append(self.get(m, b, sl, f"!hw.array<{sw}xi{elem}>", sw, elem, True))
        b.vals.append(self.get(m, b, whole, ty, n, elem, True))

    def group_struct(self, m, b):
        """A struct register updated through inject chains on a read of
        itself, and one overwritten field by field."""
        fields = [(f, self.pick([1, 3, 8, 13])) for f in self.rng.sample("abcd", self.rng.randint(1, 4))]
        inner = "!hw.struct<x: i3, y: i8>"
        nested = self.chance(0.4)
        body = ", ".join(f"{f}: i{w}" for f, w in fields) + (f", n: {inner}" if nested else "")
        ty = f"!hw.struct<{body}>"
        reg = self.reg(m, b, ty, name="st")

        def reset(t):
            vals = [self.const(m, t, w).name for _, w in fields]
            if nested:
                x = self.const(m, t, 3)
                y = self.const(m, t, 8)
                s = m.fresh("s")
                self.emit(t, f"{s} = hw.struct_create ({x.name}, {y.name}) : {inner}")
                vals.append(s)
            s = m.fresh("s")
            self.emit(t, f"{s} = hw.struct_create ({', '.join(vals)}) : {ty}")
            return s

        def update(e):
            cur = m.fresh("s")
            self.emit(e, f"{cur} = sv.read_inout {reg} : !hw.inout<{ty}>")
            base = cur
            chosen = [self.pick(fields) for _ in range(self.rng.randint(1, 4))]
            for f, w in chosen:
                nxt = m.fresh("s")
                self.emit(e, f"{nxt} = hw.struct_inject {cur}[\"{f}\"], {self.value(m, e, w, True).name} : {ty}")
                cur = nxt
            if nested and self.chance(0.7):
                n0 = m.fresh("s")
                self.emit(e, f"{n0} = hw.struct_extract {base}[\"n\"] : {ty}")
                n1 = m.fresh("s")
                self.emit(e, f"{n1} = hw.struct_inject {n0}[\"y\"], {self.value(m, e, 8, True).name} : {inner}")
                nxt = m.fresh("s")
                self.emit(e, f"{nxt} = hw.struct_inject {cur}[\"n\"], {n1} : {ty}")
                cur = nxt
            self.emit(e, f"sv.passign {reg}, {cur} : {ty}")
        self.clocked(m, b, lambda i: self.reset_if(m, i, reg, ty, reset, update))
        whole = self.read(m, b, reg, ty)
        for f, w in self.rng.sample(fields, self.rng.randint(1, len(fields))):
            x = m.fresh("f")
            self.emit(b, f"{x} = hw.struct_extract {whole}[\"{f}\"] : {ty}")
            b.vals.append(Val(x, w))
        if nested:
            n0 = m.fresh("f")
            self.emit(b, f"{n0} = hw.struct_extract {whole}[\"n\"] : {ty}")
            y = m.fresh("f")
            self.emit(b, f"{y} = hw.struct_extract {n0}[\"y\"] : {inner}")
            b.vals.append(Val(y, 8))
        # A field of a struct register written through a field select.
        if self.chance(0.4):
            f, w = self.pick(fields)
            r2 = self.reg(m, b, ty)
            sel = m.fresh("s")
            self.emit(b, f"{sel} = sv.struct_field_inout {r2}[\"{f}\"] : !hw.inout<{ty}>")
            self.clocked(m, b, lambda i: self.emit(
                i, f"sv.passign {sel}, {self.value(m, i, w, True).name} : i{w}"))
            g = m.fresh("f")
            self.emit(b, f"{g} = sv.read_inout {sel} : !hw.inout<i{w}>")
            b.vals.append(Val(g, w, False))  # unreset until the first edge

    def group_assertions(self, m, b):
        """Assertion kinds on clean properties, in the body and in
        procedural code, some under an ifdef on SYNTHESIS."""
        def prop(s):
            return self.cond(m, s, "stable", 1).name

        def graph_assert(s):
            r = self.rng.random()
            lab = f' label "{m.label()}"' if self.chance(0.7) else ""
            if r < 0.5:
                kind = self.pick(["assert_property", "assume_property", "cover_property"])
                text = f"sv.{kind} {prop(s)}"
                if self.chance(0.8):
                    text += f" on {self.pick(['posedge', 'posedge', 'negedge'])} %clk"
                if self.chance(0.4):
                    text += f" enable {prop(s)}"
                self.emit(s, text + lab + " : i1")
            else:
                kind = self.pick(["assert.concurrent", "assume.concurrent", "cover.concurrent"])
                edge = self.pick(["posedge", "posedge", "negedge"])
                self.emit(s, f"sv.{kind} {edge} %clk, {prop(s)}{lab} : i1")

        def proc_assert(s):
            kind = self.pick(["assert_property", "assume_property", "cover_property"])
            lab = f' label "{m.label()}"' if self.chance(0.7) else ""
            text = f"sv.{kind} {prop(s)}"
            if self.chance(0.3):
                text += f" enable {prop(s)}"
            self.emit(s, text + lab + " : i1")

        for _ in range(self.rng.randint(1, 3)):
            graph_assert(b)
        if self.chance(0.5):
            self.clocked(m, b, lambda i: [proc_assert(i) for _ in range(self.rng.randint(1, 2))])
        if self.chance(0.25):
            self.synthesis_decl = True
            self.nested(b, "sv.ifdef @SYNTHESIS", lambda t: None,
                        lambda e: graph_assert(e), procedural=False)

    GROUPS = ["group_register", "group_register", "group_comb", "group_initial",
              "group_ifdef", "group_nots", "group_arrays", "group_array_reg",
              "group_struct", "group_assertions", "group_same_condition",
              "group_part_select", "group_nested_arrays"]
