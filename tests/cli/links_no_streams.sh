#!/usr/bin/env bash
# skincolor-cli links no stream library: none of the standard streams, their
# buffers or the locales they set up at the program's start, which would
# cost every run some hundreds of KiB of memory (see bench/memory.sh). What
# the program says goes through utils/text_output.h instead.
#
#   links_no_streams.sh NM PROGRAM
set -u
nm=$1 program=$2
found=$("$nm" -C "$program" | grep -E 'std::(ios_base::Init|locale::classic|basic_(ostream|istream|streambuf|filebuf|stringbuf)<)' | head -n 5)
if [ -n "$found" ]; then
    echo "FAIL: $(basename "$program") links the stream library:" >&2
    echo "$found" >&2
    exit 1
fi
echo "ok: $(basename "$program") links no stream library"
