#!/usr/bin/env python3
"""Splices the trace text that sv-trace-iverilog put into a module into a
SystemVerilog file, so that a simulator can run it.

Usage: splice_trace.py MLIR_FILE MODULE TEMPLATE OUTPUT

Takes the string of the first sv.verbatim in the body of hw.module @MODULE of
MLIR_FILE, decodes the MLIR string escapes, and writes TEMPLATE to OUTPUT with
the line holding only "// TRACE" replaced by the decoded text.
"""

import re
import sys

_ESCAPES = {"\\": "\\", '"': '"', "n": "\n", "t": "\t"}


def decode(body):
    """Decodes the escapes of an MLIR string literal's body."""
    out = []
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        nxt = body[i + 1]
        if nxt in _ESCAPES:
            out.append(_ESCAPES[nxt])
            i += 2
        else:
            out.append(chr(int(body[i + 1 : i + 3], 16)))
            i += 3
    return "".join(out)


def main():
    mlir_file, module, template, output = sys.argv[1:]
    with open(mlir_file) as f:
        ir = f.read()
    start = re.search(r"hw\.module @" + re.escape(module) + r"\b", ir)
    if not start:
        sys.exit("no hw.module @" + module)
    verbatim = re.compile(r'sv\.verbatim "((?:[^"\\]|\\.)*)"')
    match = verbatim.search(ir, start.end())
    if not match:
        sys.exit("no sv.verbatim after hw.module @" + module)
    text = decode(match.group(1))

    with open(template) as f:
        lines = f.read().splitlines(keepends=True)
    with open(output, "w") as f:
        for line in lines:
            f.write(text if line.strip() == "// TRACE" else line)


if __name__ == "__main__":
    main()
