"""The miter: the ports of both sides paired (an inout P before becomes
P_rd and/or P_wr after hw-eliminate-inout-ports; --map renames), the
verification statements turned into observed outputs, and the module that
drives both sides from one set of inputs and compares every output bit,
where a gold bit that is x matches anything.
"""

import collections
import re


def verilog_name(name):
    """A Verilog identifier for a name that may hold dots or brackets."""
    if re.fullmatch(r"[A-Za-z_][A-Za-z0-9_$]*", name):
        return name
    return "\\" + name + " "


# What each verification cell reports per cycle: the port prefix of its
# observation bit and whether the bit is "enabled and false" (a failing
# assert or assume) or "enabled and true" (a cover hit).
OBSERVED = {
    "$assert": ("__assert_fail_", True),
    "$assume": ("__assume_fail_", True),
    "$cover": ("__cover_hit_", False),
}
OBSERVED_LABELS = {
    "__assert_fail_": "failing asserts",
    "__assume_fail_": "failing assumes",
    "__cover_hit_": "cover hits",
}


def observe_assertions(rtlil):
    """Replaces every assert, assume and cover cell by logic driving a new
    output port that is 1 when the statement is enabled and its condition
    is false (assert, assume) or true (cover). Returns the new text and the
    names of the new ports."""
    out = []
    lines = rtlil.splitlines()
    ports = []
    i = 0
    port_number = 100000
    while i < len(lines):
        line = lines[i]
        match = re.match(r"^(\s*)cell (\$assert|\$assume|\$cover) \S+$", line)
        if not match:
            out.append(line)
            i += 1
            continue
        indent, kind = match.groups()
        connections = {}
        i += 1
        while lines[i].strip() != "end":
            conn = re.match(r"^\s*connect \\(\w+) (.*)$", lines[i])
            if conn:
                connections[conn.group(1)] = conn.group(2)
            i += 1
        i += 1
        prefix, on_false = OBSERVED[kind]
        number = len(ports)
        name = "%s%d" % (prefix, number)
        ports.append(name)
        condition = connections["A"]
        port_number += 1
        out.append(f"{indent}wire output {port_number} \\{name}")
        if on_false:
            condition = "$__observe_not_%d" % number
            out += [
                f"{indent}wire {condition}",
                f"{indent}cell $not $__observe_not_cell_{number}",
                f"{indent}  parameter \\A_SIGNED 0",
                f"{indent}  parameter \\A_WIDTH 1",
                f"{indent}  parameter \\Y_WIDTH 1",
                f"{indent}  connect \\A {connections['A']}",
                f"{indent}  connect \\Y {condition}",
                f"{indent}end",
            ]
        out += [
            f"{indent}cell $and $__observe_and_cell_{number}",
            f"{indent}  parameter \\A_SIGNED 0",
            f"{indent}  parameter \\A_WIDTH 1",
            f"{indent}  parameter \\B_SIGNED 0",
            f"{indent}  parameter \\B_WIDTH 1",
            f"{indent}  parameter \\Y_WIDTH 1",
            f"{indent}  connect \\A {connections['EN']}",
            f"{indent}  connect \\B {condition}",
            f"{indent}  connect \\Y \\{name}",
            f"{indent}end",
        ]
    return "\n".join(out) + "\n", ports


def is_observation(name):
    return name.startswith(tuple(OBSERVED_LABELS))


