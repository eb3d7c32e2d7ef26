"""Writes the worst-case design shapes of the benchmark, one per pass cost.

The default design (bench) is realistic; these shapes are not. Each
stretches one dimension that a pass might handle in more than linear time:

  concat-chain       an array grown by one element per hw.array_concat, read
                     at a dynamic index (hw-legalize-modules)
  register-file      a packed register file (2^12 elements at scale 1) reset
                     element by element and written at a dynamic index from
                     64 places (hw-legalize-modules)
  inout-ports        one module with many inout ports, each read and written,
                     instantiated once (hw-eliminate-inout-ports)
  instance-chain     a chain of modules, each instantiating the next and
                     passing an inout port down; the hierarchy file is on the
                     top (hw-export-module-hierarchy, hw-eliminate-inout-ports,
                     sv-trace-iverilog)
  many-instances     one module with many instances of a child, an external
                     and a generated module (hw-stub-external-modules,
                     hw-generator-callout, hw-eliminate-inout-ports,
                     hw-export-module-hierarchy, sv-trace-iverilog)
  struct-injects     a long chain of hw.struct_inject assigned to a register
                     (prettify-verilog)
  always-one-clock   many always blocks on one clock (hw-cleanup)
  ifdef-one-macro    many ifdef blocks on one macro, and as many initial
                     blocks (hw-cleanup, sv-mask-non-synthesizable)
  assertions         many clocked and unclocked assertions
                     (sv-mask-non-synthesizable, hw-legalize-modules)
  huge-module        one module holding every statement kind of the default
                     design many times (every module-nested pass)

  scripts/gen-shape SHAPE SCALE > design.mlir

SCALE multiplies the shape's base size; the benchmark measures each at 1 and
10.
"""


from .bench import generate_default
from .core import index_width


def concat_chain(n):
    w = index_width(n)
    out = [
        'module attributes {hw.loweringOptions = "disallowPackedArrays"} {',
        f"hw.module @Chain(in %x : i8, in %i : i{w}, out o : i8) {{",
        "  %a1 = hw.array_create %x : i8",
    ]
    for k in range(2, n + 1):
        out.append(f"  %e{k} = comb.xor %x, %x : i8")
        out.append(f"  %c{k} = hw.array_create %e{k} : i8")
        out.append(
            f"  %a{k} = hw.array_concat %c{k}, %a{k - 1} : "
            f"!hw.array<1xi8>, !hw.array<{k - 1}xi8>"
        )
    out.append(f"  %g = hw.array_get %a{n}[%i] : !hw.array<{n}xi8>, i{w}")
    out.append("  hw.output %g : i8")
    out += ["}", "}"]
    return out


def inout_ports(n):
    ports = ", ".join(f"inout %p{k} : i8" for k in range(n))
    out = [f"hw.module @Child(in %x : i8, {ports}, out y : i8) {{"]
    reads = []
    for k in range(n):
        out.append(f"  %r{k} = sv.read_inout %p{k} : !hw.inout<i8>")
        out.append(f"  sv.assign %p{k}, %x : i8")
        reads.append(f"%r{k}")
    out.append(f"  %y = comb.xor {', '.join(reads)} : i8")
    out += ["  hw.output %y : i8", "}"]
    out.append("hw.module @Top(in %x : i8, out y : i8) {")
    for k in range(n):
        out.append(f"  %w{k} = sv.wire : !hw.inout<i8>")
    args = ", ".join(f"p{k}: %w{k} : !hw.inout<i8>" for k in range(n))
    out.append(f'  %y = hw.instance "c" @Child(x: %x : i8, {args}) -> (y: i8)')
    out += ["  hw.output %y : i8", "}"]
    return out


