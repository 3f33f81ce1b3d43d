#!/usr/bin/env bash
# Installs the packages that are missing and builds: tools/build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

# One word a package.
# shellcheck disable=SC2046
tools/install.sh $(sed 's/#.*//' packages.txt)

folder=build
[[ $preset == release ]] || folder=build-$preset
[[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
cmake --build "$folder" --target "${@:-all}"
