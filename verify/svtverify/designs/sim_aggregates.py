"""The aggregate statement groups of the simulation designs (see sim):
packed arrays (create, concat, constants, multiplexers, registers; constant,
out-of-range and dynamic indices) and struct registers updated through
inject chains."""

from .core import index_width
from .sim_types import Val


class SimAggregates:
    """Array and struct statement groups of SimGenerator."""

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
        v = (
            self.rng.randint(n, hi)
            if out_of_range and hi >= n
            else self.rng.randint(0, n - 1)
        )
        return self.const(m, b, iw, v), v < n

    def get(self, m, b, arr, ty, n, elem, clean, dynamic=None, oor=None):
        if dynamic is None:
            dynamic = self.chance(0.5)
        if oor is None:
            oor = self.chance(0.15)
        idx, inside = self.index(m, b, n, dynamic, oor)
        name = m.fresh("e")
        self.emit(
            b, f"{name} = hw.array_get {arr}[{idx.name}] : {ty}, i{index_width(n)}"
        )
        return Val(name, elem, clean and inside)

    def group_arrays(self, m, b):
        """Array producers read by constant and dynamic indices."""
        n = self.pick([1, 2, 3, 4, 5, 7, 8])
        elem = self.pick([1, 3, 8, 13, 65])
        ty, plain = self.array_type(n, elem)
        elems = [self.value(m, b, elem) for _ in range(n)]
        clean = all(e.clean for e in elems)
        a = m.fresh("a")
        self.emit(
            b, f"{a} = hw.array_create {', '.join(e.name for e in elems)} : i{elem}"
        )
        arr, aty = a, plain
        if ty != plain:
            # Values of an alias type: aggregate constants of the alias and a
            # multiplexer of them, which keeps the type.
            consts = []
            for _ in range(2):
                vals = ", ".join(
                    f"{self.rng.getrandbits(elem)} : i{elem}" for _ in range(n)
                )
                ac = m.fresh("a")
                self.emit(b, f"{ac} = hw.aggregate_constant [{vals}] : {ty}")
                consts.append(ac)
            c = self.cond(m, b, True)
            mx = m.fresh("a")
            self.emit(b, f"{mx} = comb.mux {c.name}, {consts[0]}, {consts[1]} : {ty}")
            b.vals.append(self.get(m, b, mx, ty, n, elem, True))
        outs = [
            self.get(m, b, arr, aty, n, elem, clean)
            for _ in range(self.rng.randint(1, 3))
        ]
        shape = self.rng.random()
        if shape < 0.35:
            # A concatenation of two creates.
            k = self.rng.randint(1, 3)
            tail = [self.value(m, b, elem) for _ in range(k)]
            t = m.fresh("a")
            self.emit(
                b, f"{t} = hw.array_create {', '.join(e.name for e in tail)} : i{elem}"
            )
            cat = m.fresh("a")
            self.emit(
                b, f"{cat} = hw.array_concat {arr}, {t} : {aty}, !hw.array<{k}xi{elem}>"
            )
            outs.append(
                self.get(
                    m,
                    b,
                    cat,
                    f"!hw.array<{n + k}xi{elem}>",
                    n + k,
                    elem,
                    clean and all(e.clean for e in tail),
                )
            )
        elif shape < 0.6:
            # An aggregate constant.
            vals = ", ".join(
                f"{self.rng.getrandbits(elem)} : i{elem}" for _ in range(n)
            )
            ac = m.fresh("a")
            self.emit(b, f"{ac} = hw.aggregate_constant [{vals}] : {aty}")
            outs.append(self.get(m, b, ac, aty, n, elem, True))
        elif shape < 0.8:
            # A multiplexer of arrays.
            other = [self.value(m, b, elem) for _ in range(n)]
            o = m.fresh("a")
            self.emit(
                b, f"{o} = hw.array_create {', '.join(e.name for e in other)} : i{elem}"
            )
            c = self.cond(m, b)
            mx = m.fresh("a")
            self.emit(b, f"{mx} = comb.mux {c.name}, {arr}, {o} : {aty}")
            outs.append(
                self.get(
                    m,
                    b,
                    mx,
                    aty,
                    n,
                    elem,
                    clean and c.clean and all(e.clean for e in other),
                )
            )
        else:
            # A lookup inside procedural code.
            reg = self.reg(m, b, f"i{elem}")
            res = []

            def update(e):
                g = self.get(m, e, arr, aty, n, elem, clean)
                res.append(g)
                self.emit(e, f"sv.passign {reg}, {g.name} : i{elem}")

            self.clocked(
                m,
                b,
                lambda i: self.reset_if(
                    m, i, reg, f"i{elem}", lambda t: self.const(m, t, elem).name, update
                ),
            )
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
            self.emit(
                e, f"{a} = hw.array_create {', '.join(x.name for x in elems)} : i{elem}"
            )
            self.emit(e, f"sv.passign {mem}, {a} : {ty}")

        def reset(t):
            vals = ", ".join(
                f"{self.rng.getrandbits(elem)} : i{elem}" for _ in range(n)
            )
            ac = m.fresh("a")
            self.emit(t, f"{ac} = hw.aggregate_constant [{vals}] : {ty}")
            return ac

        self.clocked(m, b, lambda i: self.reset_if(m, i, mem, ty, reset, update))
        for _ in range(self.rng.randint(1, 3)):
            dynamic = self.chance(0.5)
            idx, inside = self.index(m, b, n, dynamic, self.chance(0.1))
            sel = m.fresh("m")
            self.emit(
                b,
                f"{sel} = sv.array_index_inout {mem}[{idx.name}] : !hw.inout<{ty}>, i{iw}",
            )
            b.vals.append(Val(self.read(m, b, sel, f"i{elem}"), elem, inside))

    def group_array_free(self, m, b):
        """Slices, whole-array reads and an element-update chain on an array
        register."""
        n = self.pick([2, 3, 4, 5, 8])
        elem = self.pick([1, 3, 8, 13])
        ty = f"!hw.array<{n}xi{elem}>"
        iw = index_width(n)
        mem = self.reg(m, b, ty, name="vec")

        def reset(t):
            vals = ", ".join(
                f"{self.rng.getrandbits(elem)} : i{elem}" for _ in range(n)
            )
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
                self.emit(
                    e,
                    f"{lo} = hw.array_slice {cur}[{z.name}] : ({ty}) -> !hw.array<{n - 1}xi{elem}>",
                )
                self.emit(
                    e,
                    f"{res} = hw.array_concat {one}, {lo} : !hw.array<1xi{elem}>, !hw.array<{n - 1}xi{elem}>",
                )
            elif k == 0:
                hi = m.fresh("a")
                o = self.const(m, e, iw, 1)
                self.emit(
                    e,
                    f"{hi} = hw.array_slice {cur}[{o.name}] : ({ty}) -> !hw.array<{n - 1}xi{elem}>",
                )
                self.emit(
                    e,
                    f"{res} = hw.array_concat {hi}, {one} : !hw.array<{n - 1}xi{elem}>, !hw.array<1xi{elem}>",
                )
            else:
                hi, lo = m.fresh("a"), m.fresh("a")
                ch = self.const(m, e, iw, k + 1)
                cl = self.const(m, e, iw, 0)
                self.emit(
                    e,
                    f"{hi} = hw.array_slice {cur}[{ch.name}] : ({ty}) -> !hw.array<{n - k - 1}xi{elem}>",
                )
                self.emit(
                    e,
                    f"{lo} = hw.array_slice {cur}[{cl.name}] : ({ty}) -> !hw.array<{k}xi{elem}>",
                )
                self.emit(
                    e,
                    f"{res} = hw.array_concat {hi}, {one}, {lo} : !hw.array<{n - k - 1}xi{elem}>, "
                    f"!hw.array<1xi{elem}>, !hw.array<{k}xi{elem}>",
                )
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
            self.emit(
                b,
                f"{sl} = hw.array_slice {whole}[{low.name}] : ({ty}) -> !hw.array<{sw}xi{elem}>",
            )
            b.vals.append(
                self.get(m, b, sl, f"!hw.array<{sw}xi{elem}>", sw, elem, True)
            )
        b.vals.append(self.get(m, b, whole, ty, n, elem, True))

    def group_struct(self, m, b):
        """A struct register updated through inject chains on a read of
        itself, and one overwritten field by field."""
        fields = [
            (f, self.pick([1, 3, 8, 13]))
            for f in self.rng.sample("abcd", self.rng.randint(1, 4))
        ]
        inner = "!hw.struct<x: i3, y: i8>"
        nested = self.chance(0.4)
        body = ", ".join(f"{f}: i{w}" for f, w in fields) + (
            f", n: {inner}" if nested else ""
        )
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
                self.emit(
                    e,
                    f'{nxt} = hw.struct_inject {cur}["{f}"], {self.value(m, e, w, True).name} : {ty}',
                )
                cur = nxt
            if nested and self.chance(0.7):
                n0 = m.fresh("s")
                self.emit(e, f'{n0} = hw.struct_extract {base}["n"] : {ty}')
                n1 = m.fresh("s")
                self.emit(
                    e,
                    f'{n1} = hw.struct_inject {n0}["y"], {self.value(m, e, 8, True).name} : {inner}',
                )
                nxt = m.fresh("s")
                self.emit(e, f'{nxt} = hw.struct_inject {cur}["n"], {n1} : {ty}')
                cur = nxt
            self.emit(e, f"sv.passign {reg}, {cur} : {ty}")

        self.clocked(m, b, lambda i: self.reset_if(m, i, reg, ty, reset, update))
        whole = self.read(m, b, reg, ty)
        for f, w in self.rng.sample(fields, self.rng.randint(1, len(fields))):
            x = m.fresh("f")
            self.emit(b, f'{x} = hw.struct_extract {whole}["{f}"] : {ty}')
            b.vals.append(Val(x, w))
        if nested:
            n0 = m.fresh("f")
            self.emit(b, f'{n0} = hw.struct_extract {whole}["n"] : {ty}')
            y = m.fresh("f")
            self.emit(b, f'{y} = hw.struct_extract {n0}["y"] : {inner}')
            b.vals.append(Val(y, 8))
        # A field of a struct register written through a field select.
        if self.chance(0.4):
            f, w = self.pick(fields)
            r2 = self.reg(m, b, ty)
            sel = m.fresh("s")
            self.emit(b, f'{sel} = sv.struct_field_inout {r2}["{f}"] : !hw.inout<{ty}>')
            self.clocked(
                m,
                b,
                lambda i: self.emit(
                    i, f"sv.passign {sel}, {self.value(m, i, w, True).name} : i{w}"
                ),
            )
            g = m.fresh("f")
            self.emit(b, f"{g} = sv.read_inout {sel} : !hw.inout<i{w}>")
            b.vals.append(Val(g, w, False))  # unreset until the first edge
