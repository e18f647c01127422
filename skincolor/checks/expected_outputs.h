// The five files one skin writes, with the size each must have.
#pragma once

#include "driver/skin_files.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ExpectedOutput {
    std::string name; // file name inside the skin folder
    std::uintmax_t size;
    CopiedHeader header;
};

// In the order the generator writes them: the message window, the
// background strip, the batch file, the XML fragment and the icon bar.
const size_t iconStripOutput = 1; // the strip's place in that order
std::vector<ExpectedOutput> expectedOutputs(const std::string& title);
