#!/usr/bin/env bash
# valgrind's memcheck over runs of skincolor-cli: a full generation, a batch
# of two skins, a run refused for a bad template and one for bad arguments.
# Any memory error, and any definite or indirect leak, fails.
#
#   cli_valgrind.sh VALGRIND CLI REFERENCE WORK
set -u
valgrind=$1 CLI=$2 REFERENCE=$3 WORK=$4
. "$(dirname "$0")/lib.sh"

memcheck() { # NAME EXIT ARGS..
    local name=$1 code=$2
    shift 2
    (cd "$CASE" && "$valgrind" --tool=memcheck --error-exitcode=99 --leak-check=full \
        --errors-for-leak-kinds=definite,indirect --log-file="$WORK/$name.valgrind" "$CLI" "$@" >/dev/null 2>&1)
    local rc=$?
    [ "$rc" -eq "$code" ]
    check "$name: exit code $code under memcheck (got $rc; log $WORK/$name.valgrind)" $?
    grep -q "ERROR SUMMARY: 0 errors" "$WORK/$name.valgrind"
    check "$name: no memory error, no leak" $?
}

mkdir -p "$WORK"
new_case generate
memcheck generate 0 --fore 40,110,220 --back 240,170,30 --title Ocean --skin skin
printf 'Ocean: 40,110,220 240,170,30\nSea Grass: #2E8B57 #F5DEB3\n' >"$CASE/skins.txt"
memcheck batch 0 --batch skins.txt --skin skin
truncate -s 100 "$CASE/skin/icons.bmp"
memcheck bad-template 2 --fore 1,2,3 --back 4,5,6 --title T --skin skin
memcheck bad-arguments 2 --fore 1e12 --back --title "a/b" --unknown
finish
