#!/usr/bin/env bash
# Runs clang-tidy over the game, or over the files that match a pattern. Needs Debian's clang-tidy-16: version 14 cannot
# parse this standard library.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset tidy --log-level=WARNING >/dev/null
run-clang-tidy-16 -quiet -p build-tidy -extra-arg=-Wno-unknown-warning-option "${1:-$PWD/(src|tools)/}"
