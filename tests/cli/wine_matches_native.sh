#!/usr/bin/env bash
# skincolor-cli.exe under Wine against the native skincolor-cli: each case
# runs both on a fresh copy of the same skin folder and compares the exit
# codes, the messages (with the folder names taken out) and every file.
#
#   wine_matches_native.sh HARNESS WINDOWS_CLI NATIVE_CLI SAMPLE_SKIN_DIR WORK_DIR
set -u
harness=$1 program=$2 native=$3 skin=$4 work=$5
. "$(dirname "$0")/../support/checks.sh"
require_native_build skincolor-cli "$native"

# The messages of one run with the names of its two folders replaced by
# SKIN and LISTS, and the line ends of the Windows console made plain. On
# Windows a folder given with backslashes is joined to its files with
# backslashes: they count as the native program's slashes.
normalized() { # file, skin folder and lists folder as the program saw them, side
    tr -d '\r' <"$1" | SKIN=$2 LISTS=$3 SIDE=$4 awk '
        function replace(line, name, by,   i) {
            while ((i = index(line, name)) > 0)
                line = substr(line, 1, i - 1) by substr(line, i + length(name))
            return line
        }
        {
            line = replace(replace($0, ENVIRON["SKIN"], "SKIN"), ENVIRON["LISTS"], "LISTS")
            if (ENVIRON["SIDE"] == "wine") {
                line = replace(replace(line, "SKIN\\", "SKIN/"), "LISTS\\", "LISTS/")
                line = replace(replace(line, "/Imagez\\", "/Imagez/"), "/Color\\", "/Color/")
            }
            print line
        }'
}

n=0
# run_case DESCRIPTION PREPARE ARGS...: ARGS may name {SKIN} and {LISTS},
# the case's skin folder and the folder of its batch files.
run_case() {
    local description=$1 prepare=$2
    shift 2
    n=$((n + 1))
    local side rc_wine rc_native
    for side in wine native; do
        local dir=$work/case$n/$side
        rm -rf "$dir" && mkdir -p "$dir/skin" "$dir/lists"
        cp "$skin/message-base.bmp" "$skin/icons.bmp" "$dir/skin/"
        "$prepare" "$dir/skin" "$dir/lists"
        local skin_arg=$dir/skin lists_arg=$dir/lists
        if [ "$side" = wine ]; then
            skin_arg=$(windows_path "$dir/skin") lists_arg=$(windows_path "$dir/lists")
        fi
        local args=() a
        for a in "$@"; do
            a=${a//\{SKIN\}/$skin_arg}
            a=${a//\{LISTS\}/$lists_arg}
            args+=("$a")
        done
        if [ "$side" = wine ]; then
            "$harness" exec "$program" "${args[@]}" >"$dir/out" 2>"$dir/err"
            rc_wine=$?
        else
            "$native" "${args[@]}" >"$dir/out" 2>"$dir/err"
            rc_native=$?
        fi
        normalized "$dir/out" "$skin_arg" "$lists_arg" "$side" >"$dir/out.plain"
        normalized "$dir/err" "$skin_arg" "$lists_arg" "$side" >"$dir/err.plain"
    done
    local base=$work/case$n
    [ "$rc_wine" -eq "$rc_native" ]
    check "case $n ($description): exit code $rc_wine, the same as natively ($rc_native)" $?
    diff -r -x .skincolor-lock "$base/wine/skin" "$base/native/skin" >/dev/null &&
        diff -r -x .skincolor-lock "$base/wine/lists" "$base/native/lists" >/dev/null
    check "case $n: the skin folder and the folder beside it hold the same bytes" $?
    diff "$base/wine/out.plain" "$base/native/out.plain" >/dev/null && diff "$base/wine/err.plain" "$base/native/err.plain" >/dev/null
    check "case $n: the same messages" $?
}

nothing() { :; }
pack() {
    printf '# a pack\r\nDeep Sea: 10,10,10 255,0,17\r\n\r\nOdd & 100%%: #0A0B0C #FFFEFD\r\nEmber: 178,34,34 47,47,47\r\n' >"$2/pack.txt"
}
bad_pack() { printf 'Fine: 1,2,3 4,5,6\nBroken 1,2,3\nLoud: 1,2,300 4,5,6\n' >"$2/pack.txt"; }
thirty_one_wide() { printf '\037' | dd of="$1/icons.bmp" bs=1 seek=18 conv=notrunc status=none; }
short_icons() { head -c 20000 "$1/icons.bmp" >"$1/short" && mv "$1/short" "$1/icons.bmp"; }
in_the_way() { mkdir "$1/Ocean.xml"; }
# The folder beside the skin folder as a Corvane skin with colors of its own.
corvane_skin() { pack "$@" && mkdir "$2/Color" && printf 'its own colors\r\n' >"$2/Color/files.xml"; }

run_case "one skin" nothing --fore 40,110,220 --back 240,170,30 --title Ocean --skin {SKIN}
run_case "hex colors, a title with blanks, & and %" nothing \
    --fore '#0A0A0A' --back '#FFFFFF' --title 'Odd & 100% done' --skin {SKIN}
run_case "a batch file with CR LF lines" pack --batch {LISTS}/pack.txt --skin {SKIN}
run_case "icons declared 31 wide" thirty_one_wide --fore 255,0,17 --back 0,255,18 --title Edge --skin {SKIN}
run_case "a bad batch writes nothing" bad_pack --batch {LISTS}/pack.txt --skin {SKIN}
run_case "a short template writes nothing" short_icons --fore 1,2,3 --back 4,5,6 --title T --skin {SKIN}
run_case "bad arguments" nothing --fore 1,2 --back 4,5,6 --title 'a?b' --skin {SKIN}
run_case "the version" nothing --version
run_case "an output that cannot be written" in_the_way --fore 40,110,220 --back 240,170,30 --title Ocean --skin {SKIN}
run_case "installed and activated, values after =" corvane_skin \
    --fore=40,110,220 --back=240,170,30 --title=Ocean --skin={SKIN} --install={LISTS} --activate
run_case "a pack installed, its last skin activated" corvane_skin \
    --batch {LISTS}/pack.txt --skin {SKIN} --install {LISTS} --activate
run_case "a dry run" corvane_skin -n --batch {LISTS}/pack.txt --skin {SKIN} --install {LISTS} --activate
run_case "quiet" nothing -q --fore 1,2,3 --back 4,5,6 --title Hush --skin {SKIN}
run_case "a lone pack file after --" pack --skin {SKIN} -- {LISTS}/pack.txt
run_case "a mistyped option" nothing --titel T --fore 1,2,3 --back 4,5,6 --skin {SKIN}

# /? and -? are the Windows build's own words for the help.
for word in '/?' '-?'; do
    "$harness" exec "$program" "$word" >"$work/help.out" 2>&1
    rc=$?
    [ "$rc" -eq 0 ] && grep -q '^Usage: skincolor-cli ' "$work/help.out"
    check "$word shows the help (exit code $rc)" $?
done

finish
