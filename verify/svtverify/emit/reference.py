"""A small reference Verilog writer for the simulation harness.

It reads the generic form of a design (`svt-opt --mlir-print-op-generic`)
and writes Verilog-2005 with a few SystemVerilog statements (always_ff,
always_comb, assertions) for the subset of operations that the simulatable
designs and the passes' rewrites hold. Aggregates are flattened to bit
vectors: the first field of a struct and the highest element of an array take
the most significant bits, element 0 the least significant ones, so that
out-of-range element reads become out-of-range part selects (x in a 4-state
simulator), as on a packed array.

Every value gets a name: module-level values become wires with continuous
assignments, values inside procedural code become variables assigned
blocking at the place of their operation, so that a read of a register
happens where the operation stands.

This writer is an independent second opinion, not the product's emitter:
scripts/equiv uses it with --emitter=reference, and comparing both emitters
on the same IR finds faults of either.

  python3 -m svtverify.emit.reference design.generic.mlir > design.sv
"""

import re
import sys

from .generic_ir import parse_design, parse_type, split_top


# -- writing --------------------------------------------------------------------


def unquote(text):
    return text.strip()[1:-1] if text.strip().startswith('"') else text.strip()


def str_list(text):
    return [unquote(x) for x in split_top(text.strip()[1:-1])]


def vrange(bits):
    return f"[{bits - 1}:0] "


def int_value(text):
    """The integer of an attribute such as `5 : i8`, `true` or `-1 : i4`."""
    text = text.split(":")[0].strip()
    if text in ("true", "false"):
        return 1 if text == "true" else 0
    return int(text)


VARIADIC = {
    "comb.add": "+",
    "comb.mul": "*",
    "comb.xor": "^",
    "comb.and": "&",
    "comb.or": "|",
}
UNSIGNED_BINARY = {
    "comb.sub": "-",
    "comb.divu": "/",
    "comb.modu": "%",
    "comb.shl": "<<",
    "comb.shru": ">>",
}
SIGNED_BINARY = {"comb.divs": "/", "comb.mods": "%", "comb.shrs": ">>>"}
LITERAL = re.compile(r"(\d+)'h([0-9a-f]+)$")


def literal(bits, value):
    value &= (1 << bits) - 1
    return f"{bits}'h{value:x}"


