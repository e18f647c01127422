# Shared by the hostile-input scripts: a case folder with a skin folder, a
# sibling folder and a file beside them; snapshots of it; outputs made really
# read-only; checks that count failures. Source it; WORK must be set.

. "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

# Removes a folder left by an earlier run, immutable entries included.
clear_folder() {
    [ -e "$1" ] || return 0
    chattr -R -i "$1" 2>/dev/null
    chmod -R u+rwx "$1" 2>/dev/null
    rm -rf "$1"
}

# new_case NAME: a fresh CASE=$WORK/NAME holding skin/ (the test templates,
# made by REFERENCE, and another skin's file), sibling/keep.txt and
# beside.txt.
new_case() {
    CASE=$WORK/$1
    clear_folder "$CASE"
    mkdir -p "$CASE/skin" "$CASE/sibling"
    "$REFERENCE" templates "$CASE/skin"
    echo "another skin's file" >"$CASE/skin/other.bmp"
    echo "sibling" >"$CASE/sibling/keep.txt"
    echo "beside" >"$CASE/beside.txt"
}

# Every entry under the case folder with a digest of its bytes (a link
# with its target, a FIFO as such: reading it would wait). The empty lock
# file and the empty work folder that skincolor-cli leaves in a folder it
# writes are no change (what a work folder holds is).
snapshot() {
    (cd "$CASE" && find . -mindepth 1 \( -name .skincolor-lock -o -name .skincolor-staging -type d -empty \) -prune -o \
        \( -type d -printf '%P/ dir\n' \) -o \( -type l -printf '%P ->%l\n' \) -o \
        \( -type p -printf '%P fifo\n' \) -o \( -printf '%P ' \
        -exec sh -c 'md5sum <"$1" | cut -d" " -f1' sh {} \; \) | LC_ALL=C sort)
}

# Whether the work folder a run leaves in FOLDER holds nothing: there is
# none, or an empty folder (never a link).
work_folder_empty() {
    local work=$1/.skincolor-staging
    [ -L "$work" ] && return 1
    [ ! -e "$work" ] || { [ -d "$work" ] && [ -z "$(ls -A "$work")" ]; }
}

# The entries that appeared, disappeared or changed since the snapshot in
# the file, one a line, sorted.
changed_since() {
    snapshot | LC_ALL=C comm -3 "$1" - | sed 's/^\t//; s/ [^ ]*$//' | LC_ALL=C sort -u
}

# The names given, one a line, sorted: what changed_since must print.
expect_changes() {
    [ $# -eq 0 ] && return 0
    printf '%s\n' "$@" | LC_ALL=C sort -u
}

# The five outputs of a title, as paths below the case folder.
outputs_of() {
    printf '%s\n' "skin/message-window-$1.bmp" skin/required-background.bmp "skin/$1.bat" "skin/$1.xml" \
        "skin/icons-$1.bmp"
}

# make_read_only PATH: writing to the file, or creating files in the folder,
# really fails afterwards. Root ignores permission bits on Linux, and Wine's
# read-only attribute (no write bits) stops deleting but not writing, so as
# root the immutable attribute does it; others get the write bits cleared.
# Prints how.
make_read_only() {
    if [ "$(id -u)" -eq 0 ]; then
        chattr +i "$1" && echo "immutable attribute"
    else
        chmod a-w "$1" && echo "permission bits"
    fi
}

undo_read_only() {
    chattr -i "$1" 2>/dev/null
    chmod u+w "$1"
}

# A user that is not root, for the cases that only permission bits decide:
# empty when this is not root or no such user can be taken on.
unprivileged_user() {
    [ "$(id -u)" -eq 0 ] || return 0
    command -v setpriv >/dev/null || return 0
    id nobody >/dev/null 2>&1 || return 0
    setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups true 2>/dev/null && echo nobody
}

as_user() { # USER COMMAND...
    local user=$1
    shift
    setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups "$@"
}
