#!/bin/sh
# Behaves according to the module name it is given. Every run appends the
# module name to the file named by MARKER, so that tests can tell for which
# modules it ran.
name=
while [ $# -gt 0 ]; do
  if [ "$1" = --moduleName ]; then
    name=$2
  fi
  shift
done
printf '%s\n' "$name" >> "$MARKER"
case "$name" in
  two_lines) printf 'a.sv\nb.sv\n' ;;
  silent) ;;
  no_newline) printf 'c.sv' ;;
  fails) exit 1 ;;
  # Removes its own output file, which lives in the pass's directory in
  # TMPDIR.
  removes_output) rm -f "$TMPDIR"/generatorCalloutTemp*/generatorCalloutTemp* ;;
  *) printf '%s.sv\n' "$name" ;;
esac
