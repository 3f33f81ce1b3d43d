# Sourced by the scripts that start the shipped program: a scratch folder that goes when the script ends, with the game,
# the display server of `server` and the `watcher` of the display killed if they still run, and `fail` that says why and
# shows the end of the game's log, "$scratch/log".
scratch=$(mktemp -d)
game=
server=
watcher=
trap '[[ -z $game ]] || kill -KILL $game 2>/dev/null; [[ -z $server ]] || kill -KILL $server 2>/dev/null
      [[ -z $watcher ]] || kill $watcher 2>/dev/null; rm -rf "$scratch"' EXIT
cd /

fail() {
    echo "$1" >&2
    [[ ! -f $scratch/log ]] || tail -n 20 "$scratch/log" >&2
    exit 1
}

# Fails unless the X11 window $1 names the desktop entry as its class, so that a dock shows it as the launcher, and
# wears the icon of 128 pixels.
check_window_names() {
    local names
    names=$(xprop -id "$1" -notype -f _NET_WM_ICON 32c ' = $0 x $1\n' WM_CLASS _NET_WM_ICON)
    [[ $names == *'WM_CLASS = "com.vornelcraft.quellan7", "com.vornelcraft.quellan7"'* ]] ||
        fail "The window's class is not the desktop entry's: $names"
    [[ $names == *'_NET_WM_ICON = 128 x 128'* ]] || fail "The window wears no icon of 128 pixels: $names"
}

# Waits until the game of $game, started with --verbose and its log in "$scratch/log", has drawn the title for a second.
await_title() {
    local wait
    for ((wait = 0; wait < 600; ++wait)); do
        grep -q '^pictures: [1-9][0-9]* .*, scene StartMenu$' "$scratch/log" && return
        kill -0 $game 2>/dev/null || fail "The game ended before it drew the title."
        sleep 0.1
    done
    fail "The game did not draw the title within a minute."
}

# Ends the game of $game, which must end cleanly, having logged no error.
stop_game() {
    kill -TERM $game
    wait $game || fail "The game did not end cleanly."
    game=
    ! grep '^error' "$scratch/log" || fail "The game logged an error."
}
