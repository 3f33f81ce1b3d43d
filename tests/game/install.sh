#!/usr/bin/env bash
# Installs the game as a packager does, into a scratch prefix, moves the prefix, and starts the installed program off screen
# until it has drawn the title for a second. The installed tree must hold all that the game reads, name no path into the
# build or the sources, and stay as it was installed: the saved game goes to the user's data folder, also when
# XDG_DATA_HOME is empty. The desktop entry names the program by its whole path in the prefix that it was installed for,
# also when the install is staged. Then installs it as a user does, into ~/.local of a scratch home, and starts it as
# its menu entry does, with a PATH that lacks ~/.local/bin: no installed file lies in the save folder, the window is
# known by the desktop entry's name and wears the icon, and after the save folder is deleted the game starts again.
# Run it as: tests/game/install.sh BUILD-FOLDER
set -euo pipefail
build=$(readlink -f "$1")
source=$(readlink -f "$(dirname "$0")/../..")
# shellcheck source=tests/game/scratch.sh
source "$source/tests/game/scratch.sh"

# Starts the installed program of $prefix, or the command $program, with the environment given. Then lets it draw the
# title for a whole second, which its art and texts are drawn from the installed data for, and ends it.
start() {
    env "$@" SDL_AUDIODRIVER=dummy "${program:-$prefix/bin/quellan}" --verbose 2>"$scratch/log" &
    game=$!
}
await_title_and_stop() {
    await_title
    stop_game
}

id=com.vornelcraft.quellan7
# Fails unless the desktop entry installed into the tree $1 says Exec=$2 and TryExec=$3, and is valid.
check_entry() {
    local entry=$1/share/applications/$id.desktop
    [[ $(sed -n 's/^Exec=//p' "$entry") == "$2" && $(sed -n 's/^TryExec=//p' "$entry") == "$3" ]] ||
        fail "The desktop entry does not start $3: $(grep Exec "$entry")"
    # The validator is optional: it is checked where it is installed.
    if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
}

cmake --install "$build" --prefix "$scratch/installed" >/dev/null
check_entry "$scratch/installed" "$scratch/installed/bin/quellan" "$scratch/installed/bin/quellan"
# A staged install names the prefix that it is staged for, quoted where it holds a blank, and lists the entry.
DESTDIR=$scratch/staged cmake --install "$build" --prefix "/opt/Quellan 7" >/dev/null
check_entry "$scratch/staged/opt/Quellan 7" '"/opt/Quellan 7/bin/quellan"' "/opt/Quellan 7/bin/quellan"
grep -qFx "/opt/Quellan 7/share/applications/$id.desktop" "$build/install_manifest.txt" ||
    fail "The staged install's manifest does not list the desktop entry."
rm -r "$scratch/staged"
# A relative prefix is one in the working folder, where the files go: the entry names it by its whole path.
(cd "$scratch" && cmake --install "$build" --prefix relative/./prefix >/dev/null)
check_entry "$scratch/relative/prefix" "$scratch/relative/prefix/bin/quellan" "$scratch/relative/prefix/bin/quellan"
rm -r "$scratch/relative"

mv "$scratch/installed" "$scratch/moved"
prefix=$scratch/moved
for file in bin/quellan share/games/quellan7/assets/project.json \
    share/games/quellan7/baked/art/ships/main_1/sheet.json share/games/quellan7/baked/icon.png \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
    share/icons/hicolor/256x256/apps/$id.png; do
    [[ -f $prefix/$file ]] || fail "The install has no $file."
done
! grep -rlF -e "$build" -e "$source" "$prefix" || fail "These installed files name the build or the source folder."
# The validator is optional: it is checked where it is installed.
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null; fi

touch "$scratch/installed-at"
sleep 1
mkdir "$scratch/home"
# An empty XDG_DATA_HOME counts as unset.
start HOME="$scratch/home" XDG_DATA_HOME= SDL_VIDEODRIVER=offscreen
await_title_and_stop
[[ -f $scratch/home/.local/share/quellan7/pi4.txt ]] || fail "The game was not saved in the user's data folder."
changed=$(find "$prefix" -newer "$scratch/installed-at")
[[ -z $changed ]] || fail "The game wrote into its installed tree: $changed"
echo "The installed game, moved, drew the title."

home=$scratch/user
prefix=$home/.local
save=$prefix/share/quellan7
cmake --install "$build" --prefix "$prefix" >/dev/null
check_entry "$prefix" "$prefix/bin/quellan" "$prefix/bin/quellan"
[[ ! -e $save ]] || fail "The install put files into the save folder: $(find "$save" | head)"
installed=$(find "$prefix" | sort)

Xvfb -displayfd 3 -screen 0 1280x1072x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
server=$!
for ((wait = 0; wait < 100; ++wait)); do
    [[ ! -s $scratch/display ]] || break
    sleep 0.1
done
[[ -s $scratch/display ]] || fail "No display server started."
DISPLAY=:$(<"$scratch/display")
export DISPLAY
# As the menu starts it: the entry's program, in a session whose PATH lacks ~/.local/bin.
program=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop")
start -u XDG_DATA_HOME HOME="$home" PATH=/usr/bin:/bin SDL_VIDEODRIVER=x11
program=
window=$(timeout 60 xdotool search --sync --onlyvisible --pid $game) || fail "The installed game opened no window."
check_window_names "$window"
await_title_and_stop
kill -TERM $server
wait $server || true
server=
[[ -f $save/pi4.txt ]] || fail "The game installed into ~/.local was not saved in ~/.local/share/quellan7."

# Starting over as the README says.
rm -r "$save"
start -u XDG_DATA_HOME HOME="$home" SDL_VIDEODRIVER=offscreen
await_title_and_stop
[[ -f $save/pi4.txt ]] || fail "The game started over saved nothing."
[[ $(find "$prefix" -path "$save" -prune -o -print | sort) == "$installed" ]] ||
    fail "The installed tree changed beside the save folder."
echo "The game installed into ~/.local starts again after its save folder is deleted."
