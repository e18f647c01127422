#!/usr/bin/env bash
# Runs Windows test programs under Wine, headless and fast.
#
#   harness.sh start             fresh prefix in $WINEPREFIX, null graphics driver,
#                                wineserver kept warm
#   harness.sh exec PROG ARGS..  run one program; its exit code becomes ours
#   harness.sh feed FILE PROG ARGS..
#                                the same with standard input read from FILE
#   harness.sh stop              shut the prefix's wineserver down
#   harness.sh session CMD..     start, run CMD (which may call exec), stop,
#                                on failure too
#
# Every wine call has its standard streams redirected to files (a wineserver
# started from a pipe inherits it and the run hangs) and a time limit
# (WINE_CALL_TIMEOUT seconds: under ctest the test's own time limit, which
# the tests' CMakeLists set; 120 run by hand). The null driver gives windows,
# dialogs, message boxes and cross-process messages without any display.
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
: "${WINEPREFIX:=${TMPDIR:-/tmp}/skintools-wineprefix}"
# Wine takes only an absolute prefix.
case $WINEPREFIX in /*) ;; *) WINEPREFIX=$PWD/$WINEPREFIX ;; esac
: "${WINE_CALL_TIMEOUT:=120}"
export WINEPREFIX
export WINEARCH=win32
export WINEDEBUG=-all
# No menu entries on the host for the shortcuts a test makes in the Start Menu.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY

logdir="$WINEPREFIX.logs"

# Runs a command with a time limit and its streams in files; prints what it
# wrote afterwards (stdout to stdout, stderr to stderr) and returns its code.
run_logged() {
    mkdir -p "$logdir"
    local out err rc
    out=$(mktemp "$logdir/out.XXXXXX")
    err=$(mktemp "$logdir/err.XXXXXX")
    timeout --kill-after=5 "$WINE_CALL_TIMEOUT" "$@" <"${input:-/dev/null}" >"$out" 2>"$err"
    rc=$?
    cat "$out"
    cat "$err" >&2
    rm -f "$out" "$err"
    if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
        echo "harness: timed out after ${WINE_CALL_TIMEOUT}s: $*" >&2
    fi
    return "$rc"
}

start() {
    stop 2>/dev/null
    rm -rf "$WINEPREFIX" "$logdir"
    mkdir -p "$WINEPREFIX" "$logdir"
    # Keep the server up between calls: a warm start is about ten times faster.
    run_logged wineserver -p >/dev/null 2>&1 || { echo "harness: wineserver failed" >&2; return 1; }
    run_logged wineboot -i >/dev/null 2>&1 || { echo "harness: wineboot failed" >&2; return 1; }
    run_logged wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1 \
        || { echo "harness: setting the null driver failed" >&2; return 1; }
    # The desktop process picked its driver at boot: restart the server so
    # that everything from here on runs on the null driver, and warm it up.
    run_logged wineserver -k >/dev/null 2>&1
    run_logged wineserver -w >/dev/null 2>&1
    run_logged wineserver -p >/dev/null 2>&1 || { echo "harness: wineserver failed" >&2; return 1; }
    run_logged wine reg query 'HKCU\Software\Wine\Drivers' >/dev/null 2>&1
    echo "harness: prefix ready at $WINEPREFIX"
}

stop() {
    [ -d "$WINEPREFIX" ] || return 0
    run_logged wineserver -k >/dev/null 2>&1 || true
    return 0
}

case "${1:-}" in
start) start ;;
stop) stop ;;
exec)
    shift
    [ $# -ge 1 ] || { echo "usage: harness.sh exec PROG [ARGS...]" >&2; exit 2; }
    run_logged wine "$@"
    ;;
feed)
    shift
    [ $# -ge 2 ] || { echo "usage: harness.sh feed FILE PROG [ARGS...]" >&2; exit 2; }
    input=$1
    shift
    run_logged wine "$@"
    ;;
session)
    shift
    trap stop EXIT
    start >&2 || exit 1
    "$@"
    ;;
*)
    sed -n '2,17p' "$0" >&2
    exit 2
    ;;
esac
