#!/usr/bin/env bash
# The main job, start to end: builds skincolor-cli natively (installing what
# is missing first, as root), copies the sample skin's templates into a fresh
# folder and generates the skin "Ocean" there.
#
#   scripts/sample.sh [OUT_DIR]
#
# OUT_DIR must be new or empty; without it the folder is build/sample-skin,
# made anew on each run. With SKINCOLOR_CLI set to a built skincolor-cli,
# nothing is installed or built (the test suite runs it that way).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/logged_step.sh"

if [ $# -gt 1 ]; then
    echo "usage: scripts/sample.sh [OUT_DIR]" >&2
    exit 2
fi
if [ $# -eq 1 ]; then
    out=$1
    if [ -e "$out" ] && [ -n "$(ls -A "$out")" ]; then
        echo "sample: $out is not empty; give a new or empty folder" >&2
        exit 2
    fi
else
    out=$root/build/sample-skin
    rm -rf "$out"
fi

cli=${SKINCOLOR_CLI:-}
if [ -z "$cli" ]; then
    "$root/scripts/setup.sh" sample
    build=$root/build/sample
    echo "sample: building skincolor-cli in $build (the sample preset)"
    (cd "$root" && export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)} &&
        logged_step build/sample-build.log cmake --workflow --preset sample)
    cli=$build/skincolor/cli/skincolor-cli
fi

mkdir -p "$out"
cp "$root/examples/sample-skin/message-base.bmp" "$root/examples/sample-skin/icons.bmp" "$out/"
echo "sample: generating the skin Ocean from examples/sample-skin in $out"
"$cli" --skin "$out" --fore 40,110,220 --back 240,170,30 --title Ocean
echo "sample: done; the README tells how to install these files into a skin."
