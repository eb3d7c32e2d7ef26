#!/bin/sh
# Appends its command line to the file named by ARGV_OUT, one single-quoted
# argument per line between "begin" and "end", and prints the name of the file
# it stands for: the module name followed by ".sv". Uses shell builtins only,
# so that it also runs with a PATH that holds nothing but its own directory.
{
  printf 'begin\n'
  printf "'%s'\n" "$0"
  for arg in "$@"; do
    printf "'%s'\n" "$arg"
  done
  printf 'end\n'
} >> "$ARGV_OUT"
name=
while [ $# -gt 0 ]; do
  if [ "$1" = --moduleName ]; then
    name=$2
  fi
  shift
done
printf '%s.sv\n' "$name"
