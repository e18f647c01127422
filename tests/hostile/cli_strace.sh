#!/usr/bin/env bash
# skincolor-cli from outside: the real program under strace, each file
# system call it makes failed in turn (EIO), or the program killed there
# (SIGKILL), and hard links refused throughout. After each run every skin
# is all old or all new in the Corvane skin folder, the one folder an
# installing run writes (after a kill: once another run, with another title, has settled the
# killed one), the kept files-original.xml holds the skin's own colors, and
# the next run completes.
#
#   cli_strace.sh CLI REFERENCE WORK [CALL...]
#
# CALL is one of the system calls below, or "link" for the run with hard
# links refused; without any, all of them, one after the other (ctest runs
# them as tests of their own, side by side).
set -u
CLI=$1 REFERENCE=$2 WORK=$3
shift 3
all_calls=(openat getdents64 write rename unlink mkdir rmdir fsync link)
calls=("$@")
[ $# -gt 0 ] || calls=("${all_calls[@]}")
for call in "${calls[@]}"; do
    [[ " ${all_calls[*]} " == *" $call "* ]] || { echo "cli_strace: no such call to fail: $call" >&2; exit 2; }
done
. "$(dirname "$0")/lib.sh"
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 77; }
strace -f -o /dev/null true 2>/dev/null || { echo "SKIP: ptrace is not allowed here"; exit 77; }
clear_folder "$WORK"
mkdir -p "$WORK"
own='<bitmap name="window" file="Imagez/own.bmp"/>'
titles=(Alpha Cove)
batch() { for t in "${titles[@]}"; do echo "$t: $1"; done >"$WORK/$2.txt"; }
batch "10,20,30 200,100,7" old
batch "13,20,30 200,103,7" new
# A fresh pair of folders holding the old skins, installed. The work
# folder that run leaves lasts; for the sweep of mkdir it is deleted, as a
# user may, so that the run under test makes it again.
fresh() {
    clear_folder "$WORK/case"
    mkdir -p "$WORK/case/skin" "$WORK/case/corvane/Color" "$WORK/case/other"
    "$REFERENCE" templates "$WORK/case/skin"
    "$REFERENCE" templates "$WORK/case/other"
    printf '%s\r\n' "$own" >"$WORK/case/corvane/Color/files.xml"
    "$CLI" --batch "$WORK/old.txt" --skin "$WORK/case/skin" --install "$WORK/case/corvane" >/dev/null
    if [ "${call:-}" = mkdir ]; then rmdir "$WORK/case/corvane/.skincolor-staging"; fi
}
for side in old new; do
    fresh
    "$CLI" --batch "$WORK/$side.txt" --skin "$WORK/case/skin" --install "$WORK/case/corvane" >/dev/null
    rm -rf "$WORK/$side" && cp -a "$WORK/case" "$WORK/$side"
done
files_of() { # TITLE
    echo "corvane/Imagez/message-window-$1.bmp corvane/Imagez/icons-$1.bmp corvane/Color/$1.xml corvane/$1.bat"
}
# Empty when every skin is all old or all new and the colors are kept.
problems() {
    local title file
    for title in "${titles[@]}"; do
        set --
        for file in $(files_of "$title"); do
            set -- "$@" "$WORK/case/$file" "$WORK/old/$file" "$WORK/new/$file"
        done
        one_side "$title" "$@"
    done
    [ ! -e "$WORK/case/corvane/Color/files-original.xml" ] ||
        [ "$(cat "$WORK/case/corvane/Color/files-original.xml")" = "$own"$'\r' ] || echo "files-original.xml changed"
}
run_new() { "$CLI" --batch "$WORK/new.txt" --skin "$WORK/case/skin" --install "$WORK/case/corvane" --activate; }
for call in "${calls[@]}"; do
    [ "$call" = link ] && continue
    fresh
    n=$(strace -f -qq -e trace="$call" -o "$WORK/trace" "$CLI" --batch "$WORK/new.txt" --skin "$WORK/case/skin" \
        --install "$WORK/case/corvane" --activate >/dev/null 2>&1; grep -c "$call(" "$WORK/trace")
    bad=0
    for k in $(seq "$n"); do
        for how in error=EIO signal=KILL; do
            fresh
            strace -f -qq -o /dev/null -e inject="$call:$how:when=$k" -- "$CLI" --batch "$WORK/new.txt" \
                --skin "$WORK/case/skin" --install "$WORK/case/corvane" --activate >/dev/null 2>&1
            [ "$how" = signal=KILL ] && "$CLI" --fore 1,2,3 --back 4,5,6 --title Other --skin "$WORK/case/other" \
                --install "$WORK/case/corvane" >/dev/null 2>&1
            found=$(problems)
            run_new >/dev/null 2>&1 || found="$found; the next run failed"
            [ -z "$found" ] || { bad=$((bad + 1)); echo "  $call #$k $how: $found"; }
        done
    done
    check "$call failed or killed at each of its $n calls: every skin old or new, the next run complete ($bad wrong)" "$bad"
done
if [[ " ${calls[*]} " == *" link "* ]]; then
    fresh
    strace -f -qq -o /dev/null -e inject=link,linkat:error=EPERM -- "$CLI" --batch "$WORK/new.txt" --skin "$WORK/case/skin" \
        --install "$WORK/case/corvane" --activate >/dev/null 2>&1
    check "hard links refused throughout (as on FAT): the run completes" $?
fi
clear_folder "$WORK"
finish
