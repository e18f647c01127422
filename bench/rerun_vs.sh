#!/usr/bin/env bash
# A plain run of skincolor-cli over an earlier skin (every output set
# aside and replaced, as a recoloring does), process start to exit,
# against another build's program doing the same: 101 pairs by turns (the
# first of each pair alternating), each in a fresh folder of its own that
# already holds the skin; prints both medians and the ratio. For a change
# to how a run publishes its files, OTHER is the program before it.
#
#   bench/rerun_vs.sh OTHER_CLI [BUILD_DIR [PAIRS]]    (default: build/native, 101)
set -eu
. "$(dirname "$0")/lib.sh"
other=$1
shift
bench_build "$@"
pairs=$rounds
for program in "$cli" "$other"; do
    [ -x "$program" ] || { echo "rerun_vs: no program $program" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/skintools-rerun.XXXXXX")
trap 'rm -rf "$work"' EXIT
skin=(--fore 40,110,220 --back 240,170,30 --title Ocean)
earlier=(--fore 1,2,3 --back 4,5,6 --title Ocean)

for i in $(seq "$pairs"); do
    for side in cli other; do
        fresh_skin "$work/$side"
        "$cli" --skin "$work/$side" "${earlier[@]}" >/dev/null
    done
    if [ $((i % 2)) -eq 1 ]; then
        time_us "$cli" --skin "$work/cli" "${skin[@]}" >>"$work/cli.us" &&
            time_us "$other" --skin "$work/other" "${skin[@]}" >>"$work/other.us"
    else
        time_us "$other" --skin "$work/other" "${skin[@]}" >>"$work/other.us" &&
            time_us "$cli" --skin "$work/cli" "${skin[@]}" >>"$work/cli.us"
    fi
    # An earlier build removed its work folder; this one leaves it, empty.
    rmdir_empty "$work/cli/.skincolor-staging" "$work/other/.skincolor-staging" ||
        { echo "rerun_vs: a work folder is not left empty" >&2; exit 1; }
    diff -r -x .skincolor-lock "$work/cli" "$work/other" >/dev/null ||
        { echo "rerun_vs: the two programs' folders differ" >&2; exit 1; }
    rm -rf "$work/cli" "$work/other"
done
paste "$work/cli.us" "$work/other.us" | awk '{ print $1 / $2 }' >"$work/ratios"
echo "a plain run over an earlier skin, median of $pairs pairs, under $(df -P "$work" | awk 'NR == 2 { print $1 }'):"
printf '  %-18s %10.2f ms\n' "this build:" "$(ratio "$(median "$work/cli.us")" 1000)" \
    "the other:" "$(ratio "$(median "$work/other.us")" 1000)"
echo "  median of the pairs' ratios: $(ratio "$(median "$work/ratios")" 1)"
