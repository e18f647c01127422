#!/usr/bin/env bash
# Builds everything and runs every test: natively, natively again with
# AddressSanitizer and UndefinedBehaviorSanitizer, the page's WebAssembly
# build under node and in headless Chromium, a short run of every fuzz
# target, then the 32-bit Windows build under Wine. Installs what is missing
# first (as root), the page's pinned npm packages too. Each build is a
# preset of CMakePresets.json; with CI set (CI=true), every warning is an
# error there, and FUZZ_SECONDS gives each fuzz target that many seconds.
set -eu
cd "$(dirname "$0")/.."

scripts/setup.sh

jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-10}

build_and_test() {
    local preset=$1
    echo "== $preset"
    log=build/$preset-build.log
    mkdir -p build
    { cmake --preset "$preset" &&
      cmake --build --preset "$preset" -j "$jobs"; } >"$log" 2>&1 || { cat "$log"; exit 1; }
    ctest --preset "$preset" -j "$jobs"
}

build_and_test native
build_and_test native-sanitize
scripts/web_packages.sh
build_and_test web

echo "== fuzz (${fuzz_seconds}s a target)"
fuzz/build.sh build/fuzz
FUZZ_BUILD_DIR=build/fuzz fuzz/run.sh "$fuzz_seconds"

build_and_test windows-i686
