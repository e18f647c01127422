#!/usr/bin/env bash
# as_unprivileged.sh COMMAND ARG..: runs the command as a user that permission
# bits stop (nobody), for the read-only cases that root passes straight
# through. Exits 77 (skipped) when this is not root or no such user can be
# taken on: a user who is not root runs those cases directly anyway.
# Where that user cannot reach a file the command line names (a clone in
# root's home, a build made with umask 077), the command takes a copy of
# it in a folder the user can read; files of the tests' folder are taken
# with the shell scripts beside them, which they source.
. "$(dirname "$0")/lib.sh"
user=$(unprivileged_user)
if [ -z "$user" ]; then
    echo "skipped: not root, or no unprivileged user to switch to"
    exit 77
fi
tests=$(cd "$(dirname "$0")/.." && pwd)
stage=
args=()
for arg in "$@"; do
    if [ -f "$arg" ] && ! as_user "$user" test -r "$arg"; then
        if [ -z "$stage" ]; then
            stage=$(mktemp -d /tmp/skintools-unprivileged.XXXXXX)
            trap 'rm -rf "$stage"' EXIT
            mkdir "$stage/tests"
            cp -r "$tests/hostile" "$tests/support" "$stage/tests/"
        fi
        case $arg in
        "$tests"/*) arg=$stage/tests/${arg#"$tests"/} ;;
        *) mkdir "$stage/${#args[@]}" && cp "$arg" "$stage/${#args[@]}/" && arg=$stage/${#args[@]}/$(basename "$arg") ;;
        esac
    fi
    args+=("$arg")
done
[ -z "$stage" ] || { chmod -R a+rX "$stage"; echo "as $user: with copies in $stage of what $user cannot reach"; }
echo "as $user: ${args[*]}"
as_user "$user" env TMPDIR=/tmp "${args[@]}"
