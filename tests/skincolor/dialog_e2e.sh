#!/usr/bin/env bash
# The real dialog program under Wine: for each pinned case (tests/golden/
# cases.txt) it types the fields, clicks "Ok" and checks the outputs against
# the pinned bytes; the case of the dialog's own initial texts keeps its
# fields as they open. Then Enter, Escape, "Cancel" and the close box must
# generate nothing.
#
#   dialog_e2e.sh HARNESS DRIVER_EXE SKINCOLOR_EXE NATIVE_REFERENCE WORK_DIR
set -u
harness=$1 driver=$2 program=$3 reference=$4 work=$5
. "$(dirname "$0")/../support/checks.sh"
. "$(dirname "$0")/../golden/golden.sh"
require_native_build "reference tool" "$reference"

dialog_case() { # NAME FORE BACK TITLE TEMPLATES BY_CLI
    local dir=$work/$1 fore back fields
    rm -rf "$dir" && mkdir -p "$dir"
    golden_templates "$dir" "$5" "$reference"
    IFS=, read -r -a fore <<<"$2"
    IFS=, read -r -a back <<<"$3"
    fields=("${fore[@]}" "${back[@]}" "$4")
    [ "${fields[*]}" = "${dialog_defaults[*]}" ] && fields=(- - - - - - -)
    "$harness" exec "$driver" "$(windows_path "$program")" "$(windows_path "$dir")" ok "${fields[@]}"
    check "$1 (${fields[*]}): exit code 0 after Ok and Cancel" $?
    check_golden "$1" "$4" "$dir"
}
for_each_golden_case dialog_case

for mode in keys cancel close; do
    dir=$work/$mode
    rm -rf "$dir" && mkdir -p "$dir" && "$reference" templates "$dir"
    "$harness" exec "$driver" "$(windows_path "$program")" "$(windows_path "$dir")" "$mode"
    check "$mode: exit code 0" $?
    [ "$(find "$dir" -type f | wc -l)" -eq 2 ]
    check "$mode: nothing generated" $?
done

finish
