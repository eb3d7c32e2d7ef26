"""The seed-driven proof run: the behaviour-keeping pass runs, each seed's
narrow simulation design run through them, both sides emitted with
svt-translate and each pair proven; a design that Yosys cannot read before
a pass is tried once more as hw-legalize-modules leaves it.
"""

import os
import re
import shlex
import shutil

from ..emit import reference
from ..emit.tools import emit, first_error, run_tool, set_lowering_options
from .induction import prove_pair
from .miter import vector
from .yosys import Result

PIPELINE = (
    "hw-stub-external-modules,"
    "hw.module(hw-legalize-modules,hw-cleanup,prettify-verilog),"
    "sv-mask-non-synthesizable,hw-export-module-hierarchy"
)


class Run:
    """One behaviour-keeping pass run: its pipeline, the emission options
    it is run under (None: the design's own, "": none), the macros both
    sides are read with, whether the verification statements are compared
    and whether it needs a design whose arrays the legalizer takes apart."""

    def __init__(
        self,
        name,
        pipeline,
        options=None,
        defines=(),
        assertions=True,
        legal_only=False,
        writers=False,
    ):
        self.name = name
        self.pipeline = "builtin.module(%s)" % pipeline
        self.writers = writers
        self.options = options
        self.defines = list(defines)
        self.assertions = assertions
        self.legal_only = legal_only
        # Which emission options the output is emitted under: all of them
        # after hw-legalize-modules, whose task is to honour them; the
        # expression-placement one after prettify-verilog, which reads it;
        # otherwise, like the input, none (the emitter refuses what the
        # options forbid, and removing it is not these passes' task).
        if "hw-legalize-modules" in pipeline:
            self.emitted_options = None
        elif "prettify-verilog" in pipeline:
            self.emitted_options = "exprInEventControl"
        else:
            self.emitted_options = ""


# The run that proves svt-translate's Verilog of the input equal to the
# reference writer's: no pass, two writers of one design.
WRITERS = "writers"


def build_runs():
    legalize = "hw.module(hw-legalize-modules)"
    prettify = "hw.module(prettify-verilog)"
    return [
        Run("hw-cleanup", "hw.module(hw-cleanup)"),
        Run(
            "hw-cleanup{merge-always-blocks=false}",
            "hw.module(hw-cleanup{merge-always-blocks=false})",
        ),
        Run("prettify-verilog", prettify, ""),
        Run("prettify-verilog [exprInEventControl]", prettify, "exprInEventControl"),
        Run(
            "prettify-verilog [disallowPackedArrays]",
            prettify,
            "disallowPackedArrays",
            legal_only=True,
        ),
        Run("hw-legalize-modules", legalize, ""),
        Run(
            "hw-legalize-modules [disallowPackedArrays]",
            legalize,
            "disallowPackedArrays",
            legal_only=True,
        ),
        Run(
            "hw-legalize-modules [disallowClockedAssertions]",
            legalize,
            "disallowClockedAssertions",
        ),
        Run(
            "hw-legalize-modules [disallowPackedArrays," "disallowClockedAssertions]",
            legalize,
            "disallowPackedArrays,disallowClockedAssertions",
            legal_only=True,
        ),
        # Without SYNTHESIS the ifdef mode must change nothing, verification
        # statements included; with it, outputs must stay as they were.
        Run("sv-mask-non-synthesizable", "sv-mask-non-synthesizable"),
        Run(
            "sv-mask-non-synthesizable +SYNTHESIS",
            "sv-mask-non-synthesizable",
            defines=["SYNTHESIS"],
            assertions=False,
        ),
        Run(
            "sv-mask-non-synthesizable{mode=delete} +SYNTHESIS",
            "sv-mask-non-synthesizable{mode=delete}",
            defines=["SYNTHESIS"],
            assertions=False,
        ),
        Run("hw-eliminate-inout-ports", "hw-eliminate-inout-ports"),
        Run("hw-stub-external-modules", "hw-stub-external-modules"),
        Run("pipeline +SYNTHESIS", PIPELINE, defines=["SYNTHESIS"], assertions=False),
        Run(WRITERS, "", writers=True),
    ]


