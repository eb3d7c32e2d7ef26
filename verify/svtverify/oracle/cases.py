"""The expressions the op oracle checks and the input vectors it drives.

Three groups of outputs, each an expression tree over input ports:
every operation alone at every width from 1 to 130 (`alone`); every
operation as the operand of every other operation at each of its operand
positions (`nested`), so that precedence, parentheses, signedness and the
widths a context gives are exercised (`a | (b ^ c)`, a signed comparison
inside a concatenation, an extract of a sum); and seeded random trees
(`trees`). The input vectors take pairs of corner values (0, 1, all ones,
the sign bit alone, the largest positive value, a random value, and on a
four-state simulator all x, one x bit, an x sign bit) and random ones.
"""

from .model import (
    LEAF,
    ArrayGet,
    ArrayIndexRead,
    Param,
    StructExtract,
    StructFieldRead,
    CaseSelect,
    Constant,
    ConstantX,
    ConstantZ,
    ICmp,
    IntT,
    Node,
    Parity,
    corner_values,
    leaf,
    rand_int,
)
from .values import Val

LEAVES = 3
MAX_WIDTH = 130


def build(op, t, rng):
    """A node of `op` with result type `t` on leaves, or None."""
    made = op.make(t, rng)
    if made is None:
        return None
    types, attrs = made
    return Node(op, t, [leaf(u, rng.randrange(LEAVES)) for u in types], **attrs)


def pair(p, q, k, rng, simulator, tries=20):
    """`p` as operand `k` of `q`, or None when no type fits both."""
    if (
        simulator == "verilator"
        and isinstance(p, (ConstantX, ConstantZ))
        and k in q.selecting
    ):
        return None
    if simulator == "verilator" and is_shift(q) and k == 1 and p.arity == 0:
        # Verilator 5.006 rejects a shift amount of more than 32 bits that it
        # folds to a constant; only constants the emitter prints narrower
        # stand there.
        if not isinstance(p, Constant):
            return None
    for _ in range(tries):
        fitted = q.fit(k, rng.choice(p.produces), rng)
        if fitted is None:
            continue
        t, types, attrs = fitted
        operand = build(p, types[k], rng)
        if operand is None:
            continue
        operands = [
            operand if j == k else leaf(u, rng.randrange(LEAVES))
            for j, u in enumerate(types)
        ]
        node = Node(q, t, operands, **attrs)
        if simulator == "icarus" and icarus_aborts(node):
            continue
        return node
    return None


def nested_field(node):
    """A field of a field of a struct, printed `s.f.g`."""
    fields = (StructExtract, StructFieldRead)
    return isinstance(node.op, fields) and isinstance(node.operands[0].op, fields)


def signed_operator(node):
    if isinstance(node.op, ICmp):
        return node.op.pred.startswith("s")
    return getattr(node.op, "mnemonic", "") in ("divs", "mods", "shrs")


def icarus_rejects(root):
    """Icarus Verilog 11 rejects `$signed` or `$unsigned` of a field of a
    nested struct ("must be a vector type")."""
    return any(
        signed_operator(node) and any(nested_field(o) for o in node.operands)
        for node in root.walk()
    )


def icarus_aborts(node):
    """Icarus Verilog 11 aborts on a parameter that selects past the last
    element of a packed array."""
    if not isinstance(node.op, (ArrayGet, ArrayIndexRead)):
        return False
    index = node.operands[1]
    count = node.operands[0].type.count
    return isinstance(index.op, Param) and index.attrs["value"] >= count


def alone(op, width, rng):
    """`op` on leaves, its result (or for a one-bit result its operands)
    `width` bits wide."""
    if isinstance(op, (ICmp, Parity, CaseSelect)):
        u = IntT(width)
        attrs = {}
        if isinstance(op, CaseSelect):
            attrs["item"] = rng.choice(corner_values(width, rng))
        n = 2 if isinstance(op, ICmp) else 1
        return Node(op, IntT(1), [leaf(u, k) for k in range(n)], **attrs)
    return build(op, IntT(width), rng)


def nested(ops, rng, simulator):
    """Every operation inside every other one at each operand position."""
    roots = []
    for q in ops:
        for k in range(q.arity):
            for p in ops:
                node = pair(p, q, k, rng, simulator)
                if node is not None:
                    roots.append(node)
    return roots


def is_shift(op):
    return getattr(op, "mnemonic", "") in ("shl", "shru", "shrs")


def tree(ops, rng, t, depth, simulator="icarus"):
    """A random tree of result type `t`. Under Verilator the amount of a
    shift wider than 32 bits is an input, which it cannot fold."""
    if depth == 0 or rng.random() < 0.1:
        if rng.random() < 0.15 and isinstance(t, IntT):
            return build(Constant(), t, rng)
        return leaf(t, rng.randrange(LEAVES))
    for _ in range(20):
        op = rng.choice(ops)
        if op.arity == 0:
            continue
        made = op.make(t, rng)
        if made is None:
            continue
        types, attrs = made
        operands = [tree(ops, rng, u, depth - 1, simulator) for u in types]
        if simulator == "verilator" and is_shift(op) and t.width > 32:
            operands[1] = leaf(t, rng.randrange(LEAVES))
        return Node(op, t, operands, **attrs)
    return leaf(t, rng.randrange(LEAVES))


def leaf_types(roots):
    types = {}
    for root in roots:
        for node in root.walk():
            if node.op is LEAF:
                types.setdefault(node.type, len(types))
    return types


def corner_list(width, rng, four_state):
    known = [Val(width, c) for c in corner_values(width, rng)]
    if not four_state:
        return known
    ones = (1 << width) - 1
    bit = 1 << rng.randrange(width)
    return known + [
        Val(width, 0, ones),
        Val(width, rng.getrandbits(width), bit),
        Val(width, rng.getrandbits(width), 1 << (width - 1)),
    ]


def vectors(types, rng, four_state, randoms=20):
    """Input values per vector: every pair of corners on leaves 0 and 1
    (leaf 2 a corner too), then random values (on a four-state simulator
    some with random unknown bits)."""
    result = []
    corners = {t: corner_list(t.bits(), rng, four_state) for t in types}
    n = len(next(iter(corners.values()))) if corners else 0
    for p in range(n):
        for q in range(n):
            vector = {}
            for t, cs in corners.items():
                vector[(t, 0)], vector[(t, 1)] = cs[p], cs[q]
                vector[(t, 2)] = rng.choice(cs)
            result.append(vector)
    for r in range(randoms):
        vector = {}
        for t in types:
            w = t.bits()
            for i in range(LEAVES):
                x = 0
                if four_state and r % 4 == 3:
                    x = rng.getrandbits(w) & rng.getrandbits(w) & rng.getrandbits(w)
                vector[(t, i)] = Val(w, rng.getrandbits(w), x)
        result.append(vector)
    return result


__all__ = ["alone", "nested", "tree", "vectors", "leaf_types", "rand_int"]
