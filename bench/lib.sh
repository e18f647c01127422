# Shared by the whole-run benchmarks: the floor's pack of files, timed
# runs, medians and ratios. Source it.

# make_pack PACK FOLDER NAME...: the files NAME... of FOLDER, in that order
# (a name may come more than once), as floor_writer reads them.
make_pack() {
    local pack=$1 folder=$2
    shift 2
    (cd "$folder" && stat -c '%s %n' -- "$@" && echo && cat -- "$@") >"$pack"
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

# pair_ratios A_FILE B_FILE: the ratio of each pair of lines, one a line.
pair_ratios() { paste "$1" "$2" | awk '{ printf "%.4f\n", $1 / $2 }'; }
