#!/usr/bin/env bash
# Checks that the shipped program lays out the functions that a play calls together, and that most of those that
# cmake/played-code.ld names are still in it: a function renamed since is left among the rest, and the program then
# brings in more of its pages. tools/order-code.sh writes the list again. Run it as: tests/game/played-code.sh PROGRAM LIST
set -euo pipefail
program=$1
list=$2

readelf --section-headers --wide "$program" | grep -q ' \.text\.played ' || {
    echo "$program does not lay out the played functions together." >&2
    exit 1
}
listed=$(grep -c '^    \*(\.text\.[^ ]*)$' "$list")
found=$(grep -cFx -f <(nm --defined-only "$program" | awk '{ print "    *(.text." $3 ")" }') "$list" || true)
echo "$found of the $listed functions in $list are in the program."
if ((found * 5 < listed * 4)); then
    echo "Fewer than four in five: write the list again with tools/order-code.sh." >&2
    exit 1
fi
