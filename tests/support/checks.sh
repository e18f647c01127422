# Shared by the shell tests: named checks that count their results, the
# Windows form of a path for programs run under Wine, the native programs a
# test cannot run without, whether a skin's files are all one run's, and
# the dialog's fields as it opens. Source it.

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

# one_side WHAT FILE OLD NEW...: nothing when each FILE holds the bytes of
# its OLD or each one those of its NEW (a FILE whose OLD and NEW are alike
# holds either); otherwise a line for each FILE that holds neither, and
# where WHAT is mixed.
one_side() {
    local what=$1 side= found
    shift
    while [ $# -ge 3 ]; do
        if cmp -s "$1" "$3" && ! cmp -s "$2" "$3"; then
            found=new
        elif ! cmp -s "$1" "$2"; then
            echo "$1 is neither"
            found=
        elif cmp -s "$2" "$3"; then
            found= # both runs wrote these bytes
        else
            found=old
        fi
        [ -z "$side" ] && side=$found
        [ -z "$found" ] || [ "$side" = "$found" ] || echo "$what mixed at $1"
        shift 3
    done
}

# The texts of the dialog's seven fields when it opens (fore red, green,
# blue, back red, green, blue, title), and how many characters each hands
# over.
dialog_defaults=(128 128 128 78 78 78 Title)
dialog_field_limit=63
