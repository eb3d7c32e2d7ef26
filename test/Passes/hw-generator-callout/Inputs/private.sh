#!/bin/sh
# Prints where its standard output goes: the permission bits of the directory
# holding that file, and whether that directory stands directly in TMPDIR.
out=$(readlink "/proc/$$/fd/1")
dir=$(dirname "$out")
if [ "$(cd "$(dirname "$dir")" && pwd -P)" = "$(cd "$TMPDIR" && pwd -P)" ]; then
  where=below-tmpdir
else
  where=elsewhere
fi
printf '%s %s\n' "$(stat -c %a "$dir")" "$where"
