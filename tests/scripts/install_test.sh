#!/usr/bin/env bash
# Installs the build folder given as the README says, for a player of its own, over what the previous version
# installed, and plays: then starts afresh and removes the game as the README says. Last, a prefix that has been
# moved still plays.
set -euo pipefail
build=$1
readme=$(dirname "$0")/../../README.md
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "install: $*" >&2
    exit 1
}

# Starts the game installed at PROGRAM and ends it as soon as FILE is in the save folder.
play_until_saved() {
    # Mesa keeps a few blocks for good, which look like leaks.
    ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$1" &
    game=$!
    until [[ -f $2 ]]; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before it saved $2"
        sleep 0.1
    done
    kill -TERM "$game"
    wait "$game"
}

export HOME=$scratch/home
unset XDG_DATA_HOME
save=$HOME/.local/share/marmaloo
prefix=$HOME/.local

# The previous version put its data in the save folder.
mkdir -p "$save"
cp -r "$build/data/." "$save"
echo '{"playerGolds": 4321}' >"$save/prefs.json"

cmake --install "$build" --prefix "$prefix" >/dev/null
[[ $(ls -A "$save") == prefs.json ]] || fail "the save folder holds more than the save: $(ls -A "$save")"
play_until_saved "$prefix/bin/marmaloo" "$save/prefs.json.bak"
grep -q '"playerGolds": 4321' "$save/prefs.json" || fail "the earlier save was not read"

# "To start afresh, delete the whole folder."
rm -r "$save"
play_until_saved "$prefix/bin/marmaloo" "$save/prefs.json"
grep -q '"playerGolds": 800' "$save/prefs.json" || fail "the new save does not start afresh"

# A prefix inside the save folder is refused before anything is copied.
cmake --install "$build" --prefix "$save/nested" >/dev/null 2>"$scratch/refusal" && fail "a prefix in the save folder"
tr -s ' \n' ' ' <"$scratch/refusal" | grep -q "one inside the other" || fail "the refusal does not say why"
[[ ! -e $save/nested ]] || fail "the refused install copied files"
ln -s "$save" "$scratch/link"
cmake --install "$build" --prefix "$scratch/link/nested" >/dev/null 2>&1 && fail "a prefix linked into the save folder"
[[ ! -e $save/nested ]] || fail "the refused install through a link copied files"

uninstall=$(grep -m 1 '^rm .*marmaloo-data' "$readme") || fail "the README does not say how to uninstall"
eval "$uninstall"
left=$(find "$prefix" -type f -not -path "$save/*")
[[ -z $left ]] || fail "the README's uninstall leaves $left"
[[ -f $save/prefs.json ]] || fail "uninstalling removed the save"

cmake --install "$build" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
ls "$scratch"/moved/share/applications/marmaloo.desktop "$scratch"/moved/share/icons/hicolor/scalable/apps/marmaloo.svg \
    >/dev/null
XDG_DATA_HOME=$scratch/xdg play_until_saved "$scratch/moved/bin/marmaloo" "$scratch/xdg/marmaloo/prefs.json"
