"""What the design generators share: the random choices, index widths,
MLIR names and string literals, and the operation count of a written
design."""

import re


class Choices:
    """The random choices of a generator, drawn from its `rng`; the shape of
    a design depends on the seed alone, so the order of draws is part of
    each generator's output."""

    def chance(self, p):
        return self.rng.random() < p

    def pick(self, seq):
        return self.rng.choice(seq)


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


def count_ops(text):
    """The number of operations in a design written by this generator: every
    line except those that only close or separate regions."""
    return sum(
        1
        for line in text.splitlines()
        if line.strip() and not line.lstrip().startswith("}")
    )
