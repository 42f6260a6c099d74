#!/usr/bin/env bash
# Measures the baked clips, and checks that the bake refuses faulty sources.
#
#   bake_audio_test.sh BAKE_SCRIPT DATA_FOLDER
set -euo pipefail
export LC_ALL=C

readonly bake=$1 data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/helpers.sh"

holds() {
    awk "BEGIN { exit !($1) }"
}

# The step from the last sample to the first must not stand out from the steps around it.
is_seamless() {
    sox "$1" "$1" -t dat - remix 1 trim "$(($(sox --info -s "$1") - 400))s" 800s | awk '
        /^;/ { next }
        ++count > 1 { step = ($2 - previous) ^ 2; total += step }
        count == 401 { seam = step }
        { previous = $2 }
        END { exit !(seam < 16 * total / count) }'
}

[[ -s $data/audio/index.tsv ]] || complain "no clip is listed"
while IFS=$'\t' read -r name path seconds; do
    peak=$(sox "$data/$path" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
    holds "$peak < -1 && $peak > -30" || complain "$name peaks at $peak dB"
    [[ $name != bg_* ]] || holds "$seconds >= 45" || complain "$name lasts only $seconds s"
    if [[ $name == bg_* || $name == *-loop ]]; then
        is_seamless "$data/$path" || complain "$name clicks where it loops"
    fi
done <"$data/audio/index.tsv"

# expect_refusal KIND FILE TEXT MESSAGE
expect_refusal() {
    printf '%b\n' "$3" >"$work/$2"
    if "$bake" "$1" "$work/$2" "$work/clip.ogg" 2>"$work/log" || [[ -e $work/clip.ogg ]]; then
        complain "$2 was baked"
    fi
    grep -qF "$2$4" "$work/log" || complain "$2 was refused with: $(<"$work/log")"
}

readonly score='X:1\nM:4/4\nL:1/4\nK:C\n'
expect_refusal tune bar.abc "${score}CDEF|CDEF|CDE|CDEF|" ": error: the score has mistakes"
expect_refusal tune voices.abc "${score}V:1\nC4|C4|\nV:2\nE4|" ": error: the score has mistakes"
expect_refusal effect directive.sox 'peak -6\nbang 0 0 100 sine 440' ":2: error: unknown directive"
expect_refusal effect number.sox 'hit 0 0 0.5 sine 440' ':1: error: "0.5" is not a whole number'
expect_refusal effect filter.sox 'hit 0 0 100 sine 440 | lopass 900' ":1: error: cannot be rendered"
expect_refusal effect empty.sox '# Nothing yet.' ": error: has no layer"
exit $status
