# Lists the files in a directory, ordered by contents: for each, its name (only
# the "generatorCalloutTemp-" prefix of a generator output file, whose rest is
# random), its permission bits and its contents.
import os
import stat
import sys

PREFIX = "generatorCalloutTemp-"

directory = sys.argv[1]
entries = []
for name in os.listdir(directory):
    path = os.path.join(directory, name)
    mode = stat.S_IMODE(os.stat(path).st_mode)
    with open(path, "rb") as f:
        contents = f.read()
    shown = PREFIX if name.startswith(PREFIX) else name
    entries.append((contents, shown, mode))
for contents, shown, mode in sorted(entries):
    print(f"{shown} {mode:o} {contents!r}")
