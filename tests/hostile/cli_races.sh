#!/usr/bin/env bash
# skincolor-cli when runs meet: two runs of one title at once and of two
# titles at once, many times over, and runs killed at random points of a
# long batch. Every file in the skin folder must be whole and every skin
# must come from one run.
#
#   cli_races.sh CLI REFERENCE WORK [ROUNDS]
set -u
CLI=$1 REFERENCE=$2 WORK=$3 rounds=${4:-8}
. "$(dirname "$0")/lib.sh"
clear_folder "$WORK"
mkdir -p "$WORK"

# batch FILE COLORS TITLES..: a batch file giving each title the colors.
batch() {
    local file=$1 colors=$2
    shift 2
    for title in "$@"; do echo "$title: $colors"; done >"$file"
}

# What one run alone writes, in a folder of its own: the expected bytes.
expected() { # NAME BATCH
    local dir=$WORK/expected-$1
    clear_folder "$dir" && mkdir -p "$dir"
    "$REFERENCE" templates "$dir"
    "$CLI" --batch "$2" --skin "$dir" >/dev/null
}

# same_file A B: the two files hold the same bytes.
same_file() { cmp -s "$1" "$2"; }

titles=(Tide Reef Kelp Shoal Coral Drift)
batch "$WORK/a.txt" "40,110,220 240,170,30" "${titles[@]}"
batch "$WORK/b.txt" "178,34,34 72,72,80" "${titles[@]}"
expected a "$WORK/a.txt"
expected b "$WORK/b.txt"

# A title's four titled outputs all come from run a, or all from run b.
from_one_run() { # FOLDER TITLE
    local run
    for run in a b; do
        local all=0
        for name in "message-window-$2.bmp" "icons-$2.bmp" "$2.bat" "$2.xml"; do
            same_file "$1/$name" "$WORK/expected-$run/$name" || all=1
        done
        [ "$all" -eq 0 ] && return 0
    done
    return 1
}

# Two runs of the same titles at once.
waits=0 mixed=0 failed=0
for round in $(seq "$rounds"); do
    skin=$WORK/same; clear_folder "$skin"; mkdir -p "$skin"; "$REFERENCE" templates "$skin"
    "$CLI" --batch "$WORK/a.txt" --skin "$skin" >/dev/null 2>"$WORK/err-a" & a=$!
    "$CLI" --batch "$WORK/b.txt" --skin "$skin" >/dev/null 2>"$WORK/err-b" & b=$!
    wait "$a" || failed=$((failed + 1))
    wait "$b" || failed=$((failed + 1))
    for title in "${titles[@]}"; do from_one_run "$skin" "$title" || mixed=$((mixed + 1)); done
    # Runs take turns: the strip is the last skin's of whichever ran last.
    same_file "$skin/required-background.bmp" "$WORK/expected-a/required-background.bmp" ||
        same_file "$skin/required-background.bmp" "$WORK/expected-b/required-background.bmp" || mixed=$((mixed + 1))
    waits=$((waits + $(grep -c "waiting for it to finish" "$WORK/err-a" "$WORK/err-b" | awk -F: '{n += $2} END {print n}')))
    work_folder_empty "$skin" || mixed=$((mixed + 1))
done
check "one title set, $rounds times two runs at once: all exit 0 ($failed failed), no skin mixes the two ($mixed mixed)" \
    $((failed + mixed))
echo "note: a run waited for the other $waits times out of $rounds"
[ "$waits" -le "$rounds" ]
check "a run that waits says so once" $?

# Two titles at once: each icon bar is built from its own run's strip.
batch "$WORK/one.txt" "40,110,220 240,170,30" One
batch "$WORK/two.txt" "178,34,34 72,72,80" Two
expected one "$WORK/one.txt"
expected two "$WORK/two.txt"
wrong=0
for round in $(seq "$rounds"); do
    skin=$WORK/two-titles; clear_folder "$skin"; mkdir -p "$skin"; "$REFERENCE" templates "$skin"
    "$CLI" --batch "$WORK/one.txt" --skin "$skin" >/dev/null 2>&1 & a=$!
    "$CLI" --batch "$WORK/two.txt" --skin "$skin" >/dev/null 2>&1 & b=$!
    wait "$a" || wrong=$((wrong + 1))
    wait "$b" || wrong=$((wrong + 1))
    for name in message-window-One.bmp icons-One.bmp One.bat One.xml; do
        same_file "$skin/$name" "$WORK/expected-one/$name" || wrong=$((wrong + 1))
    done
    for name in message-window-Two.bmp icons-Two.bmp Two.bat Two.xml; do
        same_file "$skin/$name" "$WORK/expected-two/$name" || wrong=$((wrong + 1))
    done
done
check "two titles, $rounds times at once: each skin exactly its own run's ($wrong wrong)" "$wrong"

# Killed at random points of a long batch: whatever was moved into place
# is whole, and the next run settles the work folder and succeeds.
long=()
for i in $(seq 120); do long+=("Pack$i"); done
batch "$WORK/long.txt" "40,110,220 240,170,30" "${long[@]}"
expected long "$WORK/long.txt"
start=$(date +%s%N)
"$CLI" --batch "$WORK/long.txt" --skin "$WORK/expected-long" >/dev/null
span=$((($(date +%s%N) - start) / 1000000)) # milliseconds for the whole batch
broken=0
for round in $(seq "$rounds"); do
    skin=$WORK/killed; clear_folder "$skin"; mkdir -p "$skin"; "$REFERENCE" templates "$skin"
    "$CLI" --batch "$WORK/long.txt" --skin "$skin" >/dev/null 2>&1 & run=$!
    sleep "$(awk -v ms=$((RANDOM % (span + 1))) 'BEGIN {printf "%.3f", ms / 1000}')"
    kill -KILL "$run" 2>/dev/null
    wait "$run" 2>/dev/null
    for file in "$skin"/*; do
        same_file "$file" "$WORK/expected-long/$(basename "$file")" || { broken=$((broken + 1)); echo "not whole: $file"; }
    done
    "$CLI" --batch "$WORK/long.txt" --skin "$skin" >/dev/null 2>&1 || broken=$((broken + 1))
    diff -r -x .skincolor-lock "$skin" "$WORK/expected-long" >/dev/null || broken=$((broken + 1))
done
check "killed $rounds times within a ${span} ms batch: every file whole, the next run complete ($broken broken)" "$broken"

clear_folder "$WORK"
finish
