#!/usr/bin/env bash
# Builds the release archive with scripts/release.sh, unpacks it and checks
# what a Windows user gets: exactly the files the README names, checksums
# that hold, texts with CR LF line ends and at most 79 columns a line, a
# README.txt that opens with its quick start, stripped executables that
# import only system DLLs, and the version resources. The programs
# themselves are run under Wine by the tests that use the unpacked folder
# after this one.
#
#   archive_test.sh SOURCE_DIR OUT_DIR VERSION OBJDUMP WINDRES
set -u
root=$1 out=$2 version=$3 objdump=$4 windres=$5

. "$root/tests/support/checks.sh"

name=corvane-skin-tools-$version-win32.zip
rm -f "$out/$name"
"$root/scripts/release.sh" "$out"
check "scripts/release.sh builds the archive" $?
[ -f "$out/$name" ]
check "the archive is named $name" $?

(cd "$out" && sha256sum --quiet -c "$name.sha256")
check "$name.sha256 beside it holds" $?

unpacked=$out/unpacked
rm -rf "$unpacked" && mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$out/$name")
check "the archive unpacks" $?
top=${name%.zip}
[ "$(ls -A "$unpacked")" = "$top" ] && [ -d "$unpacked/$top" ]
check "everything is under one folder, $top/" $?
cd "$unpacked/$top" || exit 1

