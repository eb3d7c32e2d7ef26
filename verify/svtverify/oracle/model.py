"""The meaning of every hw, comb and sv expression operation, as the
dialects' references describe it, and the way each is written in the IR.

Each operation is an `Op`: it says which kinds of type it yields
(`produces`), how to choose its operand types for a result type (`make`)
or around an operand of a given kind at a given position (`fit`), what it
computes on four-state values (`compute`) and its textual IR (`write`).
Nothing here looks at how the emitter prints an operation: the values come
from the documented semantics alone, in Verilog's four-state terms (x where
a bit is unknown), so that a simulator running the emitted Verilog must
give the same bits.
"""

import functools

from .values import ArrayT, IntT, StructT, Val, index_width, join

#
# Types the generator picks.
#

CORNER_WIDTHS = (1, 2, 3, 7, 8, 9, 16, 31, 32, 33, 63, 64, 65, 127, 128, 129, 130)


def rand_width(rng, most=130):
    if rng.random() < 0.5:
        width = rng.choice(CORNER_WIDTHS)
    else:
        width = rng.randint(1, 130)
    return min(width, most)


def rand_int(rng, most=130):
    return IntT(rand_width(rng, most))


def rand_elem(rng):
    return IntT(rng.choice((1, 3, 8, 13, 16)))


def rand_array(rng):
    if rng.random() < 0.2:
        inner = ArrayT(rng.randint(1, 3), rand_elem(rng))
        return ArrayT(rng.randint(1, 3), inner)
    return ArrayT(rng.randint(1, 6), rand_elem(rng))


def rand_struct(rng):
    fields = []
    for k in range(rng.randint(1, 3)):
        t = rand_array(rng) if rng.random() < 0.2 else rand_elem(rng)
        fields.append((f"f{k}", t))
    return StructT(fields)


def rand_type(rng, kind):
    if kind == "i1":
        return IntT(1)
    if kind == "int":
        return rand_int(rng)
    if kind == "array":
        return rand_array(rng)
    return rand_struct(rng)


# Whether the simulator has four states. On a two-state one every x is
# some value, which decides a comparison that tells x apart.
FOUR_STATE = [True]

# Icarus Verilog 11 reads no packed arrays of structs.
ARRAYS_OF_STRUCTS = [False]


def has_struct(t):
    if isinstance(t, StructT):
        return True
    return isinstance(t, ArrayT) and has_struct(t.elem)


def kind_of(t):
    if isinstance(t, IntT):
        return "i1" if t.width == 1 else "int"
    return "array" if isinstance(t, ArrayT) else "struct"


def fits(kind, t):
    """Whether an operation that yields `kind` can make a value of type `t`."""
    k = kind_of(t)
    return k == kind or (kind == "int" and k == "i1")


ALL_KINDS = ("i1", "int", "array", "struct")

#
# Expression trees.
#


class Node:
    def __init__(self, op, type, operands=(), **attrs):
        self.op, self.type, self.operands, self.attrs = op, type, list(operands), attrs

    def walk(self):
        yield self
        for o in self.operands:
            yield from o.walk()


def leaf(t, index):
    return Node(LEAF, t, index=index)


def spread(vals, fill):
    """An unknown result for unknown operands: left open when an operand
    is, or when the operation is two-state (`fill` true)."""
    width = vals.width if isinstance(vals, Val) else vals
    return Val.unknown(width, free=fill)


def any_free(ops):
    return any(o.free for o in ops)


def arith(width, ops, compute, two_state):
    if not all(o.known() for o in ops):
        return Val.unknown(width, free=two_state or any_free(ops))
    result = compute(*ops)
    if result is None:  # division by zero
        return Val.unknown(width, free=two_state)
    return Val(width, result)


def trunc_div(a, b):
    """The quotient rounded towards zero."""
    q = abs(a) // abs(b)
    return q if (a < 0) == (b < 0) else -q


def open_unknown(val, ops, two_state):
    """Marks the unknown bits of `val` as left open when an operand holds an
    open bit or a two-state operator met an unknown operand; every operator
    here gives a known bit only where each choice of the unknown operand
    bits gives that bit, so the known bits stay."""
    if any_free(ops) or (two_state and any(o.x for o in ops)):
        return Val(val.width, val.v, val.x, val.x)
    return val


