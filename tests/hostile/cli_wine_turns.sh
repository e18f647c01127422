#!/usr/bin/env bash
# A native run and a Windows run under Wine on one skin folder take turns:
# each holds the folder's lock while the other starts, the other says it
# waits, both succeed, and every skin in the folder is whole, from one run.
#
#   cli_wine_turns.sh HARNESS WINE_CLI NATIVE_CLI REFERENCE WORK
set -u
harness=$(realpath "$1") WINE_CLI=$(realpath "$2") NATIVE_CLI=$(realpath "$3") REFERENCE=$(realpath "$4") WORK=$5
. "$(dirname "$0")/lib.sh"
require_native_build reference_skin "$REFERENCE"
require_native_build skincolor-cli "$NATIVE_CLI"
clear_folder "$WORK"
mkdir -p "$WORK"
cd "$WORK" || exit 1

# A long batch (its lines of output fill a pipe many times over) and a
# short one in other colors.
long_title() { printf 'Pack%03d-%s' "$1" "$(printf 'p%.0s' $(seq 30))"; }
for i in $(seq 400); do echo "$(long_title "$i"): 40,110,220 240,170,30"; done >long.txt
echo "One: 178,34,34 72,72,80" >short.txt
for name in long short; do
    mkdir "expected-$name" && "$REFERENCE" templates "expected-$name"
    "$NATIVE_CLI" --batch "$name.txt" --skin "expected-$name" >/dev/null
done

fresh_skin() { clear_folder skin && mkdir skin && "$REFERENCE" templates skin; }

# Waits (ten seconds at most) until the run that started first holds the
# lock: the first skin of its long batch is published (the lock is held
# until the batch ends). The work folder is no sign: it lasts from run to
# run.
holds_lock() {
    local tries=0 first
    first="skin/$(long_title 1).bat"
    until [ -f "$first" ]; do
        tries=$((tries + 1))
        [ "$tries" -le 1000 ] || return 1
        sleep 0.01
    done
}

# Every output in the skin folder is the one its run writes; the strip is
# the one of the run that went last.
every_skin_whole() { # LAST
    local file name wrong=0
    for file in skin/*; do
        name=$(basename "$file")
        case $name in
        message-base.bmp | icons.bmp) continue ;;
        required-background.bmp) cmp -s "$file" "expected-$1/$name" || wrong=$((wrong + 1)) ;;
        *) cmp -s "$file" "expected-long/$name" || cmp -s "$file" "expected-short/$name" || wrong=$((wrong + 1)) ;;
        esac
    done
    [ "$(find skin -maxdepth 1 -type f ! -name .skincolor-lock | wc -l)" -eq $((2 + 1 + 401 * 4)) ] || wrong=$((wrong + 1))
    work_folder_empty skin || wrong=$((wrong + 1))
    return "$wrong"
}

# The native run holds the lock while its standard output, a pipe no one
# reads yet, is full; the Windows run must wait for it.
fresh_skin
rm -f pipe && mkfifo pipe
"$NATIVE_CLI" --batch long.txt --skin skin >pipe 2>native.err & native=$!
exec 3<pipe
holds_lock
check "the native run holds the lock" $?
"$harness" exec "$WINE_CLI" --batch short.txt --skin skin >/dev/null 2>wine.err & wine=$!
sleep 2
cat <&3 >/dev/null
exec 3<&-
wait "$native"
check "the native run succeeds" $?
wait "$wine"
check "the Windows run after it succeeds" $?
grep -q "another run is writing skins there; waiting for it to finish" wine.err
check "the Windows run says it waits for the native one" $?
every_skin_whole short
check "every skin whole, the strip the Windows run's" $?

# The other way round: a long batch under Wine, then a native run.
fresh_skin
"$harness" exec "$WINE_CLI" --batch long.txt --skin skin >/dev/null 2>wine.err & wine=$!
holds_lock
check "the Windows run holds the lock" $?
"$NATIVE_CLI" --batch short.txt --skin skin >/dev/null 2>native.err
check "the native run after it succeeds" $?
wait "$wine"
check "the Windows run succeeds" $?
grep -q "another run is writing skins there; waiting for it to finish" native.err
check "the native run says it waits for the Windows one" $?
every_skin_whole short
check "every skin whole, the strip the native run's" $?

cd / && clear_folder "$WORK"
finish
