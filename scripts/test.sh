#!/usr/bin/env bash
# Builds everything and runs every test: natively, then the 32-bit Windows
# build under Wine. Installs what is missing first (as root).
set -eu
cd "$(dirname "$0")/.."

scripts/setup.sh

jobs=$(nproc)
werror=OFF
[ -n "${CI:-}" ] && werror=ON

for preset in native windows-i686; do
    echo "== $preset"
    log=build/$preset-build.log
    mkdir -p build
    { cmake --preset "$preset" -DSKIN_WERROR="$werror" &&
      cmake --build --preset "$preset" -j "$jobs"; } >"$log" 2>&1 || { cat "$log"; exit 1; }
    ctest --preset "$preset" -j "$jobs"
done
