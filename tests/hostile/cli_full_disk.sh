#!/usr/bin/env bash
# skincolor-cli on a nearly full disk: a small tmpfs that this script mounts
# (so it runs only as root, and reports itself skipped otherwise). A rerun
# that cannot be written keeps the earlier skin byte for byte and leaves no
# partial file; a long batch stops at its first skin with one reason.
#
#   cli_full_disk.sh CLI REFERENCE WORK
set -u
CLI=$(realpath "$1") REFERENCE=$(realpath "$2") WORK=$3
. "$(dirname "$0")/lib.sh"

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: mounting the small file system needs root"
    exit 77
fi
clear_folder "$WORK"
disk=$WORK/disk
mkdir -p "$disk"
if ! mount -t tmpfs -o size=1m skintools-full "$disk" 2>/dev/null; then
    echo "skipped: cannot mount a tmpfs here"
    exit 77
fi
trap 'umount "$disk"' EXIT
CASE=$disk
mkdir "$disk/skin"
"$REFERENCE" templates "$disk/skin"
"$CLI" --fore 40,110,220 --back 240,170,30 --title Ocean --skin "$disk/skin" >/dev/null
check "the earlier skin is written" $?

# fill_leaving KB: the disk full but for about that much.
fill_leaving() {
    rm -f "$disk/filler"
    dd if=/dev/zero of="$disk/filler" bs=4k status=none 2>/dev/null
    truncate -s "-$1K" "$disk/filler"
}

for free in 40 8; do
    fill_leaving "$free"
    snapshot >"$WORK/before"
    (cd "$disk" && "$CLI" --fore 178,34,34 --back 72,72,80 --title Ocean --skin skin >"$WORK/out" 2>"$WORK/err")
    rc=$?
    [ "$rc" -eq 1 ] && grep -q "no space left on the device" "$WORK/err" && [ ! -s "$WORK/out" ]
    ok=$?
    check "rerun with ${free} KB free: exit code 1 and the reason ($rc: $(head -n 1 "$WORK/err"))" $ok
    changed=$(changed_since "$WORK/before")
    [ -z "$changed" ]
    check "rerun with ${free} KB free: the earlier skin byte for byte, no file left over (changed: $changed)" $?
done

fill_leaving 40
for i in $(seq 1000); do echo "Pack$i: 1,2,3 4,5,6"; done >"$WORK/pack.txt"
snapshot >"$WORK/before"
"$CLI" --batch "$WORK/pack.txt" --skin "$disk/skin" >/dev/null 2>"$WORK/err"
rc=$?
[ "$rc" -eq 1 ] && [ "$(wc -l <"$WORK/err")" -le 2 ] && [ -z "$(changed_since "$WORK/before")" ]
ok=$?
check "a 1,000-line batch stops at its first skin: exit code 1, $(wc -l <"$WORK/err") lines, nothing left over" $ok
cat "$WORK/err"
finish
