#!/usr/bin/env python3
"""A chain of instances N modules deep for hw-export-module-hierarchy.

  chain.py design N    prints the design: M0 (the top, asking for h.json)
                       instantiates M1 as u, M1 instantiates M2, ..., MN.
  chain.py check N     reads svt-opt's output on standard input and checks
                       that h.json holds exactly the document of that chain,
                       laid out as a JSON writer with an indentation of 2
                       does, with its symbol list; prints one line saying so.

The expected text is built without recursion, since a recursive JSON reader
would give up long before the chain ends.
"""

import re
import sys


def design(n):
    print(
        "hw.module @M0() attributes {firrtl.moduleHierarchyFile = "
        '[#hw.output_file<"h.json">]} {'
    )
    print('  hw.instance "u" @M1() -> ()')
    print("}")
    for k in range(1, n):
        print(f"hw.module @M{k}() {{")
        print(f'  hw.instance "u" @M{k + 1}() -> ()')
        print("}")
    print(f"hw.module @M{n}() {{}}")


def expected(n):
    lines = []
    for k in range(n + 1):
        pad = " " * (4 * k)
        names = (0, 0) if k == 0 else (2 * k - 1, 2 * k)
        lines.append(pad + "{")
        lines.append(pad + f'  "instance_name": "{{{{{names[0]}}}}}",')
        lines.append(pad + f'  "module_name": "{{{{{names[1]}}}}}",')
        lines.append(pad + '  "instances": ' + ("[]" if k == n else "["))
    for k in range(n, -1, -1):
        pad = " " * (4 * k)
        if k < n:
            lines.append(pad + "  ]")
        lines.append(pad + "}")
    symbols = ["@M0"]
    for k in range(n):
        symbols += [f"#hw.innerNameRef<@M{k}::@u>", f"@M{k + 1}"]
    return "\n".join(lines), ", ".join(symbols)


def check(n):
    out = sys.stdin.read()
    m = re.search(
        r'emit\.file "h\.json" \{\n\s*sv\.verbatim "((?:[^"\\]|\\.)*)"'
        r" \{symbols = \[(.*)\]\}",
        out,
    )
    if not m:
        sys.exit("chain: no h.json with a verbatim text in the output")
    text = re.sub(r"\\([0-9A-Fa-f]{2})", lambda e: chr(int(e.group(1), 16)), m.group(1))
    want_text, want_symbols = expected(n)
    if text != want_text:
        at = next(
            k
            for k in range(min(len(text), len(want_text)) + 1)
            if text[k : k + 1] != want_text[k : k + 1]
        )
        sys.exit(
            f"chain: text differs at byte {at}: {text[at:at + 60]!r} "
            f"instead of {want_text[at:at + 60]!r}"
        )
    if m.group(2) != want_symbols:
        sys.exit("chain: the symbol list differs")
    print(f"chain of {n} instances: as expected")


if __name__ == "__main__":
    {"design": design, "check": check}[sys.argv[1]](int(sys.argv[2]))
