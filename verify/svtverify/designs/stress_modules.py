"""The ports, instances and module bodies of the stress designs, and the
whole design's text (see stress)."""

from .core import key, quoted, sym
from .stress_types import I1, Scope, SModule


class StressModules:
    """Modules of StressGenerator: ports, instances, bodies and the design."""

    def make_ports(self, m, empty):
        if empty:
            return
        names = iter(
            (
                f"p{k}"
                if not self.chance(0.05)
                else self.pick([f"p {k}", f"in{k}", f"p{k}.x"])
            )
            for k in range(100)
        )
        for _ in range(self.rng.randint(0, 4)):
            m.inputs.append((next(names), self.rand_type()))
        if self.chance(0.6):
            m.inputs.append(("clk", I1))
        for _ in range(self.rng.randint(0, 3)):
            m.outputs.append((f"o{len(m.outputs)}", self.rand_type()))
        if self.chance(0.35) and not self.pure:
            for _ in range(self.rng.randint(1, 2)):
                m.inouts.append((next(names), self.rand_type(1)))
            if self.chance(0.04):
                # The name hw-eliminate-inout-ports would give a new port.
                n, t = m.inouts[0]
                if self.chance(0.5):
                    m.inputs.append((n + "_rd", t))
                else:
                    m.outputs.append((n + "_wr", t))
        if self.chance(0.2):
            m.params.append(("W", 32, self.rng.randint(0, 64)))
            if self.chance(0.4):
                m.params.append(("N", self.pick([1, 8, 64]), 1))

    def instance(self, m, scope, child, index):
        args = []
        for n, t in child.inputs:
            args.append(f"{key(n)}: {self.value(m, scope, t, 1)} : {t.text}")
        for n, t in child.inouts:
            same = [s[0] for s in m.storage if s[1] == t and scope.sees(s[3])]
            if same and self.chance(0.7):
                target = self.pick(same)
            else:
                # Wires stand in graph regions only.
                target = self.declare_wire(
                    m, scope.root() if scope.procedural else scope, t
                )
            args.append(f"{key(n)}: {target} : !hw.inout<{t.text}>")
        results = [(m.fresh("o"), t) for _, t in child.outputs]
        name = f"u{index}"
        isym = ""
        if self.chance(0.4):
            isym = f" sym @{m.fresh_sym(self.pick([name, 'inst', 'r']))}"
        params = ""
        if child.params and self.chance(0.6):
            chosen = self.rng.sample(
                child.params, self.rng.randint(1, len(child.params))
            )
            params = (
                "<"
                + ", ".join(
                    f"{n}: i{w} = {self.rng.randint(0, 1 if w == 1 else 9)}"
                    for n, w, _ in chosen
                )
                + ">"
            )
        outs = ", ".join(f"{key(n)}: {t.text}" for (n, t) in child.outputs)
        lhs = ", ".join(r for r, _ in results)
        lhs = f"{lhs} = " if results else ""
        dnp = " {doNotPrint}" if self.chance(0.15) else ""
        self.emit(
            scope,
            f'{lhs}hw.instance "{name}"{isym} {sym(child.name)}{params}('
            f"{', '.join(args)}) -> ({outs}){dnp}",
        )
        for r, t in results:
            scope.add(r, t)

    def body(self, m, size):
        scope = Scope(None, False, 2)
        for n, t in m.inputs:
            scope.add(m.ssa(n), t)
        for n, t in m.inouts:
            m.storage.append((m.ssa(n), t, "port", scope))
        # The inout ports: read, and written by at most one assignment, as
        # hw-eliminate-inout-ports requires; now and then not.
        for n, t in m.inouts:
            if self.chance(0.6):
                v = m.fresh()
                self.emit(
                    scope, f"{v} = sv.read_inout {m.ssa(n)} : !hw.inout<{t.text}>"
                )
                scope.add(v, t)
            writers = 1 if self.chance(0.5) else 0
            if self.chance(0.05):
                writers = 2
            for _ in range(writers):
                self.emit(
                    scope,
                    f"sv.assign {m.ssa(n)}, {self.value(m, scope, t, 1)} : {t.text}",
                )
            if self.chance(0.04):
                sub = self.sub_access(m, scope, m.ssa(n), t, 0)
                if sub:
                    v = m.fresh()
                    self.emit(
                        scope,
                        f"{v} = sv.read_inout {sub[0]} : !hw.inout<{sub[1].text}>",
                    )
        order = list(range(size)) + [("inst", k) for k in range(len(m.children))]
        self.rng.shuffle(order)
        for item in order:
            if isinstance(item, tuple):
                child = m.children[item[1]]
                if self.chance(0.03) and not self.pure:
                    # An instance among procedural statements.
                    body = self.region(
                        m,
                        scope,
                        True,
                        lambda inner: self.instance(m, inner, child, item[1]),
                    )
                    scope.lines += ["sv.initial {"] + body + ["}"]
                elif self.chance(0.1) and self.declared_macros:
                    # An instance inside conditional compilation.
                    head = f"sv.ifdef @{self.macro()} {{"
                    body = self.region(
                        m,
                        scope,
                        False,
                        lambda inner: self.instance(m, inner, child, item[1]),
                    )
                    scope.lines += [head] + body + ["}"]
                else:
                    self.instance(m, scope, child, item[1])
            else:
                self.graph_stmt(m, scope, max(1, size // 2), 0)
        if self.chance(0.04) and not self.pure:
            self.block_run(m, scope)
        outs = [self.value(m, scope, t, 2) for _, t in m.outputs]
        if outs:
            self.emit(
                scope,
                f"hw.output {', '.join(outs)} : "
                + ", ".join(t.text for _, t in m.outputs),
            )
        else:
            self.emit(scope, "hw.output")
        return scope.lines

    def generate(self):
        rng = self.rng
        out = []
        opts = [
            o
            for o in (
                "disallowPackedArrays",
                "disallowClockedAssertions",
                "exprInEventControl",
            )
            if self.chance(0.35)
        ]
        if self.chance(0.03):
            opts.append("notAnOption")
        attrs = []
        self.legal = bool(opts) and self.chance(0.6)
        self.pure = self.chance(0.06)
        if opts or self.chance(0.1):
            attrs.append(
                f"hw.loweringOptions = \"{', '.join(opts) if self.chance(0.2) else ','.join(opts)}\""
            )
        out.append(
            f"module attributes {{{', '.join(attrs)}}} {{" if attrs else "module {"
        )

        for macro in self.MACROS:
            if self.chance(0.45) and not self.pure:
                self.declared_macros.append(macro)
        top_lines = []
        if (
            "SYNTHESIS" not in self.declared_macros
            and not self.pure
            and self.chance(0.1)
        ):
            # The masking pass looks its macro up by Verilog name.
            top_lines.append('sv.macro.decl @SYN_MACRO ("SYNTHESIS")')
        for macro in self.declared_macros:
            if self.chance(0.2):
                top_lines.append(f'sv.macro.decl @{macro}["a", "b"] ("{macro}")')
            else:
                top_lines.append(f"sv.macro.decl @{macro}")

        count = rng.randint(1, self.max_modules)
        names = []
        for k in range(count):
            if k == 0 and "SYNTHESIS" not in self.declared_macros and self.chance(0.1):
                names.append("SYNTHESIS")  # a module taking the macro's name
            elif self.chance(0.04):
                # Names that are no Verilog identifier; some read as a
                # placeholder of verbatim text or hold a quote.
                names.append(self.pick([f"m {k}", f"{{{{{k}}}}}", f'q"{k}', f"b\\{k}"]))
            else:
                names.append(f"M{k}")
        mods = [SModule(n, "module") for n in names]
        externs = [SModule(f"Ext{k}", "extern") for k in range(rng.randint(0, 2))]
        gens = [SModule(f"Gen{k}", "generated") for k in range(rng.randint(0, 2))]
        self.module_names = names + [e.name for e in externs] + [g.name for g in gens]
        for e in externs + gens:
            self.make_ports(e, self.chance(0.1))
            if e.kind == "generated" and self.chance(0.5):
                e.params = []
            if self.chance(0.4):
                e.verilog_name = f"{e.name.lower()}_v"
            if e.kind == "generated" and self.chance(0.03):
                e.verilog_name = ""  # no name for the external module

        # Hierarchy: module k instantiates only modules after it, so the
        # graph has no cycle; a chain makes it deep, missing links several tops.
        chain = self.chance(0.3)
        for k, m in enumerate(mods):
            later = mods[k + 1 :]
            if chain and later:
                m.children.append(later[0])
            for other in later:
                if self.chance(0.25) and other not in m.children:
                    m.children.append(other)
            for leaf in externs + gens:
                if self.chance(0.3):
                    m.children.append(leaf)
            if self.chance(0.1) and m.children:
                m.children.append(self.pick(m.children))  # a second instance
            if self.chance(0.01):
                m.children.append(self.pick(mods[: k + 1]))  # an instance cycle
        for m in mods:
            empty = self.chance(0.12)
            self.make_ports(m, empty)
            m.size = 0 if empty else rng.randint(0, self.max_size)

        module_blocks = []
        for m in mods:
            lines = self.body(m, m.size)
            mattrs = []
            if self.chance(0.25):
                files = [
                    f"#hw.output_file<\"{self.pick(['hier.json', 'h/top.json', 'x.json'])}\">"
                    for _ in range(self.pick([1, 1, 2]))
                ]
                mattrs.append(f"firrtl.moduleHierarchyFile = [{', '.join(files)}]")
            if self.chance(0.1):
                mattrs.append(f"verilogName = {quoted(m.name.lower() + '_v')}")
            attr_text = f" attributes {{{', '.join(mattrs)}}}" if mattrs else ""
            head = f"hw.module {sym(m.name)}{m.param_text()}({', '.join(m.port_text(True))}){attr_text} {{"
            module_blocks.append([head] + ["  " + line for line in lines] + ["}"])

        # Schemas and generated modules: attributes the generator receives.
        if gens:
            self.required = rng.sample(
                ["WIDTH", "DEPTH", "KIND", "NAME"], rng.randint(0, 3)
            )
            top_lines.append(
                f'hw.generator.schema @Schema, "{self.schema}", '
                f"[{', '.join(chr(34) + r + chr(34) for r in self.required)}]"
            )
            if self.chance(0.2):
                top_lines.append('hw.generator.schema @Other, "other_gen", []')
        for e in externs:
            vn = (
                f' attributes {{verilogName = "{e.verilog_name}"}}'
                if e.verilog_name
                else ""
            )
            top_lines.append(
                f"hw.module.extern {sym(e.name)}{e.param_text()}({', '.join(e.port_text(False))}){vn}"
            )
        for g in gens:
            gattrs = []
            for r in self.required:
                if self.chance(0.03):
                    gattrs.append(f"{r} = [1]")  # not an integer or a string
                elif self.chance(0.03):
                    continue  # missing
                elif r in ("WIDTH", "DEPTH"):
                    w = self.pick([8, 32, 64, 65, 128])
                    v = self.pick(
                        [
                            0,
                            1,
                            (1 << w) - 1,
                            (1 << (w - 1)) - 1,
                            self.rng.randrange(0, 256),
                        ]
                    )
                    gattrs.append(f"{r} = {v} : i{w}")
                else:
                    gattrs.append(f"{r} = \"{self.pick(['fifo', 'a b', ''])}\"")
            if g.verilog_name is not None:
                gattrs.append(f'verilogName = "{g.verilog_name}"')
            schema = (
                "@Other"
                if self.chance(0.15) and any("@Other" in l for l in top_lines)
                else "@Schema"
            )
            at = f" attributes {{{', '.join(gattrs)}}}" if gattrs else ""
            top_lines.append(
                f"hw.module.generated {sym(g.name)}, {schema}{g.param_text()}({', '.join(g.port_text(False))}){at}"
            )

        blocks = [[line] for line in top_lines] + module_blocks
        if self.chance(0.25) and not self.pure:
            fsym = " sym @extra" if self.chance(0.5) else ""
            fname = self.pick(["extra.txt", "extra.txt", "hier.json"])
            blocks.append(
                [
                    f'emit.file "{fname}"{fsym} {{',
                    f'  sv.verbatim "// {{{{0}}}}" {{symbols = [{sym(self.module_names[0])}]}}',
                    "}",
                ]
            )

        # Declarations and definitions in a shuffled order: symbols may be
        # used before they are defined.
        rng.shuffle(blocks)
        for block in blocks:
            out += ["  " + line for line in block]
        out.append("}")
        return "\n".join(out) + "\n"
