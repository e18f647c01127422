#!/usr/bin/env bash
# The real dialog program under Wine: each case types fields, clicks "Ok",
# and compares the five outputs with the native build's for the same texts.
#
#   dialog_e2e.sh HARNESS DRIVER_EXE SKINCOLOR_EXE NATIVE_REFERENCE WORK_DIR
set -u
harness=$1 driver=$2 program=$3 reference=$4 work=$5

if [ ! -x "$reference" ]; then
    echo "needs the native build's reference tool at $reference (build the native preset first)" >&2
    exit 1
fi

. "$(dirname "$0")/../support/checks.sh"

fresh_folder() {
    rm -rf "$1" && mkdir -p "$1" && "$reference" templates "$1"
}

defaults=(128 128 128 78 78 78 Title)
n=0
while IFS= read -r line; do
    IFS='|' read -r -a fields <<<"$line|" # the extra | keeps an empty last field
    [ ${#fields[@]} -eq 7 ] || continue
    n=$((n + 1))
    wine_dir=$work/case$n/wine native_dir=$work/case$n/native
    fresh_folder "$wine_dir"
    fresh_folder "$native_dir"
    "$harness" exec "$driver" "$(windows_path "$program")" "$(windows_path "$wine_dir")" ok "${fields[@]}"
    rc=$?
    typed=()
    for i in 0 1 2 3 4 5 6; do
        if [ "${fields[$i]}" = "-" ]; then typed+=("${defaults[$i]}"); else typed+=("${fields[$i]}"); fi
    done
    "$reference" generate "$native_dir" "${typed[@]}"
    check "case $n (${fields[*]}): exit code 0 after Ok and Cancel" "$rc"
    diff -r "$wine_dir" "$native_dir" >/dev/null
    check "case $n: outputs identical to the native build's" $?
    count=$(find "$wine_dir" -type f | wc -l)
    [ "$count" -eq 7 ]
    check "case $n: five outputs beside the two templates (found $((count - 2)))" $?
done <<'CASES'
-|-|-|-|-|-|-
40|110|220|240|170|30|Ocean
255|0|17|0|255|18|Edge
300|-5|1e12|12.7|abc| 42x|Odd & 100%
-3|266|-2147483649|0x1F|1e999|inf|
10|10|10|10|10|10|Deep Sea
CASES

for mode in keys cancel close; do
    dir=$work/$mode
    fresh_folder "$dir"
    "$harness" exec "$driver" "$(windows_path "$program")" "$(windows_path "$dir")" "$mode"
    check "$mode: exit code 0" $?
    [ "$(find "$dir" -type f | wc -l)" -eq 2 ]
    check "$mode: nothing generated" $?
done

finish
