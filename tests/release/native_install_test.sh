#!/usr/bin/env bash
# `cmake --install` of the native build into a fresh prefix: skincolor-cli
# in bin/ and its man page in share/man/man1/, and nothing else; the
# installed program runs and prints the project's version, and the man page
# reads without warnings.
#
#   native_install_test.sh CMAKE BUILD_DIR PREFIX VERSION
set -u
cmake=$1 build=$2 prefix=$3 version=$4

. "$(dirname "$0")/../support/checks.sh"

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
check "cmake --install succeeds" $?

found=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
[ "$found" = "bin/skincolor-cli share/man/man1/skincolor-cli.1 " ]
check "installs bin/skincolor-cli and share/man/man1/skincolor-cli.1 (found: $found)" $?

[ "$("$prefix/bin/skincolor-cli" --version)" = "skincolor-cli $version" ]
check "the installed program prints its version, $version" $?

grep -q "^\.TH SKINCOLOR-CLI 1 .*\"skincolor-cli $version\"" "$prefix/share/man/man1/skincolor-cli.1"
check "the man page names version $version" $?
if command -v groff >/dev/null; then
    warnings=$(groff -man -ww -z "$prefix/share/man/man1/skincolor-cli.1" 2>&1)
    [ -z "$warnings" ]
    check "the man page formats without warnings: $warnings" $?
else
    echo "skip: groff is not installed, the man page is not formatted"
fi

finish