def instance_chain(n):
    out = [
        "hw.module @M0(in %x : i8, inout %bus : i8, out y : i8) {",
        "  %r = sv.read_inout %bus : !hw.inout<i8>",
        "  sv.assign %bus, %x : i8",
        "  hw.output %r : i8",
        "}",
    ]
    for k in range(1, n):
        attrs = ""
        if k == n - 1:
            attrs = (
                " attributes {firrtl.moduleHierarchyFile = "
                '[#hw.output_file<"hierarchy.json">]}'
            )
        out.append(
            f"hw.module @M{k}(in %x : i8, inout %bus : i8, " f"out y : i8){attrs} {{"
        )
        out.append(
            f'  %y = hw.instance "u" @M{k - 1}(x: %x : i8, '
            "bus: %bus : !hw.inout<i8>) -> (y: i8)"
        )
        out += ["  hw.output %y : i8", "}"]
    return out


def many_instances(n):
    out = [
        'hw.generator.schema @Schema, "gen", ["WIDTH"]',
        "hw.module.generated @Gen, @Schema(in d : i8, out q : i8) "
        "attributes {WIDTH = 8 : i32}",
        "hw.module.extern @Ext(in a : i8, out y : i8)",
        "hw.module @Child(in %x : i8, inout %bus : i8, out y : i8) {",
        "  %r = sv.read_inout %bus : !hw.inout<i8>",
        "  sv.assign %bus, %x : i8",
        "  hw.output %r : i8",
        "}",
        "hw.module @Top(in %x : i8, out y : i8) attributes "
        '{firrtl.moduleHierarchyFile = [#hw.output_file<"hierarchy.json">]} {',
    ]
    acc = "%x"
    for k in range(n):
        kind = k % 3
        if kind == 0:
            out.append(f"  %w{k} = sv.wire : !hw.inout<i8>")
            out.append(
                f'  %o{k} = hw.instance "c{k}" @Child(x: {acc} : i8, '
                f"bus: %w{k} : !hw.inout<i8>) -> (y: i8)"
            )
        elif kind == 1:
            out.append(
                f'  %o{k} = hw.instance "e{k}" @Ext(a: {acc} : i8) ' "-> (y: i8)"
            )
        else:
            out.append(
                f'  %o{k} = hw.instance "g{k}" @Gen(d: {acc} : i8) ' "-> (q: i8)"
            )
        acc = f"%o{k}"
    out += [f"  hw.output {acc} : i8", "}"]
    return out


def struct_injects(n):
    ty = "!hw.struct<a: i8, b: i8, c: i8, d: i8>"
    fields = "abcd"
    out = [
        "hw.module @Injects(in %clk : i1, in %x : i8, in %y : i8) {",
        f'  %r = sv.reg name "r" : !hw.inout<{ty}>',
        "  sv.alwaysff(posedge %clk) {",
        f"    %s0 = sv.read_inout %r : !hw.inout<{ty}>",
    ]
    for k in range(1, n + 1):
        value = "%x" if k % 2 else "%y"
        out.append(
            f'    %s{k} = hw.struct_inject %s{k - 1}["{fields[k % 4]}"], '
            f"{value} : {ty}"
        )
    out.append(f"    sv.passign %r, %s{n} : {ty}")
    out += ["  }", "  hw.output", "}"]
    return out


def register_file(n, places=64):
    """n elements of a packed register file, each reset at its constant
    index, written at dynamic indices from `places` statements of one
    always_ff block and read at one: every write becomes a case of n items,
    so the output is n * places statements, which the pass must make in
    time proportional to it."""
    w = index_width(n)
    ty = f"!hw.array<{n}xi8>"
    out = [
        'module attributes {hw.loweringOptions = "disallowPackedArrays"} {',
        f"hw.module @RegFile(in %clk : i1, in %rst : i1, in %i : i{w}, "
        f"in %x : i8, out o : i8) {{",
        f'  %mem = sv.reg name "mem" : !hw.inout<{ty}>',
        "  %zero = hw.constant 0 : i8",
        "  sv.initial {",
    ]
    for k in range(n):
        out.append(f"    %k{k} = hw.constant {k} : i{w}")
        out.append(
            f"    %e{k} = sv.array_index_inout %mem[%k{k}] : !hw.inout<{ty}>, i{w}"
        )
        out.append(f"    sv.bpassign %e{k}, %zero : i8")
    out += ["  }", "  sv.alwaysff(posedge %clk) {"]
    for p in range(places):
        out.append(f"    %c{p} = hw.constant {p % (1 << w) if w else 0} : i{w}")
        out.append(f"    %a{p} = comb.xor %i, %c{p} : i{w}")
        out.append(
            f"    %w{p} = sv.array_index_inout %mem[%a{p}] : !hw.inout<{ty}>, i{w}"
        )
        out.append(f"    sv.passign %w{p}, %x : i8")
    out += [
        "  }",
        f"  %r = sv.array_index_inout %mem[%i] : !hw.inout<{ty}>, i{w}",
        "  %o = sv.read_inout %r : !hw.inout<i8>",
        "  hw.output %o : i8",
        "}",
        "}",
    ]
    return out


