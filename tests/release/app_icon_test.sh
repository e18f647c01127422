#!/usr/bin/env bash
# The programs' icons in release/ are exactly what make_app_icon draws;
# they differ from each other; each holds a 256-pixel image, stored as a
# PNG whose compressed rows inflate (by gzip) to 256 rows of 256 RGBA
# pixels.
#
#   app_icon_test.sh MAKE_APP_ICON WORK_DIR RELEASE_DIR
set -u
make=$1 work=$2 release=$3
. "$(dirname "$0")/../support/checks.sh"

rm -rf "$work" && mkdir -p "$work"
"$make" "$work"
check "make_app_icon draws the icons" $?
for icon in skincolor-cli.ico brelmo.ico; do
    cmp -s "$work/$icon" "$release/$icon"
    check "release/$icon is what make_app_icon draws" $?
done
! cmp -s "$release/skincolor-cli.ico" "$release/brelmo.ico"
check "skincolor-cli and Brelmo have icons of their own" $?

u16() { od -An -tu2 -j "$2" -N 2 "$1" | tr -d ' '; }
u32() { od -An -tu4 -j "$2" -N 4 "$1" | tr -d ' '; }
for icon in skincolor-cli.ico brelmo.ico; do
    file=$release/$icon count=$(u16 "$file" 4) found=
    for i in $(seq 0 $((count - 1))); do
        entry=$((6 + 16 * i))
        [ "$(od -An -tu1 -j "$entry" -N 1 "$file" | tr -d ' ')" = 0 ] || continue # 0: 256 pixels
        size=$(u32 "$file" $((entry + 8))) offset=$(u32 "$file" $((entry + 12)))
        tail -c +$((offset + 1)) "$file" | head -c "$size" >"$work/$icon.png"
        found=yes
    done
    png=$work/$icon.png
    [ -n "$found" ] && [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] &&
        [ "$(tail -c +17 "$png" | head -c 8 | od -An -tx1 | tr -d ' ')" = 0000010000000100 ]
    check "$icon: a 256 by 256 image stored as a PNG" $?
    # The one IDAT chunk: its zlib stream, less its 2-byte head and its
    # checksum, given to gzip as the raw deflate data it is.
    idat=$((8 + 25))
    length=$(od -An -tu1 -j "$idat" -N 4 "$png" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }')
    { printf '\037\213\010\000\000\000\000\000\000\003'
      tail -c +$((idat + 8 + 2 + 1)) "$png" | head -c $((length - 6))
      printf '\000\000\000\000\000\000\000\000'; } >"$work/$icon.gz"
    rows=$(gzip -dc "$work/$icon.gz" 2>/dev/null | wc -c)
    [ "$rows" -eq $((256 * (1 + 256 * 4))) ]
    check "$icon: the PNG's rows inflate to 256 rows of 256 RGBA pixels ($rows bytes)" $?
done

finish
