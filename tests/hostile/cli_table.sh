#!/usr/bin/env bash
# skincolor-cli end to end on hostile input. Each row runs the program in a
# fresh case folder (see lib.sh) on the skin folder "skin" and checks the
# exit code, the message, and exactly which entries of the case folder
# appeared or changed. Under Wine every written output must also equal the
# native program's.
#
#   cli_table.sh native CLI REFERENCE WORK
#   cli_table.sh wine   CLI REFERENCE WORK HARNESS NATIVE_CLI LAUNCHER HOLDER
#
# REFERENCE is the native reference_skin tool, which writes the templates;
# LAUNCHER is hidden_console.exe, which starts a program in a console no
# one can see; HOLDER is hold_file.exe, which holds a file open while a
# program runs.
set -u
mode=$1 CLI=$2 REFERENCE=$3 WORK=$4
harness=${5:-} native_cli=${6:-} launcher=${7:-} holder=${8:-}
. "$(dirname "$0")/lib.sh"
require_native_build reference_skin "$REFERENCE"
[ "$mode" = wine ] && require_native_build skincolor-cli "$native_cli"

# run_cli ARGS..: in the case folder, natively or under Wine, standard
# input from $stdin (closed for "closed"), at most $open_files files open
# when that is set; sets rc, and out and err to what the program printed.
run_cli() {
    local runner=()
    [ "$mode" = wine ] && runner=("$harness" exec)
    if [ "${stdin:-}" = closed ]; then
        (cd "$CASE" && limit_open_files && "${runner[@]}" "$CLI" "$@" <&- >"$WORK/out" 2>"$WORK/err")
    else
        (cd "$CASE" && limit_open_files && "${runner[@]}" "$CLI" "$@" <"${stdin:-/dev/null}" >"$WORK/out" 2>"$WORK/err")
    fi
    rc=$?
    out=$(cat "$WORK/out") err=$(cat "$WORK/err")
}

# In run_cli's subshell: only the standard handles are left open (not the
# ones the shell was started with), and at most $open_files may be.
limit_open_files() {
    [ -n "${open_files:-}" ] || return 0
    local fd
    for fd in $(ls "/proc/$BASHPID/fd"); do [ "$fd" -le 2 ] || eval "exec $fd<&-"; done
    ulimit -Sn "$open_files"
}

# The same run by the native program in a twin case folder: every file it
# writes must be the same bytes.
same_as_native() { # ARGS..
    [ "$mode" = wine ] && [ -z "${no_twin:-}" ] || return 0
    local twin=$CASE.native
    clear_folder "$twin"
    cp -a "$CASE.before" "$twin"
    (cd "$twin" && "$native_cli" "$@" </dev/null >/dev/null 2>&1)
    diff -r -x .skincolor-lock "$CASE" "$twin" >/dev/null
}

# row NAME EXIT MESSAGE CHANGES -- ARGS..: MESSAGE must appear in what the
# program wrote to standard error ("" for no message at all); CHANGES is a
# |-separated list of the entries that may and must change. One line of
# result per row.
# The message as the program shows it: on Windows a folder named without
# a separator ("skin") is joined to its files with a backslash.
shown() {
    if [ "$mode" = wine ]; then
        printf '%s' "$1" | sed -E 's#(skin|corvane|Color|Imagez|\.skincolor-staging)/#\1\\#g'
    else
        printf '%s' "$1"
    fi
}

row() {
    local name=$1 code=$2 message=$3 changes=$4
    message=$(shown "$message")
    shift 5
    local -a expected=()
    [ -n "$changes" ] && IFS='|' read -r -a expected <<<"$changes"
    snapshot >"$WORK/before"
    clear_folder "$CASE.before" && cp -a "$CASE" "$CASE.before"
    run_cli "$@"
    local problems=()
    [ "$rc" -eq "$code" ] || problems+=("exit code $rc, not $code")
    if [ -z "$message" ]; then
        [ -z "$err" ] || problems+=("unexpected message")
    else
        case $err in *"$message"*) ;; *) problems+=("no message '$message'") ;; esac
    fi
    local changed
    changed=$(changed_since "$WORK/before")
    [ "$changed" = "$(expect_changes "${expected[@]}")" ] ||
        problems+=("changed: $(echo "$changed" | paste -sd ' ')")
    if [ "$code" -eq 0 ] && ! same_as_native "$@"; then
        problems+=("outputs differ from the native program's")
    fi
    [ -n "$err" ] && name="$name -> $(head -n 1 <<<"$err")"
    check "$name${problems:+: ${problems[*]}}" ${#problems[@]}
}

ok_outputs() { outputs_of "$1" | paste -sd '|'; }
colors=(--fore 40,110,220 --back 240,170,30)

