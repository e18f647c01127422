#!/usr/bin/env bash
# The benchmarks' transaction floor keeps its guarantees: refused (an I/O
# error) or killed at each of its steps, on a first run into an empty folder
# and on a rerun over an earlier skin, the folder always ends with every
# file old or every file new, old when the step came before the commit and
# new after, and without a hidden file once it is settled (at once after a
# refusal before the commit, by the next start after a kill) but its empty
# hidden folder, which lasts. A run with no fault takes exactly the steps
# counted here, and a later run completes. A link in a place never has
# what it points to moved, changed or removed: natively the link is
# replaced; the Windows floor under Wine, which would rename what the link
# points to, refuses the folder and leaves it as it was; nor is what a link
# at a hidden name points to removed. With HARNESS, FLOOR is the Windows
# floor, run under Wine by it.
#
#   transaction_floor_test.sh FLOOR WORK [HARNESS]
set -u
FLOOR=$1 WORK=$2 harness=${3:-}
. "$(dirname "$0")/../support/checks.sh"
rm -rf "$WORK"
mkdir -p "$WORK"
names=(message-window-Ocean.bmp icons-Ocean.bmp required-background.bmp Ocean.xml Ocean.bat)
failures=0
problem() { echo "FAIL: $*"; failures=$((failures + 1)); }

# floor [--settle] PACK|FOLDER [FOLDER]: the floor, natively or under Wine.
floor() {
    if [ -z "$harness" ]; then
        "$FLOOR" "$@"
        return
    fi
    local arg args=()
    for arg in "$@"; do
        case $arg in /*) args+=("$(windows_path "$arg")") ;; *) args+=("$arg") ;; esac
    done
    "$harness" exec "$FLOOR" "${args[@]}"
}

# pack NAME TAG: the five files, each its name and the tag, as PACK.
pack() {
    mkdir -p "$WORK/files-$2"
    local n
    for n in "${names[@]}"; do printf '%s %s\n' "$2" "$n" >"$WORK/files-$2/$n"; done
    (cd "$WORK/files-$2" && stat -c '%s %n' -- "${names[@]}" && echo && cat -- "${names[@]}") >"$1"
}
pack "$WORK/old.pack" old
pack "$WORK/new.pack" new

# What the folder holds: old, new, absent (none of the five), or mixed.
state() {
    local folder=$1 n old=0 new=0 absent=0
    for n in "${names[@]}"; do
        if [ ! -e "$folder/$n" ]; then absent=$((absent + 1))
        elif cmp -s "$folder/$n" "$WORK/files-old/$n"; then old=$((old + 1))
        elif cmp -s "$folder/$n" "$WORK/files-new/$n"; then new=$((new + 1))
        fi
    done
    case "$old $new $absent" in
    "5 0 0") echo old ;; "0 5 0") echo new ;; "0 0 5") echo absent ;; *) echo "mixed ($old old, $new new, $absent absent)" ;;
    esac
}
hidden() { find "$1" -mindepth 1 -name '.*' ! \( -name .floor -type d -empty \) ! -name .floor-lock | sed 's|.*/||' | tr '\n' ' '; }

fresh() { # MODE FOLDER
    rm -rf "$2"
    mkdir -p "$2"
    [ "$1" = rerun ] && floor "$WORK/old.pack" "$2"
    return 0
}

for mode in first rerun; do
    # The lock and the hidden folder made (or found) are two steps, before
    # the transaction's 24 steps (with nothing set aside) or 35.
    if [ $mode = first ]; then before=absent steps=26 commit=26; else before=old steps=37 commit=31; fi
    folder=$WORK/case
    # The step count: the last step can be refused, one more cannot.
    fresh $mode "$folder"
    FLOOR_FAULT=fail:$steps floor "$WORK/new.pack" "$folder" 2>/dev/null && problem "$mode: step $steps was not taken"
    fresh $mode "$folder"
    FLOOR_FAULT=fail:$((steps + 1)) floor "$WORK/new.pack" "$folder" || problem "$mode: more than $steps steps"
    [ "$(state "$folder")" = new ] || problem "$mode: a run without a fault gives $(state "$folder")"
    [ -z "$(hidden "$folder")" ] || problem "$mode: a run without a fault leaves $(hidden "$folder")"

    for n in $(seq "$steps"); do
        want=$before
        [ "$n" -gt "$commit" ] && want=new
        for kind in fail kill; do
            fresh $mode "$folder"
            # In a subshell, which reports the kill to nowhere.
            (FLOOR_FAULT=$kind:$n floor "$WORK/new.pack" "$folder"; exit $?) 2>/dev/null
            rc=$?
            [ $rc -ne 0 ] || problem "$mode, $kind at step $n: the run succeeded"
            if [ $kind = kill ]; then
                [ $rc -eq 137 ] || problem "$mode, kill at step $n: exit code $rc"
                floor --settle "$folder" || problem "$mode, kill at step $n: settling failed"
            elif [ "$n" -le "$commit" ]; then
                # A refusal before the commit is undone at once.
                [ -z "$(hidden "$folder")" ] || problem "$mode, fail at step $n: left $(hidden "$folder")"
            fi
            got=$(state "$folder")
            [ "$got" = "$want" ] || problem "$mode, $kind at step $n: the folder holds $got, not $want"
            floor --settle "$folder" || problem "$mode, $kind at step $n: settling failed"
            [ "$(state "$folder")" = "$want" ] || problem "$mode, $kind at step $n: settling changed the files"
            [ -z "$(hidden "$folder")" ] || problem "$mode, $kind at step $n: settled, left $(hidden "$folder")"
            floor "$WORK/new.pack" "$folder" || problem "$mode, $kind at step $n: the next run failed"
            [ "$(state "$folder")" = new ] || problem "$mode, $kind at step $n: the next run gives $(state "$folder")"
        done
    done
done

# Two runs at once into one folder, one of the old files and one of the
# new: they take turns, so both complete and the folder holds one run's
# files, all of them, with nothing hidden left.
folder=$WORK/case
[ -z "$harness" ] && rounds=20 || rounds=4
for round in $(seq $rounds); do
    fresh first "$folder"
    floor "$WORK/old.pack" "$folder" 2>/dev/null &
    other=$!
    floor "$WORK/new.pack" "$folder" 2>/dev/null || problem "two runs at once, round $round: the new one failed"
    wait $other || problem "two runs at once, round $round: the old one failed"
    case $(state "$folder") in old | new) ;; *) problem "two runs at once, round $round: the folder holds $(state "$folder")" ;; esac
    [ -z "$(hidden "$folder")" ] || problem "two runs at once, round $round: left $(hidden "$folder")"
