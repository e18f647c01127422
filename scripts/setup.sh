#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine, when run
# as root and only what is missing. Other users get a list of what to install.
#
#   scripts/setup.sh          everything: every build and every test
#   scripts/setup.sh sample   only what scripts/sample.sh needs (a native build)
#   scripts/setup.sh release  only what scripts/release.sh needs (the Windows build)
#   scripts/setup.sh web      only what scripts/web.sh needs (the page's build)
set -eu

sample_packages=(cmake make g++)
# The native tests also run the command line under valgrind and under
# strace (which fails each of its system calls in turn).
native_packages=("${sample_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev
                 clang libclang-rt-14-dev valgrind strace)
release_packages=(cmake make g++-mingw-w64-i686)
windows_packages=(g++-mingw-w64-i686 wine wine32:i386)
# The page: emscripten (which brings node) and npm, which installs the
# page's pinned packages (scripts/web_packages.sh); Chromium for its tests,
# and unzip, which unpacks the archive the page lets a user download.
web_packages=(cmake make emscripten npm)
browser_packages=(chromium unzip)

case "${1:-all}" in
sample) wanted=("${sample_packages[@]}") ;;
release) wanted=("${release_packages[@]}") ;;
web) wanted=("${web_packages[@]}") ;;
all) wanted=("${native_packages[@]}" "${windows_packages[@]}" "${web_packages[@]}" "${browser_packages[@]}") ;;
*) echo "usage: scripts/setup.sh [sample|release|web]" >&2; exit 2 ;;
esac

# A package is there when dpkg has it; npm also when its command is there
# (a Node.js from elsewhere brings its own, and conflicts with Debian's).
installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "ok installed" && return 0
    [ "$1" = npm ] && command -v npm >/dev/null
}

missing=()
for p in "${wanted[@]}"; do
    installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "setup: missing packages: ${missing[*]}" >&2
    echo "setup: install them as root (32-bit Wine needs: dpkg --add-architecture i386)" >&2
    exit 1
fi

echo "setup: installing ${missing[*]}"
if printf '%s\n' "${missing[@]}" | grep -q ':i386$'; then
    dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