# Titles.
for title in ".." "..." " lead and trail " "50%" "%PATH%" "R&B" "it's" "!bang!" "^caret" \
             "$(printf 't%.0s' $(seq 63))"; do
    new_case title
    row "title $(printf %q "$title")" 0 "" "$(ok_outputs "$title")" -- "${colors[@]}" --title "$title" --skin skin
done
for title in "../sibling/x" "..\\sibling\\x" "a/b" "a\\b" "C:x" "a:b" 'say "hi"' "<b>" "a>b" "x|y" "*" "what?" \
             $'\x01' $'tab\there' $'line\nbreak'; do
    new_case title
    row "title $(printf %q "$title")" 2 "--title: the title" "" -- "${colors[@]}" --title "$title" --skin skin
done
# Windows reserves these names whatever the extension: there CON.bat would
# be the console, LPT1.xml a printer port. They are refused like the others.
for title in CON nul Aux COM1 LPT1 "con.old" "CONIN\$" "conout\$" COM0 lpt0.txt; do
    new_case title
    row "reserved name $title" 2 "--title: the title '$title' is a device name" "" -- \
        "${colors[@]}" --title "$title" --skin skin
done
# With a superscript digit, typed in UTF-8: natively named a device; under
# Wine they come in the ANSI code page, one byte beyond ASCII, and the ASCII
# rule refuses them first. Every title beyond ASCII is written as its UTF-8
# bytes, whatever the shell's locale; the program runs in a UTF-8 locale,
# by which Wine widens its arguments.
for title in COM$'\xC2\xB9' lpt$'\xC2\xB3'.txt; do
    new_case title
    said="' is a device name on Windows"
    [ "$mode" = wine ] && said="' holds characters other than printable ASCII"
    LC_ALL=C.UTF-8 row "reserved name $title" 2 "$said" "" -- "${colors[@]}" --title "$title" --skin skin
done
# Titles beyond what the ANSI code page holds: under Wine the program reads
# the wide command line (the harness passes the UTF-8 arguments on, Wine
# widens them by the locale) and no best-fit mapping makes "Omega" of
# "\u03A9mega"; natively they are UTF-8 bytes. Either way the ASCII rule
# refuses them.
export LC_ALL=C.UTF-8
for title in $'\xCE\xA9mega' $'\xE6\x9D\xB1\xE4\xBA\xAC' $'Caf\xC3\xA9'; do
    new_case title
    row "title $title typed" 2 "--title: the title '" "" -- "${colors[@]}" --title "$title" --skin skin
    [[ $err == *"holds characters other than printable ASCII"* ]]
    check "the title $title is refused by the ASCII rule" $?
done
if [ "$mode" = wine ]; then
    new_case title; mkdir "$CASE/"$'\xCE\xA9'
    row "a skin folder the ANSI code page cannot hold" 2 "--skin: '?' holds characters the ANSI code page cannot hold" "" -- \
        "${colors[@]}" --title T --skin $'\xCE\xA9'
fi
unset LC_ALL
# Titles whose color file would take the place of a skin's own colors.
for title in files FILES Files-Original; do
    new_case title
    row "title $title" 2 "--title: the title '$title' would make '$title.xml'" "" -- \
        "${colors[@]}" --title "$title" --skin skin
done
new_case title
row "title of 64 bytes" 2 "--title: the title is 64 bytes long; at most 63 fit" "" -- \
    "${colors[@]}" --title "$(printf 'u%.0s' $(seq 64))" --skin skin
row "empty title" 2 "--title: the title is empty" "" -- "${colors[@]}" --title "" --skin skin

# Channel texts: the command line takes only R,G,B or #RRGGBB.
for color in "" "abc" "0x1F" "1e12" "-2147483649" "nan" "inf" "$(printf '9%.0s' $(seq 63))" \
             "1e12,0,0" "0x1F,0,0" "-1,0,0" "256,0,0" "1,2" "1,2,3,4" " 1,2,3" "#12345" "#GGGGGG"; do
    new_case color
    row "fore color $(printf %q "$color")" 2 "--fore: " "" -- --fore "$color" --back 1,2,3 --title Color --skin skin
done

