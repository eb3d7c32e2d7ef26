"""Stress designs: small designs whose shape the seed decides.

This module holds the generator's choices, expressions and storage; its
statements are in stress_statements, its modules in stress_modules.
"""

import random

from .core import Choices, index_width
from .stress_modules import StressModules
from .stress_statements import StressStatements
from .stress_types import I1, IntT, SType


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


class StressGenerator(Choices, StressStatements, StressModules):
    MACROS = ["SYNTHESIS", "VERILATOR", "ASSERT_ON", "FOO"]
    ICMP = ["eq", "ne", "slt", "sle", "sgt", "sge", "ult", "ule", "ugt", "uge"]
    BINARY = ["sub", "divu", "divs", "modu", "mods", "shl", "shru", "shrs"]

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
            count = self.pick(
                [1, 2, 3, 4, 5, 7, 8, 9] * 8 + ([16, 33] if self.pure else [0, 16, 33])
            )
            return SType("array", count=count, elem=self.rand_type(depth + 1))
        if r < 0.77:
            count = self.pick([1, 2, 3, 5])
            return SType("uarray", count=count, elem=self.rand_type(depth + 1))
        if r < 0.92:
            names = self.rng.sample(["a", "b", "c", "d", "e"], self.rng.randint(1, 4))
            return SType(
                "struct", fields=[(n, self.rand_type(depth + 1)) for n in names]
            )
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
                    options += [
                        "variadic",
                        "variadic",
                        "not",
                        "concat",
                        "extract",
                        "arrayget",
                        "structextract",
                        "read",
                        "param",
                        "mux",
                        "binary",
                        "replicate",
                    ]
                    if c.width == 1:
                        options += ["icmp", "icmp", "parity"]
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
            op = self.pick(["and", "or", "xor", "add", "mul"])
            n = self.pick([1, 2, 2, 2, 3])
            args = [self.value(m, scope, ty, depth) for _ in range(n)]
            two = " bin" if self.chance(0.2) else ""
            self.emit(scope, f"{name} = comb.{op}{two} {', '.join(args)} : {ty.text}")
            return name
        if kind == "binary":
            op = self.pick(self.BINARY)
            a = self.value(m, scope, ty, depth)
            b = self.value(m, scope, ty, depth)
            two = " bin" if self.chance(0.2) else ""
            self.emit(scope, f"{name} = comb.{op}{two} {a}, {b} : {ty.text}")
            return name
        if kind == "replicate":
            k = self.pick([k for k in range(1, c.width + 1) if c.width % k == 0])
            a = self.value(m, scope, IntT(k), depth)
            self.emit(scope, f"{name} = comb.replicate {a} : (i{k}) -> {ty.text}")
            return name
        if kind == "parity":
            t = IntT(self.pick([1, 2, 8, 13, 64]))
            a = self.value(m, scope, t, depth)
            two = " bin" if self.chance(0.2) else ""
            self.emit(scope, f"{name} = comb.parity{two} {a} : {t.text}")
            return name
        if kind == "not":
            if c.width == 0:
                return None
            a = self.value(m, scope, ty, depth)
            ones = m.fresh("c")
            self.emit(
                scope,
                self.const_line(
                    ones, c.width, (1 << c.width) - 1 if c.width > 1 else "true"
                ),
            )
            self.emit(scope, f"{name} = comb.xor {a}, {ones} : {ty.text}")
            return name
        if kind == "icmp":
            t = IntT(self.pick([1, 2, 8, 13, 64]))
            a = self.value(m, scope, t, depth)
            b = self.value(m, scope, t, depth)
            self.emit(
                scope, f"{name} = comb.icmp {self.pick(self.ICMP)} {a}, {b} : {t.text}"
            )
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
            self.emit(
                scope,
                f"{name} = comb.concat {', '.join(args)} : "
                + ", ".join(f"i{w}" for w in widths),
            )
            return name
        if kind == "extract":
            wide = c.width + rng.randint(0, 9)
            low = rng.randint(0, wide - c.width)
            a = self.value(m, scope, IntT(wide), depth)
            self.emit(
                scope, f"{name} = comb.extract {a} from {low} : (i{wide}) -> {ty.text}"
            )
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
            self.emit(
                scope,
                f"{name} = hw.array_get {arr}[{idx}] : {arr_t.text}, i{index_width(count)}",
            )
            return name
        if kind == "structextract":
            fields = [
                (n, self.rand_type(2))
                for n in self.rng.sample(["p", "q", "r"], rng.randint(0, 2))
            ]
            fields.append(("f", ty))
            self.rng.shuffle(fields)
            st = SType("struct", fields=fields)
            s = self.value(m, scope, st, depth)
            self.emit(scope, f'{name} = hw.struct_extract {s}["f"] : {st.text}')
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
            self.emit(
                scope, f'{name} = hw.param.value "{self.pick(params)[0]}" : {ty.text}'
            )
            return name
        if kind == "create":
            args = [self.value(m, scope, c.elem, depth) for _ in range(c.count)]
            self.emit(
                scope, f"{name} = hw.array_create {', '.join(args)} : {c.elem.text}"
            )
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
            self.emit(
                scope,
                f"{name} = hw.array_slice {src}[{idx}] : ({src_t.text}) -> {ty.text}",
            )
            return name
        if kind == "screate":
            args = [self.value(m, scope, t, depth) for _, t in c.fields]
            self.emit(
                scope, f"{name} = hw.struct_create ({', '.join(args)}) : {ty.text}"
            )
            return name
        if kind == "inject":
            fname, ftype = self.pick(c.fields)
            base = self.value(m, scope, ty, depth)
            v = self.value(m, scope, ftype, depth)
            self.emit(
                scope, f'{name} = hw.struct_inject {base}["{fname}"], {v} : {ty.text}'
            )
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
        self.emit(
            scope,
            f"{name} = hw.array_concat {', '.join(args)} : "
            + ", ".join(t.text for t in types),
        )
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
        named = f' name "w{wire[2:]}"' if self.chance(0.4) else ""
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
            self.emit(
                scope,
                f"{name} = sv.array_index_inout {store}[{idx}] : {inout}, i{index_width(c.count)}",
            )
            return name, c.elem
        if c.kind == "struct":
            fname, ftype = self.pick(c.fields)
            self.emit(
                scope, f'{name} = sv.struct_field_inout {store}["{fname}"] : {inout}'
            )
            return name, ftype
        if c.kind == "int" and c.width >= 1 and ty.kind == "int":
            width = self.rng.randint(1, c.width)
            bw = max(1, self.pick([1, 2, 3, 4, 7]))
            base = self.value(m, scope, IntT(bw), depth)
            dec = " decrement" if self.chance(0.3) else ""
            self.emit(
                scope,
                f"{name} = sv.indexed_part_select_inout {store}[{base}{dec} : {width}] : {inout}, i{bw}",
            )
            return name, IntT(width)
        return None


def generate_stress(seed, max_modules, max_size):
    """A small design whose shape the seed decides, for robustness runs."""
    return StressGenerator(random.Random(seed), max_modules, max_size).generate()
