#!/usr/bin/env bash
# Peak resident size of skincolor-cli generating one skin from the sample
# skin, against a C++ program that does nothing, built the same way.
# GNU time reports the peak resident set size (ru_maxrss) of each run; the
# figure is the median of five runs. Valgrind's massif, where installed,
# adds the heap's peak of the same run.
#
#   bench/memory.sh [BUILD_DIR]     (default: build/native)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/native}
cli=$build/skincolor/cli/skincolor-cli
trivial=$build/bench/trivial_program
for program in "$cli" "$trivial"; do
    [ -x "$program" ] || { echo "memory: build $program first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/examples/sample-skin/message-base.bmp" "$root/examples/sample-skin/icons.bmp" "$work/"

peak_kib() { # command...: median of five peak resident sizes, in KiB
    for _ in 1 2 3 4 5; do
        /usr/bin/time -f '%M' -o "$work/time" "$@" >/dev/null 2>&1
        cat "$work/time"
    done | sort -n | sed -n 3p
}

trivial_kib=$(peak_kib "$trivial")
cli_kib=$(peak_kib "$cli" --skin "$work" --fore 40,110,220 --back 240,170,30 --title Ocean)
echo "peak resident size, trivial program:         $trivial_kib KiB"
echo "peak resident size, skincolor-cli, one skin: $cli_kib KiB"
echo "difference: $((cli_kib - trivial_kib)) KiB (target: at most 1024)"

if command -v valgrind >/dev/null; then
    valgrind --tool=massif --massif-out-file="$work/massif" \
        "$cli" --skin "$work" --fore 40,110,220 --back 240,170,30 --title Ocean >/dev/null 2>&1
    heap=$(grep -E '^mem_heap_B=' "$work/massif" | cut -d= -f2 | sort -n | tail -1)
    echo "heap peak of skincolor-cli (massif): $((heap / 1024)) KiB"
fi