# Templates.
cut_to() { truncate -s "$2" "$CASE/skin/$1"; }
set_width() { printf "\\x$(printf %02x "$2")" | dd of="$CASE/skin/$1" bs=1 seek=18 conv=notrunc status=none; }
new_case tmpl; rm "$CASE/skin/message-base.bmp" "$CASE/skin/icons.bmp"
row "templates missing" 2 "'skin/message-base.bmp': not found" "" -- "${colors[@]}" --title T --skin skin
new_case tmpl; cut_to message-base.bmp 0; cut_to icons.bmp 0
row "templates empty" 2 "'skin/icons.bmp': " "" -- "${colors[@]}" --title T --skin skin
new_case tmpl; cut_to message-base.bmp 300; cut_to icons.bmp 40
row "templates short" 2 "'skin/message-base.bmp': " "" -- "${colors[@]}" --title T --skin skin
new_case tmpl; cut_to icons.bmp $((54 + 3 * 2000 + 2))
row "icons cut inside a unit" 2 "'skin/icons.bmp': is 6056 bytes" "" -- "${colors[@]}" --title T --skin skin
new_case tmpl; cut_to icons.bmp 20117
row "icons one byte short" 2 "'skin/icons.bmp': is 20117 bytes" "" -- "${colors[@]}" --title T --skin skin
new_case tmpl; printf x >>"$CASE/skin/icons.bmp"
row "icons one byte long" 2 "'skin/icons.bmp': is 20119 bytes" "" -- "${colors[@]}" --title T --skin skin
# Only the first 670 bytes of the message base are used; the rest of a
# longer file is never read.
new_case tmpl; head -c 3000000 /dev/zero >>"$CASE/skin/message-base.bmp"
row "message-base much longer than its picture" 0 "" "$(ok_outputs T)" -- "${colors[@]}" --title T --skin skin
new_case tmpl; set_width icons.bmp 64
row "icons of the wrong width" 2 "'skin/icons.bmp': " "" -- "${colors[@]}" --title T --skin skin
new_case tmpl; set_width message-base.bmp 184
row "message-base of the wrong width" 2 "'skin/message-base.bmp': " "" -- "${colors[@]}" --title T --skin skin
new_case tmpl; mkdir "$CASE/skin/x"; rm "$CASE/skin/icons.bmp"; mkdir "$CASE/skin/icons.bmp"
row "icons.bmp is a folder" 2 "'skin/icons.bmp': is not a file" "" -- "${colors[@]}" --title T --skin skin

# Outputs that cannot be written: the skin folder keeps what it had.
new_case locked; echo "an earlier window" >"$CASE/skin/message-window-RO.bmp"
how=$(make_read_only "$CASE/skin/message-window-RO.bmp")
# The read-only attribute (no write bits) is seen before anything is made;
# the immutable attribute only when the move is refused.
row "read-only output file ($how)" 1 "'skin/message-window-RO.bmp': " "" -- "${colors[@]}" --title RO --skin skin
undo_read_only "$CASE/skin/message-window-RO.bmp"
new_case locked; echo "an earlier fragment" >"$CASE/skin/RO.xml"
how=$(make_read_only "$CASE/skin/RO.xml")
row "read-only fragment, moved after the bitmaps ($how)" 1 "'skin/RO.xml': " "" -- \
    "${colors[@]}" --title RO --skin skin
undo_read_only "$CASE/skin/RO.xml"
new_case locked
how=$(make_read_only "$CASE/skin")
row "read-only folder ($how)" 1 "'skin': no skin can be written there" "" -- "${colors[@]}" --title RO --skin skin
# A dry run makes the same check, and promises nothing.
row "dry run over a read-only folder ($how)" 1 "'skin': no skin can be written there" "" -- \
    "${colors[@]}" --title RO --skin skin --dry-run
[ -z "$out" ]
check "the dry run lists nothing it would write" $?
undo_read_only "$CASE/skin"
new_case locked; ln -s ../beside.txt "$CASE/skin/message-window-L.bmp"; ln -s ../beside.txt "$CASE/skin/L.xml"
how=$(make_read_only "$CASE/skin")
row "symlinked outputs in a read-only folder ($how)" 1 "'skin': no skin can be written there" "" -- \
    "${colors[@]}" --title L --skin skin
undo_read_only "$CASE/skin"
new_case links; ln -s ../beside.txt "$CASE/skin/message-window-L.bmp"; ln -s ../beside.txt "$CASE/skin/L.xml"
row "symlinked outputs are replaced, not written through" 0 "" "$(ok_outputs L)" -- \
    "${colors[@]}" --title L --skin skin
new_case inway; mkdir "$CASE/skin/Way.xml"
row "a folder in an output's place" 1 "'skin/Way.xml': could not be written (a folder is in its place)" "" -- \
    "${colors[@]}" --title Way --skin skin
if [ "$mode" = native ]; then
    new_case inway; mkfifo "$CASE/skin/Way.bat"
    row "a FIFO in an output's place, no wait" 1 "'skin/Way.bat': could not be written (something other than a file" "" -- \
        "${colors[@]}" --title Way --skin skin
fi

