# Part of `bake`: mixes the layers of a .sox recipe into $clip.

readonly headroom_db=24
readonly bed_overlap_ms=250

layers=()
finishing=()
loop_ms=0
seed=1
declare -A values=()

seconds() {
    printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000))
}

need_integers() {
    local word
    for word; do
        [[ $word =~ ^-?(0|[1-9][0-9]*)$ ]] || fail "\"$word\" is not a whole number"
    done
}

need_loop() {
    ((loop_ms > 0)) || fail "this layer needs a \"loop\" line before it"
}

# Sets $rolled to a number from 0 up to below $1. Bash's own generator differs between versions.
roll() {
    seed=$(((seed * 1103515245 + 12345) % 2147483648))
    rolled=$((seed / 256 % $1))
}

# synthesise MS EFFECT...: makes the current line's wave, filters it, and shapes it with the given effects.
synthesise() {
    sox -r "$rate" -c 1 -n -b 32 "$work/sound.wav" synth "$(seconds "$1")" "${wave[@]}" \
        gain -50 "${filters[@]}" "${@:2}" gain -n -$headroom_db
}

# add_layer AT_MS DB [EFFECT...]: puts the sound made last into the mix.
add_layer() {
    local file=$work/layer-${#layers[@]}.wav
    sox "$work/sound.wav" "$file" "${@:3}" gain "$2" pad "$(seconds "$1")"
    layers+=(-v 1 "$file")
}

# A soft attack, then a decay like that of something struck.
synthesise_hit() {
    synthesise "$1" fade h 0.003 fade l 0 -0 "$(seconds $(($1 - 4)))"
}

# hit AT_MS DB MS
read_hit() {
    synthesise_hit "$3"
    add_layer "$1" "$2"
}

# swell AT_MS DB MS
read_swell() {
    synthesise "$3" fade h "$(seconds $(($3 / 4)))" -0 "$(seconds $(($3 / 2)))"
    add_layer "$1" "$2"
}

# scatter COUNT SPAN_MS DB MS: one hit somewhere in each equal share of the span, at its own pitch and level.
read_scatter() {
    local count=$1 span=$2 db=$3 index at cents
    synthesise_hit "$4"
    for ((index = 0; index < count; ++index)); do
        roll "$span" && at=$(((index * span + rolled) / count))
        roll 1200 && cents=$((rolled - 600))
        roll 10 && add_layer "$at" $((db - rolled)) speed "${cents}c" rate -q "$rate"
    done
}

# bed DB: noise for the whole loop, which overlaps its own start with an equal-power fade.
read_bed() {
    need_loop
    synthesise $((loop_ms + bed_overlap_ms)) fade q "$(seconds $bed_overlap_ms)" -0
    add_layer 0 "$1"
}

# drone DB: a tone for the whole loop. Its second round is kept, when the filters have settled.
read_drone() {
    need_loop
    synthesise $((loop_ms * 2)) trim "$(seconds "$loop_ms")"
    add_layer 0 "$1"
}

# read_layer KIND NUMBER_COUNT WORD...: the words are the numbers, a wave and, after a bar, filters.
read_layer() {
    local layer=$1 count=$2 wave filters
    shift 2
    (($# > count)) || fail "\"$layer\" takes $count numbers and a wave"
    need_integers "${@:1:count}"
    local sound="${*:count+1} |"
    read -ra wave <<<"${sound%%|*}"
    sound=${sound#*|}
    read -ra filters <<<"${sound%|}"
    "read_$layer" "${@:1:count}"
}

read_directive() {
    case $1 in
        hit | swell) read_layer "$1" 3 "${@:2}" ;;
        scatter) read_layer "$1" 4 "${@:2}" ;;
        bed | drone) read_layer "$1" 1 "${@:2}" ;;
        peak) need_integers "${2-}" && peak_db=$2 ;;
        loop) need_integers "${2-}" && loop_ms=$2 ;;
        finish) finishing+=("${@:2}") ;;
        set) values[${2-}]=${*:3} ;;
        include) read_recipe "$(dirname "$source_file")/${2-}" ;;
        *) fail "unknown directive \"$1\"" ;;
    esac
}

read_recipe() {
    local lines line name words number=0
    [[ -f $1 ]] || fail "$1 is missing"
    mapfile -t lines <"$1"
    for line in "${lines[@]}"; do
        place=$1:$((++number))
        line=${line%%#*}
        for name in "${!values[@]}"; do
            line=${line//"{$name}"/"${values[$name]}"}
        done
        read -ra words <<<"$line"
        if ((${#words[@]} > 0)); then read_directive "${words[@]}"; fi
    done
}

render_recipe() {
    read_recipe "$source_file"
    place=$source_file
    ((${#layers[@]} > 0)) || fail "has no layer"
    loop_samples=$((loop_ms * rate / 1000))
    # The silence gives a reverb room to ring out, and sox the second input that it needs to mix.
    sox -r "$rate" -c 1 -n -b 32 "$work/silence.wav" trim 0 1
    sox -m "${layers[@]}" -v 1 "$work/silence.wav" "$clip" pad 0 1 highpass 40 "${finishing[@]}"
}
