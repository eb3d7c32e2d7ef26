#!/usr/bin/env python3
"""Checks the hierarchy JSON that hw-export-module-hierarchy writes.

Reads svt-opt output on standard input and, for every sv.verbatim inside an
emit.file, unescapes the text and checks it:

- it is valid JSON, every node has exactly the keys "instance_name",
  "module_name" and "instances" in that order, and the text is laid out
  exactly as a JSON writer with an indentation of 2 lays it out, with nothing
  after the closing brace;
- every name is one "{{N}}" placeholder, numbered in depth-first pre-order
  (the root uses 0 twice), and every N has an entry in the symbol list: a
  module reference for module names, an inner reference for instances.

Then it replaces every placeholder with the name of its entry, parses the
result again and prints, per file, one line per node: the instance and the
module, indented two spaces per level. With --text it prints the unescaped
text instead, followed by "<end>" right after its last character.
"""

import json
import re
import sys

FILE_RE = re.compile(r'^\s*emit\.file "([^"]*)"')
VERBATIM_RE = re.compile(
    r'sv\.verbatim "((?:[^"\\]|\\.)*)"(?: \{symbols = \[(.*)\]\})?'
)
SYMBOL_RE = re.compile(r"#hw\.innerNameRef<@([\w$.]+)::@([\w$.]+)>|@([\w$.]+)")
PLACEHOLDER_RE = re.compile(r"\{\{(\d+)\}\}")
KEYS = ["instance_name", "module_name", "instances"]


class CheckError(Exception):
    pass


def unescape(text):
    """Undoes the escaping of an MLIR string literal."""
    out = bytearray()
    i = 0
    while i < len(text):
        c = text[i]
        if c != "\\":
            out += c.encode()
            i += 1
            continue
        nxt = text[i + 1]
        simple = {"\\": "\\", '"': '"', "n": "\n", "t": "\t"}
        if nxt in simple:
            out += simple[nxt].encode()
            i += 2
        else:
            out.append(int(text[i + 1 : i + 3], 16))
            i += 3
    return out.decode()


def parse_symbols(text):
    """Returns the symbol list as (kind, name) pairs."""
    symbols = []
    for match in SYMBOL_RE.finditer(text or ""):
        if match.group(3):
            symbols.append(("module", match.group(3)))
        else:
            symbols.append(("inner", match.group(1) + "::" + match.group(2)))
    return symbols


def ordered_object(pairs):
    if [key for key, _ in pairs] != KEYS:
        raise CheckError(
            "node keys are %s, expected %s" % ([key for key, _ in pairs], KEYS)
        )
    return dict(pairs)


def placeholder_number(value):
    match = PLACEHOLDER_RE.fullmatch(value) if isinstance(value, str) else None
    if not match:
        raise CheckError("%r is not a single placeholder" % (value,))
    return int(match.group(1))


def check_numbers(root, symbols):
    """Checks pre-order numbering and the kinds of the referenced entries."""
    if (
        placeholder_number(root["instance_name"]) != 0
        or placeholder_number(root["module_name"]) != 0
    ):
        raise CheckError("the root's names are not {{0}}")
    if not symbols or symbols[0][0] != "module":
        raise CheckError("entry 0 is not a module reference")
    expected = [1]

    def visit(node):
        for child in node["instances"]:
            inst = placeholder_number(child["instance_name"])
            mod = placeholder_number(child["module_name"])
            if (inst, mod) != (expected[0], expected[0] + 1):
                raise CheckError(
                    "placeholders %d and %d found where %d and "
                    "%d belong" % (inst, mod, expected[0], expected[0] + 1)
                )
            expected[0] += 2
            if mod >= len(symbols):
                raise CheckError("placeholder %d has no symbol" % mod)
            if symbols[inst][0] != "inner" or symbols[mod][0] != "module":
                raise CheckError("entries %d and %d have the wrong kinds" % (inst, mod))
            visit(child)

    visit(root)
    if expected[0] != len(symbols):
        raise CheckError("%d symbols for %d placeholders" % (len(symbols), expected[0]))


def print_tree(node, depth):
    print("%s%s -> %s" % ("  " * depth, node["instance_name"], node["module_name"]))
    for child in node["instances"]:
        print_tree(child, depth + 1)


def check(text, symbols):
    raw = json.loads(text, object_pairs_hook=ordered_object)
    if json.dumps(raw, indent=2) != text:
        raise CheckError("the text is not laid out with an indentation of 2")
    check_numbers(raw, symbols)
    named = PLACEHOLDER_RE.sub(lambda m: symbols[int(m.group(1))][1], text)
    return json.loads(named, object_pairs_hook=ordered_object)


def main():
    text_mode = "--text" in sys.argv[1:]
    current_file = None
    found = 0
    for line in sys.stdin:
        file_match = FILE_RE.match(line)
        if file_match:
            current_file = file_match.group(1)
            continue
        match = VERBATIM_RE.search(line)
        if not match or current_file is None:
            continue
        found += 1
        text = unescape(match.group(1))
        print("file %s" % current_file)
        if text_mode:
            print(text + "<end>")
            continue
        try:
            print_tree(check(text, parse_symbols(match.group(2))), 0)
        except (CheckError, ValueError) as error:
            print("error in %s: %s" % (current_file, error), file=sys.stderr)
            return 1
    if not found:
        print("no sv.verbatim inside an emit.file", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