def extern_stubs(sidecar, text):
    """Verilog modules whose outputs are unknown, for the external modules
    that the emitted design instantiates but does not define (as the
    simulation run stubs them)."""
    lines = []
    for extern in sidecar.get("externs", []):
        name = extern["name"]
        if re.search(r"^\s*module\s+%s\b" % re.escape(name), text, re.M):
            continue
        ports = [
            "input %s%s" % (vector(w) + " " if w > 1 else "", n)
            for n, w in extern["inputs"]
        ]
        ports += [
            "output %s%s" % (vector(w) + " " if w > 1 else "", n)
            for n, w in extern["outputs"]
        ]
        lines.append("module %s(%s);" % (name, ", ".join(ports)))
        lines += ["  assign %s = %d'bx;" % (n, w) for n, w in extern["outputs"]]
        lines.append("endmodule")
    return "\n".join(lines) + "\n" if lines else ""


LEGALIZED = "disallowPackedArrays,disallowClockedAssertions"


def reference_verilog(tools, mlir_path, sv_path, run_dir):
    """Writes the reference writer's Verilog of a design; returns None or
    what went wrong."""
    rc, out, err = run_tool(
        [tools.svt_opt, mlir_path, "--mlir-print-op-generic"], 120, cwd=run_dir
    )
    if rc != 0:
        return "generic printing: " + (
            first_error(err) if rc is not None else "timed out"
        )
    try:
        text = reference.emit(out)
    except (ValueError, KeyError, IndexError, AttributeError) as e:
        return f"reference writer: {e!r}"
    with open(sv_path, "w") as f:
        f.write(text)
    return None


def prove_writers(run, design, sidecar, run_dir, tools, args):
    """Proves svt-translate's Verilog of the design (after.sv) equal to the
    reference writer's (before.sv): every output bit the reference writer's
    Verilog defines must be the same, as after a pass. A failure is an
    emitter mismatch."""
    os.makedirs(run_dir, exist_ok=True)
    mlir = os.path.join(run_dir, "design.mlir")
    with open(mlir, "w") as f:
        f.write(set_lowering_options(design, ""))
    before = os.path.join(run_dir, "before.sv")
    after = os.path.join(run_dir, "after.sv")
    problem = reference_verilog(tools, mlir, before, run_dir)
    if problem:
        return Result("unemitted", "", problem)
    problem = emit(tools, mlir, after, 120)
    if problem:
        return Result("unemitted", "", problem)
    for side in (before, after):
        with open(side) as f:
            text = f.read()
        stubs = extern_stubs(sidecar, text)
        if stubs:
            with open(side, "a") as f:
                f.write("\n// Stubs of the external modules.\n" + stubs)
    result = prove_pair(
        before,
        after,
        top=sidecar["top"],
        defines=run.defines,
        reset=sidecar.get("reset"),
        clocks=[sidecar["clock"]] if sidecar.get("clock") else None,
        depth=args.depth,
        induction=args.induction,
        assertions=run.assertions,
        # The two writers name temporaries apart, which the induction cannot
        # pair; a proof that does not close soon is left as a timeout rather
        # than holding up the pass runs.
        timeout=min(args.timeout, 10),
        yosys=tools.yosys,
        workdir=run_dir,
    )
    if result.status == "failed":
        result.detail = (
            "emitter mismatch (svt-translate against the reference writer): "
            + result.detail
        )
    return result


def prove_pass_run(run, design, sidecar, run_dir, tools, args):
    """Runs one pass on the design text, emits both sides and proves the
    pair; returns a Result."""
    if run.writers:
        return prove_writers(run, design, sidecar, run_dir, tools, args)
    os.makedirs(run_dir, exist_ok=True)
    paths = {
        n: os.path.join(run_dir, n)
        for n in ("before.mlir", "after.mlir", "before.sv", "after.sv")
    }
    with open(paths["before.mlir"], "w") as f:
        f.write(set_lowering_options(design, run.options))
    rc, out, err = run_tool(
        [
            tools.svt_opt,
            paths["before.mlir"],
            "--pass-pipeline=" + run.pipeline,
            "-o",
            paths["after.mlir"],
        ],
        120,
        cwd=run_dir,
    )
    if rc is None or rc > 1 or (rc == 0 and "error:" in err):
        return Result("failed", "svt-opt", first_error(err))
    if rc == 1:
        return Result("declined", "", first_error(err))
    emitted = os.path.join(run_dir, "before-emitted.mlir")
    with open(emitted, "w") as f:
        f.write(set_lowering_options(design, ""))
    problem = emit(tools, emitted, paths["before.sv"], 120)
    if problem:
        return Result("unemitted", "", problem)
    emitted = paths["after.mlir"]
    if run.emitted_options is not None:
        emitted = os.path.join(run_dir, "after-emitted.mlir")
        with open(paths["after.mlir"]) as f:
            text = f.read()
        kept = ""
        if (
            run.emitted_options
            and run.options
            and run.emitted_options in run.options.split(",")
        ):
            kept = run.emitted_options
        with open(emitted, "w") as f:
            f.write(set_lowering_options(text, kept))
    problem = emit(tools, emitted, paths["after.sv"], 120)
    if problem:
        return Result("failed", "emission", "after: " + problem)
    for side in ("before.sv", "after.sv"):
        with open(paths[side]) as f:
            text = f.read()
        stubs = extern_stubs(sidecar, text)
        if stubs:
            with open(paths[side], "a") as f:
                f.write("\n// Stubs of the external modules.\n" + stubs)
    return prove_pair(
        paths["before.sv"],
        paths["after.sv"],
        top=sidecar["top"],
        defines=run.defines,
        reset=sidecar.get("reset"),
        clocks=[sidecar["clock"]] if sidecar.get("clock") else None,
        depth=args.depth,
        induction=args.induction,
        assertions=run.assertions,
        timeout=args.timeout,
        yosys=tools.yosys,
        workdir=run_dir,
        second=getattr(args, "second", None),
        reader=getattr(args, "reader", "auto"),
    )


