#!/usr/bin/env bash
# Plays the first level and starts the second through the shipped program, in a real window and with the mouse, then checks that ending the
# program loses nothing. The window is known by the desktop entry's name and wears the icon. Run it under a display:
# xvfb-run tests/game/window.sh build
set -euo pipefail
build=$(readlink -f "$1")
# shellcheck source=tests/game/scratch.sh
source "$(dirname "$(readlink -f "$0")")/scratch.sh"
data=$scratch

saved() { grep -o "\"$1\":[0-9]*" "$data/pi4.txt" | cut -d: -f2; }

# Canvas pixels from the top left.
point() { xdotool mousemove --window "$window" $(($1 * WIDTH / 1080)) $(($2 * HEIGHT / 1920)); }

tap() {
    point "$1" "$2"
    xdotool mousedown 1 sleep 0.1 mouseup 1
}

start() {
    SDL_AUDIODRIVER=dummy "$build/quellan" --data-dir "$data" 2>>"$data/log" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quellan 7$') || fail "No window opened."
    eval "$(xdotool getwindowgeometry --shell "$window")"
    sleep 3
}

stop() {
    kill -TERM "$game"
    wait "$game" || fail "The game did not end cleanly."
    game=
    ! grep '^error' "$data/log" || fail "The game logged an error."
}

if message=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$build/quellan" --data-dir "$data" 2>&1) ||
    [[ $message != "quellan: There is no display"* ]]; then
    fail "Without a display the game should say so and fail, not: $message"
fi

start
check_window_names "$window"
tap 540 1000
sleep 4
# With no service address the game contacts nobody, so it needs no HTTP library either.
! grep -q libcurl "/proc/$game/maps" || fail "libcurl was loaded though no service address is set."

# Sweep from side to side, firing, until the level is passed.
point 540 1650
xdotool mousedown 1
for ((step = 0; $(saved m_IndexLevelPass) == 0; ++step)); do
    ((step < 4000)) || fail "Level 1 was not won."
    ((step % 50 != 49)) || xdotool mouseup 1 mousedown 1
    sweep=$((step * 24 % 1440))
    point $((180 + (sweep < 720 ? sweep : 1440 - sweep))) 1650
    sleep 0.08
done
xdotool mouseup 1
sleep 9
# Home; put the main quests away; Play on the map; Play on the loadout.
tap 168 1590
sleep 6
for y in 1350 1620 1640; do
    tap 540 $y
    sleep 3
done
sleep 3
stop
(($(saved m_TotalPlayedGame) == 2)) || fail "Level 2 did not start."
gold=$(saved m_Gold)
((gold > 500)) || fail "No gold was kept."

start
tap 540 1000
sleep 4
stop
[[ $(saved m_Gold) == "$gold" && $(saved m_IndexLevelPass) == 1 ]] || fail "The second start lost progress."
