#!/usr/bin/env python3
"""Prints a module whose always block holds N nested sv.if statements.

  nest.py N [generic]

With "generic", the statements are written in the generic operation form,
which the parser reads without the sv region parsers.
"""
import sys

n = int(sys.argv[1])
generic = len(sys.argv) > 2 and sys.argv[2] == "generic"
print("hw.module @Deep(in %c : i1) {")
print("  %r = sv.reg : !hw.inout<i1>")
print("  sv.always posedge %c {")
if generic:
    print('"sv.if"(%c) ({\n' * n, end="")
    print("sv.passign %r, %c : i1")
    print("}, {}) : (i1) -> ()\n" * n, end="")
else:
    print("sv.if %c {\n" * n, end="")
    print("sv.passign %r, %c : i1")
    print("}\n" * n, end="")
print("  }")
print("}")
