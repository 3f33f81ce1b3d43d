#!/usr/bin/env bash
# Installs the game as a packager does, into a scratch prefix, moves the prefix, and starts the installed program off screen
# until it has drawn the title for a second. The installed tree must hold all that the game reads, name no path into the
# build or the sources, and stay as it was installed: the saved game goes to the user's data folder.
# Run it as: tests/game/install.sh BUILD-FOLDER
set -euo pipefail
build=$(readlink -f "$1")
source=$(readlink -f "$(dirname "$0")/../..")
# shellcheck source=tests/game/scratch.sh
source "$source/tests/game/scratch.sh"

cmake --install "$build" --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"
prefix=$scratch/moved
id=com.vornelcraft.quellan7
for file in bin/quellan share/quellan7/assets/project.json share/quellan7/baked/art/ships/main_1/sheet.json \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
    share/icons/hicolor/256x256/apps/$id.png; do
    [[ -f $prefix/$file ]] || fail "The install has no $file."
done
! grep -rlF -e "$build" -e "$source" "$prefix" || fail "These installed files name the build or the source folder."
# The validators are optional: they are checked where they are installed.
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$prefix/share/applications/$id.desktop"; fi
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null; fi

touch "$scratch/installed-at"
sleep 1
mkdir "$scratch/home"
env -u XDG_DATA_HOME HOME="$scratch/home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$prefix/bin/quellan" --verbose 2>"$scratch/log" &
game=$!
# A whole second of pictures of the title: its art and texts are drawn from the installed data.
for ((wait = 0; wait < 600; ++wait)); do
    grep -q '^pictures: [1-9][0-9]* .*, scene StartMenu$' "$scratch/log" && break
    kill -0 $game 2>/dev/null || fail "The installed game ended before it drew the title."
    sleep 0.1
done
((wait < 600)) || fail "The installed game did not draw the title within a minute."
kill -TERM $game
wait $game || fail "The installed game did not end cleanly."
game=
! grep '^error' "$scratch/log" || fail "The installed game logged an error."
[[ -f $scratch/home/.local/share/quellan7/pi4.txt ]] || fail "The game was not saved in the user's data folder."
changed=$(find "$prefix" -newer "$scratch/installed-at")
[[ -z $changed ]] || fail "The game wrote into its installed tree: $changed"
echo "The installed game, moved, drew the title."
