# Sourced by the scripts: a step whose output goes to a log file, shown
# only when the step fails.
#
#   logged_step LOG COMMAND...
#   logged_step --show-from REGEX LOG COMMAND...
#
# Runs COMMAND with all its output in LOG (its folder made first). With
# --show-from, the lines from the first one that REGEX matches on (a sed
# address: a test run's report) are shown as they come too. When COMMAND
# fails, the log is shown on standard error, unless its report already
# was, and the script ends with COMMAND's exit code.
logged_step() {
    local from= log rc=0
    if [ "$1" = --show-from ]; then
        from=$2
        shift 2
    fi
    log=$1
    shift
    mkdir -p "$(dirname "$log")"
    if [ -n "$from" ]; then
        "$@" 2>&1 | tee "$log" | sed -n "/$from/,\$p"
        rc=${PIPESTATUS[0]}
        [ "$rc" -eq 0 ] || grep -q "$from" "$log" || cat "$log" >&2
    else
        "$@" >"$log" 2>&1 || rc=$?
        [ "$rc" -eq 0 ] || cat "$log" >&2
    fi
    [ "$rc" -eq 0 ] || exit "$rc"
}
