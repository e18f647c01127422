#!/usr/bin/env bash
# as_unprivileged.sh COMMAND..: runs the command as a user that permission
# bits stop (nobody), for the read-only cases that root passes straight
# through. Exits 77 (skipped) when this is not root or no such user can be
# taken on: a user who is not root runs those cases directly anyway.
. "$(dirname "$0")/lib.sh"
user=$(unprivileged_user)
if [ -z "$user" ]; then
    echo "skipped: not root, or no unprivileged user to switch to"
    exit 77
fi
echo "as $user: $*"
exec setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups env TMPDIR=/tmp "$@"
