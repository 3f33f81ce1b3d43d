#!/usr/bin/env bash
# Starts the shipped program and playtest as a user does on a --data-dir that cannot be a folder, at a file or under
# one: each stops at once, naming the path, and fails. A folder that either makes is the user's alone, each missing
# parent too, and a save that fails names the file in full.
# Run it as: tests/game/data-dir.sh BUILD-FOLDER
set -euo pipefail
build=$(readlink -f "$1")
# shellcheck source=tests/game/scratch.sh
source "$(dirname "$(readlink -f "$0")")/scratch.sh"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

quellan() { timeout 20 "$build/quellan" "$@"; }
playtest() { printf 'give gold 5\n' | timeout 20 "$build/playtest" "$@" -; }

echo saved >"$scratch/file"
for program in quellan playtest; do
    for folder in "$scratch/file" "$scratch/file/under"; do
        status=0
        said=$($program --data-dir "$folder" 2>&1) || status=$?
        ((status == 1)) || fail "$program on $folder ended with $status, not 1: $said"
        [[ $said == *"$program: There is no folder to save in: $folder"* ]] ||
            fail "$program on $folder did not say why it stopped: $said"
    done
done
[[ $(cat "$scratch/file") == saved ]] || fail "The file was changed."

playtest --data-dir "$scratch/made/by/playtest" 2>"$scratch/log"
# Ended once it draws, as a player would end it.
"$build/quellan" --data-dir "$scratch/made/by/quellan" --verbose 2>"$scratch/log" &
game=$!
for ((wait = 0; wait < 600; ++wait)); do
    ! grep -q '^pictures: [1-9]' "$scratch/log" || break
    sleep 0.1
done
kill -TERM $game
wait $game || fail "The game did not end cleanly."
game=
for folder in made made/by made/by/playtest made/by/quellan; do
    [[ $(stat -c %a "$scratch/$folder") == 700 ]] || fail "$folder is not the user's alone: $(stat -c %A "$scratch/$folder")"
done

# A folder in the way of each file's new version makes its saves fail.
blocked=$scratch/blocked
mkdir -p "$blocked/pi4.txt.new/in" "$blocked/settings.json.new/in"
said=$(playtest --data-dir "$blocked" 2>&1)
for message in "Error fail saving $blocked/pi4.txt" "The settings cannot be saved in $blocked/settings.json."; do
    [[ $said == *"$message"* ]] || fail "A failed save does not say \"$message\": $said"
done
echo "A --data-dir that is no folder is refused, a made one is the user's alone, and a failed save names its file."
