"""The array storage groups of the simulation designs (see sim): register
files written through dynamic indices in every kind of procedural block,
blocking and non-blocking, nested in ifs and cases, with indices in and past
the range; arrays of arrays written cell by cell and row by row; arrays
behind type aliases; wire arrays driven element by element; whole reads and
element reads of all of them."""

from .core import index_width
from .sim_types import Val

BLOCK_KINDS = ["ff", "ff", "always", "blocking", "comb", "initial"]


class SimStorage:
    """Array storage statement groups of SimGenerator."""

    def storage_type(self, count, elem, rows):
        """The type of `count` elements of `elem` bits, or of `rows` rows of
        them (an array of arrays), now and then behind an alias; and the row
        type."""
        row = f"!hw.array<{count}xi{elem}>"
        plain = row if rows is None else f"!hw.array<{rows}x{row}>"
        if self.chance(0.25):
            name = self.aliases.setdefault(plain, f"arr{len(self.aliases)}")
            return f"!hw.typealias<@types::@{name}, {plain}>", row
        return plain, row

    def aggregate(self, m, b, ty, count, elem, rows):
        """An aggregate constant of the storage type."""

        def row():
            return (
                "["
                + ", ".join(
                    f"{self.rng.getrandbits(elem)} : i{elem}" for _ in range(count)
                )
                + "]"
            )

        text = row()[1:-1] if rows is None else ", ".join(row() for _ in range(rows))
        name = m.fresh("a")
        self.emit(b, f"{name} = hw.aggregate_constant [{text}] : {ty}")
        return name

    def select(self, m, b, base, base_ty, count, dynamic, past_end):
        """An element of the storage `base`, at a clean dynamic index or a
        constant one (past the end when asked and possible); and whether the
        element surely exists."""
        idx, inside = self.index(m, b, count, dynamic, past_end)
        name = m.fresh("m")
        self.emit(
            b,
            f"{name} = sv.array_index_inout {base}[{idx.name}] : "
            f"!hw.inout<{base_ty}>, i{index_width(count)}",
        )
        return name, inside

    def group_register_file(self, m, b):
        """A register file: reset or initialized whole, written through
        dynamic and constant indices in one procedural block, read through
        dynamic indices and whole. One in three is an array of arrays, one
        in four behind an alias."""
        rows = self.pick([2, 3, 4]) if self.chance(0.3) else None
        # Icarus Verilog 11 reads and writes an array of arrays as flat bits:
        # a row index past the end of a row reaches into the next row, where
        # the language has no element. The rows' index therefore covers
        # exactly their elements.
        count = self.pick([1, 2, 3, 4, 5, 8] if rows is None else [1, 2, 4, 8])
        elem = self.pick([1, 3, 8, 13])
        ty, row_t = self.storage_type(count, elem, rows)
        outer = count if rows is None else rows
        mem = self.reg(m, b, ty, name=self.pick(["rf", "mem", None]))
        kind = self.pick(BLOCK_KINDS)
        # Initial blocks run before any input is defined: they write
        # constants, and their dynamic indices are computed from constants.
        constant = kind == "initial"

        def cell(e, dynamic):
            """The storage of one cell and whether it surely exists. Icarus
            Verilog 11 cannot select below a dynamic index of an array of
            arrays, so a row is selected at a constant index there (a whole
            row is also written at a dynamic one)."""
            # A constant index past the end is left out: Icarus Verilog 11
            # aborts on such a select of a packed array. Dynamic indices go
            # past the end where the size is no power of two.
            sel, inside = self.select(
                m, e, mem, ty, outer, dynamic and rows is None, False
            )
            if rows is not None:
                sel, inner = self.select(
                    m, e, sel, row_t, count, self.chance(0.7) and dynamic, False
                )
                inside = inside and inner
            return sel, inside

        def data(e, width):
            if constant:
                return self.const(m, e, width).name
            return self.value(m, e, width, True).name

        def constant_index_of(e, count_):
            """A dynamic index that is a function of constants, in the range:
            Icarus Verilog 11 aborts on a write that it folds to an index
            past the end."""
            iw = index_width(count_)
            value = self.rng.getrandbits(iw)
            target = self.rng.randint(0, count_ - 1)
            a = self.const(m, e, iw, value)
            c = self.const(m, e, iw, value ^ target)
            name = m.fresh()
            self.emit(e, f"{name} = comb.xor {a.name}, {c.name} : i{iw}")
            return name

        def write(e, op):
            shape = self.rng.random()
            if rows is not None and shape < 0.25:
                # A whole row.
                sel, _ = self.select(
                    m, e, mem, ty, outer, not constant and self.chance(0.6), False
                )
                vals = [data(e, elem) for _ in range(count)]
                a = m.fresh("a")
                self.emit(e, f"{a} = hw.array_create {', '.join(vals)} : i{elem}")
                self.emit(e, f"{op} {sel}, {a} : {row_t}")
                return
            if constant and outer > 1 and shape < 0.6:
                idx = constant_index_of(e, outer)
                sel = m.fresh("m")
                self.emit(
                    e,
                    f"{sel} = sv.array_index_inout {mem}[{idx}] : "
                    f"!hw.inout<{ty}>, i{index_width(outer)}",
                )
                if rows is not None:
                    sel, _ = self.select(m, e, sel, row_t, count, False, False)
            else:
                sel, _ = cell(e, not constant and self.chance(0.85))
            self.emit(e, f"{op} {sel}, {data(e, elem)} : i{elem}")

        def writes(e, op):
            for _ in range(self.rng.randint(1, 3)):
                shape = self.rng.random()
                if constant or shape < 0.4:
                    write(e, op)
                elif shape < 0.75:
                    c = self.cond(m, e, True)
                    self.nested(
                        e,
                        f"sv.if {c.name}",
                        lambda t: write(t, op),
                        (lambda f: write(f, op)) if self.chance(0.4) else None,
                    )
                else:
                    self.case(m, e, lambda t: write(t, op))

        def reset(t):
            return self.aggregate(m, t, ty, count, elem, rows)

        results = []
        if kind in ("ff", "always"):
            self.nested(
                b,
                (
                    "sv.alwaysff(posedge %clk)"
                    if kind == "ff"
                    else "sv.always posedge %clk"
                ),
                lambda i: self.reset_if(
                    m, i, mem, ty, reset, lambda e: writes(e, "sv.passign")
                ),
            )
        elif kind == "blocking":
            # Blocking writes in a clocked block, read back in the same block
            # after them, so that the statement order counts. Other blocks see
            # only the non-blocking copy: they would race with the writes.
            q = self.reg(m, b, f"i{elem}", name="q")

            def body(i):
                def update(e):
                    writes(e, "sv.bpassign")
                    sel, inside = cell(e, True)
                    v = self.read(m, e, sel, f"i{elem}")
                    self.emit(e, f"sv.passign {q}, {v} : i{elem}")
                    results.append(inside)

                self.nested(
                    i,
                    "sv.if %rst",
                    lambda t: [
                        self.emit(t, f"sv.bpassign {mem}, {reset(t)} : {ty}"),
                        self.emit(
                            t,
                            f"sv.passign {q}, {self.const(m, t, elem).name} : i{elem}",
                        ),
                    ],
                    update,
                )

            self.nested(b, "sv.always posedge %clk", body)
            b.vals.append(Val(self.read(m, b, q, f"i{elem}"), elem, results[0]))
            return
        elif kind == "comb":
            # Every element assigned first, so that no latch is inferred.
            self.nested(
                b,
                "sv.alwayscomb",
                lambda i: [
                    self.emit(i, f"sv.bpassign {mem}, {reset(i)} : {ty}"),
                    writes(i, "sv.bpassign"),
                ],
            )
        else:
            self.nested(
                b,
                "sv.initial",
                lambda i: [
                    self.emit(i, f"sv.bpassign {mem}, {reset(i)} : {ty}"),
                    writes(i, "sv.bpassign"),
                ],
            )

        # Reads: cells through dynamic indices, and the whole array.
        for _ in range(self.rng.randint(1, 2)):
            sel, inside = cell(b, True)
            b.vals.append(Val(self.read(m, b, sel, f"i{elem}"), elem, inside))
        if self.chance(0.5):
            whole = self.read(m, b, mem, ty)
            if rows is None:
                b.vals.append(self.get(m, b, whole, ty, count, elem, True))
            else:
                idx, inside = self.index(m, b, rows, False)
                r = m.fresh("a")
                self.emit(
                    b,
                    f"{r} = hw.array_get {whole}[{idx.name}] : {ty}, "
                    f"i{index_width(rows)}",
                )
                b.vals.append(self.get(m, b, r, row_t, count, elem, inside))

    def group_wire_array(self, m, b):
        """A wire array driven element by element by continuous assignments,
        read through a dynamic index and whole."""
        count = self.pick([2, 3, 4, 5])
        elem = self.pick([1, 3, 8])
        ty, _ = self.storage_type(count, elem, None)
        w = m.fresh("w")
        self.emit(b, f"{w} = sv.wire : !hw.inout<{ty}>")
        clean = True
        for k in range(count):
            idx = self.const(m, b, index_width(count), k)
            sel = m.fresh("m")
            self.emit(
                b,
                f"{sel} = sv.array_index_inout {w}[{idx.name}] : "
                f"!hw.inout<{ty}>, i{index_width(count)}",
            )
            v = self.value(m, b, elem)
            clean = clean and v.clean
            self.emit(b, f"sv.assign {sel}, {v.name} : i{elem}")
        sel, inside = self.select(m, b, w, ty, count, True, False)
        b.vals.append(Val(self.read(m, b, sel, f"i{elem}"), elem, clean and inside))
        whole = self.read(m, b, w, ty)
        b.vals.append(self.get(m, b, whole, ty, count, elem, clean))
