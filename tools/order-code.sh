#!/usr/bin/env bash
# Writes cmake/played-code.ld, which lays out the functions that the title and the fights of levels 1 and 10 call together,
# so that the system maps fewer of the program's pages. A build compiled to report the first call of each function plays
# them through tools/measure-window.sh. Run it again when the test game/PlayedCode finds the list out of date:
#   xvfb-run -a -s '-screen 0 1280x1072x24' tools/order-code.sh
set -euo pipefail
cd "$(dirname "$0")/.."
calls=$(mktemp -d)
trap 'rm -rf "$calls"' EXIT

tools/build.sh release quellan
cmake --preset release -B build-calls -DCMAKE_CXX_FLAGS=-finstrument-functions --log-level=WARNING
cmake --build build-calls --target quellan playtest
g++ -std=c++20 -O2 -shared -fPIC -o build-calls/first-calls.so tools/order-code/first-calls.cpp

FIRST_CALLS=$calls LD_PRELOAD=$PWD/build-calls/first-calls.so tools/measure-window.sh build-calls 40
FIRST_CALLS=$calls LD_PRELOAD=$PWD/build-calls/first-calls.so tools/measure-window.sh build-calls 75 10
python3 tools/order-code/played-code.py "$calls" build-calls/quellan build/quellan cmake/played-code.ld