class Op:
    """One expression operation. `name` is its catalogue name, `arity` the
    operand positions a nesting test fills."""

    name = ""
    arity = 0
    produces = ("int",)
    two_state = False
    simulators = ("icarus", "verilator")
    # Operand positions that select (an index, a base): Verilator 5.006
    # aborts on an x constant there.
    selecting = ()

    def make(self, t, rng):
        """Operand types and attributes for a result of type `t`."""
        raise NotImplementedError

    def fit(self, k, kind, rng):
        """(result type, operand types, attributes) with an operand of kind
        `kind` at position `k`, or None when that position holds none."""
        raise NotImplementedError

    def compute(self, node, ops):
        raise NotImplementedError

    def write(self, node, names, out):
        raise NotImplementedError

    def bin(self):
        return "bin " if self.two_state else ""


class Leaf(Op):
    name = "leaf"


LEAF = Leaf()


#
# comb
#


class SameType(Op):
    """Operators whose operands and result share one integer type."""

    def __init__(self, mnemonic, arity, compute, two_state=False, variadic=False):
        self.mnemonic, self.arity, self._compute = mnemonic, arity, compute
        self.two_state, self.variadic = two_state, variadic
        self.name = f"comb.{mnemonic}" + (" bin" if two_state else "")

    def make(self, t, rng):
        if not isinstance(t, IntT):
            return None
        n = rng.choice((2, 2, 3)) if self.variadic else self.arity
        return [t] * n, {}

    def fit(self, k, kind, rng):
        if kind not in ("i1", "int"):
            return None
        t = rand_type(rng, kind)
        return t, [t] * self.arity, {}

    def compute(self, node, ops):
        return self._compute(node.type.width, ops, self.two_state)

    def write(self, node, names, out):
        return out.emit(
            f"comb.{self.mnemonic} {self.bin()}{', '.join(names)} : {node.type.mlir()}"
        )


def fold(width, ops, step):
    acc = ops[0]
    for o in ops[1:]:
        acc = step(width, acc, o)
    return acc


def and2(width, a, b):
    zero = (~a.v & ~a.x) | (~b.v & ~b.x)
    return Val(width, a.v & b.v, (a.x | b.x) & ~zero)


def or2(width, a, b):
    one = a.v | b.v
    return Val(width, one, (a.x | b.x) & ~one)


def xor2(width, a, b):
    return Val(width, a.v ^ b.v, a.x | b.x)


def bitwise(step):
    def compute(width, ops, two_state):
        return open_unknown(fold(width, ops, step), ops, two_state)

    return compute


def reduce_arith(combine):
    def compute(width, ops, two_state):
        return arith(
            width,
            ops,
            lambda *o: functools.reduce(combine, (v.v for v in o)),
            two_state,
        )

    return compute


def binary_arith(fn):
    def compute(width, ops, two_state):
        return arith(width, ops, fn, two_state)

    return compute


def divu(a, b):
    return None if b.v == 0 else a.v // b.v


def modu(a, b):
    return None if b.v == 0 else a.v % b.v


def divs(a, b):
    return None if b.v == 0 else trunc_div(a.signed(), b.signed())


def mods(a, b):
    if b.v == 0:
        return None
    return a.signed() - trunc_div(a.signed(), b.signed()) * b.signed()


def shifter(kind):
    def compute(width, ops, two_state):
        a, amount = ops
        if not amount.known():
            return Val.unknown(width, free=two_state or any_free(ops))
        n = amount.v
        if kind == "shl":
            r = Val(width)
            if n < width:
                r = Val(width, a.v << n, a.x << n, a.free << n, a.z << n)
        elif kind == "shru":
            r = Val(width, a.v >> n, a.x >> n, a.free >> n, a.z >> n)
        else:
            n = min(n, width)
            fill = ((1 << n) - 1) << (width - n)
            top = width - 1
            r = Val(
                width,
                a.v >> n | (fill if a.v >> top & 1 else 0),
                a.x >> n | (fill if a.x >> top & 1 else 0),
                a.free >> n | (fill if a.free >> top & 1 else 0),
                a.z >> n | (fill if a.z >> top & 1 else 0),
            )
        return open_unknown(r, ops, two_state)

    return compute


