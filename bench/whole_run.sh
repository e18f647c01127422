#!/usr/bin/env bash
# A whole run of skincolor-cli generating one skin from the sample skin,
# process start to exit, against floor_writer writing the same five files
# from memory. The two run by turns (which one goes first alternates), each
# run in a fresh folder of its own; the figure is the median of each side
# and the median of the pairs' ratios. The folders are made under TMPDIR:
# with TMPDIR=/dev/shm the disk drops out.
#
#   bench/whole_run.sh [BUILD_DIR [PAIRS]]    (default: build/native, 101)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/lib.sh"
build=${1:-$root/build/native}
pairs=${2:-101}
cli=$build/skincolor/cli/skincolor-cli
floor=$build/bench/floor_writer
for program in "$cli" "$floor"; do
    [ -x "$program" ] || { echo "whole_run: build $program first" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/skintools-whole-run.XXXXXX")
trap 'rm -rf "$work"' EXIT
skin=(--fore 40,110,220 --back 240,170,30 --title Ocean)
outputs=(message-window-Ocean.bmp required-background.bmp Ocean.bat Ocean.xml icons-Ocean.bmp)

fresh_skin() { # FOLDER: a new folder holding the sample skin's templates
    mkdir -p "$1"
    cp "$root/examples/sample-skin/message-base.bmp" "$root/examples/sample-skin/icons.bmp" "$1/"
}

fresh_skin "$work/reference"
"$cli" --skin "$work/reference" "${skin[@]}" >/dev/null
make_pack "$work/pack" "$work/reference" "${outputs[@]}"

for i in $(seq "$pairs"); do
    fresh_skin "$work/cli"
    mkdir "$work/floor"
    run_cli() { time_us "$cli" --skin "$work/cli" "${skin[@]}" >>"$work/cli.us"; }
    run_floor() { time_us "$floor" "$work/pack" "$work/floor" >>"$work/floor.us"; }
    if [ $((i % 2)) -eq 1 ]; then run_cli && run_floor; else run_floor && run_cli; fi
    for name in "${outputs[@]}"; do
        cmp -s "$work/cli/$name" "$work/floor/$name" ||
            { echo "whole_run: $name differs between the two" >&2; exit 1; }
    done
    rm -rf "$work/cli" "$work/floor"
done

pair_ratios "$work/cli.us" "$work/floor.us" >"$work/ratios"
cli_us=$(median "$work/cli.us")
floor_us=$(median "$work/floor.us")
echo "whole run of one skin, median of $pairs pairs, under $(df -P "$work" | awk 'NR == 2 { print $1 }'):"
echo "  skincolor-cli: $cli_us us"
echo "  floor_writer:  $floor_us us"
echo "  ratio of the medians: $(ratio "$cli_us" "$floor_us")"
echo "  median of the pairs' ratios: $(ratio "$(median "$work/ratios")" 1) (target: at most 1.5)"
