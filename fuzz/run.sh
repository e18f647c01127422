#!/usr/bin/env bash
# Fuzzes the targets for a given time, all of them at once.
#
#   fuzz/run.sh SECONDS [TARGET[:WORKERS]...]
#
# Default: every target with one worker, except those with an open finding
# (inputs in fuzz/open-findings/TARGET that fail today for a reason already
# reported), which run only when named. Each target first replays its kept
# inputs, the seeds in fuzz/corpus/TARGET and the inputs that once failed in
# fuzz/regressions/TARGET, then fuzzes with WORKERS processes that share one
# working corpus in BUILD/corpus/TARGET. An input that fails is saved in
# BUILD/findings/TARGET and the run fails. Prints, per target, the executions
# reached and the findings; the same lines go to BUILD/summary.txt.
#
# BUILD is $FUZZ_BUILD_DIR, default build/fuzz, where fuzz/build.sh put the
# targets.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=${FUZZ_BUILD_DIR:-$here/../build/fuzz}
# Absolute: the generator's target works in a scratch directory of its own.
build=$(mkdir -p "$build" && cd "$build" && pwd)
seconds=${1:?usage: fuzz/run.sh SECONDS [TARGET[:WORKERS]...]}
shift
# The targets' names, the first word of each line of fuzz/targets.txt.
mapfile -t all < <(sed -n 's/^\([^# ][^ ]*\).*/\1/p' "$here/targets.txt")

has_files() { [ -d "$1" ] && [ -n "$(ls -A "$1")" ]; }

wanted=("$@")
if [ ${#wanted[@]} -eq 0 ]; then
    for t in "${all[@]}"; do
        if has_files "$here/open-findings/$t"; then
            echo "fuzz: $t skipped: open finding in fuzz/open-findings/$t"
        else
            wanted+=("$t:1")
        fi
    done
fi

logs=$build/logs
mkdir -p "$logs"
failed=0
pids=()
for entry in "${wanted[@]}"; do
    t=${entry%%:*}
    workers=1
    [ "$entry" != "$t" ] && workers=${entry#*:}
    exe=$build/fuzz_$t
    [ -x "$exe" ] || { echo "fuzz: no target $exe (run fuzz/build.sh)"; exit 2; }
    corpus=$build/corpus/$t findings=$build/findings/$t
    mkdir -p "$corpus" "$findings" "$here/corpus/$t" "$here/regressions/$t"
    rm -f "$logs/$t".*.log
    kept=("$here/corpus/$t" "$here/regressions/$t")
    if ! "$exe" -runs=0 "${kept[@]}" >"$logs/$t.replay.log" 2>&1; then
        echo "fuzz: $t: a kept input fails; see $logs/$t.replay.log"
        failed=1
        continue
    fi
    for i in $(seq "$workers"); do
        "$exe" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 -close_fd_mask=1 \
            -artifact_prefix="$findings/" "$corpus" "${kept[@]}" >"$logs/$t.$i.log" 2>&1 &
        pids+=($!)
    done
done
for pid in "${pids[@]}"; do
    wait "$pid" || { failed=1; echo "fuzz: a worker failed; its log is in $logs"; }
done

: >"$build/summary.txt"
for entry in "${wanted[@]}"; do
    t=${entry%%:*}
    ls "$logs/$t".[0-9]*.log >/dev/null 2>&1 || continue
    runs=$(cat "$logs/$t".[0-9]*.log | sed -n 's/^stat::number_of_executed_units: //p' |
           awk '{ s += $1 } END { print s + 0 }')
    workers=$(ls "$logs/$t".[0-9]*.log | wc -l)
    found=$(find "$build/findings/$t" -type f | wc -l)
    line="fuzz: $t: $runs executions in ${seconds}s with $workers worker(s), $found finding(s)"
    echo "$line" | tee -a "$build/summary.txt"
    if [ "$found" -ne 0 ]; then
        failed=1
        find "$build/findings/$t" -type f | sed 's/^/fuzz:   /'
        grep -h -m1 -E 'property failed|ERROR: ' "$logs/$t".[0-9]*.log | sed 's/^/fuzz:   /'
    fi
done
exit "$failed"
