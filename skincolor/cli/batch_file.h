// A batch file: one skin a line.
//
//   # comment lines begin with #; blank lines are skipped
//   Ocean: 40,110,220 240,170,30
//   Sea Grass: #2E8B57 #F5DEB3
//
// The title is everything before the first colon (which no title may
// contain), without the blanks around it; then the fore color and the back
// color, separated by blanks, each as R,G,B or #RRGGBB. A line may end in
// CR LF.
#pragma once

#include "cli/skin_request.h"

#include <string>
#include <vector>

struct BatchFile {
    std::vector<SkinRequest> skins;
    std::vector<std::string> problems; // "NAME:LINE: what is wrong", one per bad line
};

// Checks every line of `text`; `name` is the file's name as the user gave
// it, for the messages. A title given twice (letter case aside, as Windows
// compares file names) is a problem too: the second skin would overwrite the
// first.
BatchFile parseBatchFile(const std::string& name, const std::string& text);
