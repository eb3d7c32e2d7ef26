"""The values, blocks and modules of the simulation designs (see sim)."""


WIDTHS = [1, 1, 2, 3, 3, 4, 5, 8, 8, 8, 13, 16, 32, 64, 65]
MACROS = ["ASSERT_ON", "FAST_PATH"]


class Val:
    """An integer SSA value of a module body. `clean`: never unknown after
    reset; `stable`: also unchanged across clock edges (a function of the
    top's inputs and constants only), so that a property of it is sampled
    alike however a simulator orders the logic at an edge."""

    def __init__(self, name, width, clean=True, stable=False):
        self.name = name
        self.width = width
        self.clean = clean
        self.stable = stable and clean

    @staticmethod
    def of(name, width, *operands):
        return Val(
            name, width, all(o.clean for o in operands), all(o.stable for o in operands)
        )


class Block:
    """Lines of one region and the values visible in it."""

    def __init__(self, parent, procedural):
        self.parent = parent
        self.procedural = procedural
        self.lines = []
        self.vals = []

    def visible(self):
        out, b = [], self
        while b is not None:
            out += b.vals
            b = b.parent
        return out


class Module:
    def __init__(self, name, level):
        self.name = name
        self.level = level
        self.inputs = []  # (name, width)
        self.outputs = []
        self.inouts = []  # (name, width); always driven inside or below
        self.params = []  # (name, default)
        self.in_clean = []  # per input: only defined values arrive
        self.out_clean = []  # per output: only defined values leave
        self.children = []
        self.counter = 0
        self.labels = 0

    def fresh(self, prefix="v"):
        self.counter += 1
        return f"%{prefix}{self.counter}"

    def label(self):
        self.labels += 1
        return f"chk{self.labels}"
