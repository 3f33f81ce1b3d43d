#!/usr/bin/env bash
# Starts the shipped program off screen with the system's font folders hidden: fontconfig reads a configuration that names
# only a scratch folder of the system's and the user's own, ~/.local/share/fonts, which hold copies of the fonts under
# other names. The title is drawn with the copies, found by family and style. With a family missing, it is drawn with the
# nearest face that is there, which is said once. Run it as: tests/game/fonts.sh BUILD-FOLDER
set -euo pipefail
build=$(readlink -f "$1")
# shellcheck source=tests/game/scratch.sh
source "$(dirname "$(readlink -f "$0")")/scratch.sh"

# The faces that the game asks for, where Debian's packages put them.
installed() {
    local file
    file=$(find /usr/share/fonts -name "$1" -print -quit)
    [[ -n $file ]] || fail "$1 is not installed."
    echo "$file"
}
play=$(installed Play-Bold.ttf)
roboto=$(installed RobotoCondensed-Bold.ttf)
microhei=$(installed wqy-microhei.ttc)

# Starts the game on the fonts of the folder $1, which has the system's in system/ and the user's in
# home/.local/share/fonts/, and lets it draw the title. The font files that it holds open are in $opened.
start_on_fonts() {
    local fonts=$1
    mkdir -p "$fonts/system" "$fonts/home/.local/share/fonts"
    cat >"$fonts/fonts.conf" <<END
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$fonts/system</dir>
  <dir prefix="xdg">fonts</dir>
  <cachedir>$fonts/cache</cachedir>
</fontconfig>
END
    # The data folders of XDG_DATA_DIRS would serve fonts too, as the user's does.
    env -u XDG_DATA_HOME HOME="$fonts/home" XDG_DATA_DIRS="$fonts/none" FONTCONFIG_FILE="$fonts/fonts.conf" \
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/quellan" --verbose --data-dir "$fonts/save" \
        2>"$scratch/log" &
    game=$!
    await_title
    opened=$(for fd in /proc/$game/fd/*; do readlink "$fd" || true; done | grep -E '\.(ttf|ttc|otf)$' | sort -u) || true
}

every=$scratch/every
mkdir -p "$every/system" "$every/home/.local/share/fonts"
cp "$play" "$every/home/.local/share/fonts/first.ttf"
cp "$roboto" "$every/system/second.ttf"
cp "$microhei" "$every/system/third.ttc"
start_on_fonts "$every"
[[ $opened == "$every/home/.local/share/fonts/first.ttf" ]] ||
    fail "The title was not drawn with Play from the user's font folder, but with: ${opened:-nothing}"
stop_game
! grep '^warning: The font' "$scratch/log" || fail "A font that is there was said to be missing."

missing=$scratch/missing
mkdir -p "$missing/system"
cp "$roboto" "$missing/system/second.ttf"
cp "$microhei" "$missing/system/third.ttc"
start_on_fonts "$missing"
[[ -n $opened && $(grep -vc "^$missing/system/" <<<"$opened") == 0 ]] ||
    fail "Without Play the title was not drawn with the nearest font that is there, but with: ${opened:-nothing}"
stop_game
(($(grep -c '^warning: The font Play:style=Bold is not installed' "$scratch/log") == 1)) ||
    fail "That Play is missing was not said once."
echo "The fonts are found by family and style in the folders that fontconfig names, the user's among them."
