#!/usr/bin/env bash
# Starts the shipped program in ways that cannot start: with XDG_DATA_HOME or --data-dir at a file, with no home at all,
# and as an installed program whose data is missing. Each time it says why in a box of its own, which needs no window, as
# well as on standard error, and once the box is closed it ends with a failure. It opens no window of its own before,
# which would only flash. Where there is no display, or it is told to draw off screen, it says so on standard error
# alone, and ends at once. Run it under a display:
# xvfb-run tests/game/failed-start.sh build
set -euo pipefail
build=$(readlink -f "$1")
# shellcheck source=tests/game/scratch.sh
source "$(dirname "$(readlink -f "$0")")/scratch.sh"
title='Quellan 7 cannot start'
export SDL_AUDIODRIVER=dummy

touch "$scratch/file"
mkdir -p "$scratch/home" "$scratch/prefix/bin"
# An installed program without the data that the install puts beside it.
cp "$build/quellan" "$scratch/prefix/bin/quellan"

# Every window made on the display, however briefly it stays.
stdbuf -oL xev -root -event substructure >"$scratch/windows" 2>/dev/null &
watcher=$!
sleep 1
made() { grep -c '^CreateNotify' "$scratch/windows" || true; }

# Runs env with ARGUMENT..., the environment and then the program with its options, which must fail for REASON, the
# beginning of the line that it prints. The box is found by its title, and closed as a player does.
fails_in_a_box() {
    local reason=$1 box before
    shift
    before=$(made)
    # Its standard output too: the box's own process must not hold the test's.
    env "$@" >"$scratch/log" 2>&1 &
    game=$!
    for ((wait = 0; wait < 300; ++wait)); do
        box=$(xwininfo -name "$title" 2>/dev/null | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\) .*/\1/p') || true
        [[ -z $box ]] || break
        kill -0 $game 2>/dev/null || fail "The game ended without a box for: $reason"
        sleep 0.1
    done
    [[ -n $box ]] || fail "No box said within half a minute: $reason"
    kill -0 $game 2>/dev/null || fail "The game did not wait for the box to be read."
    (($(made) == before + 1)) || fail "The game opened a window before it said: $reason"
    xdotool key --window "$box" Return 2>/dev/null
    local status=0
    timeout 30 tail --pid=$game -f /dev/null || fail "The game did not end once the box was closed."
    wait $game || status=$?
    game=
    ((status == 1)) || fail "The game ended with $status, not 1, for: $reason"
    [[ $(<"$scratch/log") == "quellan: $reason"* ]] || fail "The game did not say: $reason"
}

fails_in_a_box "There is no folder to save in: $scratch/file/quellan7" \
    HOME="$scratch/home" XDG_DATA_HOME="$scratch/file" "$build/quellan"
fails_in_a_box "There is no folder to save in: neither XDG_DATA_HOME nor HOME is set" \
    -u HOME -u XDG_DATA_HOME "$build/quellan"
fails_in_a_box "There is no folder to save in: $scratch/file is not a folder" \
    HOME="$scratch/home" "$build/quellan" --data-dir "$scratch/file"
fails_in_a_box "the game's data is neither beside $scratch/prefix/bin" HOME="$scratch/home" "$scratch/prefix/bin/quellan"

# Nobody would see a box, which would wait for ever.
for where in "-u DISPLAY -u WAYLAND_DISPLAY" "SDL_VIDEODRIVER=offscreen"; do
    status=0
    # shellcheck disable=SC2086
    message=$(timeout 30 env $where HOME="$scratch/home" XDG_DATA_HOME="$scratch/file" "$build/quellan" 2>&1) ||
        status=$?
    ((status == 1)) || fail "With $where the game ended with $status, not 1."
    [[ $message == "quellan: There is no folder to save in: $scratch/file/quellan7: Not a directory" ]] ||
        fail "With $where the game said: $message"
done
echo "A start that fails says why in a box, and on standard error alone where there is no display."
