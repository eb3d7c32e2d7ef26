#!/usr/bin/env python3
"""Prints modules whose input port has an hw type nested N levels deep.

  nest_types.py N [KIND...]

One -split-input-file chunk per kind (default: every kind and a mix of all):
array, uarray, struct, typealias and inout wrap i1 N times. The inout
chunk has N-1 levels of arrays inside one inout, so that it is a valid port
type when short enough.
"""
import sys

WRAP = {
    "array": lambda t: f"!hw.array<1x{t}>",
    "uarray": lambda t: f"!hw.uarray<1x{t}>",
    "struct": lambda t: f"!hw.struct<a: {t}>",
    "typealias": lambda t: f"!hw.typealias<@ns::@t, {t}>",
}


def nested(kinds, n):
    t = "i1"
    for k in range(n):
        t = WRAP[kinds[k % len(kinds)]](t)
    return t


n = int(sys.argv[1])
kinds = sys.argv[2:] or ["array", "uarray", "struct", "typealias", "inout", "mix"]
chunks = []
for kind in kinds:
    if kind == "inout":
        ty = "!hw.inout<" + nested(["array"], n - 1) + ">"
        chunks.append(
            f"hw.module @{kind}(inout %a : {ty[len('!hw.inout<'):-1]})"
            f" {{\n  %r = sv.read_inout %a : {ty}\n}}"
        )
    elif kind == "mix":
        chunks.append(f"hw.module @{kind}(in %a : {nested(list(WRAP), n)}) {{}}")
    else:
        chunks.append(f"hw.module @{kind}(in %a : {nested([kind], n)}) {{}}")
print("\n// -----\n".join(chunks))
