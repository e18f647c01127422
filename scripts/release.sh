#!/usr/bin/env bash
# Builds the four Windows programs in their release configuration, the
# release preset (optimised, unreachable code dropped, stripped; still
# statically linked)
# and packs them with the browser page skincolor.html (which scripts/web.sh
# builds), README.txt, LICENSE.txt, the sample skin and SHA256SUMS.txt into
# one archive, through the install rules and CPack. Installs what is missing
# first (as root).
#
#   scripts/release.sh [OUT_DIR]
#
# Writes OUT_DIR/corvane-skin-tools-VERSION-win32.zip and its .sha256 (OUT_DIR defaults to
# build/release) and builds in OUT_DIR/build. An archive is only ever
# replaced whole: a failed run leaves the earlier one as it was.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/logged_step.sh"

if [ $# -gt 1 ]; then
    echo "usage: scripts/release.sh [OUT_DIR]" >&2
    exit 2
fi
out=${1:-$root/build/release}
mkdir -p "$out"
out=$(cd "$out" && pwd)
build=$out/build

"$root/scripts/setup.sh" release

# The browser page, skincolor.html, goes in beside the programs.
echo "release: building the browser page (scripts/web.sh)"
"$root/scripts/web.sh" >/dev/null

echo "release: building the Windows programs in $build (log: $out/build.log)"
build_and_pack() {
    (cd "$root" && cmake --preset release -B "$build") &&
        cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" &&
        rm -rf "$build/package" &&
        (cd "$build" && cpack -G ZIP -B "$build/package")
}
logged_step "$out/build.log" build_and_pack

archives=("$build"/package/*.zip)
[ ${#archives[@]} -eq 1 ] && [ -f "${archives[0]}" ] || { echo "release: CPack made no single archive" >&2; exit 1; }
name=$(basename "${archives[0]}")
mv -f "${archives[0]}" "$out/$name"
# Its own checksum beside it, as sha256sum -c reads it.
(cd "$out" && sha256sum "$name" >"$name.sha256.new" && mv -f "$name.sha256.new" "$name.sha256")

echo "release: wrote $out/$name ($(stat -c %s "$out/$name") bytes)"
for exe in skincolor/skincolor.exe brelmo/Brelmo.exe shortcut_keys/brelmo-keys.exe skincolor/cli/skincolor-cli.exe; do
    echo "release:   $(basename "$exe") $(stat -c %s "$build/$exe") bytes"
done