def map_ports(gold, gate, read_suffix, write_suffix, renames):
    """Pairs the ports of both sides.

    Returns (inputs, compares, gold_conns, gate_conns, extra) or raises
    ValueError naming the port that has no counterpart. inputs are the
    miter's inputs (name, width); compares are (label, gold wire, gate wire,
    width); *_conns map each side's port to the miter expression it is
    connected to; extra are the miter's local wires (name, width).

    An inout port P of the gold top is mapped by what the gate top has:
    - inout P again: when neither side drives it, both read one shared
      input; when both drive it, the values driven are compared;
    - P<write suffix> (output) and maybe P<read suffix> (input): gold drives
      P, the value is compared with the gate's output, and the gate's input
      reads it back (what the net would carry);
    - only P<read suffix>: gold only reads P; both read one shared input;
    - neither: the port had no users; gold's P reads a free input.
    """
    inputs, compares, extra = [], [], []
    gold_conns, gate_conns = {}, {}
    used = set()

    def gate_port(name, direction, width):
        target = renames.get(name, name)
        entry = gate.ports.get(target)
        if entry != (direction, width):
            have = "%s %d bits" % entry if entry else "nothing"
            raise ValueError(
                "port %s (%s, %d bits) before, %s after"
                % (name, direction, width, have)
            )
        used.add(target)
        return target

    for name in gold.port_order:
        direction, width = gold.ports[name]
        if is_observation(name) or name in gold.registers:
            continue
        if direction == "input":
            target = gate_port(name, "input", width)
            inputs.append((name, width))
            gold_conns[name] = "in_" + name
            gate_conns[target] = "in_" + name
        elif direction == "output":
            target = gate_port(name, "output", width)
            extra += [("gold_" + name, width), ("gate_" + name, width)]
            gold_conns[name] = "gold_" + name
            gate_conns[target] = "gate_" + name
            compares.append((name, "gold_" + name, "gate_" + name, width))
        else:
            target = renames.get(name, name)
            if gate.ports.get(target, ("",))[0] == "inout":
                gate_port(name, "inout", width)
                if gold.driven[name] != gate.driven[target]:
                    raise ValueError("inout %s is driven on one side only" % name)
                if not gold.driven[name]:
                    inputs.append((name, width))
                    gold_conns[name] = gate_conns[target] = "in_" + name
                else:
                    extra += [("gold_" + name, width), ("gate_" + name, width)]
                    gold_conns[name] = "gold_" + name
                    gate_conns[target] = "gate_" + name
                    compares.append((name, "gold_" + name, "gate_" + name, width))
                continue
            read, write = name + read_suffix, name + write_suffix
            has_read = gate.ports.get(read) == ("input", width)
            has_write = gate.ports.get(write) == ("output", width)
            if has_write != gold.driven[name]:
                raise ValueError(
                    "inout %s is %s before but has %s output after"
                    % (
                        name,
                        "driven" if gold.driven[name] else "not driven",
                        "a" if has_write else "no",
                    )
                )
            if has_write:
                used.add(write)
                extra += [("gold_" + name, width), ("gate_" + write, width)]
                gold_conns[name] = "gold_" + name
                gate_conns[write] = "gate_" + write
                compares.append((name, "gold_" + name, "gate_" + write, width))
                if has_read:
                    used.add(read)
                    gate_conns[read] = "gate_" + write
            else:
                inputs.append((name, width))
                gold_conns[name] = "in_" + name
                if has_read:
                    used.add(read)
                    gate_conns[read] = "in_" + name
    for name in gate.port_order:
        if name in used or is_observation(name) or name in gate.registers:
            continue
        direction, width = gate.ports[name]
        raise ValueError("port %s (%s, %d bits) only after" % (name, direction, width))
    return inputs, compares, gold_conns, gate_conns, extra


