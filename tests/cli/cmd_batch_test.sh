#!/usr/bin/env bash
# README's way to run TITLE.bat from a Command Prompt, typed into a real
# cmd under Wine for a table of titles the command line accepts: each % of
# the title written as "%" (with its quotes), the rest as it is:
#
#   cmd /c ^""TITLE.bat"^"
#
# must make TITLE.xml the skin's files.xml, and the forms it replaces are
# shown to fail where they did.
#
#   cmd_batch_test.sh HARNESS NATIVE_CLI SAMPLE_SKIN_DIR WORK_DIR
set -u
harness=$1 cli=$2 templates=$3 work=$4
. "$(dirname "$0")/../support/checks.sh"
require_native_build skincolor-cli "$cli"

# Printable ASCII, as titles are; README.txt's examples among them.
titles=('A&B' 'R^B' '50%' 'R&B 100%%' '!bang!' 'a!PATH!b' 'Sea Grass' '(x) y' 'x)' '%PATH%' '%OS%x%PATH%'
        'a ^& b' "it's 100% (x) & y^z" 'semi;colon, comma=equals' '@at' '%' 'R&B (x) !y!' '50% (x)' '%OS%'
        'R&B 50% (x)')

# typed TITLE: the title as README.txt has it typed.
typed() { local t=${1//%/\"%\"}; printf '%s' "$t"; }

# run_table FORM...: each title's batch file, run in its skin folder by
# FORM (with {} for the title as typed); prints the titles whose
# files.xml is now their color file.
run_table() {
    local form=$1 i=0 t dir input=$work/input.txt
    rm -rf "$work" && mkdir -p "$work"
    : >"$input"
    for t in "${titles[@]}"; do
        i=$((i + 1)) dir=$work/skin$i
        mkdir -p "$dir/Color" && printf 'its own colors\r\n' >"$dir/Color/files.xml"
        "$cli" --fore 1,2,3 --back 4,5,6 --title "$t" --skin "$templates" --install "$dir" >/dev/null ||
            { echo "skincolor-cli refused the title $t" >&2; return 1; }
        local shown=$t
        [ "$2" = quoted ] && shown=$(typed "$t")
        printf 'cd /d %s\r\n%s%s%s\r\n' "$(windows_path "$dir")" "${form%%\{\}*}" "$shown" "${form#*\{\}}" >>"$input"
    done
    "$harness" feed "$input" cmd >"$work/out.txt" 2>&1
    i=0
    for t in "${titles[@]}"; do
        i=$((i + 1))
        cmp -s "$work/skin$i/Color/files.xml" "$work/skin$i/Color/$t.xml" && printf '%s\n' "$t"
    done
}

ran=$(run_table 'cmd /c ^""{}.bat"^"' quoted)
for t in "${titles[@]}"; do
    printf '%s\n' "$ran" | grep -q -x -F -e "$t"
    check "cmd /c ^\"\"$(typed "$t").bat\"^\" runs the batch file of the title $t" $?
done

# What README used to say fails for & and ^, as it did for users.
old=$(run_table 'cmd /c "{}.bat"' plain)
! printf '%s\n' "$old" | grep -q -x -F -e 'A&B' && ! printf '%s\n' "$old" | grep -q -x -F -e 'R^B'
check "cmd /c \"TITLE.bat\" fails for A&B and R^B (ran: $(printf '%s' "$old" | tr '\n' '|'))" $?

finish
