"""The simulation runs of one seed: the design emitted before any pass and
after each run of RUNS, simulated and compared; the verdict of each run
(ok, mismatch, failed, simulator fault), and the same for a hand-made
variant (--compare)."""

import json
import os
import random
import shutil
import tempfile

from ..designs import sim
from ..emit.tools import first_line, set_lowering_options
from .simulators import (
    BOTH,
    COMB_AS_STAR,
    COMB_FAULT,
    CYCLES,
    ON_VERILATOR,
    SIM_FAULT,
    VERILATOR,
    Simulators,
    masked,
)
from .structure import structure_problems
from .testbench import stimulus, write_stimulus
from .traces import compare

PIPELINE = (
    "hw-stub-external-modules,"
    "hw.module(hw-legalize-modules,hw-cleanup,prettify-verilog),"
    "sv-mask-non-synthesizable,hw-export-module-hierarchy"
)


def module_pass(name):
    return f"builtin.module(hw.module({name}))"


# (name, pass pipeline, emission options ("" none, None the design's own),
#  needs the "legal" flavour, structural checks). Passes that do not read the
# emission options run without any, since the emitter would refuse what
# only hw-legalize-modules removes.
RUNS = [
    ("cleanup", module_pass("hw-cleanup"), "", False, []),
    (
        "cleanup-nomerge",
        module_pass("hw-cleanup{merge-always-blocks=false}"),
        "",
        False,
        [],
    ),
    ("prettify", module_pass("prettify-verilog"), "", False, []),
    ("prettify-expr", module_pass("prettify-verilog"), "exprInEventControl", False, []),
    ("legalize", module_pass("hw-legalize-modules"), "", False, []),
    (
        "legalize-arrays",
        module_pass("hw-legalize-modules"),
        "disallowPackedArrays",
        True,
        ["no-packed-arrays"],
    ),
    (
        "legalize-asserts",
        module_pass("hw-legalize-modules"),
        "disallowClockedAssertions",
        False,
        ["no-clocked-property"],
    ),
    (
        "legalize-both",
        module_pass("hw-legalize-modules"),
        "disallowPackedArrays,disallowClockedAssertions",
        True,
        ["no-packed-arrays", "no-clocked-property"],
    ),
    (
        "inout",
        "builtin.module(hw-eliminate-inout-ports)",
        "",
        False,
        ["no-inout-ports"],
    ),
    ("stub", "builtin.module(hw-stub-external-modules)", "", False, ["no-externs"]),
    ("mask", "builtin.module(sv-mask-non-synthesizable)", "", False, ["masked-ifdef"]),
    (
        "mask-delete",
        "builtin.module(sv-mask-non-synthesizable{mode=delete})",
        "",
        False,
        ["masked-delete"],
    ),
    ("export", "builtin.module(hw-export-module-hierarchy)", "", False, []),
    (
        "pipeline",
        f"builtin.module({PIPELINE})",
        None,
        False,
        ["no-externs", "masked-ifdef"],
    ),
]
# The run that compares the two writers on the input: the other writer's
# Verilog of the design before any pass is simulated and the traces of the
# chosen writer's must refine it; a difference is an emitter mismatch.
WRITERS = "writers"
RUN_NAMES = [r[0] for r in RUNS] + [WRITERS]


