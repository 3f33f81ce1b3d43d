#!/usr/bin/env bash
# Starts the shipped program in ways that cannot start: with XDG_DATA_HOME or --data-dir at a file, with no home at all,
# as an installed program whose data is missing or damaged, and with no OpenGL. Each time it says why in a box of its
# own, which needs no window, as well as on standard error, and once the box is closed it ends with a failure. It opens
# no window of its own before, which would only flash, and the box fits the screen however long the path that it names.
# A quit that the system asks for ends the box with the game. On a save folder that can't be written, a box asks whether
# to play without saving or to quit. Where there is no display, or it is told to draw off screen, it says so on standard
# error alone, and ends at once or plays without saving. Run it under a display:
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

# Every window made on the display, however briefly it stays, and every one destroyed.
stdbuf -oL xev -root -event substructure >"$scratch/windows" 2>/dev/null &
watcher=$!
sleep 1
made() { grep -c '^CreateNotify' "$scratch/windows" || true; }
screen_width=$(xwininfo -root | sed -n 's/^ *Width: //p')

# Sets `box` to the box of the game of $game titled $1 once it is up, failing if the game ends first: REASON $2.
await_box() {
    box=
    for ((wait = 0; wait < 300; ++wait)); do
        box=$(xwininfo -name "$1" 2>/dev/null | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\) .*/\1/p') || true
        [[ -z $box ]] || break
        kill -0 $game 2>/dev/null || fail "The game ended without a box for: $2"
        sleep 0.1
    done
    [[ -n $box ]] || fail "No box said within half a minute: $2"
    # All of it on the screen.
    local geometry left width
    geometry=$(xwininfo -id "$box")
    left=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$geometry")
    width=$(sed -n 's/^ *Width: //p' <<<"$geometry")
    ((left >= 0 && left + width <= screen_width)) ||
        fail "The box, $width px wide at $left, does not fit the screen of $screen_width px: $2"
}

# Waits until the window $1 has been destroyed.
await_gone() {
    for ((wait = 0; wait < 300; ++wait)); do
        # The second line of the event names the window destroyed.
        grep -A1 '^DestroyNotify' "$scratch/windows" | grep -q "^ *event .*, window $1$" && return
        sleep 0.1
    done
    fail "The box $1 stayed on the screen: $2"
}

# Runs env with ARGUMENT..., the environment and then the program with its options, which must fail for REASON, the
# beginning of the line that it prints. The box is found by its title, and closed as a player does.
fails_in_a_box() {
    local reason=$1 before
    shift
    before=$(made)
    # Its standard output too: the box's own process must not hold the test's.
    env "$@" >"$scratch/log" 2>&1 &
    game=$!
    await_box "$title" "$reason"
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

# A path of 245 characters, far wider than the screen on one line.
long=$scratch
while ((${#long} < 236)); do long+=/abcdefghijklmnopqrstuvwxyz; done
long=${long:0:244}
mkdir -p "$(dirname "$long")"
long+=x
touch "$long"
fails_in_a_box "There is no folder to save in: $long/quellan7" HOME="$scratch/home" XDG_DATA_HOME="$long" "$build/quellan"

# An installed game of which one value of the project is damaged: it names the file and where in it, before a window.
installed=$scratch/installed/share/games/quellan7
mkdir -p "$scratch/installed/bin" "$installed"
cp "$build/quellan" "$scratch/installed/bin/quellan"
cp -r "$(dirname "$(readlink -f "$0")")/../../assets" "$installed/assets"
ln -s "$build/baked" "$installed/baked"
sed -i 's/"version": "[^"]*"/"version": null/' "$installed/assets/project.json"
fails_in_a_box "the game's data is damaged: $installed/assets/project.json, at \"version\": expected a text, found null. \
Installing the game again mends it." HOME="$scratch/home" "$scratch/installed/bin/quellan"

# A quit that the system asks for while the box waits ends the box and the game, before the video has started and
# after, when SDL has taken SIGTERM for a quit event that nobody reads while the box waits.
for start in "XDG_DATA_HOME=$scratch/file" "SDL_OPENGL_LIBRARY=$scratch/missing.so"; do
    env HOME="$scratch/home" "$start" "$build/quellan" >"$scratch/log" 2>&1 &
    game=$!
    await_box "$title" "$start"
    kill -TERM $game
    timeout 30 tail --pid=$game -f /dev/null || fail "With $start the game did not end on SIGTERM while its box waited."
    status=0
    wait $game || status=$?
    game=
    ((status == 128 + 15)) || fail "With $start the game ended with $status on SIGTERM, not by it."
    await_gone "$box" "with $start, after the game ended on SIGTERM"
done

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
# A start that can't show its window leaves nothing in the save folder but the folder.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$scratch/home" "$build/quellan" --data-dir "$scratch/unseen" 2>/dev/null ||
    status=$?
((status == 1)) || fail "With no display the game ended with $status, not 1."
[[ -z $(ls -A "$scratch/unseen") ]] || fail "With no display the game left in its save folder: $(ls -A "$scratch/unseen")"
# A save folder that can't be written, even by root: a read-only mount where the test may make one, else the mode.
saves=$scratch/saves
mkdir -p "$saves"
if ((EUID == 0)); then
    # shellcheck disable=SC2016
    unwritable=(unshare --mount --propagation private sh -c 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" &&
        exec "$@"' "$saves")
    why="Read-only file system"
else
    chmod a-w "$saves"
    unwritable=()
    why="Permission denied"
fi
asks="Nothing can be saved in $saves: $why."
for answer in Return Escape; do
    before=$(made)
    env HOME="$scratch/home" "${unwritable[@]}" "$build/quellan" --verbose --data-dir "$saves" >"$scratch/log" 2>&1 &
    game=$!
    await_box 'Quellan 7 cannot save' "$asks"
    (($(made) == before + 1)) || fail "The game opened a window before it asked whether to play without saving."
    xdotool key --window "$box" "$answer" 2>/dev/null
    if [[ $answer == Return ]]; then
        # Play without saving: the game goes on, and tells of the saves that fail.
        await_title
        grep -q "Error fail saving $saves/pi4.txt" "$scratch/log" || fail "The game played on without trying to save."
        kill -TERM $game
        wait $game || fail "The game played without saving did not end cleanly."
        game=
    else
        # Quit: as a start that fails.
        status=0
        timeout 30 tail --pid=$game -f /dev/null || fail "The game did not end when the player chose to quit."
        wait $game || status=$?
        game=
        ((status == 1)) || fail "The game ended with $status, not 1, when the player chose to quit."
        (($(made) == before + 1)) || fail "The game opened a window after the player chose to quit."
    fi
done
# Nobody to ask: it plays without saving, and says so.
env HOME="$scratch/home" SDL_VIDEODRIVER=offscreen "${unwritable[@]}" "$build/quellan" --data-dir "$saves" \
    >"$scratch/log" 2>&1 &
game=$!
for ((wait = 0; wait < 300; ++wait)); do
    grep -q "Error fail saving $saves/pi4.txt" "$scratch/log" && break
    kill -0 $game 2>/dev/null || fail "Off screen, the game did not play on a save folder that can't be written."
    sleep 0.1
done
grep -qFx "quellan: $asks Playing without saving." "$scratch/log" ||
    fail "Off screen, the game did not say that it plays without saving."
kill -TERM $game
wait $game || fail "The game played off screen without saving did not end cleanly."
game=
echo "A start that fails says why in a box that fits the screen and ends with the game, and on standard error alone where"
echo "there is no display; a save folder that can't be written asks whether to play without saving."
