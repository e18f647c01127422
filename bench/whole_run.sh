#!/usr/bin/env bash
# A whole run of skincolor-cli generating one skin from the sample skin,
# process start to exit, against transaction_floor publishing the same five
# files from memory with the same guarantees, and that floor against
# floor_writer, which only replaces each file through a temporary one. Four
# cases: a first run into a folder without the skin and a rerun over it, on
# the disk (a folder in the build folder) and on a tmpfs (/dev/shm). In each
# round the three programs run by turns (the order rotates), each in a fresh
# folder of its own, timed by spawn_timer (no shell in the figure); the
# figures are each side's median and the median of the rounds' ratios.
#
#   bench/whole_run.sh [BUILD_DIR [ROUNDS]]    (default: build/native, 101)
set -eu
. "$(dirname "$0")/lib.sh"
bench_build "$@"
floor=$build/bench/transaction_floor
plain=$build/bench/floor_writer
require_built whole_run "$cli" "$floor" "$plain" "$timer"
skin=(--fore 40,110,220 --back 240,170,30 --title Ocean)

places=("$build/bench-runs")
[ -d /dev/shm ] && places+=(/dev/shm)
works=()
trap 'rm -rf "${works[@]}"' EXIT

# One case: MODE (first or rerun) in the folder WORK.
run_case() {
    local mode=$1 work=$2 i side
    local -A run
    run[cli]="$cli --skin $work/cli ${skin[*]}"
    run[floor]="$floor $work/pack $work/floor"
    run[plain]="$plain $work/pack $work/plain"
    : >"$work/cli.us" && : >"$work/floor.us" && : >"$work/plain.us"
    local order=(cli floor plain)
    for i in $(seq "$rounds"); do
        fresh_skin "$work/cli"
        mkdir "$work/floor" "$work/plain"
        if [ "$mode" = rerun ]; then
            for side in cli floor plain; do ${run[$side]} >/dev/null; done
        fi
        for side in "${order[@]:i % 3}" "${order[@]:0:i % 3}"; do
            "$timer" ${run[$side]} >>"$work/$side.us"
        done
        # The templates, the lock files and the lasting hidden folders apart
        # (which must be empty).
        rm "$work/cli/message-base.bmp" "$work/cli/icons.bmp" "$work/cli/.skincolor-lock" "$work/floor/.floor-lock"
        rmdir_empty "$work/cli/.skincolor-staging" "$work/floor/.floor"
        for side in floor plain; do
            diff -r "$work/cli" "$work/$side" >/dev/null ||
                { echo "whole_run: $side's files differ from the command line's" >&2; return 1; }
        done
        rm -rf "$work/cli" "$work/floor" "$work/plain"
    done
    paste "$work/cli.us" "$work/floor.us" | awk '{ print $1 / $2 }' >"$work/cli-floor"
    paste "$work/floor.us" "$work/plain.us" | awk '{ print $1 / $2 }' >"$work/floor-plain"
    printf '  %-6s %-28s %8.3f ms %8.3f ms %6.2fx %12.2fx\n' "$mode" "$(df -P "$work" | awk 'NR == 2 { print $1 }')" \
        "$(ratio "$(median "$work/cli.us")" 1000)" "$(ratio "$(median "$work/floor.us")" 1000)" \
        "$(median "$work/cli-floor")" "$(median "$work/floor-plain")"
}

echo "a whole run of one skin, medians of $rounds rounds (target: the command line at most 1.1 times the floor)"
printf '  %-6s %-28s %11s %11s %7s %13s\n' run "file system" skincolor-cli floor "ratio" "floor / plain"
for place in "${places[@]}"; do
    mkdir -p "$place"
    work=$(mktemp -d "$place/skintools-whole-run.XXXXXX")
    works+=("$work")
    fresh_skin "$work/reference"
    "$cli" --skin "$work/reference" "${skin[@]}" >/dev/null
    mapfile -t outputs < <(skin_outputs Ocean)
    make_pack "$work/pack" "$work/reference" "${outputs[@]}"
    run_case first "$work"
    run_case rerun "$work"
done