def prove_seed(seed, runs, tools, args, work, generator):
    """Every run on one seed's design: a list of (run name, Result, input
    used, reproducing command).

    A run whose input Yosys cannot read (packed arrays, clocked assertions)
    is tried once more on the design as hw-legalize-modules leaves it under
    LEGALIZED, which Yosys reads; the runs of hw-legalize-modules itself
    always take the generated design."""
    seed_dir = os.path.join(work, "seed%d" % seed)
    os.makedirs(seed_dir, exist_ok=True)
    design, sidecar = generator.generate(seed, narrow=True)
    legal = sidecar.get("flavour", "legal") == "legal"
    legalized = []

    def legalized_design():
        if not legalized:
            path = os.path.join(seed_dir, "design.mlir")
            with open(path, "w") as f:
                f.write(set_lowering_options(design, LEGALIZED))
            rc, out, _ = run_tool(
                [
                    tools.svt_opt,
                    path,
                    "--pass-pipeline=builtin.module(" "hw.module(hw-legalize-modules))",
                ],
                120,
                cwd=seed_dir,
            )
            legalized.append(out if rc == 0 else None)
        return legalized[0]

    results = []
    timeouts = 0
    for index, run in enumerate(runs):
        if run.legal_only and not legal:
            continue
        if timeouts:
            # A design too large for the SAT solver within the time bound
            # is so for the other runs as well.
            results.append(
                (
                    run.name,
                    Result("error", "", "timed out: " "skipped after a timeout"),
                    "generated",
                    "",
                )
            )
            continue
        run_dir = os.path.join(seed_dir, "run%d" % index)
        reproduce = (
            "scripts/formal --seeds %d --only %s --keep "
            "--work formal-seed%d" % (seed, shlex.quote(run.name), seed)
        )
        used = "generated"
        result = prove_pass_run(run, design, sidecar, run_dir, tools, args)
        # The writers' comparison falls back alike when either writer's
        # Verilog is unreadable: the reference writer's has no arrays.
        if (
            result.status == "unreadable"
            and legal
            and (result.detail.startswith("before:") or run.writers)
            and not run.name.startswith("hw-legalize-modules")
        ):
            text = legalized_design()
            if text is not None:
                shutil.rmtree(run_dir, ignore_errors=True)
                used = "legalized"
                result = prove_pass_run(run, text, sidecar, run_dir, tools, args)
        results.append((run.name, result, used, reproduce))
        timeouts += column_of(result) == "timeout"
        if not args.keep and result.status in (
            "proven",
            "bounded",
            "unreadable",
            "declined",
        ):
            shutil.rmtree(run_dir, ignore_errors=True)
    return results


COLUMNS = [
    "designs",
    "legalized",
    "proven",
    "bounded",
    "unreadable",
    "declined",
    "unemitted",
    "timeout",
    "failures",
]


def column_of(result):
    if result.status == "error" and "timed out" in result.detail:
        return "timeout"
    if result.status in ("failed", "error"):
        return "failures"
    return {
        "proven": "proven",
        "bounded": "bounded",
        "unreadable": "unreadable",
        "declined": "declined",
        "unemitted": "unemitted",
    }[result.status]