class Equiv(Simulators):
    """The runs of one seed's design (design) or of a hand-made variant
    (compare_dir), and the verdict of each."""

    @staticmethod
    def judge(simulate, ib, vb, name, ir, verilog, checks, before):
        """(status, detail, refined bits) of a variant against the traces
        before the pass: `ib` from Icarus, `vb` from Verilator or None;
        `before` is the (IR, Verilog file) pair those traces came from."""
        ia, va, err = simulate(name, ir, verilog)
        if err and err.startswith(SIM_FAULT):
            return Equiv.judge_on_verilator(
                simulate, ib, vb, name, ir, verilog, checks, before, err
            )
        if err:
            return "failed", err, 0
        diff, refined = compare(ib, ia)
        comb_fault = False
        if diff:
            if not Equiv.icarus_comb_fault(simulate, name, ir, verilog, before):
                return "mismatch", "icarus: " + diff, refined
            comb_fault = True
        status, detail, syn_fault = Equiv.judge_rest(
            simulate, ib, vb, va, name, ir, verilog, checks, before
        )
        if status == "ok" and (comb_fault or syn_fault):
            return "failed", f"{COMB_FAULT}: {diff or 'SYNTHESIS'}", refined
        return status, detail, refined

    @staticmethod
    def icarus_comb_fault(simulate, name, ir, verilog, before, defines=()):
        """Whether an Icarus mismatch of `verilog` vanishes when both sides
        read their always_comb blocks as always @* (without a block of that
        kind the traces stay the same and so does the mismatch)."""
        before_ir, before_verilog = before
        ib, _, err = simulate(
            "before_star", before_ir, before_verilog, engine=COMB_AS_STAR
        )
        if err:
            return False
        ia, _, err = simulate(name + "_star", ir, verilog, defines, engine=COMB_AS_STAR)
        if err:
            return False
        if defines:
            ib = [(v, []) for v, _ in ib]
        diff, _ = compare(ib, ia)
        return not diff

    @staticmethod
    def judge_rest(simulate, ib, vb, va, name, ir, verilog, checks, before):
        """(status, detail, Icarus fault) of the Verilator and SYNTHESIS
        comparisons of a variant whose Icarus trace passed."""
        if vb is not None:
            diff = Equiv.verilator_diff(ib, vb, va, checks)
            if diff:
                return "mismatch", diff, False
        if not masked(checks):
            return "ok", "", False
        # Without the verification code: the same outputs, no assertion.
        ia, va, err = simulate(name + "_syn", ir, verilog, ["SYNTHESIS"])
        if err:
            return "failed", "SYNTHESIS: " + err, False
        diff, _ = compare([(v, []) for v, _ in ib], ia)
        comb_fault = False
        if diff:
            if not Equiv.icarus_comb_fault(
                simulate, name + "_syn", ir, verilog, before, ["SYNTHESIS"]
            ):
                return "mismatch", "icarus SYNTHESIS: " + diff, False
            comb_fault = True
        if vb is not None:
            diff = Equiv.verilator_syn_diff(ib, vb, va)
            if diff:
                return "mismatch", diff, False
        return "ok", "", comb_fault

    @staticmethod
    def verilator_diff(ib, vb, va, checks):
        """The first difference of Verilator's traces before (`vb`) and after
        (`va`) at the bits Icarus found defined before (`ib`), or None."""
        if "masked-delete" in checks:
            # The assertions are gone: none may fail, the rest is equal.
            left = [a for _, aa in va for a in aa]
            if left:
                return f"verilator: a deleted assertion fails: {left[0]}"
            vb = [(v, []) for v, _ in vb]
        diff, _ = compare(vb, va, known=ib)
        return "verilator: " + diff if diff else None

    @staticmethod
    def verilator_syn_diff(ib, vb, va):
        """The first difference of Verilator's trace with SYNTHESIS defined
        (`va`) from the outputs before, or an assertion left in it; or None."""
        left = [a for _, aa in va for a in aa]
        if left:
            return f"verilator SYNTHESIS: an assertion still fails: {left[0]}"
        diff, _ = compare([(v, []) for v, _ in vb], va, known=ib)
        return "verilator SYNTHESIS: " + diff if diff else None

    @staticmethod
    def judge_on_verilator(simulate, ib, vb, name, ir, verilog, checks, before, fault):
        """(status, detail, refined bits) of a variant that Icarus cannot
        simulate (`fault`): Verilator's traces before and after it are
        compared at the bits Icarus found defined before, so that the run is
        still checked. Without Verilator the fault stands."""
        before_ir, before_verilog = before
        if vb is None:
            _, vb, err = simulate(
                "before_vl", before_ir, before_verilog, engine=VERILATOR
            )
            if err:
                return "failed", fault, 0
        _, va, err = simulate(name + "_vl", ir, verilog, engine=VERILATOR)
        if err:
            return "failed", f"{err} (icarus: {fault})", 0
        diff = Equiv.verilator_diff(ib, vb, va, checks)
        if diff:
            return "mismatch", diff, 0
        if masked(checks):
            _, va, err = simulate(
                name + "_syn_vl", ir, verilog, ["SYNTHESIS"], engine=VERILATOR
            )
            if err:
                return "failed", f"SYNTHESIS: {err} (icarus: {fault})", 0
            diff = Equiv.verilator_syn_diff(ib, vb, va)
            if diff:
                return "mismatch", diff, 0
        return "ok", f"{ON_VERILATOR} ({fault})", 0

    def compare_dir(self, path):
        """Compares the hand-made variant in `path` (design.json, before.mlir,
        before.sv, after.mlir, after.sv) with its original; prints the
        verdict and returns the exit status."""
        with open(os.path.join(path, "design.json")) as f:
            sidecar = json.load(f)
        cwd = tempfile.mkdtemp(prefix="equiv-compare-", dir=self.args.work)
        try:
            rows = stimulus(sidecar, CYCLES)
            stim_bits = write_stimulus(os.path.join(cwd, "stim.hex"), sidecar, rows)
            names = [n for n, _ in sidecar["outputs"]] + [
                n for n, _ in sidecar["inouts"]
            ]
            for f in ("before.sv", "after.sv"):
                shutil.copy(os.path.join(path, f), cwd)
            irs = {}
            for f in ("before.mlir", "after.mlir"):
                with open(os.path.join(path, f)) as fh:
                    irs[f] = fh.read()
            use_verilator = self.args.verilator >= 1

            def simulate(tag, ir, verilog, defines=(), engine=BOTH):
                return self.simulate(
                    cwd,
                    sidecar,
                    names,
                    stim_bits,
                    use_verilator,
                    tag,
                    ir,
                    verilog,
                    defines,
                    engine,
                )

            ib, vb, err = simulate("before", irs["before.mlir"], "before.sv")
            if err:
                print(f"before: failed: {err}")
                return 1
            checks = sidecar.get("checks", [])
            problems = structure_problems(irs["after.mlir"], checks)
            if problems:
                print(f"mismatch: structure: {problems[0]}")
                return 1
            status, detail, refined = self.judge(
                simulate,
                ib,
                vb,
                "after",
                irs["after.mlir"],
                "after.sv",
                checks,
                (irs["before.mlir"], "before.sv"),
            )
            if status == "failed" and detail.startswith(SIM_FAULT):
                status = "simulator"
            print(f"{status}: {detail or 'equal traces'}; {refined} refined bits")
            if status == "simulator" and not self.args.strict:
                return 0
            return 0 if status == "ok" else 1
        finally:
            shutil.rmtree(cwd, ignore_errors=True)

    def design(self, seed):
        """Result record of one seed: per run, status and detail."""
        args = self.args
        cwd = tempfile.mkdtemp(prefix=f"equiv-{seed}-", dir=args.work)
        self.traces = {}
        text, sidecar = sim.generate(seed)
        with open(os.path.join(cwd, "design.mlir"), "w") as f:
            f.write(text)
        with open(os.path.join(cwd, "design.json"), "w") as f:
            json.dump(sidecar, f, indent=1)
        result = {
            "seed": seed,
            "runs": {},
            "error": None,
            "skipped": None,
            "cycles": CYCLES,
        }
        rows = stimulus(sidecar, CYCLES)
        stim_bits = write_stimulus(os.path.join(cwd, "stim.hex"), sidecar, rows)
        names = [n for n, _ in sidecar["outputs"]] + [n for n, _ in sidecar["inouts"]]
        use_verilator = (
            args.verilator > 0
            and not args.no_sim
            and random.Random(seed * 31 + 7).random() < args.verilator
        )

        rc, _, err = self.run([self.svt_opt, "design.mlir", "-o", "parsed.mlir"], cwd)
        if rc != 0:
            result["error"] = f"design does not verify: {first_line(err)}"
            return self.finish(cwd, result)
        before_ir = set_lowering_options(text, "")
        with open(os.path.join(cwd, "before.mlir"), "w") as f:
            f.write(before_ir)

        def simulate(tag, ir, verilog, defines=(), engine=BOTH):
            return self.simulate(
                cwd,
                sidecar,
                names,
                stim_bits,
                use_verilator,
                tag,
                ir,
                verilog,
                defines,
                engine,
            )

        ib = vb = None
        if not args.no_sim:
            err = self.emit(cwd, "before.mlir", "before.sv")
            if not err:
                ib, vb, err = simulate("before", before_ir, "before.sv")
            if not err and len(ib) != CYCLES:
                err = f"{len(ib)} cycles printed"
            if err and err.startswith(SIM_FAULT):
                result["skipped"] = "before: " + err
                return self.finish(cwd, result)
            if err:
                result["error"] = "before: " + err
                return self.finish(cwd, result)

        if not args.no_sim and not getattr(args, "no_writers", False):
            if not args.only or WRITERS in args.only:
                rec = self.writers(cwd, simulate, before_ir, use_verilator)
                if rec is not None:
                    result["runs"][WRITERS] = rec

        for name, pipeline, options, legal_only, checks in RUNS:
            if args.only and name not in args.only:
                continue
            if legal_only and sidecar["flavour"] != "legal":
                continue
            if options is None:
                # The design's own emission options hold for the pipeline.
                own = sidecar.get("options", "")
                checks = checks + (
                    ["no-packed-arrays"] if "disallowPackedArrays" in own else []
                )
                checks = checks + (
                    ["no-clocked-property"]
                    if "disallowClockedAssertions" in own
                    else []
                )
            rec = {
                "status": "ok",
                "detail": "",
                "refined": 0,
                "verilator": use_verilator,
            }
            result["runs"][name] = rec
            src = f"in_{name}.mlir"
            with open(os.path.join(cwd, src), "w") as f:
                f.write(set_lowering_options(text, options))
            out_ir = f"after_{name}.mlir"
            rc, _, err = self.run(
                [self.svt_opt, src, f"--pass-pipeline={pipeline}", "-o", out_ir], cwd
            )
            if rc != 0:
                rec.update(status="failed", detail=f"pass failed: {first_line(err)}")
                continue
            with open(os.path.join(cwd, out_ir)) as f:
                ir = f.read()
            problems = structure_problems(ir, checks)
            if problems:
                rec.update(status="mismatch", detail="structure: " + problems[0])
                continue
            if args.no_sim:
                continue
            err = self.emit(cwd, out_ir, f"after_{name}.sv")
            if err:
                rec.update(status="failed", detail=err)
                continue
            status, detail, refined = self.judge(
                simulate,
                ib,
                vb,
                name,
                ir,
                f"after_{name}.sv",
                checks,
                (before_ir, "before.sv"),
            )
            if status == "failed" and detail.startswith(SIM_FAULT):
                status = "simulator"
            if status == "ok" and detail.startswith(ON_VERILATOR):
                rec["verilator"] = True
            rec.update(status=status, detail=detail, refined=refined)
        return self.finish(cwd, result)

    def writers(self, cwd, simulate, before_ir, use_verilator):
        """The record of the writers' comparison: the other writer's Verilog
        of the input (the reference writer's when svt-translate writes the
        runs, svt-translate's otherwise) is simulated, and the traces of
        before.sv must refine it under the 4-state rule of the runs (and
        equal it on Verilator at the bits Icarus knows)."""
        rec = {"status": "ok", "detail": "", "refined": 0, "verilator": use_verilator}
        other = "svt-translate" if self.args.emitter == "reference" else "reference"
        if other == "svt-translate" and not os.access(self.translate, os.X_OK):
            # Without the emitter the reference writer stands alone.
            return None
        err = self.emit(cwd, "before.mlir", "before_other.sv", emitter=other)
        if not err:
            ir_, vr, err = simulate("before_other", before_ir, "before_other.sv")
        if err:
            status = "simulator" if err.startswith(SIM_FAULT) else "failed"
            rec.update(status=status, detail=f"{other}: {err}")
            return rec
        # The chosen writer's Verilog of the input against the other's, as a
        # pass's output against its input; the emitter's traces are cached.
        status, detail, refined = self.judge(
            simulate,
            ir_,
            vr,
            "before",
            before_ir,
            "before.sv",
            [],
            (before_ir, "before_other.sv"),
        )
        if status == "failed" and detail.startswith(SIM_FAULT):
            status = "simulator"
        if status == "mismatch":
            detail = (
                f"emitter mismatch (svt-translate and the reference writer): {detail}"
            )
        rec.update(status=status, detail=detail, refined=refined)
        return rec

    def finish(self, cwd, result):
        bad = (
            result["error"]
            or result.get("skipped")
            or any(r["status"] != "ok" for r in result["runs"].values())
        )
        if self.args.keep and bad:
            result["kept"] = cwd
        else:
            shutil.rmtree(cwd, ignore_errors=True)
        return result
