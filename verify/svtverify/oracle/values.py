"""Types and four-state values of the op oracle.

A value is a bit vector of its type's width: `v` holds the known bits, `x`
marks the unknown ones (x or z) and `free` the unknown bits whose value is
left open (a two-state operator on an unknown operand, a division by zero
under `bin`): any value of such a bit is right, while an `x` bit outside
`free` must be x on a four-state simulator.

Aggregates are laid out as on a packed type: element 0 of an array holds the
lowest bits, the first field of a struct the highest.
"""


class IntT:
    def __init__(self, width):
        self.width = width

    def bits(self):
        return self.width

    def mlir(self):
        return f"i{self.width}"

    def __eq__(self, other):
        return isinstance(other, IntT) and other.width == self.width

    def __hash__(self):
        return hash(("i", self.width))


class ArrayT:
    def __init__(self, count, elem):
        self.count, self.elem = count, elem

    def bits(self):
        return self.count * self.elem.bits()

    def mlir(self):
        return f"!hw.array<{self.count}x{self.elem.mlir()}>"

    def __eq__(self, other):
        return (
            isinstance(other, ArrayT)
            and other.count == self.count
            and other.elem == self.elem
        )

    def __hash__(self):
        return hash(("a", self.count, self.elem))


class StructT:
    def __init__(self, fields):
        self.fields = list(fields)  # (name, type), first field highest

    def bits(self):
        return sum(t.bits() for _, t in self.fields)

    def mlir(self):
        inner = ", ".join(f"{n}: {t.mlir()}" for n, t in self.fields)
        return f"!hw.struct<{inner}>"

    def offset(self, index):
        """The lowest bit of field `index`."""
        return sum(t.bits() for _, t in self.fields[index + 1 :])

    def __eq__(self, other):
        return isinstance(other, StructT) and other.fields == self.fields

    def __hash__(self):
        return hash(("s", tuple(self.fields)))


def index_width(count):
    """ceil(log2 count): the width of an index into `count` elements."""
    return (count - 1).bit_length()


class Val:
    """`z` marks the unknown bits that are z (high impedance) rather than x;
    only the operations that pass bits on unchanged keep them."""

    def __init__(self, width, v=0, x=0, free=0, z=0):
        mask = (1 << width) - 1
        self.width = width
        self.x = (x | free | z) & mask
        self.free = free & mask
        self.z = z & mask & ~self.free
        self.v = v & mask & ~self.x

    @staticmethod
    def unknown(width, free=False):
        ones = (1 << width) - 1
        return Val(width, 0, ones, ones if free else 0)

    def known(self):
        return self.x == 0

    def signed(self):
        if self.width and self.v >> (self.width - 1):
            return self.v - (1 << self.width)
        return self.v

    def bits(self, low, width):
        """Bits [low, low + width) of this value; bits past either end are x."""
        mask = (1 << width) - 1
        if low >= 0:
            inside = ((1 << max(0, self.width - low)) - 1) & mask
            return Val(
                width,
                self.v >> low,
                (self.x >> low) | (mask & ~inside),
                self.free >> low,
                self.z >> low,
            )
        below = -low
        inside = ((1 << self.width) - 1) << below & mask
        return Val(
            width,
            self.v << below,
            (self.x << below) | (mask & ~inside),
            self.free << below,
            self.z << below,
        )

    def text(self):
        """Most significant bit first: 0, 1, x (unknown) or ? (left open)."""
        out = []
        for i in reversed(range(self.width)):
            if self.free >> i & 1:
                out.append("?")
            elif self.z >> i & 1:
                out.append("z")
            elif self.x >> i & 1:
                out.append("x")
            else:
                out.append(str(self.v >> i & 1))
        return "".join(out)

    def mem(self):
        """The value as $readmemb reads it."""
        return self.text().replace("?", "x")


def join(vals):
    """The concatenation of `vals`, the first one highest."""
    width = v = x = free = z = 0
    for val in vals:
        v = v << val.width | val.v
        x = x << val.width | val.x
        free = free << val.width | val.free
        z = z << val.width | val.z
        width += val.width
    return Val(width, v, x, free, z)
