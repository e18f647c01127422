#!/usr/bin/env bash
# The dialog program under Wine on hostile input: each row types the seven
# fields into the real dialog, clicks "Ok" and "Cancel", and checks the exit
# code, exactly which entries of the case folder (see lib.sh) appeared or
# changed, and that the whole case folder then equals a twin in which the
# native build generated from the same field texts, as the dialog reads
# them (at most 63 characters).
#
#   dialog_table.sh HARNESS DRIVER_EXE SKINCOLOR_EXE REFERENCE WORK
set -u
harness=$1 driver=$2 program=$3 REFERENCE=$4 WORK=$5
. "$(dirname "$0")/lib.sh"
require_native_build "reference tool" "$REFERENCE"

# Before a row: the twin of the case folder, for the native run.
twin() {
    clear_folder "$CASE.native"
    cp -a "$CASE" "$CASE.native"
}

# drow NAME CHANGES -- F106 F107 F108 F111 F110 F109 F118: "-" keeps a
# field's initial text. CHANGES as in cli_table.sh.
drow() {
    local name=$1 changes=$2
    shift 3
    local -a expected=() as_read=()
    [ -n "$changes" ] && IFS='|' read -r -a expected <<<"$changes"
    local i field
    for i in 0 1 2 3 4 5 6; do
        field=${@:i+1:1}
        [ "$field" = "-" ] && field=${dialog_defaults[$i]}
        as_read+=("${field:0:$dialog_field_limit}")
    done
    [ -d "$CASE.native" ] || twin
    snapshot >"$WORK/before"
    "$harness" exec "$driver" "$(windows_path "$program")" "$(windows_path "$CASE/skin")" ok "$@" \
        >"$WORK/out" 2>&1
    local rc=$? problems=()
    [ "$rc" -eq 0 ] || problems+=("exit code $rc: $(tail -n 1 "$WORK/out")")
    local changed
    changed=$(changed_since "$WORK/before")
    [ "$changed" = "$(expect_changes "${expected[@]}")" ] ||
        problems+=("changed: $(echo "$changed" | paste -sd ' ')")
    local entry size want
    for entry in "${expected[@]}"; do
        case $entry in
        skin/message-window-*) want=65106 ;;
        skin/icons-* | skin/required-background.bmp) want=20118 ;;
        *) continue ;;
        esac
        size=$(stat -c %s "$CASE/$entry" 2>/dev/null || echo missing)
        [ "$size" = "$want" ] || problems+=("$entry is $size bytes, not $want")
    done
    "$REFERENCE" generate "$CASE.native/skin" "${as_read[@]}"
    diff -r "$CASE" "$CASE.native" >/dev/null || problems+=("differs from the native build's run")
    check "$name${problems:+: ${problems[*]}}" ${#problems[@]}
    clear_folder "$CASE.native"
}

ok_outputs() { outputs_of "$1" | paste -sd '|'; }
colors=(40 110 220 240 170 30)

# Titles.
for title in ".." "..." "." " lead and trail " "50%" "%PATH%" "R&B" "it's" "!bang!" "^caret" "a&&b" \
             "$(printf 't%.0s' $(seq 63))"; do
    new_case title
    drow "title $(printf %q "$title")" "$(ok_outputs "$title")" -- "${colors[@]}" "$title"
done
long=$(printf 'u%.0s' $(seq 64))
new_case title
drow "title of 64 bytes: the field hands over 63" "$(ok_outputs "${long:0:63}")" -- "${colors[@]}" "$long"
new_case title
drow "empty title" "$(ok_outputs "")" -- "${colors[@]}" ""
for title in "../sibling/x" "..\\sibling\\x" "..\\beside" "a/b" "a\\b" "C:x" "a:b" 'say "hi"' "<b>" "a>b" \
             "x|y" "*" "what?" $'\x01' $'tab\there' $'line\nbreak' $'cr\rhere'; do
    new_case title
    drow "title $(printf %q "$title")" "skin/required-background.bmp" -- "${colors[@]}" "$title"
done
# Windows reserves these names whatever the extension: CON.bat would be the
# console, LPT1.xml a printer port. Such a title writes only the strip, as
# any title that cannot name files.
for title in CON nul Aux COM1 LPT1 "con.old"; do
    new_case title
    drow "reserved name $title" "skin/required-background.bmp" -- "${colors[@]}" "$title"
done

# Channel texts, each in all six fields.
for text in "" "abc" "0x1F" "1e12" "-2147483649" "nan" "inf" "-inf" "$(printf '9%.0s' $(seq 63))" \
            "$(printf '0%.0s' $(seq 60))128" "1e$(printf '9%.0s' $(seq 61))" "$(printf '7%.0s' $(seq 70))"; do
    new_case channel
    drow "channel text $(printf %q "$text")" "$(ok_outputs Channel)" -- \
        "$text" "$text" "$text" "$text" "$text" "$text" Channel
done

# Templates: the run goes on and writes everything, the header regions
# zero-filled where the template is missing or short.
cut_to() { truncate -s "$2" "$CASE/skin/$1"; }
set_width() { printf "\\x$(printf %02x "$2")" | dd of="$CASE/skin/$1" bs=1 seek=18 conv=notrunc status=none; }
template_row() { # NAME: the case is prepared
    drow "$1" "$(ok_outputs Broken)" -- "${colors[@]}" Broken
}
new_case tmpl; rm "$CASE/skin/message-base.bmp" "$CASE/skin/icons.bmp"; template_row "templates missing"
new_case tmpl; cut_to message-base.bmp 0; cut_to icons.bmp 0; template_row "templates empty"
new_case tmpl; cut_to message-base.bmp 300; cut_to icons.bmp 40; template_row "templates short"
new_case tmpl; cut_to icons.bmp $((54 + 3 * 2000 + 2)); template_row "icons cut inside a unit"
new_case tmpl; cut_to icons.bmp 20117; template_row "icons cut inside the last unit"
new_case tmpl; cut_to message-base.bmp 669; cut_to icons.bmp 53; template_row "one byte short of the copies"
new_case tmpl; set_width icons.bmp 64; set_width message-base.bmp 184; template_row "wrong geometry"
new_case tmpl; cut_to icons.bmp 30000; cut_to message-base.bmp 100000; template_row "longer than real"

# Outputs that cannot be written, made so in the twin as well.
both_read_only() { twin; make_read_only "$CASE/$1"; make_read_only "$CASE.native/$1" >/dev/null; }
new_case locked; echo "an earlier window" >"$CASE/skin/message-window-RO.bmp"
how=$(both_read_only skin/message-window-RO.bmp)
drow "read-only output file ($how)" "skin/required-background.bmp|skin/RO.bat|skin/RO.xml|skin/icons-RO.bmp" \
    -- "${colors[@]}" RO
undo_read_only "$CASE/skin/message-window-RO.bmp"
new_case locked; head -c 9001 /dev/urandom >"$CASE/skin/required-background.bmp"
how=$(both_read_only skin/required-background.bmp)
drow "read-only strip ($how): the icon bar is composed from it as it lies" \
    "skin/message-window-RO.bmp|skin/RO.bat|skin/RO.xml|skin/icons-RO.bmp" -- "${colors[@]}" RO
undo_read_only "$CASE/skin/required-background.bmp"
new_case locked
how=$(both_read_only skin)
drow "read-only folder ($how)" "" -- "${colors[@]}" RO
undo_read_only "$CASE/skin"

rm -rf "$WORK"/*.native
finish
