# Shared by the shell tests: named checks that count their results, and the
# Windows form of a path for programs run under Wine. Source it.

failures=0
passes=0

# check DESCRIPTION STATUS: passes when STATUS is 0.
check() {
    if [ "$2" -eq 0 ]; then
        passes=$((passes + 1))
        echo "ok: $1"
    else
        failures=$((failures + 1))
        echo "FAIL: $1" >&2
    fi
}

# The closing line, and the script's result.
finish() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}

# Wine's drive Z: is the root of the file system.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
