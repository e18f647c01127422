#!/usr/bin/env bash
# The first step of README.txt, as a Windows user takes it: skincolor.exe
# started in the unpacked archive's own folder, "Ok" with the colors the
# quick start gives, must write the sample skin "Ocean" there, the pinned
# bytes, and nothing else.
#
#   archive_dialog_test.sh HARNESS DRIVER_EXE UNPACKED_DIR WORK_DIR
set -u
harness=$1 driver=$2 unpacked=$3 work=$4
. "$(dirname "$0")/../support/checks.sh"
. "$(dirname "$0")/../golden/golden.sh"

folder=$work/archive
rm -rf "$work" && mkdir -p "$work" && cp -R "$unpacked" "$folder"
before=$(cd "$folder" && find . -type f | LC_ALL=C sort)

"$harness" exec "$driver" "$(windows_path "$folder/skincolor.exe")" "$(windows_path "$folder")" ok \
    40 110 220 240 170 30 Ocean
check "skincolor.exe in the archive's folder: Ok, then Cancel, exit code 0" $?

# The five outputs beside the templates, apart from the archive's own files.
skin=$work/skin
mkdir -p "$skin"
cp "$folder/message-base.bmp" "$folder/icons.bmp" "$skin/"
for output in "${golden_outputs[@]}"; do
    file=$folder/$(golden_file_name "$output" Ocean)
    [ -f "$file" ] && mv "$file" "$skin/"
done
check_golden ocean-sample Ocean "$skin"
after=$(cd "$folder" && find . -type f | LC_ALL=C sort)
[ "$before" = "$after" ]
check "the archive's own files are as they were" $?

finish