class ModuleWriter:
    def __init__(self, op, modules):
        self.op = op
        self.modules = modules
        self.decls = []
        self.body = []
        self.names = {}  # SSA name -> (expression text, type)
        self.lv = {}  # SSA name of an accessor -> (storage, low bit, width)
        self.local_decls = []  # of the procedural block being written
        self.params = set()  # SSA names written as local parameters
        self.counter = 0
        self.used = set()

    def fresh(self, base="_v"):
        base = re.sub(r"[^\w]", "_", base) or "_v"
        if base[0].isdigit():
            base = "_" + base
        # Clashes take the suffixes _0, _1, ... as svt-translate's names do,
        # so that the proof against its Verilog pairs registers by name.
        name, k = base, 0
        while name in self.used:
            name = f"{base}_{k}"
            k += 1
        self.used.add(name)
        return name

    def val(self, ssa):
        return self.names[ssa][0]

    def ty(self, ssa):
        return self.names[ssa][1]

    # Values -------------------------------------------------------------

    def expression(self, op):
        """Verilog text of a value operation, or None if it is no value."""
        n, ops, p = op.name, op.operands, op.props
        rt = op.result_types[0] if op.result_types else None
        v = [self.val(x) if x in self.names else None for x in ops]
        bits = rt.bits() if rt else 0
        if n == "hw.constant":
            return literal(bits, int_value(p["value"])) if bits else "1'b0"
        if n == "sv.constantX":
            return f"{{{bits}{{1'bx}}}}"
        if n == "hw.param.value":
            return unquote(p["parameter"])
        if n == "hw.aggregate_constant":
            return self.aggregate(p["fields"], rt)
        if n in VARIADIC:
            return f" {VARIADIC[n]} ".join(v)
        if n in UNSIGNED_BINARY:
            return f" {UNSIGNED_BINARY[n]} ".join(v[:1] + [self.amount(n, ops, v)])
        if n in SIGNED_BINARY:
            # Both operands are names or literals: the operator is all of the
            # assigned expression, so `$signed` alone makes it signed.
            rhs = v[1] if n != "comb.shrs" else self.amount(n, ops, v)
            if n != "comb.shrs":
                rhs = f"$signed({rhs})"
            return f"$signed({v[0]}) {SIGNED_BINARY[n]} {rhs}"
        if n == "comb.replicate":
            w = self.ty(ops[0]).bits()
            return f"{{{bits // w}{{{v[0]}}}}}" if w else "1'b0"
        if n == "comb.parity":
            return f"^{v[0]}" if self.ty(ops[0]).bits() else "1'b0"
        if n == "comb.mux":
            return f"{v[0]} ? {v[1]} : {v[2]}"
        if n == "comb.icmp":
            pred = int(p["predicate"].split(":")[0])
            sym = ["==", "!=", "<", "<=", ">", ">=", "<", "<=", ">", ">=", "===", "!=="]
            sym = sym[pred]
            if 2 <= pred <= 5:
                return f"$signed({v[0]}) {sym} $signed({v[1]})"
            return f"{v[0]} {sym} {v[1]}"
        if n in (
            "comb.concat",
            "hw.array_create",
            "hw.array_concat",
            "hw.struct_create",
        ):
            parts = [x for x, o in zip(v, ops) if self.ty(o).bits() > 0]
            return "{" + ", ".join(parts) + "}"
        if n == "comb.extract":
            low = int(p["lowBit"].split(":")[0])
            return f"{v[0]}[{low + bits - 1}:{low}]"
        if n == "hw.array_get":
            at = self.ty(ops[0])
            w = at.elem.bits()
            return self.select(v[0], ops[1], w)
        if n == "hw.array_slice":
            at = self.ty(ops[0])
            w = at.elem.bits()
            return self.select(v[0], ops[1], w, bits)
        if n == "hw.struct_extract":
            st = self.ty(ops[0])
            low, w = st.field_offset(int(p["fieldIndex"].split(":")[0]))
            return f"{v[0]}[{low + w - 1}:{low}]"
        if n == "hw.struct_inject":
            st = self.ty(ops[0])
            low, w = st.field_offset(int(p["fieldIndex"].split(":")[0]))
            total = st.bits()
            parts = []
            if low + w < total:
                parts.append(f"{v[0]}[{total - 1}:{low + w}]")
            parts.append(v[1])
            if low > 0:
                parts.append(f"{v[0]}[{low - 1}:0]")
            return "{" + ", ".join(parts) + "}"
        if n == "sv.read_inout":
            return v[0]
        return None

    def amount(self, n, ops, v):
        """The right operand; a constant shift amount past 32 bits, which
        Verilator does not take, becomes the width, which shifts as far."""
        text = v[1]
        if n in ("comb.shl", "comb.shru", "comb.shrs"):
            m = LITERAL.match(text)
            if m and int(m.group(2), 16) >> 32:
                return literal(int(m.group(1)), self.ty(ops[0]).bits())
        return text

    def select(self, base, index_ssa, width, total=None):
        total = total or width
        it = self.ty(index_ssa)
        if it.bits() == 0:
            return f"{base}[{total - 1}:0]"
        return f"{base}[{self.val(index_ssa)} * {width} +: {total}]"

    def aggregate(self, text, ty):
        """Bits of an aggregate constant, as one concatenation."""
        items = split_top(text.strip()[1:-1])
        subs = (
            [t for _, t in ty.fields] if ty.kind == "struct" else [ty.elem] * ty.count
        )
        parts = []
        for item, sub in zip(items, subs):
            if item.startswith("["):
                parts.append(self.aggregate(item, sub))
            else:
                parts.append(literal(sub.bits(), int_value(item)))
        return "{" + ", ".join(parts) + "}"

    def lvalue(self, op):
        """Text of an inout accessor: a part select of the storage it
        reaches, nested accessors adding their offsets."""
        n, ops, p = op.name, op.operands, op.props
        base, off, _ = self.lv.get(ops[0], (self.val(ops[0]), 0, None))
        et = op.result_types[0].elem
        w = et.bits()
        if n == "sv.array_index_inout":
            if self.ty(ops[1]).bits() == 0:
                step = 0
            else:
                step = f"{self.val(ops[1])} * {w}"
        elif n == "sv.struct_field_inout":
            st = self.ty(ops[0]).elem
            step, w = st.field_offset(st.field_index(unquote(p["field"])))
        elif n == "sv.indexed_part_select_inout":
            w = int(p["width"].split(":")[0])
            step = self.val(ops[1])
            if "decrement" in p:
                step = f"{step} - {w - 1}"
        else:
            return None
        if isinstance(off, int) and isinstance(step, int):
            total = off + step
        else:
            total = f"({off}) + ({step})"
        self.lv[op.results[0]] = (base, total, w)
        if isinstance(total, int):
            return f"{base}[{total + w - 1}:{total}]"
        return f"{base}[{total} +: {w}]"

    # Statements ---------------------------------------------------------

    def block(self, block, out, procedural, indent):
        ops, _ = block
        for op in ops:
            self.statement(op, out, procedural, indent)

    def statement(self, op, out, procedural, indent):
        pad = "  " * indent
        n = op.name
        lv = (
            self.lvalue(op)
            if n.startswith("sv.") and n.endswith("_inout") and n != "sv.read_inout"
            else None
        )
        if lv is not None:
            self.names[op.results[0]] = (lv, op.result_types[0])
            return
        pre = op.results[0] if op.results and op.results[0] in self.names else None
        if pre and n in ("sv.reg", "sv.wire"):
            return
        if n == "sv.reg" or n == "sv.wire":
            et = op.result_types[0].elem
            name = self.fresh(unquote(op.props.get("name", '"_r"')))
            kind = "reg" if n == "sv.reg" else "wire"
            self.decls.append(f"  {kind} {vrange(et.bits())}{name};")
            if n == "sv.reg" and op.operands:
                self.body.append(f"  initial {name} = {self.val(op.operands[0])};")
            self.names[op.results[0]] = (name, op.result_types[0])
            return
        expr = self.expression(op)
        if expr is not None:
            rt = op.result_types[0]
            name = self.fresh()
            bits = rt.bits()
            if bits == 0:
                self.names[op.results[0]] = ("0", rt)
                return
            if pre and pre in self.params:
                return
            if pre and self.val(pre) != "0":
                out.append(f"{pad}assign {self.val(pre)} = {expr};")
                return
            if procedural:
                # Local to the procedural block, so that no simulator takes
                # it for a signal the block is sensitive to.
                self.local_decls.append(f"reg {vrange(bits)}{name};")
                out.append(f"{pad}{name} = {expr};")
            else:
                self.decls.append(f"  wire {vrange(bits)}{name};")
                out.append(f"{pad}assign {name} = {expr};")
            self.names[op.results[0]] = (name, rt)
            return
        v = [self.val(x) if x in self.names else None for x in op.operands]
        if n == "sv.assign":
            out.append(f"{pad}assign {v[0]} = {v[1]};")
        elif n == "sv.passign":
            out.append(f"{pad}{v[0]} <= {v[1]};")
        elif n == "sv.bpassign":
            out.append(f"{pad}{v[0]} = {v[1]};")
        elif n in ("sv.always", "sv.alwaysff", "sv.alwayscomb", "sv.initial"):
            if n == "sv.always":
                events = re.findall(r"#sv<event (\w+)>", op.props.get("events", ""))
                ctl = " or ".join(
                    f"{'' if e == 'edge' else e + ' '}{c}" for e, c in zip(events, v)
                )
                head = f"always @({ctl})" if events else "always @*"
            elif n == "sv.alwaysff":
                edge = re.search(r"#sv<event (\w+)>", op.props["clockEdge"]).group(1)
                head = f"always_ff @({edge} {v[0]})"
            elif n == "sv.alwayscomb":
                head = "always_comb"
            else:
                head = "initial"
            body = []
            saved, self.local_decls = self.local_decls, []
            self.block(op.regions[0], body, True, indent + 1)
            label = ""
            if self.local_decls:
                label = " : " + self.fresh("_p")
            out.append(f"{pad}{head} begin{label}")
            out += [f"{pad}  {d}" for d in self.local_decls] + body
            out.append(f"{pad}end")
            self.local_decls = saved
        elif n == "sv.if":
            out.append(f"{pad}if ({v[0]}) begin")
            self.block(op.regions[0], out, True, indent + 1)
            if len(op.regions) > 1 and op.regions[1][0]:
                out.append(f"{pad}end else begin")
                self.block(op.regions[1], out, True, indent + 1)
            out.append(f"{pad}end")
        elif n in ("sv.ifdef", "sv.ifdef.procedural"):
            macro = re.search(r"@([\w$.]+)", op.props["cond"]).group(1)
            out.append(f"`ifdef {self.modules.macro_name(macro)}")
            self.block(op.regions[0], out, procedural, indent)
            if len(op.regions) > 1:
                out.append("`else")
                self.block(op.regions[1], out, procedural, indent)
            out.append("`endif")
        elif n == "sv.case":
            style = re.search(r"case_style (\w+)", op.props["caseStyle"]).group(1)
            w = self.ty(op.operands[0]).bits()
            out.append(f"{pad}{style} ({v[0] if w else '1b0'})")
            pats = split_top(op.props["casePatterns"].strip()[1:-1])
            for pat, region in zip(pats, op.regions):
                if pat == "unit":
                    label = "default"
                elif pat.startswith('"'):
                    bits = unquote(pat).replace("z", "?")
                    label = f"{w}'b{bits}"
                else:
                    label = literal(w, int_value(pat))
                out.append(f"{pad}  {label}: begin")
                self.block(region, out, True, indent + 2)
                out.append(f"{pad}  end")
            out.append(f"{pad}endcase")
        elif n in ("sv.assert_property", "sv.assume_property", "sv.cover_property"):
            kind = n[3:].split("_")[0]
            seg = [
                int(x)
                for x in re.findall(
                    r"\d+",
                    op.props.get("operandSegmentSizes", ": 1, 0, 0").split(":", 1)[1],
                )
            ]
            prop = v[0]
            clock = v[1] if seg[1] else None
            enable = v[1 + seg[1]] if seg[2] else None
            label = unquote(op.props["label"]) + ": " if "label" in op.props else ""
            # Checked only while the enable holds: an assertion or
            # assumption holds where the enable does not, a cover counts
            # only where both hold. Written as a Boolean so that every
            # reader (Yosys 0.23 takes no `|->`) reads it.
            body = prop
            if enable and kind == "cover":
                body = f"({enable}) && ({prop})"
            elif enable:
                body = f"!({enable}) || ({prop})"
            if clock:
                edge = re.search(r"#sv<event (\w+)>", op.props["event"]).group(1)
                out.append(f"{pad}{label}{kind} property (@({edge} {clock}) {body});")
            else:
                imm = body
                name = f" : {label[:-2]}" if label else ""
                text = f"begin{name} {kind} ({imm}); end"
                out.append(f"{pad}{text}" if procedural else f"{pad}always @* {text}")
        elif n in (
            "sv.assert.concurrent",
            "sv.assume.concurrent",
            "sv.cover.concurrent",
        ):
            kind = n[3:].split(".")[0]
            edge = re.search(r"#sv<event (\w+)>", op.props["event"]).group(1)
            label = unquote(op.props["label"]) + ": " if "label" in op.props else ""
            out.append(f"{pad}{label}{kind} property (@({edge} {v[0]}) {v[1]});")
        elif n == "hw.instance":
            self.instance(op, out, pad)
        elif n == "hw.output":
            outs = [p for p in self.op_ports() if p[0] == 1]
            for (_, pname, _), x in zip(outs, v):
                out.append(f"{pad}assign {pname} = {x};")
        elif n == "sv.verbatim":
            text = (
                unquote(op.props["format_string"])
                .replace('\\"', '"')
                .replace("\\n", "\n")
            )
            for k, x in enumerate(v):
                text = text.replace("{{" + str(k) + "}}", x)
            out.append(text)
        else:
            raise ValueError(f"unsupported operation {n}")

    def instance(self, op, out, pad):
        p = op.props
        target = re.search(r"@([\w$.]+)", p["moduleName"]).group(1)
        arg_names = str_list(p["argNames"])
        res_names = str_list(p["resultNames"])
        conns = []
        for name, x in zip(arg_names, op.operands):
            conns.append(f".{name}({self.val(x) if self.ty(x).bits() else ''})")
        for name, r, rt in zip(res_names, op.results, op.result_types):
            if r not in self.names:
                wire = self.fresh("_" + unquote(p["instanceName"]) + "_" + name)
                self.decls.append(f"  wire {vrange(rt.bits())}{wire};")
                self.names[r] = (wire, rt)
            conns.append(f".{name}({self.val(r)})")
        params = ""
        decls = re.findall(
            r"#hw\.param\.decl<\"?(\w+)\"?: i(\d+) = (-?\d+)>", p.get("parameters", "")
        )
        if decls:
            params = " #(" + ", ".join(f".{n}({v})" for n, _, v in decls) + ")"
        out.append(
            f"{pad}{self.modules.verilog_name(target)}{params} "
            f"{unquote(p['instanceName'])}({', '.join(conns)});"
        )

    def prealloc(self, block, accessors):
        """Names every value of a graph region before anything is written,
        since a graph region may use a value above its definition."""
        ops, _ = block
        for op in ops:
            n = op.name
            if n.endswith("_inout") and n != "sv.read_inout" and n.startswith("sv."):
                accessors.append(op)
            elif n in ("sv.reg", "sv.wire"):
                self.statement(op, self.body, False, 1)
            elif n == "hw.instance":
                for name, r, rt in zip(
                    str_list(op.props["resultNames"]), op.results, op.result_types
                ):
                    wire = self.fresh(
                        "_" + unquote(op.props["instanceName"]) + "_" + name
                    )
                    self.decls.append(f"  wire {vrange(rt.bits())}{wire};")
                    self.names[r] = (wire, rt)
            elif op.results and op.result_types and op.result_types[0].bits() == 0:
                self.names[op.results[0]] = ("0", op.result_types[0])
            elif n in ("hw.constant", "hw.aggregate_constant", "sv.constantX"):
                # A parameter, so that an initial block reading it at time
                # zero does not race with a continuous assignment.
                name = self.fresh()
                bits = op.result_types[0].bits()
                self.decls.append(
                    f"  localparam {vrange(bits)}{name} = {self.expression(op)};"
                )
                self.names[op.results[0]] = (name, op.result_types[0])
                self.params.add(op.results[0])
            elif op.results and op.result_types:
                name = self.fresh()
                self.decls.append(f"  wire {vrange(op.result_types[0].bits())}{name};")
                self.names[op.results[0]] = (name, op.result_types[0])
            if n in ("sv.ifdef",):
                for region in op.regions:
                    self.prealloc(region, accessors)

    def op_ports(self):
        p = self.op.props
        dirs = [int(x) for x in re.findall(r"-?\d+", p["port_dirs"].split(":", 1)[1])]
        names = str_list(p["port_names"])
        types = [parse_type(t) for t in split_top(p["port_types"].strip()[1:-1])]
        return list(zip(dirs, names, types))

    def write(self):
        ports = self.op_ports()
        (ops, args) = self.op.regions[0]
        arg_iter = iter(args)
        header = []
        for d, name, ty in ports:
            kind = ["input", "output", "inout"][d]
            header.append(f"{kind} {vrange(ty.bits())}{name}")
            self.used.add(name)
            if d != 1:
                ssa, aty = next(arg_iter)
                self.names[ssa] = (name, aty)
        params = re.findall(
            r"#hw\.param\.decl<\"?(\w+)\"?: i(\d+)(?: = (-?\d+))?>",
            self.op.props.get("parameters", ""),
        )
        ptext = ""
        if params:
            ptext = (
                " #("
                + ", ".join(
                    f"parameter [{int(w) - 1}:0] {n} = {v or 0}" for n, w, v in params
                )
                + ")"
            )
        name = self.modules.verilog_name(unquote(self.op.props["sym_name"]))
        accessors = []
        self.prealloc((ops, args), accessors)
        while accessors:
            left = []
            for op in accessors:
                if all(x in self.names for x in op.operands):
                    self.names[op.results[0]] = (self.lvalue(op), op.result_types[0])
                else:
                    left.append(op)
            if len(left) == len(accessors):
                raise ValueError("accessor of an undefined value")
            accessors = left
        self.block((ops, args), self.body, False, 1)
        return "\n".join(
            [f"module {name}{ptext}({', '.join(header)});"]
            + self.decls
            + self.body
            + ["endmodule", ""]
        )


class Design:
    def __init__(self, ops):
        self.ops = ops
        self.macros = {}
        self.names = {}
        for op in ops:
            if op.name == "sv.macro.decl":
                sym = unquote(op.props["sym_name"])
                self.macros[sym] = unquote(op.props.get("verilogName", f'"{sym}"'))
            if op.name in ("hw.module", "hw.module.extern"):
                sym = unquote(op.props["sym_name"])
                self.names[sym] = unquote(
                    op.attrs.get("verilogName", op.props.get("verilogName", f'"{sym}"'))
                )

    def macro_name(self, sym):
        return self.macros.get(sym, sym)

    def verilog_name(self, sym):
        return self.names.get(sym, sym)

    def write(self):
        out = []
        for op in self.ops:
            if op.name == "hw.module":
                out.append(ModuleWriter(op, self).write())
        return "\n".join(out)


def emit(generic_text):
    return Design(parse_design(generic_text)).write()


if __name__ == "__main__":
    sys.stdout.write(emit(open(sys.argv[1]).read()))
