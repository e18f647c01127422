#!/usr/bin/env bash
# Peak resident size of skincolor-cli generating one skin from the sample
# skin (a rerun, over the files of the run before), against transaction_floor
# publishing the same five files from memory with the same guarantees, and
# against a C++ program that does nothing, linked as skincolor-cli is. Each
# figure is the peak the system reports to wait4 (ru_maxrss), taken by
# spawn_timer --peak (no shell in the figure), with the programs copied to
# one folder (how the system maps a program's pages depends on the file
# system it lies on); ROUNDS rounds, the programs by turns (the order
# rotates), then each side's median and the median of the rounds' ratios.
# skincolor-cli --version, which does little but start and end, shows what
# its start costs. Valgrind's massif, where installed, adds the heap's peak
# of one run.
#
#   bench/memory.sh [BUILD_DIR [ROUNDS]]     (default: build/native, 101)
set -eu
. "$(dirname "$0")/lib.sh"
bench_build "$@"
trivial=$build/bench/trivial_program
floor=$build/bench/transaction_floor
require_built memory "$cli" "$trivial" "$floor" "$timer"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cp "$cli" "$trivial" "$floor" "$work/bin/"
cli=$work/bin/skincolor-cli trivial=$work/bin/trivial_program floor=$work/bin/transaction_floor
skin=(--fore 40,110,220 --back 240,170,30 --title Ocean)
fresh_skin "$work/skin"
mkdir "$work/floor"
"$cli" --skin "$work/skin" "${skin[@]}" >/dev/null
mapfile -t outputs < <(skin_outputs Ocean)
make_pack "$work/pack" "$work/skin" "${outputs[@]}"
"$floor" "$work/pack" "$work/floor"

declare -A run
run[cli]="$cli --skin $work/skin ${skin[*]}"
run[floor]="$floor $work/pack $work/floor"
run[trivial]=$trivial
run[version]="$cli --version"
order=(cli floor trivial version)
for i in $(seq "$rounds"); do
    for side in "${order[@]:i % 4}" "${order[@]:0:i % 4}"; do
        "$timer" --peak ${run[$side]} >>"$work/$side.kib"
    done
done
# Both wrote the same files, and left their hidden folders empty.
rmdir_empty "$work/skin/.skincolor-staging" "$work/floor/.floor" ||
    { echo "memory: a hidden work folder was left holding files" >&2; exit 1; }
diff -r -x message-base.bmp -x icons.bmp -x .skincolor-lock -x .floor-lock "$work/skin" "$work/floor" >/dev/null ||
    { echo "memory: the floor's files differ from the command line's" >&2; exit 1; }

paste "$work/cli.kib" "$work/floor.kib" | awk '{ print $1 / $2 }' >"$work/ratios"
cli_kib=$(median "$work/cli.kib")
floor_kib=$(median "$work/floor.kib")
trivial_kib=$(median "$work/trivial.kib")
echo "peak resident size, medians of $rounds rounds (wait4's ru_maxrss):"
printf '  %-36s %6s KiB\n' "skincolor-cli, one skin:" "$cli_kib" "the floor, the same five files:" "$floor_kib" \
    "a C++ program that does nothing:" "$trivial_kib" "skincolor-cli --version:" "$(median "$work/version.kib")"
echo "  skincolor-cli over the floor: $((cli_kib - floor_kib)) KiB; median of the rounds' ratios: $(ratio "$(median "$work/ratios")" 1)"
echo "  target: skincolor-cli at most 1536 KiB"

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
