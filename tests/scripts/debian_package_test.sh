#!/usr/bin/env bash
# Builds the Debian package, installs it, starts the game in a window as its desktop entry does, and removes the
# package again: nothing of it stays but the player's save. Lintian must find no error in it. Needs an X display
# (xvfb-run), xdotool, lintian, and root or sudo.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
desktop_entry=/usr/share/applications/marmaloo.desktop

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}
apt=(as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 --yes)

is_installed() {
    [[ $(dpkg-query -W -f '${db:Status-Abbrev}' marmaloo 2>/dev/null) == *i* ]]
}

cleanup() {
    kill $(jobs -p) 2>/dev/null || true
    [[ -z ${installed:-} ]] || ! is_installed || "${apt[@]}" remove marmaloo >/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

name="debian package"
source "$(dirname "$0")/helpers.sh"

! is_installed || fail "a marmaloo package is installed here already: remove it first"
package=$("$root/scripts/package")
lintian --fail-on error "$package" >"$scratch/lintian" 2>&1 || fail "lintian: $(<"$scratch/lintian")"
installed=yes
"${apt[@]}" install --no-install-recommends "$package" >/dev/null
# A player's PATH, which Debian's /etc/profile gives to everyone but root.
export PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
hash -r
[[ $(command -v marmaloo) == /usr/games/marmaloo ]] || fail "marmaloo is not /usr/games/marmaloo"
ls /usr/share/marmaloo-data/art/index.tsv /usr/share/icons/hicolor/scalable/apps/marmaloo.svg "$desktop_entry" >/dev/null

export HOME=$scratch/home
unset XDG_DATA_HOME
save=$HOME/.local/share/marmaloo
mkdir -p "$HOME"
menu_command=$(sed -n 's/^Exec=//p' "$desktop_entry")
$menu_command 2>"$scratch/log" &
game=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Marmaloo$' >/dev/null || fail "no window opened"
eventually test -f "$save/prefs.json"
kill -TERM "$game"
wait "$game" || fail "exit code $? after SIGTERM"
! grep -E '^(error|exception)' "$scratch/log" || fail "errors were logged"

"${apt[@]}" remove marmaloo >/dev/null
hash -r
! is_installed || fail "the package is still installed"
for left in /usr/games/marmaloo /usr/share/marmaloo-data /usr/share/doc/marmaloo "$desktop_entry"; do
    [[ ! -e $left ]] || fail "$left is left after removal"
done
[[ -f $save/prefs.json ]] || fail "removing the package removed the save"
echo "debian package: passed"
