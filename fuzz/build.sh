#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and sanitizers.
#
#   fuzz/build.sh [BUILD_DIR]      default: build/fuzz
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/fuzz}
log=$build.log
mkdir -p "$build"
{ cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ &&
  cmake --build "$build" -j "$(nproc)"; } >"$log" 2>&1 || { cat "$log"; exit 1; }
echo "fuzz: targets built in $build"
