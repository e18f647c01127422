#!/usr/bin/env bash
# brelmo-keys.exe under Wine, in the prefix's Start Menu: add makes a link
# per word whose bytes (read by our own reader, link_dump) hold the key the
# list gives, Brelmo.exe beside the tool as the target, the word as the
# argument and the tool's folder as the working folder; a key of one's own,
# refusals that change nothing, --dry-run, and remove, which leaves a link
# it did not make.
#
#   brelmo_keys_test.sh HARNESS KEYS_EXE BRELMO_EXE LINK_DUMP WORK_DIR
set -u
harness=$1 keys=$2 brelmo=$3 dump=$4 work=$5
. "$(dirname "$0")/../support/checks.sh"
require_native_build "link reader" "$dump"

tools="$work/Corvane tools"
rm -rf "$work" && mkdir -p "$tools" && cp "$keys" "$brelmo" "$tools/"
exe=$tools/$(basename "$keys")

run() { "$harness" exec "$exe" "$@" >"$work/out" 2>"$work/err"; }
users=${WINEPREFIX:?}/drive_c/users
folder() { find "$users" -type d -name 'Brelmo shortcut keys' -path '*Start Menu/Programs/*' 2>/dev/null | head -n 1; }
links() { local f; f=$(folder); [ -n "$f" ] && (cd "$f" && ls -1 -- *.lnk 2>/dev/null | LC_ALL=C sort); }
# hotkey WORD: the hot key of the word's link, as link_dump prints it.
field() { "$dump" "$(folder)/Brelmo $1.lnk" | sed -n "s/^$2 //p" | tr -d '\r'; }

# A test prefix of an earlier run may hold the links: start without them.
[ -n "$(folder)" ] && rm -rf "$(folder)"

run list
check "list: exit code 0" $?
mapfile -t listed < <(tr -d '\r' <"$work/out" | sed -n 's/^  \([^ ]*\) *Ctrl+Shift+\([A-Z]\)  .*/\1 \2/p')
[ "${#listed[@]}" -eq 16 ]
check "list names sixteen words, each with Ctrl+Shift and a letter (found ${#listed[@]})" $?

run add
check "add: exit code 0" $?
[ "$(links | wc -l)" -eq 16 ]
check "add makes sixteen links in the Start Menu's Programs, in 'Brelmo shortcut keys' ($(folder))" $?
target=$(windows_path "$tools/Brelmo.exe") working=$(windows_path "$tools")
for entry in "${listed[@]}"; do
    word=${entry% *} letter=${entry#* }
    want=$(printf '0x03%02X' "'$letter")
    [ "$(field "$word" hotkey)" = "$want" ] && [ "$(field "$word" arguments)" = "$word" ] &&
        [ "$(field "$word" target)" = "$target" ] && [ "$(field "$word" working)" = "$working" ] &&
        field "$word" description | grep -q "^Corvane: .* (Brelmo $word)$"
    check "$word: hot key $want (Ctrl+Shift+$letter), target $target, argument $word, working folder" $?
done

run add "away=Alt+Shift+Q" top
check "add away=Alt+Shift+Q top: exit code 0" $?
[ "$(field away hotkey)" = 0x0551 ] && [ "$(field top hotkey)" = 0x0354 ] && [ "$(links | wc -l)" -eq 16 ]
check "away's link now holds Alt+Shift+Q (0x0551), the others are as they were" $?

before=$(cd "$(folder)" && sha256sum -- *.lnk)
refusals=("add away=Ctrl+Alt+A" "add top=Ctrl+Shift+B" "add afk" "add pref=Alt+F4" "remove now")
for refusal in "${refusals[@]}"; do
    read -r -a words <<<"$refusal"
    run "${words[@]}"
    rc=$?
    [ "$rc" -eq 2 ] && [ -s "$work/err" ] && [ "$before" = "$(cd "$(folder)" && sha256sum -- *.lnk)" ]
    check "$refusal: refused with exit code 2 and a message, nothing changed ($(tr -d '\r' <"$work/err" | head -n 1))" $?
done
run -n remove
[ $? -eq 0 ] && [ "$(grep -c '^  would remove' "$work/out")" -eq 16 ] && [ "$(links | wc -l)" -eq 16 ]
check "--dry-run remove says what it would remove and removes nothing" $?

cp "$(folder)/Brelmo away.lnk" "$(folder)/Mine.lnk"
run remove
check "remove: exit code 0" $?
[ "$(links)" = Mine.lnk ]
check "remove takes its sixteen links and leaves one it did not make (left: $(links | tr '\n' ' '))" $?
rm -f "$(folder)/Mine.lnk"
run add exit && run remove && [ -z "$(folder)" ]
check "remove takes the folder too once nothing else is in it" $?

finish
