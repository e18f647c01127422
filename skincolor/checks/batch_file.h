// A batch file: one skin a line.
//
//   # comment lines begin with #; blank lines are skipped
//   Ocean: 40,110,220 240,170,30
//   Sea Grass: #2E8B57 #F5DEB3
//
// The title is everything before the first colon (which no title may
// contain), without the blanks around it; then the fore color and the back
// color, separated by blanks, each as R,G,B or #RRGGBB. A line may end in
// LF, CR LF or a CR alone, and the file may begin with a UTF-8 byte-order
// mark; a mark further down is a problem of its line. A file saved as
// UTF-16 is refused whole: its one problem says to save it as UTF-8.
#pragma once

#include "driver/skin_request.h"
#include "utils/byte_source.h"
#include "utils/result.h"

#include <string>
#include <vector>

struct BatchFile {
    std::vector<SkinRequest> skins;
    std::vector<size_t> skinLines;    // each skin's line number, for a front end that points at it
    Outcome outcome;                  // bad input about "'NAME' line N" (the first 20 bad lines) or "'NAME'"
    std::vector<size_t> problemLines; // each problem's line number; 0 for one about the whole file
};

// Checks every line, reading one at a time: a line longer than 1,024 bytes
// is a problem, shown cut. `name` is the file's name as the user gave it,
// for the messages ("-" for standard input). A title given twice (letter
// case aside, as the file system compares names: see titleKey) is a
// problem too: the second skin would overwrite the first. So is a file
// whose lines are all fine but hold no skin, and one that cannot be read
// to its end (that problem alone; the skins read before it stay listed).
BatchFile readBatchFile(const std::string& name, ByteSource& in);

// The same for a text in memory.
BatchFile parseBatchFile(const std::string& name, const std::string& text);
