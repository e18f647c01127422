# Shared by the whole-run benchmarks: the build they time and the programs
# they need built there, the floor's pack of files, fresh skin folders,
# pairs of timed runs taken by turns, and their medians. Source it.

bench_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bench_samples=$bench_root/examples/sample-skin

# bench_build [BUILD_DIR [ROUNDS]]: the native build a benchmark times
# (build/native when not given) and its rounds (101): sets build and
# rounds, and cli and timer, the command line and spawn_timer in that build.
bench_build() {
    build=${1:-$bench_root/build/native}
    rounds=${2:-101}
    cli=$build/skincolor/cli/skincolor-cli
    timer=$build/bench/spawn_timer
}

# require_built BENCH PROGRAM...: ends the benchmark BENCH unless every
# PROGRAM is built.
require_built() {
    local bench=$1 program
    shift
    for program in "$@"; do
        [ -x "$program" ] || { echo "$bench: build $program first" >&2; exit 1; }
    done
}

# make_pack PACK FOLDER NAME...: the files NAME... of FOLDER, in that order
# (a name may come more than once), as floor_writer reads them.
make_pack() {
    local pack=$1 folder=$2
    shift 2
    (cd "$folder" && stat -c '%s %n' -- "$@" && echo && cat -- "$@") >"$pack"
}

# The five outputs of the skin TITLE in the order the generator writes them.
skin_outputs() {
    printf '%s\n' "message-window-$1.bmp" required-background.bmp "$1.bat" "$1.xml" "icons-$1.bmp"
}

# fresh_skin FOLDER: a new folder holding the sample skin's templates.
fresh_skin() {
    mkdir -p "$1"
    cp "$bench_samples/message-base.bmp" "$bench_samples/icons.bmp" "$1/"
}

# rmdir_empty FOLDER...: removes each of the folders that stands; fails
# when one holds anything.
rmdir_empty() {
    local folder
    for folder in "$@"; do
        [ ! -d "$folder" ] || rmdir "$folder" || return 1
    done
}

# time_us COMMAND...: runs it with its output discarded and prints how long
# it took in microseconds; fails when the command fails.
time_us() {
    local start=${EPOCHREALTIME/[^0-9]/}
    "$@" >/dev/null 2>&1 || { echo "bench: failed: $*" >&2; return 1; }
    local end=${EPOCHREALTIME/[^0-9]/}
    echo $((end - start))
}

# The median of the numbers in a file, one a line.
median() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# ratio A B: A / B to two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# run_pairs WORK PAIRS: PAIRS times, run_cli FOLDER in a fresh skin folder
# and run_floor FOLDER in a fresh empty one (the caller defines both), by
# turns, the first of each pair alternating. Their times go to WORK/cli.us
# and WORK/floor.us; each pair's two folders must end up holding the same
# files, the templates, the lock files and the empty lasting hidden folders
# apart.
run_pairs() {
    local work=$1 pairs=$2 i
    for i in $(seq "$pairs"); do
        fresh_skin "$work/cli"
        mkdir "$work/floor"
        if [ $((i % 2)) -eq 1 ]; then
            time_us run_cli "$work/cli" >>"$work/cli.us" && time_us run_floor "$work/floor" >>"$work/floor.us"
        else
            time_us run_floor "$work/floor" >>"$work/floor.us" && time_us run_cli "$work/cli" >>"$work/cli.us"
        fi || return 1
        # The templates, the empty lock files and the work folders apart.
        rm "$work/cli/message-base.bmp" "$work/cli/icons.bmp"
        rmdir_empty "$work/cli/.skincolor-staging" "$work/floor/.floor"
        diff -r -x .skincolor-lock -x .floor-lock "$work/cli" "$work/floor" >/dev/null ||
            { echo "bench: the floor's files differ from the command line's" >&2; return 1; }
        rm -rf "$work/cli" "$work/floor"
    done
}

# report WORK PAIRS CLI_NAME FLOOR_NAME: the medians of the pairs run by
# run_pairs and their ratio.
report() {
    local work=$1 pairs=$2 cli_us floor_us
    cli_us=$(median "$work/cli.us")
    floor_us=$(median "$work/floor.us")
    paste "$work/cli.us" "$work/floor.us" | awk '{ print $1 / $2 }' >"$work/ratios"
    echo "median of $pairs pairs, under $(df -P "$work" | awk 'NR == 2 { print $1 }'):"
    printf '  %-18s %10.2f ms\n' "$3:" "$(ratio "$cli_us" 1000)" "$4:" "$(ratio "$floor_us" 1000)"
    echo "  ratio of the medians: $(ratio "$cli_us" "$floor_us")"
    echo "  median of the pairs' ratios: $(ratio "$(median "$work/ratios")" 1)"
}
