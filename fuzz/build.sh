#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and sanitizers.
#
#   fuzz/build.sh [BUILD_DIR]      default: build/fuzz
#
# With CI set, as for the other builds, a warning is an error.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/fuzz}
log=$build.log
werror=OFF
[ -n "${CI:-}" ] && werror=ON
mkdir -p "$build"
{ cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DSKIN_WERROR="$werror" &&
  cmake --build "$build" -j "$(nproc)"; } >"$log" 2>&1 || { cat "$log"; exit 1; }
echo "fuzz: targets built in $build"
