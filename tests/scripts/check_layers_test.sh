#!/usr/bin/env bash
# Runs the layer check on a small tree of its own: what reaches up must be refused however it is written, and what
# keeps to the order must pass.
#
#   check_layers_test.sh CHECK_SCRIPT
set -euo pipefail
export LC_ALL=C

readonly check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/helpers.sh"

# A tree with a class in the foundation and one in the lobby, which keeps to the order.
reset() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree/scripts" "$work/tree/src/game/foundation/hub" "$work/tree/src/game/lobby/map"
    cp "$check" "$work/tree/scripts/check-layers"
    : >"$work/tree/scripts/layers-allowed.txt"
    printf 'class Hub {\npublic:\n    struct Part {\n        void draw();\n    };\n    Hub();\n    void go();\n};\n' \
        >"$work/tree/src/game/foundation/hub/hub.h"
    printf '#include "game/foundation/hub/hub.h"\n\nHub::Hub() {}\nvoid Hub::go() {}\nvoid Hub::Part::draw() {}\n' \
        >"$work/tree/src/game/foundation/hub/hub.cpp"
    printf '#pragma once\n\nclass Town {};\n' >"$work/tree/src/game/lobby/map/town.h"
    printf '#include "game/foundation/hub/hub.h"\n#include "../map/town.h"\n\nconst int seats = Hub::count();\n' \
        >"$work/tree/src/game/lobby/map/town.cpp"
}

# Each case: the file, and what it holds; the check must refuse it and name the file. More files may follow after
# "||", and "->" makes a link instead.
refused=(
    'src/game/foundation/hub/up.cpp|#include "game/lobby/map/town.h"'
    'src/game/foundation/hub/up.cpp|  #  include "game/lobby/map/town.h"'
    'src/game/foundation/hub/up.cpp|#include "game/foundation/../lobby/map/town.h"'
    'src/game/foundation/hub/up.cpp|#include "../../lobby/map/town.h"'
    'src/game/lobby/map/away.cpp|Hub::Hub() {}'
    'src/game/lobby/map/away.cpp|Hub::~Hub() {}'
    'src/game/lobby/map/away.cpp|void\nHub::go() {}'
    'src/game/lobby/map/away.cpp|template <typename T>\nT Hub::get() {}'
    'src/game/lobby/map/away.cpp|void Hub::Part::draw() {}'
    'src/game/lobby/map/away.cpp|bool Hub::operator==(const Hub&) const { return true; }'
    'src/game/lobby/map/away.h|inline void Hub::go() {}'
    'src/game/foundation/hub/up.cpp|/* note */ #include "game/lobby/map/town.h"'
    'src/game/foundation/hub/up.cpp|#include "game//lobby/map/town.h"'
    'src/game/foundation/hub/up.cpp|#define H "game/lobby/map/town.h"\n#include H'
    'src/game/foundation/hub/up.cpp|#include \\\n"game/lobby/map/town.h"'
    'src/game/foundation/hub/up.cpp|#include "game/foundation/hub/map/town.h"||src/game/foundation/hub/map|->../../lobby/map'
    'src/game/foundation/hub/map|->../../lobby/map'
    'src/game/bridge/pass.h|#include "game/lobby/map/town.h"||src/game/foundation/hub/up.cpp|#include "game/bridge/pass.h"'
    'src/game/pass.h|#include "game/lobby/map/town.h"'
    'src/game/lobby/map/away.cpp|bool game::Hub::go() { return true; }'
    'src/game/lobby/map/away.cpp|[[nodiscard]] bool Hub::go() { return true; }'
    'src/game/lobby/map/away.cpp|/* c */ bool Hub::go() { return true; }'
    'src/game/lobby/map/away.cpp|#define AT(c) bool c::go()\nAT(Hub) { return true; }'
    'src/game/lobby/map/away.cpp|#line 1 "src/game/foundation/hub/hub.cpp"\nbool Hub::go() { return true; }'
    'src/game/lobby/map/away.cpp|using Base = Hub;\nvoid Base::go() {}'
    'src/game/lobby/map/away.cpp|typedef Hub Base;\nvoid Base::go() {}'
    'src/game/foundation/hub/ahead.h|namespace game {\nstruct Town;\n}'
    'src/game/foundation/hub/ahead.h|class Later {\n    friend class Town;\n};'
)

reset
if ! output=$(cd "$work/tree" && scripts/check-layers 2>&1); then
    complain "a tree that keeps to the order is refused: $output"
fi
for case in "${refused[@]}"; do
    reset
    file=${case%%|*}
    rest=$case
    while [[ -n $rest ]]; do
        part=${rest%%||*}
        [[ $part != "$rest" ]] && rest=${rest#*||} || rest=
        mkdir -p "$(dirname "$work/tree/${part%%|*}")"
        if [[ ${part#*|} == '->'* ]]; then
            ln -s "${part#*|->}" "$work/tree/${part%%|*}"
        else
            printf '%b\n' "${part#*|}" >"$work/tree/${part%%|*}"
        fi
    done
    if output=$(cd "$work/tree" && scripts/check-layers 2>&1); then
        complain "passed: $case"
    elif [[ $output != *"$file"* ]]; then
        complain "refused without naming $file: $output"
    fi
done

# A library's headers are read as empty, so what stands behind a condition on their macros is seen only by the build:
# given the build's folder, the check refuses what the build pulled in and it did not.
reset
printf '#include <climits>\n#ifdef INT_MAX\n#include "game/lobby/map/town.h"\n#endif\n' \
    >"$work/tree/src/game/foundation/hub/up.cpp"
mkdir "$work/tree/build"
printf '%s\n' 'rule cxx' '  command = c++ -std=c++20 -I../src -MD -MF $out.d -c $in -o $out' '  deps = gcc' \
    '  depfile = $out.d' 'build up.o: cxx ../src/game/foundation/hub/up.cpp' >"$work/tree/build/build.ninja"
ninja -C "$work/tree/build" >/dev/null || complain "the small tree does not build"
if output=$(cd "$work/tree" && scripts/check-layers build 2>&1); then
    complain "passed with the build: an include behind a library's macro"
elif [[ $output != *src/game/foundation/hub/up.cpp*game/lobby/map/town.h* ]]; then
    complain "refused without naming the source and the header: $output"
fi

# An entry in the list lets its case pass, with its reason; an entry without a reason, or one that no longer
# happens, fails.
reset
printf '#include "game/lobby/map/town.h"\n' >"$work/tree/src/game/foundation/hub/up.cpp"
echo 'src/game/foundation/hub/up.cpp includes game/lobby/map/town.h # a reason' >"$work/tree/scripts/layers-allowed.txt"
(cd "$work/tree" && scripts/check-layers >/dev/null 2>&1) || complain "a listed include is refused"
echo 'src/game/foundation/hub/up.cpp includes game/lobby/map/town.h' >"$work/tree/scripts/layers-allowed.txt"
(cd "$work/tree" && scripts/check-layers >/dev/null 2>&1) && complain "an entry without a reason passes"
rm "$work/tree/src/game/foundation/hub/up.cpp"
echo 'src/game/foundation/hub/up.cpp includes game/lobby/map/town.h # a reason' >"$work/tree/scripts/layers-allowed.txt"
(cd "$work/tree" && scripts/check-layers >/dev/null 2>&1) && complain "an entry that no longer happens passes"

exit $status
