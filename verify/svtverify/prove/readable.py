"""Readable text: exact rewrites of the emitted Verilog for constructs that
Yosys 0.23's reader rejects or misreads but that have a plain equivalent.
Each keeps the line numbers, so that a reader error still names the source
line; readable_text lists them with the limitation each works around.
"""

import re

# A concurrent assertion on one clock edge, joined onto one line:
# "label: assert property (@(posedge clk) expr); // design.mlir:3:5".
CLOCKED_ASSERTION = re.compile(
    r"^(\s*)((?:[A-Za-z_]\w*\s*:\s*)?)(assert|assume|cover)\s+property\s*"
    r"\(\s*@\(\s*(posedge|negedge)\s+([A-Za-z_][\w$]*)\s*\)\s*(.*)\);"
    r"\s*(//.*)?$"
)

# The first line of a concurrent assertion with its own clocking event.
ASSERTION_START = re.compile(
    r"^\s*(?:[A-Za-z_]\w*\s*:\s*)?(?:assert|assume|cover)\s+property\s*\(\s*@"
)

# The end of a statement, before an optional location comment.
STATEMENT_END = re.compile(r";\s*(//.*)?$")


# A net of a packed struct type: "wire struct packed {...} name;".
STRUCT_NET = re.compile(r"^(\s*)wire\s+(struct\s+packed\b)")

# A casez statement with its selector: "casez (sel)" on a line of its own.
CASEZ = re.compile(r"(?m)^(\s*casez \()(.*)\)[ \t]*$")


# A two-dimensional packed array declaration: "logic [3:0][7:0] name" (also
# a port's, after its direction, or wire and reg).
PACKED_ARRAY = re.compile(
    r"\b(logic|wire|reg)(\s*)\[\s*(\d+)\s*:\s*0\s*\]\s*\[\s*(\d+)\s*:\s*0\s*\]"
    r"(\s*)([A-Za-z_]\w*)(?=\s*[;,=)\n])"
)


# A statement after the labels of a case item on its line ("2'b0?, 3: ").
CASE_LABEL = re.compile(
    r"(?m)^\s*(?:default|(?:[A-Za-z_]\w*|\d*'[sS]?[bBoOdDhH][0-9a-fA-F_xXzZ?]+|\d+)"
    r"(?:\s*,\s*(?:[A-Za-z_]\w*|\d*'[sS]?[bBoOdDhH][0-9a-fA-F_xXzZ?]+|\d+))*)"
    r"\s*:\s*(?://[^\n]*\s*)*\Z"
)