expected="Brelmo.exe CHANGES.txt brelmo-keys.exe LICENSE.txt README.txt SHA256SUMS.txt THIRD-PARTY-NOTICES.txt icons.bmp message-base.bmp skincolor-cli.exe skincolor.exe skincolor.html"
found=$(find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
[ "$found" = "$(printf '%s\n' $expected | LC_ALL=C sort | tr '\n' ' ')" ]
check "the archive holds exactly: $expected (found: $found)" $?

sha256sum --quiet -c SHA256SUMS.txt
check "SHA256SUMS.txt holds for every file it lists" $?
listed=$(tr -d '\r' <SHA256SUMS.txt | sed 's/^[0-9a-f]\{64\}  //' | LC_ALL=C sort | tr '\n' ' ')
[ "$listed" = "$(find . -type f ! -name SHA256SUMS.txt | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')" ]
check "SHA256SUMS.txt lists every other file" $?

cmp -s skincolor.html "$root/build/web/skincolor.html"
check "skincolor.html is the page that scripts/web.sh built" $?

cmp -s message-base.bmp "$root/examples/sample-skin/message-base.bmp" &&
    cmp -s icons.bmp "$root/examples/sample-skin/icons.bmp"
check "the sample skin's templates lie beside skincolor.exe" $?

for text in README.txt LICENSE.txt CHANGES.txt SHA256SUMS.txt; do
    # Every line ends in CR LF, and nothing but printable ASCII comes before.
    ! LC_ALL=C grep -q -v -x $'[ -~]*\r' "$text" && [ "$(tail -c 2 "$text" | od -An -c | tr -d ' ')" = '\r\n' ]
    check "$text: plain ASCII lines, each ending in CR LF" $?
done
for text in README.txt CHANGES.txt; do
    # What a Command Prompt window and Notepad show alike, unwrapped.
    long=$(tr -d '\r' <"$text" | awk 'length > 79 { printf " %d", FNR }')
    [ -z "$long" ]
    check "$text: no line over 79 columns${long:+ (lines$long)}" $?
    ! grep -q $'\t' "$text"
    check "$text: no Tab character" $?
done
grep -q "^Corvane skin tools $version"$'\r$' README.txt
check "README.txt names version $version in its first line" $?
# The quick start is one screen: the programs, then make a skin, put it in
# with --install and --activate, and go back to the skin's own colors.
quick_start=$(head -n 24 README.txt | tr -d '\r')
for words in "QUICK START" "skincolor.exe" "skincolor-cli.exe" "Brelmo.exe" "brelmo-keys.exe" "skincolor.html" \
             "1. Make a skin" "double-click skincolor.exe in this folder" "Fore 40 110 220, Back 240 170 30" \
             "2. Put it in" "--title Ocean ^" "--install \"C:\\Corvane\\skins\\Blue\" --activate" \
             "3. Go back" 'copy /y Color\files-original.xml Color\files.xml' \
             '4. Shortcut keys: run "brelmo-keys.exe add" once'; do
    printf '%s\n' "$quick_start" | grep -q -F -e "$words"
    check "README.txt's first 24 lines hold the quick start: $words" $?
done
grep -q '^MIT License'$'\r$' LICENSE.txt && grep -q 'The Corvane skin tools developers' LICENSE.txt
check "LICENSE.txt is the MIT licence in the project's name" $?

for notice in "mingw-w64" "winpthreads" "GCC RUNTIME LIBRARY EXCEPTION" "fflate" "libc++" "musl" "compiler-rt"; do
    grep -q -F "$notice" THIRD-PARTY-NOTICES.txt
    check "THIRD-PARTY-NOTICES.txt names $notice" $?
done

system_dlls='^(kernel32|user32|gdi32|advapi32|shell32|comctl32|comdlg32|ole32|version|msvcrt)\.dll$'
for exe in skincolor.exe Brelmo.exe brelmo-keys.exe skincolor-cli.exe; do
    imports=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
    [ -n "$imports" ] && ! printf '%s\n' "$imports" | grep -qEv "$system_dlls"
    check "$exe imports only system DLLs: $(echo $imports)" $?
    ! "$objdump" -h "$exe" | grep -q '\.debug' && "$objdump" -t "$exe" | grep -qx 'no symbols'
    check "$exe is stripped: no debug sections, no symbols" $?
done

for exe in Brelmo.exe brelmo-keys.exe skincolor-cli.exe; do
    resources=$("$windres" -i "$exe" -O rc)
    for value in "FileVersion\", \"$version\"" "ProductVersion\", \"$version\"" \
                 "OriginalFilename\", \"$exe\"" 'FileDescription", "[^"]' \
                 'LegalCopyright", "Copyright (c) [0-9]* The Corvane skin tools developers"'; do
        printf '%s\n' "$resources" | grep -q "VALUE \"$value"
        check "$exe: version resource has $value" $?
    done
done
for exe in Brelmo.exe brelmo-keys.exe skincolor-cli.exe; do
    resources=$("$windres" -i "$exe" -O rc)
    printf '%s\n' "$resources" | grep -q '^/\* Type: group icon' && printf '%s\n' "$resources" | grep -q '^/\* Type: 24'
    check "$exe: an icon and a manifest" $?
done
# Each program's icon images: four, the last a 256-pixel PNG (0x474e5089
# is its signature as windres shows it); Brelmo's, shared by brelmo-keys,
# and the command line's are not the same.
icons() { "$windres" -i "$1" -O rc | sed -n '/^\/\* Type: icon/,/^\/\* Type: group icon/p'; }
for exe in Brelmo.exe brelmo-keys.exe skincolor-cli.exe; do
    icons "$exe" | grep -A2 '^4 3 /\* RT_ICON' | grep -q '0x474e5089L'
    check "$exe: four icon images, the 256-pixel one a PNG" $?
done
[ "$(icons Brelmo.exe)" = "$(icons brelmo-keys.exe)" ] && [ "$(icons Brelmo.exe)" != "$(icons skincolor-cli.exe)" ]
check "Brelmo.exe and brelmo-keys.exe share an icon, skincolor-cli.exe has its own" $?
resources=$("$windres" -i skincolor.exe -O rc)
[ "$(printf '%s\n' "$resources" | grep -c '^/\* Type:')" -eq 1 ] &&
    printf '%s\n' "$resources" | grep -q '^100 DIALOG 127, 64, 203, 57$'
check "skincolor.exe: the dialog template is its only resource" $?

finish
