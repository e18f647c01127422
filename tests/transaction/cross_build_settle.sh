#!/usr/bin/env bash
# Either build settles what the other left: an activating install over an
# earlier skin, killed at each call by one build (its transaction tests
# leave each state, see journal_test.cpp), then settled by the other
# build's program with another title. After each, exit 0, the skin's files
# all old or all new, files.xml whole and the skin's own colors kept, and
# the work folder left empty.
#
#   cross_build_settle.sh HARNESS WINDOWS_TESTS NATIVE_TESTS WINDOWS_CLI NATIVE_CLI REFERENCE WORK
set -u
harness=$1 windows_tests=$2 native_tests=$3 windows_cli=$4 native_cli=$5 reference=$6 work=$7
. "$(dirname "$0")/../support/checks.sh"
require_native_build transaction_tests "$native_tests"
require_native_build skincolor-cli "$native_cli"
require_native_build reference_skin "$reference"

files="Imagez/message-window-Alpha.bmp Imagez/icons-Alpha.bmp Color/Alpha.xml Alpha.bat"
# Empty when the settled Corvane skin folder $1 is whole; else what is wrong.
problems() {
    local folder=$1 states=$2 file
    set --
    for file in $files; do
        set -- "$@" "$folder/$file" "$states/old/${file#*/}" "$states/new/${file#*/}"
    done
    one_side Alpha "$@"
    cmp -s "$folder/Color/files.xml" "$states/new/Alpha.xml" || echo "files.xml is not Alpha's"
    cmp -s "$folder/Color/files-original.xml" "$states/own-colors" || echo "the skin's own colors are not kept"
    if [ -L "$folder/.skincolor-staging" ] || [ -n "$(ls -A "$folder/.skincolor-staging" 2>/dev/null)" ]; then
        echo "the work folder is not left empty"
    fi
}

# settle BUILD STATES: the program of BUILD settles each state in STATES.
settle() {
    local build=$1 states=$2 bad=0 n=0 state out
    mkdir -p "$states/skin" && "$reference" templates "$states/skin"
    for state in "$states"/killed-*; do
        n=$((n + 1))
        if [ "$build" = wine ]; then
            (cd "$state" && "$harness" exec "$windows_cli" --fore 1,2,3 --back 4,5,6 --title Other \
                --skin "$(windows_path "$states/skin")" --install corvane >"$state/out" 2>&1)
        else
            (cd "$state" && "$native_cli" --fore 1,2,3 --back 4,5,6 --title Other --skin "$states/skin" \
                --install corvane >"$state/out" 2>&1)
        fi
        rc=$?
        out=$(problems "$state/corvane" "$states")
        [ "$rc" -eq 0 ] || out="$out exit $rc: $(tr -d '\r' <"$state/out")"
        [ -z "$out" ] || { bad=$((bad + 1)); echo "  ${state##*/}: $out"; }
    done
    [ "$n" -gt 20 ] || bad=$((bad + 1))
    echo "$n states"
    return "$bad"
}

rm -rf "$work" && mkdir -p "$work/native-killed" "$work/wine-killed"
SKIN_KILLED_STATES=$work/native-killed "$native_tests" --gtest_filter='*LeavesKilledStates*' >/dev/null
settle wine "$work/native-killed"
check "every state the native build left when killed, settled by the Windows build" $?

SKIN_KILLED_STATES=$(windows_path "$work/wine-killed") "$harness" exec "$windows_tests" \
    --gtest_filter='*LeavesKilledStates*' >/dev/null
settle native "$work/wine-killed"
check "every state the Windows build left when killed, settled by the native build" $?
rm -rf "$work"
finish
