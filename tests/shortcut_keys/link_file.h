// A reader of shell link (.lnk) files of our own, for the tests: what the
// shell wrote, read from the bytes, apart from the shell's own objects.
#pragma once

#include <cstdint>
#include <string>

struct LinkFile {
    std::string problem;  // empty when the bytes are a whole link
    std::uint16_t hotkey; // the header's hot key: virtual key | modifiers << 8
    std::string target;   // the link information's local path, as stored
    std::string description, workingFolder, arguments;
};

// Strings stored as UTF-16 come out as UTF-8.
LinkFile readLinkFile(const std::string& bytes);