# A template that is an output of the same run is refused before anything
# is written; so is one file reached as both templates.
new_case alias; cp "$CASE/skin/message-base.bmp" "$CASE/skin/message-window-Old.bmp"
rm "$CASE/skin/message-base.bmp"; ln -s message-window-Old.bmp "$CASE/skin/message-base.bmp"
row "message-base.bmp a symlink to this run's output" 2 "'skin/message-base.bmp' is also the output 'skin/message-window-Old.bmp'" "" -- \
    "${colors[@]}" --title Old --skin skin
new_case alias; ln "$CASE/skin/icons.bmp" "$CASE/skin/icons-Old.bmp"
row "icons.bmp a hard link of this run's output" 2 "'skin/icons.bmp' is also the output 'skin/icons-Old.bmp'" "" -- \
    "${colors[@]}" --title Old --skin skin

# Batch files.
new_case batch; printf '\xEF\xBB\xBFMarked: 1,2,3 4,5,6\n' >"$CASE/pack.txt"
row "a batch file that begins with a byte-order mark" 0 "" "$(ok_outputs Marked)" -- --batch pack.txt --skin skin
# A letter beyond ASCII: in UTF-8 natively, in the ANSI code page (1252)
# under Wine.
if [ "$mode" = native ]; then cafe=$'Caf\xC3\xA9' CAFE=$'CAF\xC3\x89'; else cafe=$'Caf\xE9' CAFE=$'CAF\xC9'; fi
new_case batch; printf '%s: 1,2,3 4,5,6\n%s: 7,8,9 1,2,3\n' "$cafe" "$CAFE" >"$CASE/pack.txt"
row "a title with a letter beyond ASCII" 2 "'pack.txt' line 1: the title 'Caf" "" -- \
    --batch pack.txt --skin skin
