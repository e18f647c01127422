#!/usr/bin/env bash
# Writes THIRD-PARTY-NOTICES.txt: the licence of every component linked into
# the three programs or the page, taken from the packages installed on the
# build machine (never fetched), with CR LF line ends.
#
#   notices.sh SOURCE_DIR OUT_FILE
set -eu
root=$1 out=$2
emscripten_lib=/usr/share/emscripten/system/lib
parts=(
    "the mingw-w64 runtime and winpthreads (linked into the three programs)|/usr/share/doc/mingw-w64-common/copyright"
    "libstdc++ and libgcc, under the GCC Runtime Library Exception (linked into the three programs)|/usr/share/doc/gcc-mingw-w64-base/copyright"
    "fflate (inside skincolor.html)|$root/web/node_modules/fflate/LICENSE"
    "what emscripten links into the page: libc++, libc++abi, compiler-rt, musl and its own runtime|/usr/share/doc/emscripten/copyright"
    "musl, the C library inside the page|$emscripten_lib/libc/musl/COPYRIGHT"
)
{
    echo "Third-party notices"
    echo "==================="
    echo
    echo "The programs and the page of the Corvane skin tools carry parts of the"
    echo "following components. Their licences follow, as their packages give them."
    for part in "${parts[@]}"; do
        what=${part%%|*} file=${part#*|}
        [ -f "$file" ] || { echo "notices.sh: missing $file" >&2; exit 1; }
        echo
        echo "------------------------------------------------------------------------------"
        echo "$what"
        echo "------------------------------------------------------------------------------"
        echo
        tr -d '\r' <"$file" | expand
    done
} | sed 's/$/\r/' >"$out.new"
mv -f "$out.new" "$out"
