# Part of `bake`: mixes the layers of a .sox recipe into $clip.

readonly headroom_db=24
readonly bed_overlap_ms=250
readonly scatter_cents=(-610 -340 -120 90 370 580)
readonly scatter_range_db=10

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

# synthesise FILE MS EFFECT...: makes the current line's wave, filters it, and applies the given effects.
synthesise() {
    sox -r "$rate" -c 1 -n -b 32 "$1" synth "$(seconds "$2")" "${wave[@]}" gain -50 "${filters[@]}" "${@:3}"
}

# Sets $layer_file to a new file, which will be part of the mix.
new_layer() {
    layer_file=$work/layer-${#layers[@]}.wav
    layers+=(-v 1 "$layer_file")
}

# add_layer AT_MS DB MS EFFECT...: puts the current line's sound, shaped by the effects, into the mix.
add_layer() {
    new_layer
    synthesise "$layer_file" "${@:3}" gain -n $(($2 - headroom_db)) pad "$(seconds "$1")"
}

# Sets $envelope to a soft attack and a decay over $1 milliseconds, like that of something struck.
struck_envelope() {
    envelope=(fade h 0.003 fade l 0 -0 "$(seconds $(($1 - 4)))")
}

# hit AT_MS DB MS
read_hit() {
    struck_envelope "$3"
    add_layer "$@" "${envelope[@]}"
}

# swell AT_MS DB MS
read_swell() {
    add_layer "$@" fade h "$(seconds $(($3 / 4)))" -0 "$(seconds $(($3 / 2)))"
}

# scatter COUNT SPAN_MS DB MS: one hit somewhere in each equal share of the span, at its own pitch and level.
# The hits of one pitch are made together, as delayed channels, because starting sox is what takes the time.
read_scatter() {
    local count=$1 span=$2 index pitch at
    local -a delays=() mixes=() channels=() times
    for ((index = 0; index < count; ++index)); do
        roll ${#scatter_cents[@]} && pitch=$rolled
        roll "$span" && at=$(((index * span + rolled) / count))
        roll "$scatter_range_db"
        channels[pitch]=$((${channels[pitch]-0} + 1))
        delays[pitch]+=" $((at * rate / 1000))s"
        mixes[pitch]+=",${channels[pitch]}p-$rolled"
    done
    struck_envelope "$4"
    for pitch in "${!channels[@]}"; do
        read -ra times <<<"${delays[pitch]}"
        new_layer
        synthesise "$layer_file" "$4" "${envelope[@]}" speed "${scatter_cents[pitch]}c" rate "$rate" \
            gain -n $(($3 - headroom_db)) channels "${channels[pitch]}" delay "${times[@]}" \
            remix -m "${mixes[pitch]#,}"
    done
}

# bed DB: noise for the whole loop, which overlaps its own start with an equal-power fade.
read_bed() {
    need_loop
    add_layer 0 "$1" $((loop_ms + bed_overlap_ms)) fade q "$(seconds $bed_overlap_ms)" -0
}

# drone DB: a tone for the whole loop. Its second round is kept, when the filters have settled.
read_drone() {
    need_loop
    add_layer 0 "$1" $((loop_ms * 2)) trim "$(seconds "$loop_ms")"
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
    # Sox needs two inputs to mix, and a reverb needs silence to ring out in.
    sox -r "$rate" -c 1 -n -b 32 "$work/silence.wav" trim 0 1
    sox -m "${layers[@]}" -v 1 "$work/silence.wav" "$clip" pad 0 1 highpass 40 "${finishing[@]}"
}
