#!/usr/bin/env bash
# skincolor-cli on every pinned case it can make (cases.txt): each runs in a
# fresh skin folder, must exit 0, and must write exactly the pinned bytes.
#
#   cli_golden.sh native CLI REFERENCE WORK
#   cli_golden.sh wine   CLI REFERENCE WORK HARNESS
#
# REFERENCE is the native reference_skin tool, which writes the test templates.
set -u
mode=$1 cli=$2 reference=$3 work=$4 harness=${5:-}
. "$(dirname "$0")/../support/checks.sh"
. "$(dirname "$0")/golden.sh"
require_native_build "reference tool" "$reference"

cli_case() { # NAME FORE BACK TITLE TEMPLATES BY_CLI
    [ "$6" = yes ] || return 0
    local dir=$work/$1 skin_arg runner=()
    rm -rf "$dir" && mkdir -p "$dir"
    golden_templates "$dir" "$5" "$reference"
    skin_arg=$dir
    if [ "$mode" = wine ]; then
        runner=("$harness" exec)
        skin_arg=$(windows_path "$dir")
    fi
    "${runner[@]}" "$cli" --fore "$2" --back "$3" --title "$4" --skin "$skin_arg" >"$work/$1.out" 2>&1
    check "$1: exit code 0 ($(tail -n 1 "$work/$1.out"))" $?
    check_golden "$1" "$4" "$dir"
}

mkdir -p "$work"
for_each_golden_case cli_case
finish
