#!/usr/bin/env bash
# expect_exit.sh CODE PROG ARGS..: runs PROG through the harness and passes
# when it exits with CODE.
code=$1
shift
"$(dirname "$0")/harness.sh" exec "$@"
rc=$?
if [ "$rc" -ne "$code" ]; then
    echo "expected exit code $code, got $rc" >&2
    exit 1
fi
