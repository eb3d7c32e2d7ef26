#!/bin/sh
# Interesting (exit status 1) while the design verifies and still holds a
# dynamic array lookup.
svt_opt=$1
file=$2
"$svt_opt" "$file" -o /dev/null 2>/dev/null || exit 0
grep -q 'hw.array_get' "$file" && exit 1
exit 0
