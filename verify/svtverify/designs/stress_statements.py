"""The statements of the stress designs: graph and procedural regions,
ifs, cases, ifdefs, assertions and verbatim text (see stress)."""

from .core import sym
from .stress_types import I1, IntT, Scope, SType


class StressStatements:
    """Statements of StressGenerator (which holds the choices, expressions
    and storage these build on)."""

    def graph_stmt(self, m, scope, budget, nest):
        r = self.rng.random()
        if self.pure:
            r = 1.0
        if r < 0.14:
            ty = self.rand_type()
            wire = self.declare_wire(m, scope, ty)
            if self.chance(0.8):
                dest, dty = wire, ty
                if self.chance(0.2):
                    sub = self.sub_access(m, scope, wire, ty, 1)
                    if sub:
                        dest, dty = sub
                self.emit(
                    scope, f"sv.assign {dest}, {self.value(m, scope, dty)} : {dty.text}"
                )
        elif r < 0.52:
            self.proc_block(m, scope, budget, nest)
        elif r < 0.62 and nest < 3:
            self.ifdef(m, scope, budget, nest, procedural=False)
        elif r < 0.76:
            self.assertion(m, scope)
        elif r < 0.82:
            self.verbatim(m, scope)
        elif r < 0.90:
            ty = self.rand_type()
            if self.legal and self.chance(0.5):
                self.array_register(m, scope)
            else:
                self.declare_reg(m, scope, ty)
        else:
            # A free-standing expression tree, sometimes unused.
            self.value(m, scope, self.rand_type(), 3)

    def array_register(self, m, scope):
        """An array register written whole and read element by element."""
        count = self.pick([1, 2, 3, 4, 5, 7, 8])
        ty = SType("array", count=count, elem=IntT(self.width()))
        reg = self.declare_reg(m, scope, ty)
        clk = self.value(m, scope, I1, 1)
        body = self.region(
            m,
            scope,
            True,
            lambda inner: self.emit(
                inner, f"sv.passign {reg}, {self.value(m, inner, ty, 2)} : {ty.text}"
            ),
        )
        scope.lines += [f"sv.alwaysff(posedge {clk}) {{"] + body + ["}"]
        for _ in range(self.rng.randint(0, 2)):
            sub = self.sub_access(m, scope, reg, ty, 0)
            v = m.fresh()
            self.emit(scope, f"{v} = sv.read_inout {sub[0]} : !hw.inout<{sub[1].text}>")
            scope.add(v, sub[1])

    def proc_block(self, m, scope, budget, nest):
        kind = self.pick(
            [
                "always",
                "always",
                "alwaysff",
                "alwaysff",
                "alwayscomb",
                "initial",
                "initial",
            ]
        )
        attrs = ""
        if self.chance(0.1):
            attrs = ' attributes {sv.attributes = [#sv.attribute<"keep">]}'
        if kind == "always":
            n = self.pick([0, 1, 1, 1, 2, 3])
            events = []
            for _ in range(n):
                clk = self.value(m, scope, I1, 1)
                events.append(
                    f"{self.pick(['posedge', 'posedge', 'negedge', 'edge'])} {clk}"
                )
            head = (
                "sv.always " + ", ".join(events) + attrs + " {"
                if events
                else f"sv.always{attrs} {{"
            )
        elif kind == "alwaysff":
            clk = self.value(m, scope, I1, 1)
            head = f"sv.alwaysff({self.pick(['posedge', 'negedge'])} {clk}){attrs} {{"
        elif kind == "alwayscomb":
            head = f"sv.alwayscomb{attrs} {{"
        else:
            head = f"sv.initial{attrs} {{"
        body = self.region(
            m,
            scope,
            True,
            self.stmts(
                m,
                self.proc_stmt,
                self.rng.randint(0, budget),
                max(1, budget // 2),
                nest,
            ),
        )
        scope.lines += [head] + body + ["}"]

    def block_run(self, m, scope):
        """Many equivalent procedural blocks in one body, which hw-cleanup
        merges in a long chain; some carry SV attributes, which break it."""
        kind = self.pick(["always", "alwaysff", "initial"])
        clk = self.value(m, scope, I1, 1)
        head = {
            "always": f"sv.always posedge {clk}",
            "alwaysff": f"sv.alwaysff(posedge {clk})",
            "initial": "sv.initial",
        }[kind]
        for _ in range(self.rng.randint(5, 40)):
            attrs = ""
            if self.chance(0.05):
                attrs = ' attributes {sv.attributes = [#sv.attribute<"keep">]}'
            body = self.region(
                m,
                scope,
                True,
                self.stmts(m, self.proc_stmt, self.rng.randint(0, 2), 1, 4),
            )
            scope.lines += [head + attrs + " {"] + body + ["}"]

    def region(self, m, scope, procedural, fill):
        """Lines of a nested body filled by `fill(inner)`, indented."""
        inner = Scope(scope, procedural, scope.indent + 1)
        fill(inner)
        return ["  " + line for line in inner.lines]

    def stmts(self, m, step, count, budget, nest):
        def fill(inner):
            for _ in range(count):
                step(m, inner, budget, nest + 1)

        return fill

    def writable(self, m, scope):
        regs = [s for s in m.storage if s[2] == "reg" and scope.sees(s[3])]
        if not regs or self.chance(0.2):
            # A new register in the module body, which is a graph region, so
            # that its declaration may follow the block being built.
            ty = self.rand_type()
            return self.declare_reg(m, scope.root(), ty), ty
        reg, ty, _, _ = self.pick(regs)
        return reg, ty

    def proc_stmt(self, m, scope, budget, nest):
        r = self.rng.random()
        if r < 0.4 or nest > 5:
            dest, ty = self.writable(m, scope)
            if self.chance(0.3):
                sub = self.sub_access(m, scope, dest, ty, 1)
                if sub:
                    dest, ty = sub
            op = self.pick(["passign", "passign", "bpassign"])
            if self.legal and ty.canon().kind == "array":
                op = "passign"
            self.emit(scope, f"sv.{op} {dest}, {self.value(m, scope, ty)} : {ty.text}")
        elif r < 0.55:
            cond = self.value(m, scope, I1, 2)
            lines = [f"sv.if {cond} {{"] + self.region(
                m,
                scope,
                True,
                self.stmts(
                    m,
                    self.proc_stmt,
                    self.rng.randint(0, budget),
                    max(1, budget // 2),
                    nest,
                ),
            )
            if self.chance(0.5):
                lines += ["} else {"] + self.region(
                    m,
                    scope,
                    True,
                    self.stmts(
                        m,
                        self.proc_stmt,
                        self.rng.randint(0, budget),
                        max(1, budget // 2),
                        nest,
                    ),
                )
            scope.lines += lines + ["}"]
        elif r < 0.65:
            self.case(m, scope, budget, nest)
        elif r < 0.73:
            self.ifdef(m, scope, budget, nest, procedural=True)
        elif r < 0.87:
            self.assertion(m, scope)
        elif r < 0.92:
            self.verbatim(m, scope)
        elif r < 0.95:
            self.declare_reg(m, scope, self.rand_type())
        else:
            self.value(m, scope, self.rand_type(), 2)

    def case(self, m, scope, budget, nest):
        w = self.pick([0, 1, 2, 3, 4, 8])
        cond = self.value(m, scope, IntT(w), 1)
        style = self.pick(["", "casex ", "casez "])
        lines = [f"sv.case {style}{cond} : i{w}"]
        seen = set()
        for _ in range(self.rng.randint(0, 4)):
            bits = "".join(
                self.pick("01" if not style or self.chance(0.6) else "01xz")
                for _ in range(w)
            )
            if bits in seen:
                continue
            seen.add(bits)
            lines += (
                [f"case b{bits}: {{"]
                + self.region(
                    m,
                    scope,
                    True,
                    self.stmts(
                        m,
                        self.proc_stmt,
                        self.rng.randint(0, max(1, budget // 2)),
                        1,
                        nest,
                    ),
                )
                + ["}"]
            )
        if self.chance(0.6):
            lines += (
                ["default: {"]
                + self.region(
                    m,
                    scope,
                    True,
                    self.stmts(m, self.proc_stmt, self.rng.randint(0, 1), 1, nest),
                )
                + ["}"]
            )
        scope.lines += lines

    def macro(self):
        return self.pick(self.declared_macros)

    def ifdef(self, m, scope, budget, nest, procedural):
        if not self.declared_macros:
            return
        op = "sv.ifdef.procedural" if procedural else "sv.ifdef"
        step = self.proc_stmt if procedural else self.graph_stmt
        lines = [f"{op} @{self.macro()} {{"] + self.region(
            m,
            scope,
            procedural,
            self.stmts(m, step, self.rng.randint(0, budget), max(1, budget // 2), nest),
        )
        if self.chance(0.4):
            lines += ["} else {"] + self.region(
                m,
                scope,
                procedural,
                self.stmts(
                    m, step, self.rng.randint(0, budget), max(1, budget // 2), nest
                ),
            )
        scope.lines += lines + ["}"]

    def assertion(self, m, scope):
        prop = self.value(m, scope, I1, 2)
        if self.chance(0.55):
            op = self.pick(["assert_property", "assume_property", "cover_property"])
            text = f"sv.{op} {prop}"
            if self.chance(0.6) and not (self.legal and scope.procedural):
                clk = self.value(m, scope, I1, 1)
                text += f" on {self.pick(['posedge', 'negedge', 'edge'])} {clk}"
            if self.chance(0.4):
                text += f" enable {self.value(m, scope, I1, 1)}"
            if self.chance(0.4):
                text += f" label \"{self.pick(['p', 'q', 'check'])}{m.counter}\""
            self.emit(scope, text + " : i1")
        else:
            op = self.pick(
                ["assert.concurrent", "assume.concurrent", "cover.concurrent"]
            )
            clk = self.value(m, scope, I1, 1)
            label = f' label "c{m.counter}"' if self.chance(0.4) else ""
            self.emit(
                scope,
                f"sv.{op} {self.pick(['posedge', 'negedge', 'edge'])} {clk}, {prop}{label} : i1",
            )

    def verbatim(self, m, scope):
        symbols = []
        if self.chance(0.5) and self.module_names:
            symbols.append(sym(self.pick(self.module_names)))
        if self.chance(0.3) and m.syms:
            symbols.append(
                f"#hw.innerNameRef<{sym(m.name)}::@{self.pick(sorted(m.syms))}>"
            )
        operands = []
        for _ in range(self.rng.randint(0, 2)):
            ty = self.rand_type(1)
            operands.append((self.value(m, scope, ty, 1), ty))
        n = len(symbols) + len(operands)
        text = (
            "// "
            + " ".join(f"{{{{{k}}}}}" for k in range(n))
            + (" {{ plain }}" if self.chance(0.2) else "")
        )
        line = f'sv.verbatim "{text}"'
        if operands:
            line += (
                " ("
                + ", ".join(v for v, _ in operands)
                + ") : "
                + ", ".join(t.text for _, t in operands)
            )
        if symbols:
            line += " {symbols = [" + ", ".join(symbols) + "]}"
        self.emit(scope, line)
