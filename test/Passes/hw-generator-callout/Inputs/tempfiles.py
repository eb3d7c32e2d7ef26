# Lists what the generator callout left in a temporary directory: each
# directory directly in it, with its permission bits, and then each file in
# those directories, ordered by contents, with its permission bits and
# contents. Names that start with the "generatorCalloutTemp-" prefix of the
# pass's directories and output files, whose rest is random, are shown as
# the prefix only. A file directly in the temporary directory is listed too.
import os
import stat
import sys

PREFIX = "generatorCalloutTemp-"


def shown(name):
    return PREFIX if name.startswith(PREFIX) else name


def mode(path):
    return stat.S_IMODE(os.lstat(path).st_mode)


def files(directory, prefix):
    entries = []
    for name in os.listdir(directory):
        path = os.path.join(directory, name)
        if os.path.isdir(path) and not os.path.islink(path):
            continue
        with open(path, "rb") as f:
            entries.append((f.read(), prefix + shown(name), mode(path)))
    for contents, name, bits in sorted(entries):
        print(f"{name} {bits:o} {contents!r}")


directory = sys.argv[1]
for name in sorted(os.listdir(directory)):
    path = os.path.join(directory, name)
    if os.path.isdir(path) and not os.path.islink(path):
        print(f"{shown(name)}/ {mode(path):o}")
        files(path, "  ")
files(directory, "")
