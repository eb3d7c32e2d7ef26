"""The statement groups of the simulation designs (see sim): registers
with reset, if and case logic, comb and initial blocks, ifdefs, nots and
assertions; the aggregate groups are in sim_aggregates."""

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
                self.emit(
                    e, f"sv.passign {reg}, {self.value(m, e, w, clean).name} : i{w}"
                )
            elif shape < 0.7:
                c = self.cond(m, e, True)
                self.nested(
                    e,
                    f"sv.if {c.name}",
                    lambda t: self.emit(
                        t, f"sv.passign {reg}, {self.value(m, t, w, clean).name} : i{w}"
                    ),
                    (
                        lambda f: self.emit(
                            f,
                            f"sv.passign {reg}, {self.value(m, f, w, clean).name} : i{w}",
                        )
                    )
                    if self.chance(0.6)
                    else None,
                )
            else:
                self.case(
                    m,
                    e,
                    lambda t: self.emit(
                        t, f"sv.passign {reg}, {self.value(m, t, w, clean).name} : i{w}"
                    ),
                )

        self.clocked(
            m,
            b,
            lambda i: self.reset_if(
                m, i, reg, f"i{w}", lambda t: self.const(m, t, w).name, update
            ),
        )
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
            self.nested(
                e,
                f"sv.if {c.name}",
                lambda t: self.emit(
                    t, f"sv.passign {r1}, {self.value(m, t, w, True).name} : i{w}"
                ),
            )
            x = self.value(m, e, w, True)
            self.nested(
                e,
                f"sv.if {c.name}",
                lambda t: [
                    self.emit(t, f"sv.passign {r1}, {x.name} : i{w}"),
                    self.emit(
                        t, f"sv.passign {r2}, {self.value(m, t, w, True).name} : i{w}"
                    ),
                ],
                lambda f: self.emit(f, f"sv.passign {r2}, {x.name} : i{w}"),
            )
            self.nested(
                e,
                f"sv.ifdef.procedural @{macro}",
                lambda t: self.emit(
                    t, f"sv.passign {r2}, {self.value(m, t, w, True).name} : i{w}"
                ),
            )
            self.nested(
                e,
                f"sv.ifdef.procedural @{macro}",
                lambda t: self.emit(t, f"sv.passign {r1}, {x.name} : i{w}"),
                lambda f: self.emit(
                    f, f"sv.passign {r1}, {self.value(m, f, w, True).name} : i{w}"
                ),
            )

        self.clocked(
            m,
            b,
            lambda i: self.reset_if(
                m,
                i,
                r1,
                f"i{w}",
                lambda t: self.const(m, t, w).name,
                lambda e: [
                    self.emit(e, f"sv.passign {r2}, {self.const(m, e, w).name} : i{w}"),
                    update(e),
                ],
            ),
        )
        b.vals += [
            Val(self.read(m, b, r1, f"i{w}"), w, False),
            Val(self.read(m, b, r2, f"i{w}"), w, False),
        ]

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
        self.emit(
            b,
            f"{part} = sv.indexed_part_select_inout {reg}[{base.name}{dec} : {width}] : !hw.inout<i{w}>, i{bw}",
        )
        self.clocked(
            m,
            b,
            lambda i: self.reset_if(
                m,
                i,
                reg,
                f"i{w}",
                lambda t: self.const(m, t, w).name,
                lambda e: self.emit(
                    e,
                    f"sv.passign {part}, {self.value(m, e, width, True).name} : i{width}",
                ),
            ),
        )
        b.vals.append(Val(self.read(m, b, reg, f"i{w}"), w, False))

    def group_nested_arrays(self, m, b):
        """An aggregate constant of an array of arrays, a row read by a
        constant index and an element of it by a dynamic one."""
        rows = self.pick([1, 2, 3, 4])
        # Icarus Verilog 11 reads an array of arrays as flat bits, so that an
        # index past the end of a row would read the next row: the index of
        # a row covers exactly its elements.
        cols = self.pick([1, 2, 3, 5] if rows == 1 else [1, 2, 4, 8])
        elem = self.pick([1, 4, 8])
        row_t = f"!hw.array<{cols}xi{elem}>"
        ty = f"!hw.array<{rows}x{row_t}>"
        text = ", ".join(
            "["
            + ", ".join(f"{self.rng.getrandbits(elem)} : i{elem}" for _ in range(cols))
            + "]"
            for _ in range(rows)
        )
        ac = m.fresh("a")
        self.emit(b, f"{ac} = hw.aggregate_constant [{text}] : {ty}")
        k, inside = self.index(m, b, rows, False, self.chance(0.1))
        row = m.fresh("a")
        self.emit(
            b, f"{row} = hw.array_get {ac}[{k.name}] : {ty}, i{index_width(rows)}"
        )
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
                self.nested(
                    i,
                    f"sv.if {c.name}",
                    lambda t: self.emit(
                        t,
                        f"sv.bpassign {reg}, {self.value(m, t, w, clean).name} : i{w}",
                    ),
                )
            else:
                self.case(
                    m,
                    i,
                    lambda t: self.emit(
                        t,
                        f"sv.bpassign {reg}, {self.value(m, t, w, clean).name} : i{w}",
                    ),
                )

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
        self.nested(
            b,
            "sv.initial",
            lambda i: self.emit(i, f"sv.bpassign {reg}, {k.name} : i{w}"),
        )

        def step(i):
            x = m.fresh()
            self.emit(i, f"{x} = comb.add {cur}, {one.name} : i{w}")
            en = self.cond(m, i, True)
            self.nested(
                i,
                f"sv.if {en.name}",
                lambda t: self.emit(t, f"sv.passign {reg}, {x} : i{w}"),
            )

        # Counting starts after reset: at the first edge the other registers
        # are not reset yet, and an unknown condition of an if takes its else
        # branch, which a more defined design need not take.
        self.clocked(m, b, lambda i: self.nested(i, "sv.if %rst", lambda t: None, step))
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
        self.nested(
            b,
            f"sv.ifdef @{macro}",
            lambda t: self.emit(t, f"sv.assign {wire}, {a.name} : i{w}"),
            lambda e: self.emit(e, f"sv.assign {wire}, {c.name} : i{w}"),
            procedural=False,
        )
        b.vals.append(Val.of(self.read(m, b, wire, f"i{w}"), w, a, c))
        if self.chance(0.6):
            reg = self.reg(m, b, f"i{w}")

            def update(e):
                self.nested(
                    e,
                    f"sv.ifdef.procedural @{macro}",
                    lambda t: self.emit(
                        t, f"sv.passign {reg}, {self.value(m, t, w, True).name} : i{w}"
                    ),
                    lambda f: self.emit(
                        f, f"sv.passign {reg}, {self.value(m, f, w, True).name} : i{w}"
                    ),
                )

            self.clocked(
                m,
                b,
                lambda i: self.reset_if(
                    m, i, reg, f"i{w}", lambda t: self.const(m, t, w).name, update
                ),
            )
            b.vals.append(Val(self.read(m, b, reg, f"i{w}"), w))

    def group_nots(self, m, b):
        """A not used in the body and in nested blocks, one also read by an
        extract, and now and then a not as a clock."""
        a = self.value(m, b, self.width())
        n = self.bit_not(m, b, a)
        reg = self.reg(m, b, f"i{a.width}")
        self.clocked(
            m,
            b,
            lambda i: self.reset_if(
                m,
                i,
                reg,
                f"i{a.width}",
                lambda t: self.const(m, t, a.width).name,
                lambda e: self.emit(e, f"sv.passign {reg}, {n.name} : i{a.width}"),
            ),
        )
        x = m.fresh()
        self.emit(b, f"{x} = comb.and {n.name}, {a.name} : i{a.width}")
        b.vals += [
            Val.of(x, a.width, a),
            Val(self.read(m, b, reg, f"i{a.width}"), a.width, a.clean),
        ]
        if a.width > 1 and self.chance(0.5):
            e = m.fresh()
            self.emit(
                b,
                f"{e} = comb.extract {n.name} from 1 : (i{a.width}) -> i{a.width - 1}",
            )
            b.vals.append(Val.of(e, a.width - 1, a))
        if self.chance(0.3):
            # A register on the falling edge through a not of the clock.
            ones = self.const(m, b, 1, 1)
            nclk = m.fresh("n")
            self.emit(b, f"{nclk} = comb.xor %clk, {ones.name} : i1")
            w = self.width()
            r2 = self.reg(m, b, f"i{w}")
            head = self.pick(
                [f"sv.always posedge {nclk}", f"sv.alwaysff(posedge {nclk})"]
            )
            self.nested(
                b,
                head,
                lambda i: self.reset_if(
                    m,
                    i,
                    r2,
                    f"i{w}",
                    lambda t: self.const(m, t, w).name,
                    lambda e: self.emit(
                        e, f"sv.passign {r2}, {self.value(m, e, w, True).name} : i{w}"
                    ),
                ),
            )
            y = m.fresh()
            self.emit(
                b,
                f"{y} = comb.and {nclk}, {self.fit(m, b, self.source(b, True), 1).name} : i1",
            )
            # The and of the not is no data: read in a block on the same clock,
            # it would race with the clock edge.
            b.vals.append(Val(self.read(m, b, r2, f"i{w}"), w))

    def group_assertions(self, m, b):
        """Assertion kinds on clean properties, in the body and in
        procedural code, some under an ifdef on SYNTHESIS."""

        def prop(s):
            return self.cond(m, s, "stable", 1).name

        def graph_assert(s):
            r = self.rng.random()
            lab = f' label "{m.label()}"' if self.chance(0.7) else ""
            if r < 0.5:
                kind = self.pick(
                    ["assert_property", "assume_property", "cover_property"]
                )
                text = f"sv.{kind} {prop(s)}"
                if self.chance(0.8):
                    text += f" on {self.pick(['posedge', 'posedge', 'negedge'])} %clk"
                if self.chance(0.4):
                    text += f" enable {prop(s)}"
                self.emit(s, text + lab + " : i1")
            else:
                kind = self.pick(
                    ["assert.concurrent", "assume.concurrent", "cover.concurrent"]
                )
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
            self.clocked(
                m, b, lambda i: [proc_assert(i) for _ in range(self.rng.randint(1, 2))]
            )
        if self.chance(0.25):
            self.synthesis_decl = True
            self.nested(
                b,
                "sv.ifdef @SYNTHESIS",
                lambda t: None,
                lambda e: graph_assert(e),
                procedural=False,
            )

    GROUPS = [
        "group_register",
        "group_register",
        "group_comb",
        "group_initial",
        "group_ifdef",
        "group_nots",
        "group_arrays",
        "group_array_reg",
        "group_struct",
        "group_assertions",
        "group_same_condition",
        "group_part_select",
        "group_nested_arrays",
        "group_register_file",
        "group_register_file",
        "group_wire_array",
    ]
