# Shared by the scripts that run the pinned cases (cases.txt beside this
# file) end to end and by the script that pins them: the cases, the files a
# run writes, the templates a case starts from, and the check of a folder
# against digests.txt. Source it after ../support/checks.sh.

golden_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
golden_source_dir=$(cd "$golden_dir/../.." && pwd)
golden_outputs=(message-window required-background icons bat xml)

# The case lines, read once: the callers run programs that could read stdin.
mapfile -t golden_lines < <(grep -v -e '^#' -e '^$' "$golden_dir/cases.txt")

# for_each_golden_case FUNCTION: FUNCTION NAME FORE BACK TITLE TEMPLATES BY_CLI
# for every case, FORE and BACK as R,G,B.
for_each_golden_case() {
    local line name fore back title templates by_cli
    for line in "${golden_lines[@]}"; do
        IFS='|' read -r name fore back title templates by_cli <<<"$line"
        "$1" "$name" "$fore" "$back" "$title" "$templates" "$by_cli"
    done
}

# golden_file_name OUTPUT TITLE: the file that output of a run is written to.
golden_file_name() {
    case $1 in
    message-window) printf '%s' "message-window-$2.bmp" ;;
    required-background) printf '%s' required-background.bmp ;;
    icons) printf '%s' "icons-$2.bmp" ;;
    bat) printf '%s' "$2.bat" ;;
    xml) printf '%s' "$2.xml" ;;
    esac
}

# golden_templates DIR TEMPLATES REFERENCE: the case's templates into DIR;
# REFERENCE is the native reference_skin tool, which writes the test ones.
golden_templates() {
    case $2 in
    test) "$3" templates "$1" ;;
    sample) cp "$golden_source_dir/examples/sample-skin/message-base.bmp" \
               "$golden_source_dir/examples/sample-skin/icons.bmp" "$1/" ;;
    none) ;;
    esac
}

golden_note="These bytes are pinned: a change must be deliberate. If it is, run tests/golden/regenerate.sh and say in the commit which outputs changed and why."

# check_golden NAME TITLE DIR: one check per output of case NAME, and one
# that DIR holds nothing else beside the templates (and the command line's
# lock file).
check_golden() {
    local name=$1 title=$2 dir=$3 output size digest file expected=() problem
    local templates
    templates=$(find "$dir" -maxdepth 1 -type f \( -name message-base.bmp -o -name icons.bmp \) | wc -l)
    while read -r _ output size digest; do
        file=$(golden_file_name "$output" "$title")
        problem=
        if [ "$size" = absent ]; then
            [ -e "$dir/$file" ] && problem="was written; it must not be"
        elif [ ! -f "$dir/$file" ]; then
            problem="was not written"
        else
            expected+=("$file")
            local got_size got_digest kept=$golden_dir/files/$name/$file
            got_size=$(wc -c <"$dir/$file" | tr -d ' ')
            got_digest=$(sha256sum <"$dir/$file" | cut -d' ' -f1)
            if [ "$got_size" != "$size" ] || [ "$got_digest" != "$digest" ]; then
                problem="has $got_size bytes, sha256 $got_digest; pinned: $size bytes, sha256 $digest"
                [ -f "$kept" ] && problem="$problem; $(cmp "$kept" "$dir/$file" 2>&1 | head -n 1)"
            fi
        fi
        [ -z "$problem" ]
        check "$name: $file${problem:+ $problem}" $?
        [ -z "$problem" ] || echo "$golden_note" >&2
    done < <(awk -v c="$name" '$1 == c' "$golden_dir/digests.txt")
    # skincolor-cli leaves its empty lock file and its work folder, empty;
    # nothing else may be there.
    [ "$(find "$dir" -mindepth 1 ! -name .skincolor-lock ! -path "$dir/.skincolor-staging" | wc -l)" -eq \
        $((templates + ${#expected[@]})) ]
    check "$name: nothing else written" $?
}
