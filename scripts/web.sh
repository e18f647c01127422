#!/usr/bin/env bash
# Builds the page into build/web: index.html, skincolor.js with
# skincolor.wasm, and skincolor.html, the same page in one file that works
# opened straight from disk. Installs what is missing first (as root):
# emscripten, and the page's npm packages, pinned by web/package-lock.json.
#
#   scripts/web.sh
set -eu
cd "$(dirname "$0")/.."
. scripts/logged_step.sh

scripts/setup.sh web
scripts/web_packages.sh

build_page() { cmake --preset web && cmake --build --preset web -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"; }
logged_step build/web-build.log build_page
for f in index.html skincolor.js skincolor.wasm skincolor.html; do
    printf 'web: build/web/%s (%s bytes)\n' "$f" "$(stat -c %s "build/web/$f")"
done
