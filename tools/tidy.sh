#!/usr/bin/env bash
# Runs clang-tidy over the game, or over the files that match a pattern. Installs Debian's clang-tidy-16 if it is missing:
# version 14 cannot parse this standard library.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install.sh clang-tidy-16
cmake --preset tidy --log-level=WARNING >/dev/null
run-clang-tidy-16 -quiet -p build-tidy -extra-arg=-Wno-unknown-warning-option "${1:-$PWD/(src|tools)/}"
