#!/usr/bin/env bash
# A whole run of skincolor-cli generating one skin from the sample skin,
# against ImageMagick's convert (Debian's imagemagick) recoloring the same
# two templates in one process: the template's fore and back grays replaced
# by the skin's colors in each, both written as BMP. The two run by turns
# (which one goes first alternates), each in a fresh folder, timed by
# spawn_timer; the figures are each side's median and the median of the
# rounds' ratios (target: convert at least 10 times slower).
#
#   bench/convert.sh [BUILD_DIR [ROUNDS]]    (default: build/native, 101)
set -eu
. "$(dirname "$0")/lib.sh"
bench_build "$@"
# The real program: a convert earlier in PATH may be a wrapper around it.
convert=$(command -v convert-im6.q16 || command -v convert) ||
    { echo "convert: install Debian's imagemagick first" >&2; exit 1; }
require_built convert "$cli" "$timer"
work=$(mktemp -d "${TMPDIR:-/tmp}/skintools-convert.XXXXXX")
trap 'rm -rf "$work"' EXIT

recolor=(-fill 'rgb(40,110,220)' -opaque 'rgb(128,128,128)' -fill 'rgb(240,170,30)' -opaque 'rgb(78,78,78)')
: >"$work/cli.us" && : >"$work/convert.us"
for i in $(seq "$rounds"); do
    fresh_skin "$work/cli"
    fresh_skin "$work/convert"
    run_cli() { "$timer" "$cli" --skin "$work/cli" --fore 40,110,220 --back 240,170,30 --title Ocean >>"$work/cli.us"; }
    run_convert() {
        "$timer" "$convert" "$work/convert/message-base.bmp" "${recolor[@]}" -write "$work/convert/message-window-Ocean.bmp" \
            +delete "$work/convert/icons.bmp" "${recolor[@]}" "$work/convert/icons-Ocean.bmp" >>"$work/convert.us"
    }
    if [ $((i % 2)) -eq 1 ]; then run_cli && run_convert; else run_convert && run_cli; fi
    [ -s "$work/convert/icons-Ocean.bmp" ] || { echo "convert: convert wrote nothing" >&2; exit 1; }
    rm -rf "$work/cli" "$work/convert"
done
paste "$work/convert.us" "$work/cli.us" | awk '{ print $1 / $2 }' >"$work/ratios"
echo "one skin, medians of $rounds rounds (target: convert at least 10 times slower):"
printf '  %-16s %8.3f ms\n' "skincolor-cli:" "$(ratio "$(median "$work/cli.us")" 1000)" \
    "convert:" "$(ratio "$(median "$work/convert.us")" 1000)"
echo "  convert / skincolor-cli, median of the rounds' ratios: $(ratio "$(median "$work/ratios")" 1)"
