#!/usr/bin/env bash
# Starts the shipped program off screen with the system's font folders hidden: fontconfig reads a configuration that names
# only a scratch folder of the system's and the user's own, ~/.local/share/fonts, which hold copies of the fonts under
# other names. The title is drawn with the copies, found by family and style. A damaged copy, which opens but draws
# nothing, gives way to the next copy of the face, which is said once. A family that is missing gives way to the next of
# the font's list, and with no font at all the game does not start, naming the packages to install. Run it as:
# tests/game/fonts.sh BUILD-FOLDER
set -euo pipefail
build=$(readlink -f "$1")
source_folder=$(readlink -f "$(dirname "$0")/../..")
# shellcheck source=tests/game/scratch.sh
source "$(dirname "$(readlink -f "$0")")/scratch.sh"

# The faces that the game asks for, where Debian's packages put them, and one that it does not.
installed() {
    local file
    file=$(find /usr/share/fonts -name "$1" -print -quit)
    [[ -n $file ]] || fail "$1 is not installed."
    echo "$file"
}
play=$(installed Play-Bold.ttf)
roboto=$(installed RobotoCondensed-Bold.ttf)
microhei=$(installed wqy-microhei.ttc)
dejavu=$(installed DejaVuSans-Bold.ttf)

# Writes the font configuration of the folder $1, which has the system's fonts in system/ and the user's in
# home/.local/share/fonts/. The user's come first, as the desktop's configuration ranks them.
configure_fonts() {
    mkdir -p "$1/system" "$1/home/.local/share/fonts"
    cat >"$1/fonts.conf" <<END
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir prefix="xdg">fonts</dir>
  <dir>$1/system</dir>
  <cachedir>$1/cache</cachedir>
</fontconfig>
END
}

# The command that starts the game on the fonts of the folder $1, in $on_fonts. The data folders of XDG_DATA_DIRS
# would serve fonts too, as the user's does.
command_on_fonts() {
    on_fonts=(env -u XDG_DATA_HOME HOME="$1/home" XDG_DATA_DIRS="$1/none" FONTCONFIG_FILE="$1/fonts.conf"
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/quellan" --data-dir "$1/save")
}

# Starts the game on the fonts of the folder $1 and lets it draw the title. The font files that it holds open are in
# $opened.
start_on_fonts() {
    configure_fonts "$1"
    command_on_fonts "$1"
    "${on_fonts[@]}" --verbose 2>"$scratch/log" &
    game=$!
    await_title
    opened=$(for fd in /proc/$game/fd/*; do readlink "$fd" || true; done | grep -E '\.(ttf|ttc|otf)$' | sort -u) || true
}

# The lines that the game warned about fonts with.
font_warnings() {
    grep '^warning: .*[Ff]ont' "$scratch/log" || true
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
[[ -z $(font_warnings) ]] || fail "A font that is there was said to be missing."

# The user's copy of Play with its outlines overwritten, which opens and claims every character, and the system's own.
for junk in zeros ones; do
    damaged=$scratch/damaged-$junk
    mkdir -p "$damaged/system" "$damaged/home/.local/share/fonts"
    cp "$play" "$damaged/home/.local/share/fonts/first.ttf"
    python3 - "$damaged/home/.local/share/fonts/first.ttf" "$junk" <<'END'
import struct, sys
path, junk = sys.argv[1], sys.argv[2]
font = bytearray(open(path, 'rb').read())
for n in range(struct.unpack_from('>H', font, 4)[0]):
    tag, _, start, length = struct.unpack_from('>4sIII', font, 12 + 16 * n)
    if tag == b'glyf':
        font[start:start + length] = (b'\0' if junk == 'zeros' else b'\xff') * length
open(path, 'wb').write(font)
END
    cp "$play" "$damaged/system/first.ttf"
    cp "$roboto" "$damaged/system/second.ttf"
    cp "$microhei" "$damaged/system/third.ttc"
    start_on_fonts "$damaged"
    [[ $opened == "$damaged/home/.local/share/fonts/first.ttf"$'\n'"$damaged/system/first.ttf" ]] ||
        fail "With the user's copy of Play filled with $junk the title was not drawn with the system's, but with: ${opened:-nothing}"
    stop_game
    [[ $(font_warnings) == "warning: The font file $damaged/home/.local/share/fonts/first.ttf is damaged:"* &&
        $(font_warnings | wc -l) == 1 ]] ||
        fail "That the user's copy of Play filled with $junk is damaged was not said once: $(font_warnings)"
done

# Without Play the next of the list draws, not the nearest face that fontconfig finds for Play.
missing=$scratch/missing
mkdir -p "$missing/system"
cp "$roboto" "$missing/system/second.ttf"
cp "$microhei" "$missing/system/third.ttc"
cp "$dejavu" "$missing/system/nearest.ttf"
start_on_fonts "$missing"
[[ $opened == "$missing/system/second.ttf" ]] ||
    fail "Without Play the title was not drawn with Roboto Condensed, the next of the list, but with: ${opened:-nothing}"
stop_game
[[ $(font_warnings) == 'warning: The font Play:style=Bold is not installed' ]] ||
    fail "That Play is missing was not said once, alone: $(font_warnings)"

# Not one word could be drawn.
none=$scratch/none
configure_fonts "$none"
command_on_fonts "$none"
status=0
timeout 60 "${on_fonts[@]}" 2>"$scratch/log" || status=$?
((status == 1)) || fail "With no font at all the game ended with $status, not 1."
message=$(<"$scratch/log")
[[ $message == 'quellan: No font is installed'* ]] || fail "With no font at all the game said: $message"
read -ra packages < <(sed -n '/^# Fonts/{n;p;}' "$source_folder/packages.txt")
((${#packages[@]} == 3)) || fail "packages.txt does not list the three font packages."
for package in "${packages[@]}"; do
    [[ $message == *"$package"* ]] || fail "With no font at all the game did not name $package: $message"
done
echo "The fonts are found by family and style in the folders that fontconfig names, the user's among them, and a face"
echo "that is damaged or missing gives way to the next; with none at all the game does not start."