def build_miter(gold, gate, mapping, candidates, compare_assertions):
    """The miter module's Verilog text and the list of its checked outputs
    (name, kind, label): kind is "output" for a port, "register" for a
    strengthening candidate, "assertions" for the failing-assertion count."""
    inputs, compares, gold_conns, gate_conns, extra = mapping
    checks = []
    decls, body = [], []
    ports = ["in_" + n for n, _ in inputs]
    for name, width in inputs:
        decls.append("  input wire %s in_%s;" % (vector(width), name))
    for name, width in extra:
        decls.append("  output wire %s %s;" % (vector(width), name))
        ports.append(name)
    gold_conns, gate_conns = dict(gold_conns), dict(gate_conns)
    # A candidate (label, gold register, its width, low bit, gate register,
    # width) says that bits [low +: width] of the gold register equal the
    # gate register: the same register kept, or an element of an array
    # register that the pass split into one register per element.
    reg_wires = {"gold": {}, "gate": {}}

    def reg_wire(role, conns, register, width):
        wires = reg_wires[role]
        if register not in wires:
            wire = "%s_reg_%d" % (role, len(wires))
            decls.append("  wire %s %s;" % (vector(width), wire))
            conns[register] = wire
            wires[register] = wire
        return wires[register]

    pairs = []
    for index, (label, gold_reg, gold_width, low, gate_reg, width) in enumerate(
        candidates
    ):
        gold_wire = reg_wire("gold", gold_conns, gold_reg, gold_width)
        gate_wire = reg_wire("gate", gate_conns, gate_reg, width)
        if low or gold_width != width:
            part = "gold_part_%d" % index
            decls.append(
                "  wire %s %s = %s[%d +: %d];"
                % (vector(width), part, gold_wire, low, width)
            )
            gold_wire = part
        pairs.append((label, gold_wire, gate_wire, width))
    # Per kind of verification statement, the observation wires of each
    # side, summed into a count per cycle below.
    observed = {role: collections.defaultdict(list) for role in ("gold", "gate")}
    if compare_assertions:
        for role, side, conns in (
            ("gold", gold, gold_conns),
            ("gate", gate, gate_conns),
        ):
            for name in side.assertion_ports:
                wire = "%s_%s" % (role, name)
                decls.append("  wire %s;" % wire)
                conns[name] = wire
                observed[role][name.rstrip("0123456789")].append(wire)
    for role, conns in (("gold", gold_conns), ("gate", gate_conns)):
        body.append(
            "  %s %s_side (%s);"
            % (
                role,
                role,
                ", ".join(
                    ".%s(%s)" % (verilog_name(p), w) for p, w in sorted(conns.items())
                ),
            )
        )
    oks = []

    def compare(label, kind, gold_wire, gate_wire, width):
        # Per bit: the gold bit is x, or both bits are identical (x too).
        index = len(checks)
        ok = "ok_%d" % index
        ports.append(ok)
        decls.append("  output wire %s;" % ok)
        decls.append("  wire [%d:0] bits_%d;" % (width - 1, index))
        body.append(
            "  for (genvar i = 0; i < %d; i = i + 1) begin : cmp_%d" % (width, index)
        )
        body.append(
            "    assign bits_%d[i] = %s[i] === 1'bx || %s[i] === %s[i];"
            % (index, gold_wire, gold_wire, gate_wire)
        )
        body.append("  end")
        body.append("  assign %s = &bits_%d;" % (ok, index))
        checks.append((ok, kind, label, gold_wire, gate_wire))
        oks.append(ok)

    for label, gold_wire, gate_wire, width in compares:
        compare(label, "output", gold_wire, gate_wire, width)
    for label, gold_wire, gate_wire, width in pairs:
        compare(label, "register", gold_wire, gate_wire, width)
    for prefix, label in OBSERVED_LABELS.items():
        if not (observed["gold"][prefix] or observed["gate"][prefix]):
            continue
        for role in ("gold", "gate"):
            count = "%s_%scount" % (role, prefix.strip("_") + "_")
            total = (
                " + ".join("{15'd0, %s}" % w for w in observed[role][prefix]) or "16'd0"
            )
            decls.append("  output wire [15:0] %s;" % count)
            ports.append(count)
            body.append("  assign %s = %s;" % (count, total))
        compare(
            label,
            "assertions",
            "gold_%scount" % (prefix.strip("_") + "_"),
            "gate_%scount" % (prefix.strip("_") + "_"),
            16,
        )
    ports.append("trigger")
    decls.append("  output wire trigger;")
    body.append("  assign trigger = !(%s);" % (" && ".join(oks) or "1'b1"))
    text = "module miter(%s);\n%s\n%s\nendmodule\n" % (
        ", ".join(ports),
        "\n".join(decls),
        "\n".join(body),
    )
    return text, checks


def vector(width):
    return "[%d:0]" % (width - 1) if width > 1 else ""
