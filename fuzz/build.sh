#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and sanitizers: the fuzz
# preset, in its folder or in BUILD_DIR.
#
#   fuzz/build.sh [BUILD_DIR]      default: build/fuzz
#
# With CI set, as for the other builds, a warning is an error.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/fuzz}
log=$build.log
mkdir -p "$build"
cd "$root"
{ cmake --preset fuzz -B "$build" &&
  cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"; } >"$log" 2>&1 || { cat "$log"; exit 1; }
echo "fuzz: targets built in $build"