def closing_bracket(text, start):
    """The index of the "]" that closes the "[" at start, or -1."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == "[":
            depth += 1
        elif text[i] == "]":
            depth -= 1
            if depth == 0:
                return i
    return -1


def top_level_split(text, separators):
    """(left, separator, right) at the first separator outside brackets and
    parentheses, or None."""
    depth = 0
    for i, ch in enumerate(text):
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        elif depth == 0:
            for sep in separators:
                if text.startswith(sep, i):
                    return text[:i], sep, text[i + len(sep) :]
    return None


def literal(text):
    """The value of a Verilog integer literal ("5", "3'h2", "2'b01"), or
    None."""
    match = re.fullmatch(r"\s*(?:\d*'[sS]?([bdhoBDHO]))?([0-9a-fA-F_]+)\s*", text)
    if not match:
        return None
    base = {"b": 2, "o": 8, "d": 10, "h": 16}[(match.group(1) or "d").lower()]
    try:
        return int(match.group(2).replace("_", ""), base)
    except ValueError:
        return None


def flatten_selects(body, name, count, width):
    """Rewrites every select of the packed array `name` (`count` elements of
    `width` bits, element k at bits k*width and up, as for [N-1:0][W-1:0])
    into a select of the flat vector; None when a select has a form this
    does not handle. A dynamic element read becomes a choice among the
    elements (x past the end), which costs the SAT model far less than the
    multiplication of an index; a dynamic element write keeps one."""
    out = []
    pos = 0
    pattern = re.compile(r"(?<![\w.$])%s\b(\s*)\[" % re.escape(name))
    w = width

    def sized(expr):
        """`expr` as an operand of its own width. An index is sized by
        itself, but once compared with or added to a 32-bit number it would
        take that width first, and `~i` would no longer be the index."""
        return expr if literal(expr) is not None else "{%s}" % expr

    def element(index, inner):
        """The flat select of element `index` (a constant) and, within it,
        `inner` ("" for the whole element)."""
        return "%s[%s]" % (
            name,
            inner % (index * w) if inner else "%d +: %d" % (index * w, w),
        )

    while True:
        match = pattern.search(body, pos)
        if not match:
            break
        first = match.end() - 1
        end = closing_bracket(body, first)
        if end < 0:
            return None
        # An index may itself select from the array (`a[a[i]]`).
        index = flatten_selects(body[first + 1 : end], name, count, width)
        if index is None:
            return None
        second = None
        after = end + 1
        if after < len(body) and body[after] == "[":
            second_end = closing_bracket(body, after)
            if second_end < 0:
                return None
            second = flatten_selects(body[after + 1 : second_end], name, count, width)
            if second is None:
                return None
            after = second_end + 1
        # A location comment may stand between the statement before and
        # the target.
        written = re.match(r"\s*<?=(?!=)", body[after:]) and (
            re.search(
                r"(^|;|\bbegin|\belse|\))\s*(?://[^\n]*\s*)*$", body[: match.start()]
            )
            or CASE_LABEL.search(body[: match.start()])
        )
        split = top_level_split(index, ("+:", "-:", ":"))
        inner = None
        if second is not None:
            parts = top_level_split(second, ("+:", "-:", ":"))
            if parts is None:
                inner = "%%d + %s" % sized(second).replace("%", "%%")
            elif parts[1] == ":":
                high, _, low = parts
                inner = "%%d + %s +: (%s)-(%s)+1" % tuple(
                    x.replace("%", "%%") for x in (sized(low), high, low)
                )
            else:
                return None
        if split is None:
            constant = literal(index)
            if constant is not None:
                text = element(constant, inner)
            elif written:
                # A write keeps a multiplication: of an element, or of one
                # bit of it; a write to a range within an element is a form
                # this does not handle.
                if second is not None and parts is not None:
                    return None
                tail = "+: %d" % w if second is None else "+ %s" % sized(second)
                text = "%s[%s*%d %s]" % (name, sized(index), w, tail)
            else:
                choice = "%d'bx" % (w if inner is None else 1)
                if inner is not None and parts is not None:
                    high, _, low = parts
                    choice = "{(%s)-(%s)+1{1'bx}}" % (high, low)
                for k in reversed(range(count)):
                    choice = "%s == %d ? %s : %s" % (
                        sized(index),
                        k,
                        element(k, inner),
                        choice,
                    )
                text = "(%s)" % choice
        elif second is None and split[1] == ":":
            high, low = literal(split[0]), literal(split[2])
            if high is None or low is None:
                return None
            text = "%s[%d:%d]" % (name, (high + 1) * w - 1, low * w)
        elif second is None:
            base, sep, length = split
            start, size = literal(base), literal(length)
            if size is None:
                return None
            if start is not None:
                first_bit = start * w if sep == "+:" else start * w + w - 1
                text = "%s[%d %s %d]" % (name, first_bit, sep, size * w)
            else:
                offset = (
                    "%s*%d" % (sized(base), w)
                    if sep == "+:"
                    else "%s*%d+%d" % (sized(base), w, w - 1)
                )
                text = "%s[%s %s %d]" % (name, offset, sep, size * w)
        else:
            return None
        out.append(body[pos : match.start()] + text)
        pos = after
    out.append(body[pos:])
    return "".join(out)


def modules(text):
    """`text` cut before each `module` line: the first part is what comes
    before the first module, each other part one module."""
    return re.split(r"(?m)^(?=\s*module\b)", text)


def flatten_packed_arrays(text):
    """Turns two-dimensional packed arrays, which Yosys's reader rejects,
    into flat vectors of the same bits, and their selects into selects of
    those bits (an element past the end reads as x either way). A module
    with a form of array this does not handle is left as it is."""
    parts = modules(text)
    for n, part in enumerate(parts):
        arrays = {}

        def declare(match):
            kind, space, count, bits, gap, name = match.groups()
            arrays[name] = (int(count) + 1, int(bits) + 1)
            total = (int(count) + 1) * (int(bits) + 1)
            return "%s%s[%d:0]%s%s" % (kind, space, total - 1, gap or " ", name)

        body = PACKED_ARRAY.sub(declare, part)
        if not arrays:
            continue
        for name, (count, width) in arrays.items():
            body = flatten_selects(body, name, count, width) if body else None
            if body is None:
                break
        if body is not None and not re.search(r"\]\s*\[\s*\d+\s*:", body):
            parts[n] = body
    return "".join(parts)


def header_end(module):
    """The offset just past the `;` that ends a module's header, or -1."""
    depth = 0
    for offset, char in enumerate(module):
        if char == "(":
            depth += 1
        elif char == ")":
            depth -= 1
        elif char == ";" and depth == 0:
            return offset + 1
    return -1


def unfold_casez(text):
    """Yosys's reader folds a casez on a constant selector ignoring the
    wildcard bits of its items, and so takes the wrong branch. Each casez
    selector of a module goes through a zero wire, which its front end does
    not fold and which leaves the value as it is."""
    parts = modules(text)
    for n, part in enumerate(parts):
        if not CASEZ.search(part):
            continue
        end = header_end(part)
        if end < 0:
            continue
        part = part[:end] + " wire signed formal_zero_ = 1'b0;" + part[end:]
        parts[n] = CASEZ.sub(r"\1formal_zero_ ^ (\2))", part)
    return "".join(parts)


