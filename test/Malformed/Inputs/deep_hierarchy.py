#!/usr/bin/env python3
"""Prints a chain of N modules, each instantiating the next.

  deep_hierarchy.py N

Every module passes its clock and an inout port down to the next, holds an
always block and an assertion; the last one drives the inout port. M0 asks
for the hierarchy file h.json.
"""
import sys

n = int(sys.argv[1])
for k in range(n + 1):
    attrs = (
        " attributes {firrtl.moduleHierarchyFile = " '[#hw.output_file<"h.json">]}'
        if k == 0
        else ""
    )
    print(f"hw.module @M{k}(in %clk : i1, inout %io : i1){attrs} {{")
    print("  %v = sv.read_inout %io : !hw.inout<i1>")
    print("  %r = sv.reg : !hw.inout<i1>")
    print("  sv.always posedge %clk {\n    sv.passign %r, %v : i1\n  }")
    print("  sv.assert.concurrent posedge %clk, %v : i1")
    if k < n:
        print(
            f'  hw.instance "u" @M{k + 1}(clk: %clk : i1, io: %io : '
            "!hw.inout<i1>) -> ()"
        )
    else:
        print("  sv.assign %io, %clk : i1")
    print("}")
