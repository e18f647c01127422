// The five files one skin writes, with the size each must have.
#pragma once

#include "driver/skin_files.h"

#include <cstdint>
#include <string>
#include <vector>

struct ExpectedOutput {
    Output output;
    std::string name; // file name inside the skin folder
    std::uintmax_t size;
};

// The size of an output of `title`: a bitmap's is fixed, a text file's
// follows from the title.
std::uintmax_t expectedSize(Output output, const std::string& title);

// Every output of `title`, in the order the generator writes them (the
// order of Output).
std::vector<ExpectedOutput> expectedOutputs(const std::string& title);
