#!/usr/bin/env bash
# Builds everything and runs every test: natively, natively again with
# AddressSanitizer and UndefinedBehaviorSanitizer, the page's WebAssembly
# build under node and in headless Chromium, a short run of every fuzz
# target, then the 32-bit Windows build under Wine. Installs what is missing
# first (as root), the page's pinned npm packages too. Each build is a
# workflow preset of CMakePresets.json (configure, build, test), with as
# many jobs as there are CPUs (CMAKE_BUILD_PARALLEL_LEVEL and
# CTEST_PARALLEL_LEVEL, when set, say otherwise); with CI set (CI=true),
# every warning is an error there, and FUZZ_SECONDS gives each fuzz target
# that many seconds.
set -eu
cd "$(dirname "$0")/.."
. scripts/logged_step.sh

scripts/setup.sh

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
fuzz_seconds=${FUZZ_SECONDS:-10}

# The configuring and building go to build/PRESET.log; the tests' report
# is shown as it comes.
workflow() {
    echo "== $1"
    logged_step --show-from '^Test project' "build/$1.log" cmake --workflow --preset "$1"
}

workflow native
workflow native-sanitize
scripts/web_packages.sh
workflow web

echo "== fuzz (${fuzz_seconds}s a target)"
fuzz/build.sh build/fuzz
FUZZ_BUILD_DIR=build/fuzz fuzz/run.sh "$fuzz_seconds"

workflow windows-i686
