# Sourced by the scripts that start the shipped program: a scratch folder that goes when the script ends, with the game
# killed if it still runs, and `fail` that says why and shows the end of the game's log, "$scratch/log".
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL $game 2>/dev/null; rm -rf "$scratch"' EXIT
cd /

fail() {
    echo "$1" >&2
    [[ ! -f $scratch/log ]] || tail -n 20 "$scratch/log" >&2
    exit 1
}
