#!/usr/bin/env bash
# as_unprivileged.sh COMMAND ARG..: runs the command as a user that permission
# bits stop (nobody), for the read-only cases that root passes straight
# through. Exits 77 (skipped) when this is not root or no such user can be
# taken on: a user who is not root runs those cases directly anyway.
# Where that user cannot reach what the command needs (a clone in root's
# home, a build made with umask 077), the command takes copies in a folder
# the user can read: of each file its command line names (a file of the
# tests' folder with the shell scripts beside it, which it sources), and of
# the pinned outputs and the sample skin (SKIN_TEST_SOURCE_DIR).
. "$(dirname "$0")/lib.sh"
user=$(unprivileged_user)
if [ -z "$user" ]; then
    echo "skipped: not root, or no unprivileged user to switch to"
    exit 77
fi
tests=$(cd "$(dirname "$0")/.." && pwd)
source_dir=$(dirname "$tests")
stage=
make_stage() {
    [ -z "$stage" ] || return 0
    stage=$(mktemp -d /tmp/skintools-unprivileged.XXXXXX)
    trap 'rm -rf "$stage"' EXIT
    mkdir -p "$stage/tests" "$stage/examples"
    cp -r "$tests/hostile" "$tests/support" "$tests/golden" "$stage/tests/"
    cp -r "$source_dir/examples/sample-skin" "$stage/examples/"
}
args=()
for arg in "$@"; do
    if [ -f "$arg" ] && ! as_user "$user" test -r "$arg"; then
        make_stage
        case $arg in
        "$tests"/*) arg=$stage/tests/${arg#"$tests"/} ;;
        *) mkdir "$stage/${#args[@]}" && cp "$arg" "$stage/${#args[@]}/" && arg=$stage/${#args[@]}/$(basename "$arg") ;;
        esac
    fi
    args+=("$arg")
done
environment=(TMPDIR=/tmp)
if ! as_user "$user" test -r "$tests/golden/cases.txt"; then
    make_stage
    environment+=("SKIN_TEST_SOURCE_DIR=$stage")
fi
[ -z "$stage" ] || { chmod -R a+rX "$stage"; echo "as $user: with copies in $stage of what $user cannot reach"; }
echo "as $user: ${args[*]}"
as_user "$user" env "${environment[@]}" "${args[@]}"
