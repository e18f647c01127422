# Shared by the shell tests: named checks that count their results, the
# Windows form of a path for programs run under Wine, the native programs a
# test cannot run without, which run's bytes a file holds, and the dialog's
# fields as it opens. Source it.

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

# require_native_build WHAT PATH..: ends the test unless the native build
# has made every PATH.
require_native_build() {
    local what=$1 path
    shift
    for path in "$@"; do
        if [ ! -x "$path" ]; then
            echo "needs the native build's $what at $path (build the native preset first)" >&2
            exit 1
        fi
    done
}

# side_of FILE OLD NEW: which of two runs' files FILE holds the bytes of:
# "new", "old", "same" (both runs wrote the same bytes, and FILE holds
# them) or "neither".
side_of() {
    if cmp -s "$1" "$3" && ! cmp -s "$2" "$3"; then
        echo new
    elif cmp -s "$1" "$2"; then
        if cmp -s "$2" "$3"; then echo same; else echo old; fi
    else
        echo neither
    fi
}

# The texts of the dialog's seven fields when it opens (fore red, green,
# blue, back red, green, blue, title), and how many characters each hands
# over.
dialog_defaults=(128 128 128 78 78 78 Title)
dialog_field_limit=63
