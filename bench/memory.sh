#!/usr/bin/env bash
# Peak resident size of skincolor-cli generating one skin from the sample
# skin, against a C++ program that does nothing, built the same way, and
# against transaction_floor publishing the same five files from memory.
# GNU time reports the peak resident set size (ru_maxrss) of each run; the
# figure is the median of five runs. Valgrind's massif, where installed,
# adds the heap's peak of the same run.
#
#   bench/memory.sh [BUILD_DIR]     (default: build/native)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/lib.sh"
build=${1:-$root/build/native}
cli=$build/skincolor/cli/skincolor-cli
trivial=$build/bench/trivial_program
floor=$build/bench/transaction_floor
require_built memory "$cli" "$trivial" "$floor"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
skin=(--fore 40,110,220 --back 240,170,30 --title Ocean)
fresh_skin "$work/skin"
mkdir "$work/floor"
"$cli" --skin "$work/skin" "${skin[@]}" >/dev/null
mapfile -t outputs < <(skin_outputs Ocean)
make_pack "$work/pack" "$work/skin" "${outputs[@]}"

peak_kib() { # command...: median of five peak resident sizes, in KiB
    for _ in 1 2 3 4 5; do
        /usr/bin/time -f '%M' -o "$work/time" "$@" >/dev/null 2>&1
        cat "$work/time"
    done | sort -n | sed -n 3p
}

trivial_kib=$(peak_kib "$trivial")
floor_kib=$(peak_kib "$floor" "$work/pack" "$work/floor")
cli_kib=$(peak_kib "$cli" --skin "$work/skin" "${skin[@]}")
echo "peak resident size, trivial program:         $trivial_kib KiB"
echo "peak resident size, the floor, one skin:     $floor_kib KiB"
echo "peak resident size, skincolor-cli, one skin: $cli_kib KiB"
echo "over the trivial program: $((cli_kib - trivial_kib)) KiB (target: at most 1536 KiB in all)"
echo "over the floor: $((cli_kib - floor_kib)) KiB, $(ratio "$cli_kib" "$floor_kib") times"

# massif follows the heap only through the shared C library's allocator: it
# runs the same code linked against the shared runtimes, which the build
# makes for valgrind's test.
shared=$build/tests/hostile/cli_for_memcheck
if command -v valgrind >/dev/null && [ -x "$shared" ]; then
    valgrind --tool=massif --massif-out-file="$work/massif" \
        "$shared" --skin "$work/skin" "${skin[@]}" >/dev/null 2>&1
    heap=$(grep -E '^mem_heap_B=' "$work/massif" | cut -d= -f2 | sort -n | tail -1)
    echo "heap peak of skincolor-cli (massif): $((heap / 1024)) KiB"
fi
