#!/usr/bin/env bash
# Measures the shipped program in a 540 x 960 window: the time to its first picture, and its frame rate and peak memory
# during the first level. Run it as: xvfb-run -a -s '-screen 0 1280x1072x24' tools/measure-window.sh [BUILD-FOLDER]
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

SDL_AUDIODRIVER=dummy "${1:-build}/quellan" --verbose --data-dir "$data" 2>"$data/log" &
game=$!
window=$(xdotool search --sync --onlyvisible --name '^Quellan 7$')
sleep 3
xdotool mousemove --window "$window" 270 500 mousedown 1 sleep 0.1 mouseup 1 sleep 4
xdotool mousemove --window "$window" 270 800 mousedown 1 sleep 40 mouseup 1
grep VmHWM "/proc/$game/status"
kill -TERM $game
wait $game
grep 'picture' "$data/log"
