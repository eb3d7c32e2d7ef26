"""A reader of the generic IR form (`svt-opt --mlir-print-op-generic`) for
the reference writer: types, operations, regions and attribute dictionaries.
"""

import re


# -- types --------------------------------------------------------------------


class T:
    """A hardware type: "int" (width), "array" (count, elem), "struct"
    (fields), "uarray" (count, elem) or "inout" (elem)."""

    def __init__(self, kind, width=0, count=0, elem=None, fields=()):
        self.kind = kind
        self.width = width
        self.count = count
        self.elem = elem
        self.fields = list(fields)

    def bits(self):
        if self.kind == "int":
            return self.width
        if self.kind in ("array", "uarray"):
            return self.count * self.elem.bits()
        if self.kind == "struct":
            return sum(t.bits() for _, t in self.fields)
        return self.elem.bits()

    def field_offset(self, index):
        """(low bit, width) of field `index`: the first field is highest."""
        low = sum(t.bits() for _, t in self.fields[index + 1 :])
        return low, self.fields[index][1].bits()

    def field_index(self, name):
        return [n for n, _ in self.fields].index(name)


def split_top(text, sep=","):
    out, depth, cur, quote = [], 0, "", False
    for ch in text:
        if ch == '"':
            quote = not quote
        if not quote:
            if ch in "<([{":
                depth += 1
            elif ch in ">)]}":
                depth -= 1
        if ch == sep and depth == 0 and not quote:
            out.append(cur.strip())
            cur = ""
        else:
            cur += ch
    if cur.strip():
        out.append(cur.strip())
    return out


def parse_type(text):
    text = text.strip()
    m = re.fullmatch(r"i(\d+)", text)
    if m:
        return T("int", width=int(m.group(1)))
    m = re.fullmatch(r"!hw\.(u?array)<(\d+)x(.*)>", text)
    if m:
        return T(m.group(1), count=int(m.group(2)), elem=parse_type(m.group(3)))
    m = re.fullmatch(r"!hw\.inout<(.*)>", text)
    if m:
        return T("inout", elem=parse_type(m.group(1)))
    m = re.fullmatch(r"!hw\.typealias<[^,]*,(.*)>", text)
    if m:
        return parse_type(m.group(1))
    m = re.fullmatch(r"!hw\.struct<(.*)>", text)
    if m:
        fields = []
        for part in split_top(m.group(1)):
            name, ty = part.split(":", 1)
            fields.append((name.strip(), parse_type(ty)))
        return T("struct", fields=fields)
    raise ValueError(f"unsupported type {text}")


# -- generic-form parsing ------------------------------------------------------


class Op:
    def __init__(self):
        self.results = []
        self.name = ""
        self.operands = []
        self.props = {}
        self.attrs = {}
        self.regions = []
        self.operand_types = []
        self.result_types = []
        self.block_args = []


def scan_balanced(text, i, open_ch, close_ch):
    """Index just past the bracket that closes the one at text[i]."""
    depth, quote = 0, False
    while i < len(text):
        ch = text[i]
        if ch == '"' and text[i - 1] != "\\":
            quote = not quote
        elif not quote:
            if ch == open_ch:
                depth += 1
            elif ch == close_ch:
                depth -= 1
                if depth == 0:
                    return i + 1
        i += 1
    raise ValueError("unbalanced " + open_ch)


def parse_dict(text):
    out = {}
    for part in split_top(text):
        if "=" in part:
            k, v = part.split("=", 1)
            out[k.strip()] = v.strip()
        else:
            out[part.strip()] = "unit"
    return out


def parse_signature(text):
    """`(a, b) -> c` or `(a) -> (b, c)`: the operand and result types."""
    text = text.strip()
    end = scan_balanced(text, 0, "(", ")")
    ins = split_top(text[1 : end - 1])
    rest = text[end:].strip()
    assert rest.startswith("->"), text
    rest = rest[2:].strip()
    if rest.startswith("("):
        outs = split_top(rest[1:-1])
    else:
        outs = [rest]
    return ins, outs


def parse_op(line, lines, pos):
    """Parses the op starting on `line`; returns (op, next position)."""
    op = Op()
    s = line.strip()
    m = re.match(r"(%[\w$.]+)(?::(\d+))? = ", s)
    if m:
        if m.group(2):
            op.results = [f"{m.group(1)}#{k}" for k in range(int(m.group(2)))]
        else:
            op.results = [m.group(1)]
        s = s[m.end() :]
    m = re.match(r'"([\w.]+)"', s)
    op.name = m.group(1)
    s = s[m.end() :]
    end = scan_balanced(s, 0, "(", ")")
    op.operands = [x for x in split_top(s[1 : end - 1])]
    s = s[end:].lstrip()
    if s.startswith("<{"):
        end = scan_balanced(s, 1, "{", "}") + 1
        op.props = parse_dict(s[2 : end - 2])
        s = s[end:].lstrip()
    if s.startswith("({"):
        # Regions: blocks until the closing line `}) ...`.
        pos, regions, tail = parse_regions(lines, pos)
        op.regions = regions
        s = tail.lstrip()
    if s.startswith("{"):
        end = scan_balanced(s, 0, "{", "}")
        op.attrs = parse_dict(s[1 : end - 1])
        s = s[end:].lstrip()
    if s.startswith(":"):
        ins, outs = parse_signature(s[1:])
        op.operand_types = [parse_type(t) if t else None for t in ins]
        op.result_types = [parse_type(t) for t in outs if t and t != "()"]
    return op, pos


def parse_regions(lines, pos):
    regions = []
    while True:
        block, pos, closer = parse_block(lines, pos)
        regions.append(block)
        if closer.startswith("}, {"):
            continue
        return pos, regions, closer[2:]


def parse_block(lines, pos):
    """(ops and block arguments, next position, closing line)."""
    ops, args = [], []
    while pos < len(lines):
        line = lines[pos]
        s = line.strip()
        pos += 1
        if not s or s.startswith("#"):
            continue
        if s.startswith("}"):
            return (ops, args), pos, s
        if s.startswith("^bb"):
            if "(" not in s:
                continue
            inner = s[s.index("(") + 1 : s.rindex(")")]
            for a in split_top(inner):
                name, ty = a.split(":", 1)
                args.append((name.strip(), parse_type(ty)))
            continue
        op, pos = parse_op(line, lines, pos)
        ops.append(op)
    return (ops, args), pos, ""


def parse_design(text):
    lines = text.splitlines()
    for pos, line in enumerate(lines):
        if line.startswith('"builtin.module"'):
            (ops, _), _, _ = parse_block(lines, pos + 1)
            return ops
    raise ValueError("no builtin.module")