# Packs as editors save them: UTF-8 with or without the mark, any line end;
# UTF-16 ("Unicode") of either byte order, marked or not, is refused whole.
for saved in "LF:\n" "CR LF:\r\n" "CR:\r"; do
    end=${saved#*:}
    new_case batch; printf "\xEF\xBB\xBF# mine${end}Ends: 1,2,3 4,5,6${end}Ends Too: 6,5,4 3,2,1${end}" >"$CASE/pack.txt"
    row "a marked pack with ${saved%%:*} line ends" 0 "" "$(ok_outputs Ends)|$(ok_outputs 'Ends Too')" -- \
        --batch pack.txt --skin skin
done
new_case batch; printf '\xEF\xBB\xBFCaf\xC3\xA9: 1,2,3 4,5,6\r\n' >"$CASE/pack.txt"
row "a pack saved by Notepad in UTF-8 naming a title with an accent" 2 "'pack.txt' line 1: the title 'Caf" "" -- --batch pack.txt --skin skin
[[ $err == *"holds characters other than printable ASCII"* ]]
check "the UTF-8 title is refused by the ASCII rule" $?
utf16() { iconv -f UTF-8 -t "$1" <<<"$2" | LC_ALL=C sed 's/\x0A\x00/\x0D\x00\x0A\x00/'; }
for encoding in UTF-16 UTF-16LE UTF-16BE; do
    new_case batch; utf16 "$encoding" "Ocean: 1,2,3 4,5,6" >"$CASE/pack.txt"
    row "a pack saved as $encoding" 2 "'pack.txt': is saved as UTF-16 (\"Unicode\"); save it as UTF-8 or ANSI" "" -- \
        --batch pack.txt --skin skin
done
new_case batch; printf 'Ocean: 1,2,3 4,5,6\n\xEF\xBB\xBFTide: 1,2,3 4,5,6\n' >"$CASE/pack.txt"
row "a byte-order mark on line 2" 2 "'pack.txt' line 2: a byte-order mark in the middle of the file" "" -- \
    --batch pack.txt --skin skin
if [ "$mode" = native ]; then
    new_case batch; stdin=closed
    row "--batch - with standard input closed" 2 "standard input: cannot be read (it is closed, or a folder)" "" -- \
        --batch - --skin skin
    stdin=$CASE/skin
    row "--batch - with a folder as standard input" 2 "standard input: cannot be read (it is closed, or a folder)" "" -- \
        --batch - --skin skin
    stdin=
fi
new_case batch; head -c 3000000 /dev/zero | tr '\0' 'x' >"$CASE/pack.txt"
row "a batch file of one overlong line" 2 "'pack.txt' line 1: longer than 1024 bytes: 'xxxx" "" -- --batch pack.txt --skin skin
[ "$(wc -l <"$WORK/err")" -eq 1 ] && [ "$(wc -c <"$WORK/err")" -lt 400 ]
check "the overlong line is shown cut, on one line" $?

# Installing into a Corvane skin folder, "corvane", and activating there.
installed_of() {
    printf '%s\n' "corvane/Imagez/message-window-$1.bmp" "corvane/Imagez/icons-$1.bmp" "corvane/Color/$1.xml" \
        "corvane/$1.bat" | paste -sd '|'
}
corvane_skin() { mkdir -p "$CASE/corvane/Color" && echo "its own colors" >"$CASE/corvane/Color/files.xml"; }
new_case install; corvane_skin
row "installed and activated: only the Corvane skin folder changes" 0 "" \
    "$(installed_of I)|corvane/Imagez/|corvane/Color/files.xml|corvane/Color/files-original.xml" -- \
    "${colors[@]}" --title I --skin skin --install corvane --activate
new_case install; corvane_skin; how=$(make_read_only "$CASE/skin")
# The batch file installed replaces files.xml when run: it is kept.
row "installed from a read-only skin folder ($how)" 0 "" \
    "$(installed_of I)|corvane/Imagez/|corvane/Color/files-original.xml" -- \
    "${colors[@]}" --title I --skin skin --install corvane
undo_read_only "$CASE/skin"
new_case install; mkdir "$CASE/corvane"; echo "not a folder" >"$CASE/corvane/Imagez"
row "Imagez is a file" 1 "'corvane/Imagez': is not a folder" "" -- "${colors[@]}" --title I --skin skin --install corvane
if [ "$mode" = native ]; then # Wine shows a link of the file system beneath as what it points to
    new_case install; mkdir -p "$CASE/corvane" "$CASE/sibling/Imagez"; ln -s ../sibling/Imagez "$CASE/corvane/Imagez"
    row "Imagez is a link" 1 "'corvane/Imagez': is a link, not a folder" "" -- \
        "${colors[@]}" --title I --skin skin --install corvane
fi
new_case install; mkdir -p "$CASE/corvane/Color/files.xml"
row "a folder in files.xml's place" 1 "'corvane/Color/files.xml': could not be written (a folder is in its place)" "" -- \
    "${colors[@]}" --title I --skin skin --install corvane --activate
new_case install; corvane_skin; how=$(make_read_only "$CASE/corvane/Color/files.xml")
# Moved last: every move before it is undone, and the folder made for the
# bitmaps goes again.
row "read-only files.xml ($how)" 1 "'corvane/Color/files.xml': " "" -- \
    "${colors[@]}" --title I --skin skin --install corvane --activate
undo_read_only "$CASE/corvane/Color/files.xml"
# Held open by another program, as a running Corvane may hold it, shared
# for reading only: files.xml cannot be replaced, and every move before it
# is undone.
if [ "$mode" = wine ]; then
    new_case install; corvane_skin
    saved_cli=$CLI CLI=$holder
    row "files.xml held open by another program" 1 "'corvane/Color/files.xml': " "" -- \
        'corvane\Color\files.xml' 30 "$(winepath -w "$saved_cli" 2>/dev/null)" \
        "${colors[@]}" --title I --skin skin --install corvane --activate
    CLI=$saved_cli
fi
new_case install; mkdir "$CASE/corvane"; how=$(make_read_only "$CASE/corvane")
# The run and the dry run give the first cause they meet, the same one.
[ "$mode" = wine ] || [ "$how" = "permission bits" ] && reason="permission denied" || reason="it is read-only"
row "read-only Corvane skin folder ($how)" 1 "'corvane': no skin can be written there ($reason" "" -- \
    "${colors[@]}" --title I --skin skin --install corvane --new-skin
row "dry run into a read-only Corvane skin folder ($how)" 1 "'corvane': no skin can be written there ($reason" "" -- \
    "${colors[@]}" --title I --skin skin --install corvane --new-skin --dry-run
undo_read_only "$CASE/corvane"
# A drive and a colon alone is relative to that drive's current folder on
# Windows; natively it is an ordinary name.
if [ "$mode" = wine ]; then
    for folder in D: "d:sub"; do
        new_case drive
        row "--skin $folder" 2 "--skin: '$folder' is relative to drive ${folder:0:2}'s current folder; write ${folder:0:2}\\ for" "" -- \
            "${colors[@]}" --title D --skin "$folder"
    done
    new_case drive
    row "--install D:" 2 "--install: 'D:' is relative to drive D:'s current folder" "" -- \
        "${colors[@]}" --title D --skin skin --install D:
fi
# A skin folder so deep that the work folder's files, and so the run, pass
# the 259 characters Windows takes in a path: refused before anything is
# written, as is the Corvane skin folder so placed. (The work folder itself
# still fits, so the message is the check's own.)
if [ "$mode" = wine ]; then
    deep_folder() { # LENGTH: a relative folder whose absolute path on Windows is LENGTH characters
        local absolute path=deep
        absolute=$(winepath -w "$CASE" 2>/dev/null)
        while [ $((${#absolute} + 1 + ${#path} + 11)) -le "$1" ]; do path=$path/0123456789; done
        printf '%s%*s' "$path" $(("$1" - ${#absolute} - 1 - ${#path})) "" | tr ' ' x
    }
    new_case long; deep=$(deep_folder 225); mkdir -p "$CASE/$deep"; mv "$CASE/skin"/*.bmp "$CASE/$deep"
    row "a skin folder of 225 characters" 1 "the path is too long for Windows (271 characters)" "" -- \
        "${colors[@]}" --title T --skin "$deep"
    new_case long; deep=$(deep_folder 230); mkdir -p "$CASE/$deep/Color"
    row "a Corvane skin folder of 230 characters" 1 "the path is too long for Windows (276 characters)" "" -- \
        "${colors[@]}" --title T --skin skin --install "$deep" --new-skin
fi
new_case install
row "--install into a missing folder" 2 "--install: 'corvane' is not a folder" "" -- "${colors[@]}" --title I --skin skin --install corvane
# A folder of skins is no skin: nothing is written into it, unless
# --new-skin asks for a new skin there.
new_case install; mkdir -p "$CASE/corvane/Blue/Color" && echo "its own colors" >"$CASE/corvane/Blue/Color/files.xml"
row "--install into a folder of skins" 2 "--install: 'corvane' is not a Corvane skin folder, which holds Color" "" -- \
    "${colors[@]}" --title I --skin skin --install corvane --activate
row "--install --new-skin into a folder of skins" 0 "" "$(installed_of I)|corvane/Imagez/|corvane/Color/|corvane/Color/files.xml" -- \
    "${colors[@]}" --title I --skin skin --install corvane --activate --new-skin
new_case install
row "--install into the skin folder itself" 2 "--install: 'skin' is the skin folder itself" "" -- \
    "${colors[@]}" --title I --skin skin --install skin
row "--activate without --install" 2 "--activate: needs --install SKIN" "" -- "${colors[@]}" --title I --skin skin --activate

# The program's own work folder is never followed: a link, a file or a
# folder holding what it did not make at its name stops the run, untouched.
new_case work-link; mkdir "$CASE/beside"; echo keep >"$CASE/beside/keep.txt"
ln -s ../beside "$CASE/skin/.skincolor-staging"
row "a link at the work folder's name" 1 "'skin/.skincolor-staging': " "" -- "${colors[@]}" --title W --skin skin
new_case work-file; echo keep >"$CASE/skin/.skincolor-staging"
row "a file at the work folder's name" 1 "'skin/.skincolor-staging': is a file" "" -- "${colors[@]}" --title W --skin skin
new_case work-foreign; mkdir "$CASE/skin/.skincolor-staging"; echo keep >"$CASE/skin/.skincolor-staging/keep.txt"
row "a folder at the work folder's name holding a file of its own" 1 \
    "'skin/.skincolor-staging': holds entries skincolor-cli did not make" "" -- "${colors[@]}" --title W --skin skin
# A link at one of its own names in the work folder, as an archive may
# carry: what it points to, beside the skin folder, is never removed or
# moved, though Wine removes and renames what such a link points to.
for planted in new-0123456789abcdef-0 aside-0123456789abcdef-x-W; do
    new_case work-planted; mkdir "$CASE/skin/.skincolor-staging"
    ln -s ../../beside.txt "$CASE/skin/.skincolor-staging/$planted"
    run_cli "${colors[@]}" --title W --skin skin
    [ "$(cat "$CASE/beside.txt")" = beside ] && { [ "$mode" = wine ] || [ "$rc" -eq 0 ]; }
    check "a link at the work folder's $planted: what it points to is kept (exit $rc: ${err:-no message})" $?
done
# Nor is its lock file: a link or a folder at its name is named. (Wine
# shows a link of the file system beneath as the file it points to, which
# the lock then opens, and writes nothing to.)
new_case lock-link; ln -s ../beside.txt "$CASE/skin/.skincolor-lock"
if [ "$mode" = native ]; then
    row "a link at the lock file's name" 1 "'skin/.skincolor-lock': is a link, not the lock file" "" -- \
        "${colors[@]}" --title W --skin skin
else
    run_cli "${colors[@]}" --title W --skin skin
fi
[ "$(cat "$CASE/beside.txt")" = beside ]
check "the lock file's link's target is left as it was" $?
new_case lock-folder; mkdir "$CASE/skin/.skincolor-lock"
row "a folder at the lock file's name" 1 "'skin/.skincolor-lock': is a folder, not the lock file" "" -- \
    "${colors[@]}" --title W --skin skin
new_case tilde
row "a title with a tilde, as a short name has" 2 "holds a tilde (~)" "" -- "${colors[@]}" --title 'SEAGRA~1' --skin skin

# The command line's conventions.
new_case conventions; echo "Lone: 1,2,3 4,5,6" >"$CASE/pack.txt"
row "a mistyped option" 2 "'--titel': unknown option; did you mean --title?" "" -- --titel T --fore 1,2,3 --back 4,5,6 --skin skin
row "a dry run writes nothing" 0 "" "" -- -n "${colors[@]}" --title D --skin skin
[ "$(wc -l <"$WORK/out")" -eq 5 ] && grep -q -F "would write '$(shown skin/icons-D.bmp)' (20118 bytes)" "$WORK/out"
check "the dry run names each file once" $?
row "quiet" 0 "" "$(ok_outputs Q)" -- -q "${colors[@]}" --title=Q --skin=skin
[ ! -s "$WORK/out" ]
check "quiet prints nothing" $?
row "--batch - with nothing on standard input" 2 "standard input: names no skin" "" -- --batch - --skin skin
row "a lone pack file" 0 "" "$(ok_outputs Lone)" -- --skin skin pack.txt
row "a lone word that is no file" 2 "'Lone': unexpected argument" "" -- --skin skin Lone
if [ "$mode" = native ]; then
    echo "Piped: 9,8,7 6,5,4" >"$WORK/piped.txt"
    stdin=$WORK/piped.txt
    row "--batch - reads standard input" 0 "" "$(ok_outputs Piped)" -- --batch - --skin skin
    stdin=
fi

# cmd.exe's quoting, through a real Command Prompt: the backslash before the
# closing quote escapes it, and the rest of the line goes into --skin.
if [ "$mode" = wine ]; then
    new_case quoting
    printf '@"%s" --skin "skin\\" %s --title Q\r\n' "$(winepath -w "$CLI" 2>/dev/null)" "${colors[*]}" \
        >"$CASE/quote.bat"
    said="skincolor-cli: --skin: 'skin\" ${colors[*]} --title Q': a backslash before the closing quote escapes it: write \"skin\" without it"
    saved_cli=$CLI CLI=cmd
    row "cmd /c with --skin \"skin\\\"" 2 "$said" "" -- /c quote.bat
    CLI=$saved_cli
    # cmd.exe passes the lines on with CR LF ends.
    [ "$(head -n 1 <<<"$err" | tr -d '\r')" = "$said" ] && [[ $err == *"--title: missing"* ]]
    check "the message about the quote comes before the options it swallowed" $?
fi

# A console no one can see or type into (a scheduled task's, a front end's):
# the program must not wait for Enter there, quiet or not.
if [ "$mode" = wine ]; then
    saved_cli=$CLI CLI=$launcher no_twin=1
    for console in no-window hidden-window; do
        for quiet in "" -q; do
            new_case console
            row "started in a console with $console ${quiet:-(not quiet)}: ends by itself" 0 "" "$(ok_outputs "H$quiet")" -- \
                "$console" 30 "$(winepath -w "$saved_cli" 2>/dev/null)" $quiet "${colors[@]}" --title "H$quiet" --skin skin
        done
    done
    CLI=$saved_cli no_twin=
fi

# Folder and name joined by one rule for the checks and the writer.
if [ "$mode" = native ]; then
    new_case join; mv "$CASE/skin" "$CASE/sk\\"
    row "a skin folder whose name ends in a backslash" 0 "" "$(outputs_of J | sed 's#^skin/#sk\\/#' | paste -sd '|')" -- \
        "${colors[@]}" --title J --skin 'sk\'
else
    new_case join
    no_twin=1 # natively 'skin\' is another folder
    row "a skin folder given with a trailing backslash" 0 "" "$(ok_outputs J)" -- "${colors[@]}" --title J --skin 'skin\'
    no_twin=
fi
# Natively both templates are missing there; Wine cannot look into such a
# folder at all. Either way each message is one line.
new_case join; mkdir "$CASE/sk"$'\n'"in"
row "a path that holds a line break stays on one line" 2 "'sk\\x0Ain" "" -- "${colors[@]}" --title T --skin "sk"$'\n'"in"
! grep -qv '^skincolor-cli: ' "$WORK/err"
check "every message begins a line of its own" $?

# Standard output that cannot take the lines is a failure, though the skin
# is written. (Under Wine the harness takes the program's output.)
if [ "$mode" = native ]; then
    new_case full; snapshot >"$WORK/before"
    (cd "$CASE" && "$CLI" "${colors[@]}" --title F --skin skin >/dev/full 2>"$WORK/err")
    rc=$?
    [ "$rc" -eq 1 ] && grep -q "standard output could not be written" "$WORK/err" &&
        [ "$(changed_since "$WORK/before")" = "$(outputs_of F | LC_ALL=C sort)" ]
    ok=$?
    check "standard output is full: exit code 1 (got $rc: $(head -n 1 "$WORK/err"))" $ok
    new_case full
    (cd "$CASE" && "$CLI" "${colors[@]}" --title F --skin skin >&- 2>"$WORK/err")
    rc=$?
    [ "$rc" -eq 1 ] && grep -q "standard output could not be written" "$WORK/err"
    check "standard output is closed: exit code 1 (got $rc: $(head -n 1 "$WORK/err"))" $?
fi

# Standard output and error in one file: the lines of the skin written come
# before the message that stops the batch at the next, whose output is
# immutable (only root can make it so; permission bits are seen before
# anything is written).
if [ "$mode" = native ] && [ "$(id -u)" -ne 0 ]; then
    echo "skipped: the order of standard output and error (the immutable attribute needs root)"
elif [ "$mode" = native ]; then
    new_case order; printf '%s: 1,2,3 4,5,6\n' Ocean RO Tide >"$CASE/pack.txt"
    echo "an earlier fragment" >"$CASE/skin/RO.xml"; chattr +i "$CASE/skin/RO.xml"
    (cd "$CASE" && "$CLI" --batch pack.txt --skin skin >"$WORK/both" 2>&1)
    rc=$?
    chattr -i "$CASE/skin/RO.xml"
    [ "$rc" -eq 1 ] && [ "$(cut -d' ' -f1 "$WORK/both" | paste -sd ' ')" = "wrote wrote wrote wrote wrote skincolor-cli: skincolor-cli:" ] &&
        [ "$(tail -n 1 "$WORK/both")" = "skincolor-cli: stopped; 1 more skins not written" ]
    check "standard output and error in one file, a batch stopped at its second skin: in the order written" $?
fi

# Out of file handles, natively: with four, the three standard ones and
# the lock file, every open after the lock fails, the first the work
# folder's, listed on every run, and nothing is written.
# A program built with the sanitizers is left out: their own checks need a
# file handle (a pipe tells them whether memory can be read), and without
# one they report faults that are not there.
if [ "$mode" = native ] && grep -q __ubsan_handle "$CLI"; then
    echo "skipped: four open files at most (the sanitizers' own checks need file handles)"
elif [ "$mode" = native ]; then
    new_case handles; open_files=4
    row "four open files at most" 1 "'skin/.skincolor-staging': the work folder cannot be read (too many open files)" "" -- \
        "${colors[@]}" --title F --skin skin
    open_files=
fi

# As a user that permission bits stop, natively.
user=$(unprivileged_user)
if [ "$mode" = native ] && [ -n "$user" ]; then
    run_as_user() { local dir=$CASE; chown -R "$user" "$dir"; (cd "$dir" && as_user "$user" "$CLI" "$@" >"$WORK/out" 2>"$WORK/err"); rc=$?; err=$(head -n 1 "$WORK/err"); }
    new_case user; chmod a-w "$CASE/skin"; snapshot >"$WORK/before"
    run_as_user "${colors[@]}" --title RO --skin skin
    [ "$rc" -eq 1 ] && [ -z "$(changed_since "$WORK/before")" ]
    check "read-only folder (permission bits, as $user): exit code 1, nothing changed (got $rc: $err)" $?
    new_case user; echo "an earlier window" >"$CASE/skin/message-window-RO.bmp"
    chmod a-w "$CASE/skin/message-window-RO.bmp"; snapshot >"$WORK/before"
    run_as_user "${colors[@]}" --title RO --skin skin
    [ "$rc" -eq 1 ] && [ -z "$(changed_since "$WORK/before")" ] && [[ $err == *"is read-only"* ]]
    check "read-only output file (permission bits, as $user): left as it is, exit code 1 (got $rc: $err)" $?
    new_case user; chmod 000 "$CASE/skin"; snapshot >"$WORK/before"
    run_as_user "${colors[@]}" --title RO --skin skin
    [ "$rc" -eq 2 ] && [[ $err == *"'skin' cannot be read"* ]]
    check "a skin folder of mode 000 (as $user): cannot be read, exit code 2 (got $rc: $err)" $?
    chmod 755 "$CASE/skin"
    new_case user; echo "Ocean: 1,2,3 4,5,6" >"$CASE/pack.txt"; chmod 000 "$CASE/pack.txt"
    run_as_user --batch pack.txt --skin skin
    [ "$rc" -eq 2 ] && [[ $err == *"'pack.txt': cannot be read"* ]]
    check "an unreadable batch file (as $user): cannot be read, exit code 2 (got $rc: $err)" $?
elif [ "$mode" = native ]; then
    echo "note: no unprivileged user to run the permission-bit cases as"
fi

# The copies keep the read-only folders they copied: clear_folder undoes
# that first, so a user who is not root can remove them too.
for copy in "$WORK"/*.before "$WORK"/*.native; do clear_folder "$copy"; done
finish
