"""Checks that every statistics remark in a YAML remark file names the counts
of its pass as the pass reference (docs/Passes.md, generated from the pass
catalogue) names its statistics, in the same order.

usage: check_statistic_names.py <Passes.md> <remarks.yaml>
Prints one line per pass seen and fails on the first mismatch."""

import re
import sys


def catalogue_statistics(reference):
    """The statistic names of each pass, by pass argument."""
    statistics = {}
    current = None
    in_statistics = False
    in_block = False
    for line in open(reference):
        line = line.rstrip("\n")
        heading = re.match(r"### `-(.+)`$", line)
        if heading:
            current = heading.group(1)
            in_statistics = in_block = False
        elif line == "#### Statistics":
            in_statistics = True
            statistics[current] = []
        elif in_statistics and line == "```":
            in_block = not in_block
            if not in_block:
                in_statistics = False
        elif in_block:
            statistics[current].append(line.split(":")[0].strip())
    return statistics


def remarks(yaml_file):
    """(pass, [count names]) of each statistics remark, in file order."""
    found = []
    for document in open(yaml_file).read().split("\n...\n"):
        pass_name = re.search(r"^Pass:\s+(\S+)$", document, re.M)
        name = re.search(r"^Name:\s+(\S+)$", document, re.M)
        if not pass_name or not name or name.group(1) != "statistics":
            continue
        keys = re.findall(r"^  - ([^:]+):", document, re.M)
        found.append((pass_name.group(1), keys))
    return found


def main():
    statistics = catalogue_statistics(sys.argv[1])
    seen = set()
    for pass_name, keys in remarks(sys.argv[2]):
        if statistics.get(pass_name) != keys:
            sys.exit(
                f"{pass_name}: remark counts {keys}, catalogue "
                f"statistics {statistics.get(pass_name)}"
            )
        seen.add(pass_name)
    for pass_name in sorted(seen):
        print(f"{pass_name}: {', '.join(statistics[pass_name])}")


main()
