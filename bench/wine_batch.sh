#!/usr/bin/env bash
# A batch of 300 skins by skincolor-cli.exe under Wine, process start to
# exit, against floor_writer.exe under Wine writing the same 1,500 files
# from memory (the strip 300 times over, as the generator rewrites it for
# each skin). Under Wine every file operation goes through the Wine server,
# so this shows what the command line's file operations per skin cost. The
# two run by turns in one warm prefix of the Wine harness (which one goes
# first alternates), each run in a fresh folder of its own; the figure is
# the median of each side and the median of the pairs' ratios.
#
#   bench/wine_batch.sh [BUILD_DIR [PAIRS]]   (default: build/windows-i686, 21)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/lib.sh"
. "$root/tests/support/checks.sh"
build=${1:-$root/build/windows-i686}
pairs=${2:-21}
cli=$build/skincolor/cli/skincolor-cli.exe
floor=$build/bench/floor_writer.exe
for program in "$cli" "$floor"; do
    [ -f "$program" ] || { echo "wine_batch: build $program first" >&2; exit 1; }
done

harness=$root/tests/wine/harness.sh
export WINEPREFIX=$build/bench-wineprefix
work=$(mktemp -d "${TMPDIR:-/tmp}/skintools-wine-batch.XXXXXX")
trap '"$harness" stop; rm -rf "$work"' EXIT
"$harness" start >/dev/null

skins=300
outputs=()
for i in $(seq "$skins"); do
    title=$(printf 'Skin %03d' "$i")
    echo "$title: $((i * 37 % 256)),$((i * 91 % 256)),$((i * 53 % 256)) $((255 - i % 256)),$((i * 7 % 256)),$((i * 13 % 256))"
    outputs+=("message-window-$title.bmp" required-background.bmp "$title.bat" "$title.xml" "icons-$title.bmp")
done >"$work/skins.txt"

fresh_skin() { # FOLDER: a new folder holding the sample skin's templates
    mkdir -p "$1"
    cp "$root/examples/sample-skin/message-base.bmp" "$root/examples/sample-skin/icons.bmp" "$1/"
}
run_cli() { # FOLDER
    "$harness" exec "$cli" --batch "$(windows_path "$work/skins.txt")" --skin "$(windows_path "$1")"
}

fresh_skin "$work/reference"
run_cli "$work/reference" >/dev/null
make_pack "$work/pack" "$work/reference" "${outputs[@]}"

for i in $(seq "$pairs"); do
    fresh_skin "$work/cli"
    mkdir "$work/floor"
    time_cli() { time_us run_cli "$work/cli" >>"$work/cli.us"; }
    time_floor() {
        time_us "$harness" exec "$floor" "$(windows_path "$work/pack")" "$(windows_path "$work/floor")" >>"$work/floor.us"
    }
    if [ $((i % 2)) -eq 1 ]; then time_cli && time_floor; else time_floor && time_cli; fi
    rm "$work/cli/message-base.bmp" "$work/cli/icons.bmp"
    diff -r "$work/cli" "$work/floor" >/dev/null ||
        { echo "wine_batch: the two folders differ" >&2; exit 1; }
    rm -rf "$work/cli" "$work/floor"
done

pair_ratios "$work/cli.us" "$work/floor.us" >"$work/ratios"
cli_ms=$(($(median "$work/cli.us" | cut -d. -f1) / 1000))
floor_ms=$(($(median "$work/floor.us" | cut -d. -f1) / 1000))
echo "a batch of $skins skins under Wine, median of $pairs pairs:"
echo "  skincolor-cli.exe: $cli_ms ms"
echo "  floor_writer.exe:  $floor_ms ms"
echo "  ratio of the medians: $(ratio "$(median "$work/cli.us")" "$(median "$work/floor.us")")"
echo "  median of the pairs' ratios: $(ratio "$(median "$work/ratios")" 1)"
