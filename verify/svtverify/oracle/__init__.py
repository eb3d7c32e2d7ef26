"""The op oracle: the Verilog that svt-translate prints for every hw, comb
and sv expression operation, checked against a model of the operations'
documented semantics on Icarus Verilog and Verilator.

  model   the operations: their semantics on four-state values and their IR
  values  types and four-state values
  cases   the expressions checked (alone, nested, random trees) and the
          input vectors
  bench   the module, the testbench, the simulator runs and the comparison

scripts/op-oracle is the command line.
"""

import argparse
import random
import sys
import time

from . import bench, cases, model


def parse_args(argv):
    parser = argparse.ArgumentParser(
        prog="op-oracle",
        description="Checks the Verilog of every expression operation against "
        "a model of its semantics.",
    )
    parser.add_argument("--svt-translate", required=True)
    parser.add_argument(
        "--simulator", choices=("icarus", "verilator"), default="icarus"
    )
    parser.add_argument("--work", required=True, help="a folder for the files")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument(
        "--widths",
        default="1-130",
        help="the widths of each operation alone (e.g. 1-130 or 1,8,65)",
    )
    parser.add_argument(
        "--nested",
        type=float,
        default=1.0,
        help="share of the nested pairs checked (default all)",
    )
    parser.add_argument("--trees", type=int, default=200, help="random trees")
    parser.add_argument("--depth", type=int, default=4, help="of the random trees")
    parser.add_argument("--randoms", type=int, default=20, help="random vectors")
    parser.add_argument(
        "--jobs", "-j", type=int, default=3, help="processes comparing outputs"
    )
    parser.add_argument(
        "--show", type=int, default=20, help="failing outputs shown (default 20)"
    )
    return parser.parse_args(argv)


def widths(text):
    out = []
    for part in text.split(","):
        if "-" in part:
            lo, hi = part.split("-")
            out += range(int(lo), int(hi) + 1)
        else:
            out.append(int(part))
    return out


def main(argv=None):
    args = parse_args(argv)
    start = time.monotonic()
    rng = random.Random(args.seed)
    model.ARRAYS_OF_STRUCTS[0] = args.simulator == "verilator"
    model.FOUR_STATE[0] = args.simulator == "icarus"
    ops = model.catalogue(args.simulator)
    operators = [op for op in ops if op.arity > 0]

    roots, groups = [], {}
    for op in operators:
        for w in widths(args.widths):
            node = cases.alone(op, w, rng)
            if node is not None:
                roots.append(node)
    groups["alone"] = len(roots)
    pairs = cases.nested(ops, rng, args.simulator)
    pairs = [p for p in pairs if rng.random() < args.nested]
    roots += pairs
    groups["nested"] = len(pairs)
    for _ in range(args.trees):
        while True:
            t = cases.rand_int(rng)
            root = cases.tree(operators, rng, t, args.depth, args.simulator)
            if args.simulator != "icarus" or not cases.icarus_rejects(root):
                break
        roots.append(root)
    groups["trees"] = args.trees

    leaf_ids = cases.leaf_types(roots)
    four_state = args.simulator == "icarus"
    inputs = cases.vectors(list(leaf_ids), rng, four_state, args.randoms)

    failing = {}

    def report(k, n, want, got):
        # The first vector of each failing output, for the first outputs.
        if k not in failing and len(failing) < args.show:
            print(f"o{k} = {bench.describe(roots[k])}")
            print(f"  vector {n}: want {want}, got {got}")
        failing[k] = failing.get(k, 0) + 1

    try:
        checks, mismatches, relaxed = bench.check(
            roots,
            inputs,
            leaf_ids,
            cases.LEAVES,
            args.simulator,
            args.svt_translate,
            args.work,
            report,
            args.jobs,
        )
    except bench.Failure as e:
        print(f"op-oracle: {e}")
        return 1
    covered = {node.op.name for root in roots for node in root.walk()}
    missing = sorted(op.name for op in ops if op.name not in covered)
    if missing:
        print(f"op-oracle: operations never checked: {', '.join(missing)}")
        mismatches += 1
    if relaxed:
        print(
            f"op-oracle: {relaxed} checks not compared: a known fault of "
            f"{args.simulator} decides them"
        )
    print(
        f"op-oracle: {len(ops)} operations, {groups['alone']} alone, "
        f"{groups['nested']} nested, {groups['trees']} trees, "
        f"{len(inputs)} vectors, {time.monotonic() - start:.0f}s"
    )
    if failing:
        print(f"op-oracle: {len(failing)} outputs differ")
    print(
        f"op-oracle: {checks} checks of {len(roots)} outputs, "
        f"{mismatches} mismatches on {args.simulator}"
    )
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
