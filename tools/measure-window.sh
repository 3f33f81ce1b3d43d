#!/usr/bin/env bash
# Measures the shipped program in a 540 x 960 window: the time to its first picture, its frame rate and peak memory from the
# title into a level, the time from the tap that starts the level to the level's first picture, and its frame rate and
# processor time during the fight alone, with the finger down and sweeping from side to side.
# Run it as: xvfb-run -a -s '-screen 0 1280x1072x24' tools/measure-window.sh [BUILD-FOLDER] [FIGHT-SECONDS] [LEVEL]
# A later level, such as 10 with its boss, is reached through the map by a player who has passed the ones before, with a
# ship that build/playtest has upgraded. With KEEP_LOG=FILE the game's log, with its line for every second, is kept there.
set -euo pipefail
build=${1:-build}
fight=${2:-40}
level=${3:-1}
data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL $game 2>/dev/null; rm -rf "$data"' EXIT

if ((level > 1)); then
    printf 'menu\nloadout 1 1 1 40\nwait 1\n' | "$build/playtest" --data-dir "$data" - >/dev/null
    # The saved game is kept twice: in its own file, and quoted in the settings.
    sed -i "s/m_IndexLevelPass\(\\\\\?\"\):0/m_IndexLevelPass\1:$((level - 1))/; s/m_SelectedLevel\(\\\\\?\"\):1/m_SelectedLevel\1:$level/;
            s/IsNewPlayer\(\\\\\?\"\):true/IsNewPlayer\1:false/" "$data/pi4.txt" "$data/settings.json"
fi

SDL_AUDIODRIVER=dummy "$build/quellan" --verbose --data-dir "$data" 2>"$data/log" &
game=$!
# The window is waited for only while the game runs: one that fails to start ends the measurement with its log.
xdotool search --sync --onlyvisible --name '^Quellan 7$' >"$data/window" &
finder=$!
while kill -0 $finder 2>/dev/null; do
    if ! kill -0 $game 2>/dev/null; then
        kill $finder
        echo "The game ended before its window opened:" >&2
        cat "$data/log" >&2
        exit 1
    fi
    sleep 0.05
done
window=$(head -n 1 "$data/window")
# Canvas pixels from the top left, in the 540 x 960 window.
tap() { xdotool mousemove --window "$window" $(($1 / 2)) $(($2 / 2)) mousedown 1 sleep 0.1 mouseup 1 sleep "$3"; }
sleep 3
# The title starts level 1 for a new player. Anyone else claims the daily gift, puts the main quests away if they show, and
# plays the chosen level from the map and then from its popup. A tap too many lands harmlessly on the loading screen.
tap 540 1000 4
if ((level > 1)); then
    tap 540 1610 3
    tap 540 1620 3
    tap 540 1636 3
    tap 540 1636 4
fi
# Lifting the finger slows the game down, so it stays down while it sweeps along the bottom of the window.
xdotool mousemove --window "$window" 270 800 mousedown 1
# Processor time of all the game's threads, the software renderer's included, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
before=$(ticks)
started=$(date +%s.%N)
for ((step = 0; step < fight * 10; ++step)); do
    sweep=$((step * 12 % 720))
    xdotool mousemove --window "$window" $((90 + (sweep < 360 ? sweep : 720 - sweep))) 800 sleep 0.1
done
used=$(($(ticks) - before))
elapsed=$(awk "BEGIN { print $(date +%s.%N) - $started }")
xdotool mouseup 1
grep VmHWM "/proc/$game/status"
kill -TERM $game
wait $game
game=
[[ -z ${KEEP_LOG:-} ]] || cp "$data/log" "$KEEP_LOG"
grep '^First picture' "$data/log"
# The level comes after the title's loading bar and fade, or after the loading popup, which run for a set time; the still
# screen at the end of the wait is the level's load.
awk '/^Scene Level_Scene: / && $11 != "" {
        printf "Level ready after %.2f s from the tap, the last %.2f s of it on a still screen\n", $11, $5; exit }' "$data/log"
grep -q '^error' "$data/log" && grep '^error' "$data/log" >&2

# One line a second: "pictures: P steps S in T s, longest gap G ms, busy B%, scene NAME". The fight is every second spent in
# the play scene after the one that loaded it. A gap of more than 25 ms is a picture missed at 60 a second.
awk -v processors="$(awk "BEGIN { print $used / $(getconf CLK_TCK) / $elapsed }")" '/^pictures: / {
        scene = $NF
        if (scene != "Level_Scene") next
        if (!entered) { entered = 1; next }
        rate[++n] = $2 / $6
        pictures += $2; steps += $4; seconds += $6
        gap = $10 + 0; if (gap > worst) worst = gap
        if (gap > 25) ++stutters
        busy += $13 + 0
     }
     END {
        if (n == 0) { print "The fight was not reached." > "/dev/stderr"; exit 1 }
        for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (rate[j] < rate[i]) { t = rate[i]; rate[i] = rate[j]; rate[j] = t }
        median = n % 2 ? rate[(n + 1) / 2] : (rate[n / 2] + rate[n / 2 + 1]) / 2
        below = 0; for (i = 1; i <= n; ++i) if (rate[i] < 59.5) ++below
        printf "Fight: %d s, %.1f pictures a second, median of seconds %.1f, lowest %.1f, %d seconds under 59.5\n", \
            seconds, pictures / seconds, median, rate[1], below
        printf "Fight: %d steps without a picture, %d seconds with a gap over 25 ms, longest gap %.1f ms, busy %.0f%%\n", \
            steps - pictures, stutters, worst, busy / n
        printf "Fight: %.2f processors busy, the renderer'"'"'s threads included: %.1f ms of processor time a picture\n", \
            processors, 1000 * processors * seconds / pictures
     }' "$data/log"
