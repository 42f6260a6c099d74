# Part of `bake`: plays an ABC score on the General MIDI instruments into $clip.

readonly soundfont=${MARMALOO_SOUNDFONT:-/usr/share/sounds/sf3/FluidR3Mono_GM.sf3}
# The build's own player of scores, which the build names; by hand, the one that scripts/build made.
readonly performer=${MARMALOO_PERFORM:-$(dirname "$0")/../../build/release/bin/marmaloo-perform}
readonly midi=$work/score.mid

# abc2midi reports a short bar, a short voice or an unknown chord and still succeeds, so its words decide.
compile_score() {
    local report
    report=$(abc2midi "$source_file" -o "$midi" 2>&1) || fail "$report"
    if grep -E 'Error|Warning' <<<"$report" >&2; then
        fail "the score has mistakes"
    fi
    [[ -s $midi ]] || fail "holds no score"
}

# Prints the tune's length in samples. Its tracks end a few ticks after the last bar line, hence the rounding.
tune_samples() {
    mftext "$midi" | awk -F '[= ]+' -v rate="$rate" '
        /^Header/ { ticks_per_quarter = $NF }
        /Tempo/ { microseconds_per_quarter = $NF }
        /end of track/ { eighths = int(2 * $2 / ticks_per_quarter + 0.5) }
        END { printf "%d\n", eighths / 2 * microseconds_per_quarter * rate / 1e6 + 0.5 }'
}

# Loading only the instruments in use saves seconds for every score.
perform_score() {
    [[ -f $soundfont ]] || fail "the sound font $soundfont is missing"
    [[ -x $performer ]] || fail "$performer is missing: build it with scripts/build marmaloo-perform"
    "$performer" "$soundfont" "$midi" "$clip" synth.sample-rate="$rate" synth.gain=0.25 audio.file.format=s32 \
        synth.dynamic-sample-loading=1 synth.chorus.active=0 \
        synth.reverb.room-size=0.5 synth.reverb.damp=0.4 synth.reverb.width=0.9 >"$work/synth.log" 2>&1 ||
        fail "$(<"$work/synth.log")"
}

render_score() {
    compile_score
    if [[ $kind == tune ]]; then
        loop_samples=$(tune_samples)
        perform_score
    else
        peak_db=$(awk -v peak="$peak_db" '$1 == "%peak" { peak = $2 } END { print peak }' "$source_file")
        perform_score
        process remix - highpass 50 fade h 0.004
    fi
}
