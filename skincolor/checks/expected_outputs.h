// The five files one skin writes, with the size each must have.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Which template's header a bitmap output begins with. The strip's is read
// back through the icon bar: compositing copies the strip's first 54 bytes
// into the bar, so a bar that begins with the icons' header shows that the
// strip does too.
enum class CopiedHeader { none, messageBase, icons, iconsThroughIconBar };

struct ExpectedOutput {
    std::string name; // file name inside the skin folder
    std::uintmax_t size;
    CopiedHeader header;
};

// In the order the generator writes them: the message window, the
// background strip, the batch file, the XML fragment and the icon bar.
const size_t iconStripOutput = 1; // the strip's place in that order
std::vector<ExpectedOutput> expectedOutputs(const std::string& title);
