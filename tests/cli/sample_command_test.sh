#!/usr/bin/env bash
# Runs the README's main-job command into a fresh folder with the program
# this build made, and checks what it wrote.
#
#   sample_command_test.sh SAMPLE_SH SKINCOLOR_CLI SAMPLE_SKIN_DIR WORK_DIR
set -u
sample=$1 cli=$2 skin=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
out=$work/out

. "$(dirname "$0")/../support/checks.sh"

SKINCOLOR_CLI=$cli "$sample" "$out" >"$work/stdout" 2>"$work/stderr"
check "exit code 0" $?
[ ! -s "$work/stderr" ]
check "nothing on standard error" $?

size_of() { wc -c <"$1" | tr -d ' '; }
for entry in message-window-Ocean.bmp:65106 required-background.bmp:20118 icons-Ocean.bmp:20118 \
             Ocean.bat:42 Ocean.xml:122; do
    name=${entry%%:*} size=${entry##*:}
    [ -f "$out/$name" ] && [ "$(size_of "$out/$name")" -eq "$size" ]
    check "$name written with $size bytes" $?
    grep -qxF "wrote '$out/$name' ($size bytes)" "$work/stdout"
    check "$name reported" $?
done
cmp -s "$out/message-base.bmp" "$skin/message-base.bmp" && cmp -s "$out/icons.bmp" "$skin/icons.bmp"
check "the sample templates copied beside them" $?
cmp -s -n 670 "$out/message-window-Ocean.bmp" "$skin/message-base.bmp"
check "the message window starts with the template's 670 bytes" $?
cmp -s -n 54 "$out/icons-Ocean.bmp" "$skin/icons.bmp"
check "the icon bar starts with the template's header" $?
[ "$(find "$out" -type f ! -name .skincolor-lock | wc -l)" -eq 7 ]
check "nothing else in the folder" $?

SKINCOLOR_CLI=$cli "$sample" "$out" >/dev/null 2>"$work/stderr-again"
[ $? -eq 2 ] && grep -q "is not empty" "$work/stderr-again"
check "a folder that is not empty is refused" $?

finish
