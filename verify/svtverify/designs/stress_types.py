"""The types, scopes and modules of the stress designs (see stress)."""

from .core import IDENT, key


class SType:
    """A hardware type: kind "int", "array", "uarray", "struct" or "alias"."""

    def __init__(self, kind, width=0, count=0, elem=None, fields=(), name=""):
        self.kind = kind
        self.width = width
        self.count = count
        self.elem = elem
        self.fields = tuple(fields)
        self.name = name
        self.text = self._render()

    def _render(self):
        if self.kind == "int":
            return f"i{self.width}"
        if self.kind in ("array", "uarray"):
            tag = "array" if self.kind == "array" else "uarray"
            return f"!hw.{tag}<{self.count}x{self.elem.text}>"
        if self.kind == "struct":
            body = ", ".join(f"{n}: {t.text}" for n, t in self.fields)
            return f"!hw.struct<{body}>"
        return f"!hw.typealias<@types::@{self.name}, {self.elem.text}>"

    def canon(self):
        t = self
        while t.kind == "alias":
            t = t.elem
        return t

    def bits(self):
        c = self.canon()
        if c.kind == "int":
            return c.width
        if c.kind in ("array", "uarray"):
            return c.count * c.elem.bits()
        return sum(t.bits() for _, t in c.fields)

    def __eq__(self, other):
        return isinstance(other, SType) and self.text == other.text

    def __hash__(self):
        return hash(self.text)


def IntT(width):
    return SType("int", width=width)


I1 = IntT(1)


class Scope:
    """The lines and visible values of one block."""

    def __init__(self, parent, procedural, indent):
        self.parent = parent
        self.procedural = procedural
        self.indent = indent
        self.lines = []
        self.values = {}  # type text -> [names]

    def visible(self, ty):
        out = []
        s = self
        while s is not None:
            out += s.values.get(ty.text, [])
            s = s.parent
        return out

    def add(self, name, ty):
        self.values.setdefault(ty.text, []).append(name)

    def sees(self, other):
        """True when values of `other` are visible here."""
        s = self
        while s is not None:
            if s is other:
                return True
            s = s.parent
        return False

    def root(self):
        s = self
        while s.parent is not None:
            s = s.parent
        return s


class SModule:
    """One module of a stress design and what is known of its ports."""

    def __init__(self, name, kind):
        self.name = name
        self.kind = kind  # "module", "extern" or "generated"
        self.inputs = []  # (name, SType)
        self.outputs = []
        self.inouts = []
        self.params = []  # (name, width, default)
        self.verilog_name = None
        self.attrs = []
        self.children = []
        self.counter = 0
        self.syms = set()
        self.storage = []  # (name, element SType, kind, scope)

    def fresh(self, prefix="v"):
        self.counter += 1
        return f"%{prefix}{self.counter}"

    def fresh_sym(self, base):
        name = base
        k = 0
        while name in self.syms:
            k += 1
            name = f"{base}_{k}"
        self.syms.add(name)
        return name

    def ssa(self, name):
        """The block argument of a port."""
        if IDENT.match(name):
            return f"%{name}"
        return "%q" + "".join(c if c.isalnum() else "_" for c in name)

    def port_text(self, with_ssa):
        parts = []

        def port(direction, n, t):
            if not with_ssa:
                return f"{direction} {key(n)} : {t.text}"
            named = "" if IDENT.match(n) else f' "{n}"'
            return f"{direction} {self.ssa(n)}{named} : {t.text}"

        for n, t in self.inputs:
            parts.append(port("in", n, t))
        for n, t in self.outputs:
            parts.append(f"out {key(n)} : {t.text}")
        for n, t in self.inouts:
            parts.append(port("inout", n, t))
        return parts

    def param_text(self):
        if not self.params:
            return ""
        return "<" + ", ".join(f"{n}: i{w} = {d}" for n, w, d in self.params) + ">"
