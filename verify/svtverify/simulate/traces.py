"""Traces of a simulation and their comparison under the 4-state rules: a
bit that is x before a pass may be anything after it (a refinement); a bit
that is z, a released line, must stay z, since driving it would fight
whoever else drives the net; every other bit, and the assertion failures of
each cycle, must be equal.
"""

import re


INSTANCE = re.compile(r"(?:u|ext)\d+")  # instance names of svtverify.designs.sim
LABEL = re.compile(r"chk\d+")  # assertion labels of svtverify.designs.sim
VL_ASSERT = re.compile(r"%Error: .*?: Assertion failed in (\S+?):? (.*)$")


def assertion_key(scope):
    """The instance path and label of a failing assertion. Named blocks that
    an emitter makes differ from run to run and are dropped; an assertion
    without a label is "?" in its instance."""
    parts = scope.split(".")
    path = [p for p in parts[:-1] if INSTANCE.fullmatch(p)]
    label = parts[-1] if LABEL.fullmatch(parts[-1]) else "?"
    return ".".join(path + [label])


def parse_trace(text, names):
    """[(values dict, sorted assertion failures)] per printed cycle."""
    cycles = []
    pending = []
    for line in text.splitlines():
        if line.startswith("C "):
            parts = line.split()
            values = dict(zip(names, parts[2:]))
            cycles.append((values, sorted(pending)))
            pending = []
            continue
        m = VL_ASSERT.search(line)
        if m:
            pending.append(assertion_key(m.group(1)))
    return cycles


def compare(before, after, known=None):
    """(first difference or None, refined bits) of two traces. Bits that are x
    in `known` (default: `before`) may differ. A z bit of `before` must be z
    after; with a separate `known` (the 4-state trace that decides which bits
    of two 2-state traces count, where z cannot show) a z bit of `known` may
    differ like an x bit."""
    unknown = "xXzZ" if known is not None else "xX"
    known = known if known is not None else before
    refined = 0
    if len(before) != len(after):
        return (f"{len(before)} cycles before, {len(after)} after", refined)
    for cyc, ((bv, ba), (av, aa), (kv, _)) in enumerate(zip(before, after, known)):
        for name, bbits in bv.items():
            abits = av.get(name)
            kbits = kv.get(name, bbits)
            if abits is None or len(abits) != len(bbits):
                return (
                    f"cycle {cyc}: output {name} is {abits!r}, was {bbits}",
                    refined,
                )
            for k, (b, a, kb) in enumerate(zip(bbits, abits, kbits)):
                if kb in unknown:
                    if a != b:
                        refined += 1
                    continue
                if a != b:
                    return (
                        f"cycle {cyc}: output {name} is {abits}, was {bbits}",
                        refined,
                    )
        if ba != aa:
            return (f"cycle {cyc}: assertion failures {aa}, were {ba}", refined)
    return (None, refined)