class ICmp(Op):
    produces = ("i1",)
    arity = 2

    def __init__(self, pred):
        self.pred = pred
        self.name = f"comb.icmp {pred}"

    def make(self, t, rng):
        if t != IntT(1):
            return None
        u = rand_int(rng)
        return [u, u], {}

    def fit(self, k, kind, rng):
        if kind not in ("i1", "int"):
            return None
        t = rand_type(rng, kind)
        return IntT(1), [t, t], {}

    def compute(self, node, ops):
        a, b = ops
        pred = self.pred
        if pred in ("ceq", "cne"):
            # x is a value of its own: the result is always known, but any
            # open bit may change it.
            if any_free(ops) or (not FOUR_STATE[0] and (a.x or b.x)):
                return Val.unknown(1, free=True)
            same = a.v == b.v and a.x == b.x and a.z == b.z
            return Val(1, same == (pred == "ceq"))
        if pred in ("eq", "ne"):
            # Known bits that differ decide, whatever the unknown ones are.
            known = ~(a.x | b.x) & ((1 << a.width) - 1)
            if (a.v ^ b.v) & known:
                return Val(1, pred == "ne")
            if not (a.known() and b.known()):
                return Val.unknown(1, free=any_free(ops))
            return Val(1, (a.v == b.v) == (pred == "eq"))
        if not (a.known() and b.known()):
            return Val.unknown(1, free=any_free(ops))
        x, y = (a.signed(), b.signed()) if pred[0] == "s" else (a.v, b.v)
        holds = {"lt": x < y, "le": x <= y, "gt": x > y, "ge": x >= y}[pred[1:]]
        return Val(1, holds)

    def write(self, node, names, out):
        t = node.operands[0].type.mlir()
        return out.emit(f"comb.icmp {self.pred} {', '.join(names)} : {t}")


class Parity(Op):
    produces = ("i1",)
    arity = 1

    def __init__(self, two_state=False):
        self.two_state = two_state
        self.name = "comb.parity" + (" bin" if two_state else "")

    def make(self, t, rng):
        return ([rand_int(rng)], {}) if t == IntT(1) else None

    def fit(self, k, kind, rng):
        if kind not in ("i1", "int"):
            return None
        return IntT(1), [rand_type(rng, kind)], {}

    def compute(self, node, ops):
        (a,) = ops
        if not a.known():
            return Val.unknown(1, free=self.two_state or any_free(ops))
        return Val(1, bin(a.v).count("1") & 1)

    def write(self, node, names, out):
        t = node.operands[0].type.mlir()
        return out.emit(f"comb.parity {self.bin()}{names[0]} : {t}")


class Mux(Op):
    produces = ALL_KINDS
    arity = 3

    def __init__(self, two_state=False):
        self.two_state = two_state
        self.name = "comb.mux" + (" bin" if two_state else "")

    def make(self, t, rng):
        return [IntT(1), t, t], {}

    def fit(self, k, kind, rng):
        if k == 0:
            if not fits(kind, IntT(1)):
                return None
            t = rand_type(rng, rng.choice(ALL_KINDS))
            return t, [IntT(1), t, t], {}
        t = rand_type(rng, kind)
        return t, [IntT(1), t, t], {}

    def compute(self, node, ops):
        c, t, f = ops
        if c.known():
            return t if c.v else f
        # An unknown condition merges both sides: a bit both give alike
        # stays, every other bit is unknown.
        same = ~(t.v ^ f.v) & ~t.x & ~f.x
        r = Val(t.width, t.v, ~same)
        return open_unknown(r, ops, self.two_state)

    def write(self, node, names, out):
        return out.emit(f"comb.mux {self.bin()}{', '.join(names)} : {node.type.mlir()}")


