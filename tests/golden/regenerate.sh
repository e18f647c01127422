#!/usr/bin/env bash
# Pins the outputs of every case in tests/golden/cases.txt as the native
# build writes them: rewrites tests/golden/digests.txt (case, output, size,
# SHA-256, or "absent" for an output that is not written) and the whole
# files of the cases named in `kept` below, in tests/golden/files/CASE.
# Run it only for a deliberate change of the bytes, and say which outputs
# changed and why in the commit.
#
#   tests/golden/regenerate.sh [NATIVE_BUILD_DIR]     (default: build/native)
set -eu
. "$(dirname "$0")/../support/checks.sh"
. "$(dirname "$0")/golden.sh"
build=${1:-$golden_source_dir/build/native}
reference=$build/tests/skincolor/reference_skin
require_native_build "reference tool" "$reference"

# The cases whose files are kept whole, so that a failure can name the first
# byte that differs.
kept=(defaults ocean)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pin_case() { # NAME FORE BACK TITLE TEMPLATES BY_CLI
    local name=$1 title=$4 dir=$work/$1 output file fore back
    mkdir -p "$dir"
    golden_templates "$dir" "$5" "$reference"
    IFS=, read -r -a fore <<<"$2"
    IFS=, read -r -a back <<<"$3"
    "$reference" generate "$dir" "${fore[@]}" "${back[@]}" "$title"
    for output in "${golden_outputs[@]}"; do
        file=$dir/$(golden_file_name "$output" "$title")
        if [ -f "$file" ]; then
            printf '%s %s %s %s\n' "$name" "$output" "$(wc -c <"$file" | tr -d ' ')" \
                "$(sha256sum <"$file" | cut -d' ' -f1)"
        else
            printf '%s %s absent\n' "$name" "$output"
        fi
    done
}

{
    echo "# Written by tests/golden/regenerate.sh from the native build; do not edit."
    echo "# case, output, size in bytes, SHA-256 (or \"absent\": the run does not write it)"
    for_each_golden_case pin_case
} >"$work/digests.txt"
mv "$work/digests.txt" "$golden_dir/digests.txt"

rm -rf "$golden_dir/files"
for name in "${kept[@]}"; do
    mkdir -p "$golden_dir/files/$name"
    find "$work/$name" -maxdepth 1 -type f ! -name message-base.bmp ! -name icons.bmp ! -name .skincolor-lock \
        -exec cp {} "$golden_dir/files/$name/" \;
done
echo "regenerate: $(grep -vc '^#' "$golden_dir/digests.txt") outputs pinned in $golden_dir/digests.txt," \
    "the files of ${kept[*]} kept in $golden_dir/files"
