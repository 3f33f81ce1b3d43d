#!/usr/bin/env bash
# Installs the packages that are missing and builds: tools/build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

if command -v dpkg-query >/dev/null; then
    missing=()
    for package in $(sed 's/#.*//' packages.txt); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep 'ok installed' >/dev/null || missing+=("$package")
    done
    if ((${#missing[@]})); then
        echo "Installing ${missing[*]}"
        as_root=()
        ((EUID == 0)) || as_root=(sudo)
        "${as_root[@]}" apt-get update -qq
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
fi

folder=build
[[ $preset == release ]] || folder=build-$preset
[[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
cmake --build "$folder" --target "${@:-all}"