def always_one_clock(n):
    out = ["hw.module @Always(in %clk : i1, in %x : i8) {"]
    for k in range(n):
        out.append(f"  %r{k} = sv.reg : !hw.inout<i8>")
        out.append("  sv.always posedge %clk {")
        out.append(f"    sv.passign %r{k}, %x : i8")
        out.append("  }")
    out += ["  hw.output", "}"]
    return out


def ifdef_one_macro(n):
    out = ["sv.macro.decl @M", "hw.module @IfDefs(in %x : i8) {"]
    for k in range(n):
        out.append(f"  %w{k} = sv.wire : !hw.inout<i8>")
        out.append("  sv.ifdef @M {")
        out.append(f"    sv.assign %w{k}, %x : i8")
        out.append("  }")
        out.append(f"  %r{k} = sv.reg : !hw.inout<i8>")
        out.append("  sv.initial {")
        out.append(f"    sv.bpassign %r{k}, %x : i8")
        out.append("  }")
    out += ["  hw.output", "}"]
    return out


def assertions(n):
    out = [
        'module attributes {hw.loweringOptions = "disallowClockedAssertions"} {',
        "hw.module @Asserts(in %clk : i1, in %p : i1, in %en : i1) {",
    ]
    for k in range(n):
        if k % 2:
            out.append(f'  sv.assert_property %p on posedge %clk label "a{k}" : i1')
        else:
            out.append("  sv.cover_property %p enable %en : i1")
    out.append("  sv.always posedge %clk {")
    for k in range(n // 4):
        out.append("    sv.assert_property %p enable %en : i1")
    out.append("  }")
    out += ["  hw.output", "}", "}"]
    return out


def huge_module(n):
    return [generate_default(1, 1, n).rstrip("\n")]


# name: (generator, base size, pass labels the shape is measured for)
SHAPES = {
    "concat-chain": (concat_chain, 3000, ["hw-legalize-modules"]),
    "register-file": (register_file, 4096, ["hw-legalize-modules"]),
    "inout-ports": (inout_ports, 1000, ["hw-eliminate-inout-ports"]),
    "instance-chain": (
        instance_chain,
        800,
        ["hw-export-module-hierarchy", "hw-eliminate-inout-ports", "sv-trace-iverilog"],
    ),
    "many-instances": (
        many_instances,
        3000,
        [
            "hw-stub-external-modules",
            "hw-generator-callout",
            "hw-eliminate-inout-ports",
            "hw-export-module-hierarchy",
            "sv-trace-iverilog",
        ],
    ),
    "struct-injects": (struct_injects, 5000, ["prettify-verilog"]),
    "always-one-clock": (always_one_clock, 2000, ["hw-cleanup"]),
    "ifdef-one-macro": (
        ifdef_one_macro,
        2000,
        ["hw-cleanup", "sv-mask-non-synthesizable"],
    ),
    "assertions": (
        assertions,
        5000,
        ["sv-mask-non-synthesizable", "hw-legalize-modules"],
    ),
    "huge-module": (
        huge_module,
        500,
        [
            "hw-cleanup",
            "prettify-verilog",
            "hw-legalize-modules",
            "sv-mask-non-synthesizable",
            "sv-trace-iverilog",
        ],
    ),
}


def generate(shape, scale):
    """The text of `shape` at `scale` times its base size."""
    build, base, _ = SHAPES[shape]
    lines = build(base * scale)
    if not lines[0].startswith("module"):
        lines = ["module {"] + lines + ["}"]
    return "\n".join(lines) + "\n"