class Concat(Op):
    arity = 3
    name = "comb.concat"

    def make(self, t, rng):
        if not isinstance(t, IntT):
            return None
        w = t.width
        if w == 1 or rng.random() < 0.1:
            return [t], {}
        cuts = sorted(rng.sample(range(1, w), min(w - 1, rng.choice((1, 2)))))
        bounds = [0] + cuts + [w]
        return [IntT(bounds[i + 1] - bounds[i]) for i in range(len(cuts) + 1)], {}

    def fit(self, k, kind, rng):
        if kind not in ("i1", "int"):
            return None
        types = [rand_int(rng, 40) for _ in range(self.arity)]
        types[k] = rand_type(rng, kind)
        return IntT(sum(t.width for t in types)), types, {}

    def compute(self, node, ops):
        return join(ops)

    def write(self, node, names, out):
        types = ", ".join(o.type.mlir() for o in node.operands)
        return out.emit(f"comb.concat {', '.join(names)} : {types}")


class Extract(Op):
    arity = 1
    name = "comb.extract"

    def make(self, t, rng):
        if not isinstance(t, IntT):
            return None
        extra = rng.choice((0, 1, rng.randint(0, 130 - min(t.width, 129))))
        low = rng.randint(0, extra)
        return [IntT(t.width + extra)], {"low": low}

    def fit(self, k, kind, rng):
        if kind not in ("i1", "int"):
            return None
        t = rand_type(rng, kind)
        r = rng.randint(1, t.width)
        return IntT(r), [t], {"low": rng.randint(0, t.width - r)}

    def compute(self, node, ops):
        return ops[0].bits(node.attrs["low"], node.type.width)

    def write(self, node, names, out):
        src = node.operands[0].type.mlir()
        return out.emit(
            f"comb.extract {names[0]} from {node.attrs['low']} : "
            f"({src}) -> {node.type.mlir()}"
        )


def divisors(width):
    return [k for k in range(1, width + 1) if width % k == 0]


