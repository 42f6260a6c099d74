#!/usr/bin/env bash
# Drives the real window with a real mouse. Needs an X display of its own (xvfb-run) with its fonts, xdotool, xwd,
# xwininfo, xprop and ImageMagick.
set -euo pipefail
build=$(dirname "$0")/../../build/release
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

name="real window"
source "$(dirname "$0")/../scripts/helpers.sh"

start() {
    "$build/bin/marmaloo" --save-dir "$scratch/save" "$@" 2>"$scratch/log" &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Marmaloo$') || fail "no window opened"
}

terminate() {
    kill -TERM "$game" || fail "the game ended by itself"
    wait "$game" || fail "exit code $? after SIGTERM"
}

# Whether the gallery's magenta token covers the pixel X Y.
token_at() {
    [[ $(xwd -silent -id "$window" | convert xwd:- -depth 8 -format "%[hex:p{$1,$2}]" info:) == FF00FF* ]]
}

# Drags the token from X Y to X Y, and rests before letting go so that it does not glide on.
drag_token() {
    eventually token_at "$1" "$2"
    token_at "$3" "$4" && fail "the token is at $3 $4 before the drag"
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.3 \
        mousemove --window "$window" $((($1 * 3 + $3) / 4)) $((($2 * 3 + $4) / 4)) sleep 0.3 \
        mousemove --window "$window" "$3" "$4"
    eventually token_at "$3" "$4"
    xdotool sleep 1 mouseup 1
}

start --extra-data "$build/test-data" --scene Gallery
drag_token 1107 555 1017 510
# Half the size, with bars of 100 pixels above and below.
xdotool windowsize --sync "$window" 667 575
drag_token 508 355 590 395

# F11 lays the window over the whole screen and puts it back, also where no window manager answers (as here).
window_size_is() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ "$WIDTH $HEIGHT" == "$1 $2" ]]
}
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
xdotool key --window "$window" F11
eventually window_size_is "$screen_width" "$screen_height"
# The canvas is 1334 x 750; the screen's letterbox scales it by the smaller ratio, in thousandths, and centres it.
canvas_width=1334
canvas_height=750
if ((screen_width * canvas_height < screen_height * canvas_width)); then
    scale=$((screen_width * 1000 / canvas_width))
else
    scale=$((screen_height * 1000 / canvas_height))
fi
# Where a point of the canvas lies on the screen.
on_screen() {
    echo $(((screen_width * 1000 - canvas_width * scale) / 2000 + $1 * scale / 1000)) \
        $(((screen_height * 1000 - canvas_height * scale) / 2000 + $2 * scale / 1000))
}
# The token was left at 590 395 of the half-size window, which is 1180 590 on the canvas.
eventually token_at $(on_screen 1180 590)
xdotool key --window "$window" F11
eventually window_size_is 667 575
eventually token_at 590 395
terminate

# Presses the start button; the first lobby of a run stamps the login day.
start_reaches_lobby() {
    xdotool mousemove --window "$window" 807 627 click 1 sleep 1
    grep -q -s '"loginGameTime": "[1-9]' "$scratch/save/prefs.json"
}

# The game itself starts with no sound device, and saves when it is told to end.
ALSOFT_DRIVERS=none start --host stand-in
eventually grep -q GetStandardTime "$scratch/log"
eventually start_reaches_lobby
terminate
grep -q playerGolds "$scratch/save/prefs.json" || fail "nothing was saved"
grep -q -E '^(error|exception)' "$scratch/log" && fail "errors were logged"

# Backspace is the phone's back key. With nothing open in the town it asks for the exit dialog, which the stand-in
# answers by closing the game.
ended_by_back_key() {
    xdotool key --window "$window" BackSpace sleep 0.5
    ! kill -0 "$game" 2>/dev/null
}

rm -r "$scratch/save"
start --host stand-in --set isShowGuide=false
eventually start_reaches_lobby
eventually grep -q popup_signin "$scratch/log"
xdotool mousemove --window "$window" 631 623 click 1
eventually ended_by_back_key
wait "$game" || fail "exit code $? after the exit dialog"
grep -q ShowExitDialog "$scratch/log" || fail "the back key did not ask for the exit dialog"
# A game that cannot start says why in a dialog as well, for a player who started it from the desktop's menu. The
# dialog bears the game's name, as its window does, which comes and goes before it.
dialog_shown() {
    local id
    for id in $(xwininfo -root -tree | awk '$2 == "\"Marmaloo\":" { print $1 }'); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG && dialog=$id && return
    done
    return 1
}

flock "$scratch/save/lock" "$build/bin/marmaloo" --save-dir "$scratch/save" 2>"$scratch/log" &
game=$!
eventually dialog_shown
kill -0 "$game" || fail "the game did not wait for the dialog to be closed"
xdotool key --window "$dialog" Return
wait "$game" && fail "exit code 0 from a game that could not start"
grep -q "another copy of the game" "$scratch/log" || fail "the terminal was not told why"

# SIGTERM ends a game that waits on the dialog, as it ends the game everywhere else. The script holds the lock itself,
# so that the signal goes to the game.
exec {lock}>>"$scratch/save/lock"
flock --nonblock "$lock" || fail "the lock is taken"
"$build/bin/marmaloo" --save-dir "$scratch/save" 2>"$scratch/log" {lock}>&- &
game=$!
eventually dialog_shown
kill -TERM "$game"
ended() {
    ! kill -0 "$game" 2>/dev/null
}
eventually ended
code=0
wait "$game" || code=$?
((code == 1)) || fail "exit code $code after SIGTERM on the dialog of a failed start"
exec {lock}>&-
echo "real window: passed"
