#!/usr/bin/env bash
# A whole run of skincolor-cli generating one skin from the sample skin,
# against ImageMagick's convert (Debian's imagemagick) recoloring the same
# two templates in one process: the template's fore and back grays replaced
# by the skin's colors in each, both written as BMP. Beside them, so that
# the figure shows how far any program can go, transaction_floor
# publishing the skin's five files from memory with the command line's
# guarantees and trivial_program, a static C++ program that does nothing:
# convert over each of them is the most that the command line's ratio
# could be, were its own work free. The four run by turns (the order
# rotates), each in a fresh folder, timed by spawn_timer; the figures are
# each side's median and the medians of the rounds' ratios (target:
# convert at least 10 times slower than skincolor-cli).
#
#   bench/convert.sh [BUILD_DIR [ROUNDS]]    (default: build/native, 101)
set -eu
. "$(dirname "$0")/lib.sh"
bench_build "$@"
# The real program: a convert earlier in PATH may be a wrapper around it.
convert=$(command -v convert-im6.q16 || command -v convert) ||
    { echo "convert: install Debian's imagemagick first" >&2; exit 1; }
floor=$build/bench/transaction_floor
nothing=$build/bench/trivial_program
require_built convert "$cli" "$timer" "$floor" "$nothing"
work=$(mktemp -d "${TMPDIR:-/tmp}/skintools-convert.XXXXXX")
trap 'rm -rf "$work"' EXIT

recolor=(-fill 'rgb(40,110,220)' -opaque 'rgb(128,128,128)' -fill 'rgb(240,170,30)' -opaque 'rgb(78,78,78)')
fresh_skin "$work/reference"
"$cli" --skin "$work/reference" --fore 40,110,220 --back 240,170,30 --title Ocean >/dev/null
mapfile -t outputs < <(skin_outputs Ocean)
make_pack "$work/pack" "$work/reference" "${outputs[@]}"

sides=(cli convert floor nothing)
run_side() {
    case $1 in
    cli) "$timer" "$cli" --skin "$work/cli" --fore 40,110,220 --back 240,170,30 --title Ocean ;;
    convert)
        "$timer" "$convert" "$work/convert/message-base.bmp" "${recolor[@]}" -write "$work/convert/message-window-Ocean.bmp" \
            +delete "$work/convert/icons.bmp" "${recolor[@]}" "$work/convert/icons-Ocean.bmp" ;;
    floor) "$timer" "$floor" "$work/pack" "$work/floor" ;;
    nothing) "$timer" "$nothing" ;;
    esac >>"$work/$1.us"
}
for side in "${sides[@]}"; do : >"$work/$side.us"; done
for i in $(seq "$rounds"); do
    fresh_skin "$work/cli"
    fresh_skin "$work/convert"
    mkdir "$work/floor"
    for side in "${sides[@]:i % 4}" "${sides[@]:0:i % 4}"; do run_side "$side"; done
    [ -s "$work/convert/icons-Ocean.bmp" ] || { echo "convert: convert wrote nothing" >&2; exit 1; }
    [ -s "$work/floor/icons-Ocean.bmp" ] || { echo "convert: the floor wrote nothing" >&2; exit 1; }
    rm -rf "$work/cli" "$work/convert" "$work/floor"
done
echo "one skin, medians of $rounds rounds (target: convert at least 10 times slower than skincolor-cli):"
for side in "${sides[@]}"; do
    paste "$work/convert.us" "$work/$side.us" | awk '{ print $1 / $2 }' >"$work/$side.ratios"
done
printf '  %-20s %8s %16s\n' "" "median" "convert / it"
printf '  %-20s %8.3f ms %14.2fx\n' \
    "skincolor-cli:" "$(ratio "$(median "$work/cli.us")" 1000)" "$(median "$work/cli.ratios")" \
    "convert:" "$(ratio "$(median "$work/convert.us")" 1000)" 1 \
    "transaction floor:" "$(ratio "$(median "$work/floor.us")" 1000)" "$(median "$work/floor.ratios")" \
    "a static do-nothing:" "$(ratio "$(median "$work/nothing.us")" 1000)" "$(median "$work/nothing.ratios")"