class Replicate(Op):
    arity = 1
    name = "comb.replicate"

    def make(self, t, rng):
        if not isinstance(t, IntT):
            return None
        choices = [k for k in divisors(t.width) if k < t.width] or [t.width]
        return [IntT(rng.choice(choices))], {}

    def fit(self, k, kind, rng):
        if kind not in ("i1", "int"):
            return None
        t = rand_type(rng, kind)
        n = rng.randint(1, max(1, min(5, 130 // t.width)))
        return IntT(t.width * n), [t], {}

    def compute(self, node, ops):
        (a,) = ops
        return join([a] * (node.type.width // a.width))

    def write(self, node, names, out):
        src = node.operands[0].type.mlir()
        return out.emit(f"comb.replicate {names[0]} : ({src}) -> {node.type.mlir()}")


#
# Constants and parameters
#


def corner_values(width, rng):
    ones = (1 << width) - 1
    sign = 1 << (width - 1)
    return [0, 1, ones, sign, sign - 1, rng.getrandbits(width)]


class Constant(Op):
    name = "hw.constant"

    def make(self, t, rng):
        if not isinstance(t, IntT):
            return None
        return [], {"value": rng.choice(corner_values(t.width, rng))}

    def compute(self, node, ops):
        return Val(node.type.width, node.attrs["value"])

    def write(self, node, names, out):
        return out.constant(node.type.width, node.attrs["value"])


class AggregateConstant(Op):
    name = "hw.aggregate_constant"
    produces = ("array", "struct")

    def make(self, t, rng):
        if isinstance(t, IntT):
            return None
        return [], {"value": rng.getrandbits(t.bits())}

    def compute(self, node, ops):
        return Val(node.type.bits(), node.attrs["value"])

    def write(self, node, names, out):
        fields = aggregate_fields(node.type, node.attrs["value"])
        return out.emit(f"hw.aggregate_constant {fields} : {node.type.mlir()}")


def aggregate_fields(t, value):
    """The fields of an aggregate constant: the highest element first, the
    struct fields in declaration order."""
    if isinstance(t, IntT):
        return f"{value & ((1 << t.width) - 1)} : {t.mlir()}"
    if isinstance(t, ArrayT):
        w = t.elem.bits()
        parts = [(value >> (i * w), t.elem) for i in reversed(range(t.count))]
    else:
        parts = [(value >> t.offset(i), ft) for i, (_, ft) in enumerate(t.fields)]
    return "[" + ", ".join(aggregate_fields(ft, v) for v, ft in parts) + "]"


class ConstantX(Op):
    name = "sv.constantX"
    produces = ALL_KINDS

    def make(self, t, rng):
        return [], {}

    def compute(self, node, ops):
        return Val.unknown(node.type.bits())

    def write(self, node, names, out):
        return out.emit(f"sv.constantX : {node.type.mlir()}")


class ConstantZ(Op):
    name = "sv.constantZ"
    produces = ALL_KINDS
    # Verilator 5.006 takes z only where a tristate driver writes it.
    simulators = ("icarus",)

    def make(self, t, rng):
        return [], {}

    def compute(self, node, ops):
        return Val(node.type.bits(), z=(1 << node.type.bits()) - 1)

    def write(self, node, names, out):
        return out.emit(f"sv.constantZ : {node.type.mlir()}")


class Param(Op):
    name = "hw.param.value"

    def make(self, t, rng):
        if not isinstance(t, IntT):
            return None
        return [], {"value": rng.choice(corner_values(t.width, rng))}

    def compute(self, node, ops):
        return Val(node.type.width, node.attrs["value"])

    def write(self, node, names, out):
        name = out.parameter(node.type.width, node.attrs["value"])
        return out.emit(f'hw.param.value "{name}" : {node.type.mlir()}')


#
# Arrays and structs
#


class ArrayCreate(Op):
    name = "hw.array_create"
    produces = ("array",)
    arity = 3

    def make(self, t, rng):
        if not isinstance(t, ArrayT):
            return None
        return [t.elem] * t.count, {}

    def fit(self, k, kind, rng):
        elem = rand_type(rng, kind)
        if has_struct(elem) and not ARRAYS_OF_STRUCTS[0]:
            return None
        if elem.bits() * self.arity > 400:
            return None
        return ArrayT(self.arity, elem), [elem] * self.arity, {}

    def compute(self, node, ops):
        return join(ops)

    def write(self, node, names, out):
        elem = node.operands[0].type.mlir()
        return out.emit(f"hw.array_create {', '.join(names)} : {elem}")


class ArrayConcat(Op):
    name = "hw.array_concat"
    produces = ("array",)
    arity = 2

    def make(self, t, rng):
        if not isinstance(t, ArrayT) or t.count < 2:
            return None
        cut = rng.randint(1, t.count - 1)
        return [ArrayT(t.count - cut, t.elem), ArrayT(cut, t.elem)], {}

    def fit(self, k, kind, rng):
        if kind != "array":
            return None
        t = rand_array(rng)
        other = ArrayT(rng.randint(1, 3), t.elem)
        types = [t, other] if k == 0 else [other, t]
        return ArrayT(t.count + other.count, t.elem), types, {}

    def compute(self, node, ops):
        return join(ops)

    def write(self, node, names, out):
        types = ", ".join(o.type.mlir() for o in node.operands)
        return out.emit(f"hw.array_concat {', '.join(names)} : {types}")


def element_index(index, count):
    """The element an index selects, or None when the index holds an
    unknown bit; an index past the last element selects nothing."""
    return index.v if index.known() else None


def array_for(elem, rng):
    """An array of `elem` whose index is at least one bit wide."""
    return ArrayT(rng.randint(2, 6), elem)


class ArrayGet(Op):
    name = "hw.array_get"
    produces = ALL_KINDS
    arity = 2
    selecting = (1,)

    def make(self, t, rng):
        if t.bits() * 2 > 400 or (has_struct(t) and not ARRAYS_OF_STRUCTS[0]):
            return None
        a = array_for(t, rng)
        return [a, IntT(index_width(a.count))], {}

    def fit(self, k, kind, rng):
        if k == 0:
            if kind != "array":
                return None
            a = rand_array(rng)
            if a.count == 1:
                a = ArrayT(2, a.elem)
        else:
            if kind not in ("i1", "int"):
                return None
            n = 2 if kind == "i1" else rng.randint(3, 8)
            a = ArrayT(n, rand_elem(rng))
        return a.elem, [a, IntT(index_width(a.count))], {}

    def compute(self, node, ops):
        a, i = ops
        w = node.type.bits()
        if not i.known():
            return Val.unknown(w, free=any_free(ops))
        # Past the last element every bit is unknown.
        return a.bits(i.v * w, w) if i.v < a.width // w else Val.unknown(w)

    def write(self, node, names, out):
        a = node.operands[0].type
        return out.emit(
            f"hw.array_get {names[0]}[{names[1]}] : {a.mlir()}, "
            f"{node.operands[1].type.mlir()}"
        )


class ArraySlice(Op):
    name = "hw.array_slice"
    produces = ("array",)
    arity = 2
    selecting = (1,)
    # Icarus Verilog 11 aborts on a part select of a packed array.
    simulators = ("verilator",)

    def make(self, t, rng):
        if not isinstance(t, ArrayT):
            return None
        n = t.count + rng.randint(1, 3)
        return [ArrayT(n, t.elem), IntT(index_width(n))], {}

    def fit(self, k, kind, rng):
        if k == 0:
            if kind != "array":
                return None
            a = rand_array(rng)
            if a.count == 1:
                a = ArrayT(2, a.elem)
        else:
            if kind not in ("i1", "int"):
                return None
            n = 2 if kind == "i1" else rng.randint(3, 8)
            a = ArrayT(n, rand_elem(rng))
        m = rng.randint(1, a.count)
        return ArrayT(m, a.elem), [a, IntT(index_width(a.count))], {}

    def compute(self, node, ops):
        a, i = ops
        t = node.type
        ew = t.elem.bits()
        if not i.known():
            return Val.unknown(t.bits(), free=any_free(ops))
        count = a.width // ew
        # Elements past the last one of the input are unknown.
        elems = [
            a.bits((i.v + j) * ew, ew) if i.v + j < count else Val.unknown(ew)
            for j in reversed(range(t.count))
        ]
        return join(elems)

    def write(self, node, names, out):
        a = node.operands[0].type
        return out.emit(
            f"hw.array_slice {names[0]}[{names[1]}] : ({a.mlir()}) -> "
            f"{node.type.mlir()}"
        )


class StructCreate(Op):
    name = "hw.struct_create"
    produces = ("struct",)
    arity = 2

    def make(self, t, rng):
        if not isinstance(t, StructT):
            return None
        return [ft for _, ft in t.fields], {}

    def fit(self, k, kind, rng):
        types = [rand_elem(rng) for _ in range(self.arity)]
        types[k] = rand_type(rng, kind)
        if types[k].bits() > 200:
            return None
        return StructT((f"f{i}", t) for i, t in enumerate(types)), types, {}

    def compute(self, node, ops):
        return join(ops)

    def write(self, node, names, out):
        return out.emit(f"hw.struct_create ({', '.join(names)}) : {node.type.mlir()}")


def struct_around(t, rng):
    """A struct with a field of type `t` and its index."""
    fields = [rand_elem(rng) for _ in range(rng.randint(0, 2))]
    at = rng.randint(0, len(fields))
    fields.insert(at, t)
    return StructT((f"f{i}", ft) for i, ft in enumerate(fields)), at


class StructExtract(Op):
    name = "hw.struct_extract"
    produces = ALL_KINDS
    arity = 1

    def make(self, t, rng):
        if t.bits() > 200:
            return None
        s, at = struct_around(t, rng)
        return [s], {"field": at}

    def fit(self, k, kind, rng):
        if kind != "struct":
            return None
        s = rand_struct(rng)
        at = rng.randrange(len(s.fields))
        return s.fields[at][1], [s], {"field": at}

    def compute(self, node, ops):
        s = node.operands[0].type
        at = node.attrs["field"]
        return ops[0].bits(s.offset(at), s.fields[at][1].bits())

    def write(self, node, names, out):
        s = node.operands[0].type
        field = s.fields[node.attrs["field"]][0]
        return out.emit(f'hw.struct_extract {names[0]}["{field}"] : {s.mlir()}')


class StructInject(Op):
    name = "hw.struct_inject"
    produces = ("struct",)
    arity = 2

    def make(self, t, rng):
        if not isinstance(t, StructT):
            return None
        at = rng.randrange(len(t.fields))
        return [t, t.fields[at][1]], {"field": at}

    def fit(self, k, kind, rng):
        if k == 0:
            if kind != "struct":
                return None
            s = rand_struct(rng)
            at = rng.randrange(len(s.fields))
        else:
            t = rand_type(rng, kind)
            if t.bits() > 200:
                return None
            s, at = struct_around(t, rng)
        return s, [s, s.fields[at][1]], {"field": at}

    def compute(self, node, ops):
        s, new = ops
        t = node.type
        at = node.attrs["field"]
        low, w = t.offset(at), t.fields[at][1].bits()
        return join([s.bits(low + w, t.bits() - low - w), new, s.bits(0, low)])

    def write(self, node, names, out):
        t = node.type
        field = t.fields[node.attrs["field"]][0]
        return out.emit(
            f'hw.struct_inject {names[0]}["{field}"], {names[1]} : {t.mlir()}'
        )


#
# sv: reads of storage through its accessors. The operand is assigned to a
# wire (sv.wire, sv.assign) that the accessor designates and sv.read_inout
# reads.
#


class ReadInOut(Op):
    name = "sv.read_inout"
    produces = ALL_KINDS
    arity = 1

    def make(self, t, rng):
        return [t], {}

    def fit(self, k, kind, rng):
        t = rand_type(rng, kind)
        return t, [t], {}

    def compute(self, node, ops):
        return ops[0]

    def write(self, node, names, out):
        wire = out.wire(node.operands[0].type, names[0])
        return out.emit(f"sv.read_inout {wire} : !hw.inout<{node.type.mlir()}>")


class PartSelectRead(Op):
    """sv.indexed_part_select_inout, read: bits [base +: width] or
    [base -: width]; bits outside the integer are unknown."""

    produces = ("int",)
    arity = 2
    selecting = (1,)

    def __init__(self, decrement):
        self.decrement = decrement
        self.name = "sv.indexed_part_select_inout" + (" decrement" if decrement else "")

    def make(self, t, rng):
        if not isinstance(t, IntT) or t.width > 120:
            return None
        src = IntT(t.width + rng.randint(0, 10))
        return [src, IntT(max(1, index_width(src.width)) + rng.randint(0, 1))], {}

    def fit(self, k, kind, rng):
        if kind not in ("i1", "int"):
            return None
        if k == 0:
            src = rand_type(rng, kind)
            base = IntT(max(1, index_width(src.width)) + rng.randint(0, 1))
        else:
            base = IntT(1) if kind == "i1" else IntT(rng.randint(2, 8))
            src = rand_int(rng)
        return IntT(rng.randint(1, src.width)), [src, base], {}

    def compute(self, node, ops):
        src, base = ops
        w = node.type.width
        if src.width == 1:  # the bit itself, whatever the base
            return src
        if not base.known():
            return Val.unknown(w, free=any_free(ops))
        low = base.v - (w - 1) if self.decrement else base.v
        return src.bits(low, w)

    def write(self, node, names, out):
        src = node.operands[0].type
        wire = out.wire(src, names[0])
        dec = " decrement" if self.decrement else ""
        part = out.emit(
            f"sv.indexed_part_select_inout {wire}[{names[1]}{dec} : "
            f"{node.type.width}] : !hw.inout<{src.mlir()}>, "
            f"{node.operands[1].type.mlir()}"
        )
        return out.emit(f"sv.read_inout {part} : !hw.inout<{node.type.mlir()}>")


class ArrayIndexRead(Op):
    """sv.array_index_inout, read."""

    name = "sv.array_index_inout"
    produces = ALL_KINDS
    arity = 2
    selecting = (1,)
    make = ArrayGet.make
    fit = ArrayGet.fit
    compute = ArrayGet.compute

    def write(self, node, names, out):
        a = node.operands[0].type
        wire = out.wire(a, names[0])
        elem = out.emit(
            f"sv.array_index_inout {wire}[{names[1]}] : !hw.inout<{a.mlir()}>, "
            f"{node.operands[1].type.mlir()}"
        )
        return out.emit(f"sv.read_inout {elem} : !hw.inout<{node.type.mlir()}>")


class StructFieldRead(Op):
    """sv.struct_field_inout, read."""

    name = "sv.struct_field_inout"
    produces = ALL_KINDS
    arity = 1
    make = StructExtract.make
    fit = StructExtract.fit
    compute = StructExtract.compute

    def write(self, node, names, out):
        s = node.operands[0].type
        wire = out.wire(s, names[0])
        field = s.fields[node.attrs["field"]][0]
        f = out.emit(f'sv.struct_field_inout {wire}["{field}"] : !hw.inout<{s.mlir()}>')
        return out.emit(f"sv.read_inout {f} : !hw.inout<{node.type.mlir()}>")


class CaseSelect(Op):
    """The operand as the selector of an sv.case in an always_comb block
    with one item; the result is 1 when that item matches. An item matches a
    selector with the same bits; an unknown selector bit matches none."""

    name = "sv.case"
    produces = ("i1",)
    arity = 1

    def make(self, t, rng):
        if t != IntT(1):
            return None
        u = rand_int(rng)
        return [u], {"item": rng.choice(corner_values(u.width, rng))}

    def fit(self, k, kind, rng):
        if kind not in ("i1", "int"):
            return None
        u = rand_type(rng, kind)
        return IntT(1), [u], {"item": rng.choice(corner_values(u.width, rng))}

    def compute(self, node, ops):
        (a,) = ops
        if a.free or (a.x and not FOUR_STATE[0]):
            return Val.unknown(1, free=True)
        return Val(1, a.known() and a.v == node.attrs["item"])

    def write(self, node, names, out):
        return out.case(node, names[0])


#
# The catalogue.
#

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


def catalogue(simulator):
    """The operations checked on `simulator`."""
    return [op for op in operations() if simulator in op.simulators]


def operations():
    ops = []
    for two in (False, True):
        ops += [
            SameType("add", 3, reduce_arith(lambda p, q: p + q), two, True),
            SameType("mul", 2, reduce_arith(lambda p, q: p * q), two, True),
            SameType("and", 3, bitwise(and2), two, True),
            SameType("or", 3, bitwise(or2), two, True),
            SameType("xor", 3, bitwise(xor2), two, True),
        ]
        ops += [
            SameType("sub", 2, binary_arith(lambda a, b: a.v - b.v), two),
            SameType("divu", 2, binary_arith(divu), two),
            SameType("divs", 2, binary_arith(divs), two),
            SameType("modu", 2, binary_arith(modu), two),
            SameType("mods", 2, binary_arith(mods), two),
            SameType("shl", 2, shifter("shl"), two),
            SameType("shru", 2, shifter("shru"), two),
            SameType("shrs", 2, shifter("shrs"), two),
            Parity(two),
            Mux(two),
        ]
    ops += [ICmp(p) for p in PREDICATES]
    ops += [
        Concat(),
        Extract(),
        Replicate(),
        Constant(),
        AggregateConstant(),
        ConstantX(),
        ConstantZ(),
        Param(),
        ArrayCreate(),
        ArrayConcat(),
        ArrayGet(),
        ArraySlice(),
        StructCreate(),
        StructExtract(),
        StructInject(),
        ReadInOut(),
        PartSelectRead(False),
        PartSelectRead(True),
        ArrayIndexRead(),
        StructFieldRead(),
        CaseSelect(),
    ]
    return ops


def evaluate(node, leaves, hook=None):
    """The value of `node` for the leaf values `leaves` ((type, index) ->
    Val); `hook(node, operand values)` sees every operation."""
    if node.op is LEAF:
        return leaves[(node.type, node.attrs["index"])]
    ops = [evaluate(o, leaves, hook) for o in node.operands]
    if hook:
        hook(node, ops)
    return node.op.compute(node, ops)
