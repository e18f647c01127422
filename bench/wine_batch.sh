#!/usr/bin/env bash
# A batch of 300 skins by skincolor-cli.exe under Wine, process start to
# exit, against transaction_floor.exe (the same floor's Windows build, and
# tested under Wine as the native one is) publishing the same 1,500 files
# from memory, a skin's five at a time with the command line's guarantees
# (the strip 300 times over, as the generator rewrites it for each skin,
# each time set aside by a rename checked not to move what a link leads
# to). Under Wine every file operation goes through the Wine server, so
# this shows what the command line's file operations per skin cost. The two
# run by turns in one warm prefix of the Wine harness (which one goes first
# alternates), each run in a fresh folder of its own; the figure is the
# median of each side and the median of the pairs' ratios. A pair takes
# about 5 seconds: the default 101 pairs, about 8 minutes.
#
#   bench/wine_batch.sh [BUILD_DIR [PAIRS]]   (default: build/windows-i686, 101)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/lib.sh"
. "$root/tests/support/checks.sh"
build=${1:-$root/build/windows-i686}
[ -d "$build" ] || { echo "wine_batch: $build is no build folder" >&2; exit 1; }
build=$(cd "$build" && pwd)
pairs=${2:-101}
cli=$build/skincolor/cli/skincolor-cli.exe
floor=$build/bench/transaction_floor.exe
for program in "$cli" "$floor"; do
    [ -f "$program" ] || { echo "wine_batch: build $program first" >&2; exit 1; }
done

harness=$root/tests/wine/harness.sh
export WINEPREFIX=$build/bench-wineprefix
work=$(mktemp -d "${TMPDIR:-/tmp}/skintools-wine-batch.XXXXXX")
trap '"$harness" stop; rm -rf "$work"' EXIT
"$harness" start >/dev/null

skins=300
for i in $(seq "$skins"); do
    printf 'Skin %03d: %d,%d,%d %d,%d,%d\n' "$i" $((i * 37 % 256)) $((i * 91 % 256)) $((i * 53 % 256)) \
        $((255 - i % 256)) $((i * 7 % 256)) $((i * 13 % 256))
done >"$work/skins.txt"
mapfile -t outputs < <(for i in $(seq "$skins"); do skin_outputs "$(printf 'Skin %03d' "$i")"; done)

run_cli() { "$harness" exec "$cli" --batch "$(windows_path "$work/skins.txt")" --skin "$(windows_path "$1")"; }
run_floor() { "$harness" exec "$floor" "$(windows_path "$work/pack")" "$(windows_path "$1")" 5; }

fresh_skin "$work/reference"
run_cli "$work/reference" >/dev/null
make_pack "$work/pack" "$work/reference" "${outputs[@]}"
run_pairs "$work" "$pairs"

echo "a batch of $skins skins under Wine (target: at most 1.05 times the floor), $(report "$work" "$pairs" skincolor-cli.exe transaction_floor.exe)"