def readable_text(text):
    """Rewrites the constructs that Yosys's reader rejects or misreads but
    that have a plain equivalent, keeping line numbers. Each works around
    one limitation of Yosys 0.23's read_verilog -sv:
    - it rejects a concurrent assertion with its own clocking event
      (`assert property (@(posedge clk) e)`): the same assertion in an
      always block on that edge checks the property at the same edges on
      the same sampled values;
    - it rejects a net of a packed struct type (`wire struct packed`): a
      variable of that type, which its one continuous assignment drives
      alike;
    - it rejects packed arrays of two dimensions: a flat vector of the same
      bits (flatten_packed_arrays);
    - it folds a casez on a constant selector ignoring the wildcard bits of
      its items: the selector is read through a zero wire (unfold_casez)."""

    def rewrite(match):
        indent, label, kind, edge, clock, body, comment = match.groups()
        return "%salways @(%s %s) %s%s property (%s);%s" % (
            indent,
            edge,
            clock,
            label,
            kind,
            body,
            " " + comment if comment else "",
        )

    lines = []
    source = text.split("\n")
    n = 0
    while n < len(source):
        line = source[n]
        n += 1
        # An assertion wrapped over several lines is joined onto its first;
        # the lines it took stay, empty, so that the line numbers hold.
        joined = 0
        if ASSERTION_START.match(line):
            while not STATEMENT_END.search(line) and n < len(source):
                line += " " + source[n].strip()
                n += 1
                joined += 1
        line = CLOCKED_ASSERTION.sub(rewrite, line)
        lines.append(STRUCT_NET.sub(r"\1\2", line))
        lines.extend([""] * joined)
    return unfold_casez(flatten_packed_arrays("\n".join(lines)))


# A declaration of a packed array of two or more dimensions, whatever its
# bounds: "[1:0][3:0][7:0] name" (a port's, a net's or a variable's).
MULTI_PACKED = re.compile(
    r"(?:\[[^\[\]\n]*\]\s*){2,}([A-Za-z_]\w*)(?=\s*(?:\[[^\n;]*\]\s*)?[;,=)\n])"
)
SIMPLE_INDEX = re.compile(
    r"\s*(?:[A-Za-z_][\w$]*|\d+|\d*'[sS]?[bdhoBDHO][0-9a-fA-F_xXzZ]+)\s*"
)


def sized_index_selects(body, names):
    """Puts each index of a select of the arrays `names` that is an
    expression (not a name or a literal) into a concatenation, which has the
    index's own width; a part-select's base alike. Returns the text, or None
    when an index is signed (the concatenation would make it unsigned)."""
    pattern = re.compile(
        r"(?<![\w.$])(?:%s)\b\s*\[" % "|".join(re.escape(n) for n in sorted(names))
    )
    out = []
    pos = 0
    while True:
        match = pattern.search(body, pos)
        if not match:
            break
        out.append(body[pos : match.end() - 1])
        at = match.end() - 1
        # Every select that follows the name: a[i][j][k +: 2].
        while at < len(body) and body[at] == "[":
            end = closing_bracket(body, at)
            if end < 0:
                return None
            inner = sized_index_selects(body[at + 1 : end], names)
            if inner is None or re.search(r"\$signed\b|\bsigned\b", inner):
                return None
            split = top_level_split(inner, ("+:", "-:", ":"))
            if split is None:
                if not SIMPLE_INDEX.fullmatch(inner):
                    inner = "{%s}" % inner
            elif split[1] != ":" and not SIMPLE_INDEX.fullmatch(split[0]):
                inner = "{%s}%s%s" % (split[0], split[1], split[2])
            out.append("[%s]" % inner)
            at = end + 1
            while at < len(body) and body[at] in " \t" and body[at + 1 : at + 2] == "[":
                at += 1
        pos = at
    out.append(body[pos:])
    return "".join(out)


def sized_indices(text):
    """For Yosys 0.55's reader: an index that is an expression on a packed
    array of two or more dimensions (`a[~i]`, `a[i + 2'd1]`) reads as x
    there, as if the expression had been widened before it was evaluated;
    inside a concatenation, which is sized by itself, it reads right.
    Returns the text, or None for a module whose index such an array is
    signed (left unread rather than misread)."""
    parts = modules(text)
    for n, part in enumerate(parts):
        names = set(MULTI_PACKED.findall(part))
        if not names:
            continue
        body = sized_index_selects(part, names)
        if body is None:
            return None
        parts[n] = body
    return "".join(parts)
