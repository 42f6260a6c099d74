#!/usr/bin/env bash
# Installs the build folder given into a scratch prefix, moves that, and starts the game from there.
set -euo pipefail
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

cmake --install "$1" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/prefix"
cd "$scratch"
ls prefix/share/applications/marmaloo.desktop prefix/share/icons/hicolor/scalable/apps/marmaloo.svg

# Mesa keeps a few blocks for good, which look like leaks.
ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null XDG_DATA_HOME=$scratch prefix/bin/marmaloo &
game=$!
# The first save is written once the title is up.
until [[ -f marmaloo/prefs.json ]]; do
    kill -0 "$game"
    sleep 0.1
done
kill -TERM "$game"
wait "$game"