done

# A link in a place, to a file beside the folder.
folder=$WORK/case
fresh rerun "$folder"
echo "beside" >"$WORK/beside"
rm "$folder/Ocean.xml"
ln -s ../beside "$folder/Ocean.xml"
if [ -z "$harness" ]; then
    floor "$WORK/new.pack" "$folder" || problem "a link in a place: the run failed"
    [ "$(state "$folder")" = new ] && [ ! -L "$folder/Ocean.xml" ] || problem "a link in a place is not replaced"
else
    floor "$WORK/new.pack" "$folder" 2>/dev/null && problem "a link in a place: the run succeeded under Wine"
    [ "$(readlink "$folder/Ocean.xml")" = ../beside ] || problem "a link in a place was moved or removed"
fi
[ "$(cat "$WORK/beside")" = beside ] || problem "a link in a place had what it points to changed or moved"
[ -z "$(hidden "$folder")" ] || problem "a link in a place: the run left $(hidden "$folder")"
# A link at one of the floor's own hidden names, as a killed run would
# leave its staged file: what it points to is never removed.
fresh first "$folder"
mkdir "$folder/.floor"
ln -s ../../beside "$folder/.floor/new-0"
floor "$WORK/new.pack" "$folder" 2>/dev/null
[ "$(cat "$WORK/beside")" = beside ] || problem "a link at a hidden name had what it points to removed"

rm -rf "$WORK"
[ $failures -eq 0 ] && echo "transaction floor: every refused or killed step settles"
[ $failures -eq 0 ]
