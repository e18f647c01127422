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

run_cli() { "$cli" --skin "$1" "${skin[@]}"; }
run_floor() { "$floor" "$work/pack" "$1"; }

fresh_skin "$work/reference"
run_cli "$work/reference" >/dev/null
mapfile -t outputs < <(skin_outputs Ocean)
make_pack "$work/pack" "$work/reference" "${outputs[@]}"
run_pairs "$work" "$pairs"

echo "a whole run of one skin (target: at most 1.1 times the floor, which replaces each file through a temporary one), $(report "$work" "$pairs" skincolor-cli floor_writer)"
