"""The IR of a design read as text: the top's ports, the external modules,
and the structural post-conditions that the passes promise (no packed
arrays after hw-legalize-modules, masked assertions, no externals, no inout
ports)."""

import re

from ..emit.generic_ir import split_top

ASSERTION = re.compile(r"^\s*sv\.(?:assert|assume|cover)(?:_property|\.concurrent)\b")


PORT = re.compile(
    r'^(in|out|inout)\s+(?:%([\w$.]+)(?:\s+"([^"]*)")?|"([^"]*)"|([\w$.]+))\s*:\s*(\S+)'
)


def module_ports(ir, name):
    """[(direction, name, width)] of `hw.module @name` in printed IR."""
    m = re.search(
        r"^\s*hw\.module @" + re.escape(name) + r"(?:<[^>]*>)?\((.*)\)", ir, re.M
    )
    if not m:
        return None
    # The header ends at the parenthesis that closes the port list.
    text, depth = m.group(1), 0
    for i, ch in enumerate(text):
        if ch == "(":
            depth += 1
        elif ch == ")":
            if depth == 0:
                text = text[:i]
                break
            depth -= 1
    ports = []
    for part in split_top(text):
        p = PORT.match(part)
        if not p:
            continue
        direction = p.group(1)
        pname = p.group(3) or p.group(2) or p.group(4) or p.group(5)
        ty = p.group(6)
        width = int(ty[1:]) if re.fullmatch(r"i\d+", ty) else None
        ports.append((direction, pname, width))
    return ports


def externs_of(ir):
    return set(re.findall(r"^\s*hw\.module\.extern @([\w$.]+)", ir, re.M))


def structure_problems(ir, checks, macro="SYNTHESIS"):
    """Post-conditions of `checks` that the printed IR breaks."""
    problems = []
    lines = ir.splitlines()
    if "no-packed-arrays" in checks:
        for n, line in enumerate(lines, 1):
            if "!hw.array<" in line:
                problems.append(f"packed array left at line {n}: {line.strip()}")
                break
    if "no-clocked-property" in checks:
        for n, line in enumerate(lines, 1):
            if re.match(
                r"^\s*sv\.(assert|assume|cover)_property .* on (posedge|negedge|edge) ",
                line,
            ) or re.match(r"^\s*sv\.(assert|assume|cover)\.concurrent ", line):
                problems.append(f"clocked property assertion left at line {n}")
                break
    if "no-externs" in checks and externs_of(ir):
        problems.append("external module left: " + ", ".join(sorted(externs_of(ir))))
    if "no-inout-ports" in checks:
        for n, line in enumerate(lines, 1):
            if re.match(r"^\s*hw\.module @", line) and re.search(
                r"[(,]\s*inout ", line
            ):
                problems.append(f"inout port left at line {n}")
                break
    if "masked-delete" in checks:
        for n, line in enumerate(lines, 1):
            if ASSERTION.match(line):
                problems.append(f"assertion left at line {n}")
                break
    if "masked-ifdef" in checks:
        syms = set()
        for sym, vname in re.findall(
            r'^\s*sv\.macro\.decl @([\w$.]+)(?:\[[^\]]*\])?(?:\s*\("([^"]*)"\))?',
            ir,
            re.M,
        ):
            if (vname or sym) == macro:
                syms.add(sym)
        stack = []  # (header, in else branch)
        for n, line in enumerate(lines, 1):
            s = line.strip()
            if s == "}":
                if stack:
                    stack.pop()
                continue
            if s.startswith("} else {"):
                if stack:
                    stack[-1] = (stack[-1][0], True)
                continue
            if ASSERTION.match(line):
                guarded = any(
                    else_
                    and re.match(r"sv\.ifdef(?:\.procedural)? @([\w$.]+) ", h)
                    and re.match(r"sv\.ifdef(?:\.procedural)? @([\w$.]+) ", h).group(1)
                    in syms
                    for h, else_ in stack
                )
                if not guarded:
                    problems.append(
                        f"assertion not under an ifdef on {macro} at line {n}"
                    )
                    break
            if s.endswith("{"):
                stack.append((s, False))
    return problems
