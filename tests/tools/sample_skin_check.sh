#!/usr/bin/env bash
# Rebuilds the sample skin's templates and compares them with the committed
# ones, byte for byte.
#
#   sample_skin_check.sh GENERATOR COMMITTED_DIR WORK_DIR
set -u
generator=$1 committed=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
"$generator" "$work" >/dev/null || exit 1
status=0
for name in message-base.bmp icons.bmp; do
    if cmp "$work/$name" "$committed/$name"; then
        echo "ok: $name"
    else
        echo "FAIL: $committed/$name differs from what tools/sample_skin makes" >&2
        status=1
    fi
done
exit $status
